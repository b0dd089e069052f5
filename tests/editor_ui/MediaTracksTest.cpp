/*
 * Works the media and tracks tabs of audio (kind 1) and video (kind 2) records and checks what a
 * save puts into the catalogue. A test fills a record directly or builds it with the buttons,
 * opens the editor, types, leaves fields, then saves or closes. Values seen on the way are copied
 * into locals and compared afterwards with the record and with the messages the platform
 * collected. The order of steps matters: a track goes to the medium chosen at that moment, and a
 * number is checked when its field is left or the record is saved.
 */
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "core/ByteStream.h"
#include "core/FieldIO.h"
#include "support/CaseName.h"

namespace {

using Editor = EditorFixture;

// Adds a track on the tracks tab and types its name, number and length.
void addTrack(TfrmUnidlg& d, const QString& name, const QString& minutes, const QString& seconds) {
    // The callers show the tracks tab and choose a medium first. The new track becomes the one
    // shown in the edits, so the typing that follows lands in it, and leaving the seconds at the
    // end has the last number checked.
    click(d, "btn15AudioPridatStopu");
    retype(lineEdit(d, "edit15AudioStopyNazev"), name);
    retype(lineEdit(d, "edit15AudioStopyDelkaMinuty"), minutes);
    retype(lineEdit(d, "edit15AudioStopyDelkaSekundy"), seconds);
    leave(lineEdit(d, "edit15AudioStopyDelkaSekundy"));
}

// Names are kept in code page 1250 while the literals here are UTF-8, so they are converted before
// comparing; "Řeka" would differ byte for byte otherwise.
std::vector<std::string> trackNames(const TNMediaAudioMedium& medium) {
    std::vector<std::string> names;
    for (int i = 0; i < medium.Stopy.count(); ++i) names.push_back(cp1250::toUtf8(medium.Stopy[i].Nazev));
    return names;
}

TEST_F(Editor, MediaAndTracksBuiltWithTheButtonsAreSavedIntoTheRecord) {
    QStringList selectorItems, selector2Items, tracksOfFirst;
    const bool saved = edit(1, -1, [&](TfrmUnidlg& d) {
        retype(lineEdit(d, "edit15Nazev"), QString::fromUtf8("Písně"));
        showTab(d, "tab15AudioMedia");
        click(d, "btn15AudioPridatMedium");
        retype(lineEdit(d, "edit15AudioMediaOznaceni"), QStringLiteral("CD 1"));
        choose(child<QComboBox>(d, "combo15AudioMediaTyp"), 1);
        click(d, "btn15AudioPridatMedium");
        // With the label emptied the selector falls back to the name, and with no type chosen it
        // shows no bracket: "2) Bonus" next to "1) CD 1 [CD]".
        retype(lineEdit(d, "edit15AudioMediaOznaceni"), QString());
        retype(lineEdit(d, "edit15AudioMediaNazev"), QStringLiteral("Bonus"));
        selectorItems = items(child<QComboBox>(d, "combo15AudioMedium"));

        showTab(d, "tab15AudioStopy");
        auto* selector2 = child<QComboBox>(d, "combo15AudioMedium2");
        selector2Items = items(selector2);
        // The second medium was added last, so the first has to be chosen again before its tracks
        // are added.
        choose(selector2, 0);
        addTrack(d, QString::fromUtf8("Úvod"), "3", "5");
        addTrack(d, QString::fromUtf8("Řeka"), "4", "30");
        addTrack(d, QString::fromUtf8("Závěr"), "12", "7");
        // The track just added is the current one and moves up by one place, taking its length
        // along: 12:07 is expected at position 1 below.
        click(d, "btn15AudioStopaVys");  // "Závěr" before "Řeka"
        tracksOfFirst = rows(child<QListWidget>(d, "list15AudioStopy"));
        choose(selector2, 1);
        addTrack(d, QStringLiteral("Demo"), "2", "0");
        addTrack(d, QStringLiteral("Remix"), "6", "15");
        // Adding "Remix" made it the current track, so the first row is chosen to have "Demo"
        // deleted instead. Unlike a medium, a track goes without a question, which is why no
        // message is expected after the save.
        child<QListWidget>(d, "list15AudioStopy")->setCurrentRow(0);
        click(d, "btn15AudioSmazatStopu");
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_TRUE(saved);
    // The streamed text is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front().text;
    EXPECT_EQ(selectorItems, (QStringList{"1) CD 1 [CD]", "2) Bonus"}));
    EXPECT_EQ(selector2Items, selectorItems);
    EXPECT_EQ(tracksOfFirst,
              (QStringList{QString::fromUtf8("Úvod"), QString::fromUtf8("Závěr"), QString::fromUtf8("Řeka")}));
    ASSERT_EQ(list().count(), 1);
    const TNMediaAudioMedia& media = list().record(0).audio()->Media;
    // A fatal check, because the lines below index both media and must not run with fewer.
    ASSERT_EQ(media.count(), 2);
    EXPECT_EQ(media[0].Oznaceni.view(), "CD 1");
    EXPECT_EQ(media[0].Typ, 1);
    EXPECT_EQ(trackNames(media[0]), (std::vector<std::string>{"Úvod", "Závěr", "Řeka"}));
    EXPECT_EQ(media[0].Stopy[0].DelkaMinuty, 3);
    EXPECT_EQ(media[0].Stopy[0].DelkaSekundy, 5);
    EXPECT_EQ(media[0].Stopy[1].DelkaMinuty, 12);
    EXPECT_EQ(media[0].Stopy[1].DelkaSekundy, 7);
    EXPECT_EQ(media[1].Oznaceni.view(), "");
    EXPECT_EQ(media[1].Nazev.view(), "Bonus");
    EXPECT_EQ(trackNames(media[1]), (std::vector<std::string>{"Remix"}));
    // "Demo" was 2:00 and "Remix" 6:15, so 15 shows that the length stayed with its own track when
    // the first one was deleted.
    EXPECT_EQ(media[1].Stopy[0].DelkaSekundy, 15);

    // The file keeps the lists byte for byte: written, read and written again alike.
    MemoryOutput first;
    // The saved record is written, read into a fresh item and written again. Equal bytes alone
    // would also result if writing skipped a field both times, so the media lists are compared as
    // well.
    FieldWriter writer(first);
    list().record(0).write(writer);
    ASSERT_TRUE(writer.ok());
    MemoryInput in(first.bytes());
    FieldReader reader(in);
    TNMediaItem reread;
    ASSERT_TRUE(reread.read(reader, TNMediaItem::kFileVersion));
    MemoryOutput second;
    FieldWriter rewriter(second);
    reread.write(rewriter);
    EXPECT_EQ(first.bytes(), second.bytes());
    EXPECT_EQ(reread.audio()->Media, media);
}

TEST_F(Editor, TheSelectorsFollowTheMediumAsItIsTyped) {
    QStringList afterAdding, afterClearing, afterType, bothAfterChoosing;
    int caret = -1;
    edit(1, -1, [&](TfrmUnidlg& d) {
        showTab(d, "tab15AudioMedia");
        auto* selector = child<QComboBox>(d, "combo15AudioMedium");
        click(d, "btn15AudioPridatMedium");
        // Three states of one entry follow: the label a new medium starts with, then its name once
        // the label is cleared, then the name with the chosen type in brackets.
        afterAdding = items(selector);
        retype(lineEdit(d, "edit15AudioMediaOznaceni"), QString());
        afterClearing = items(selector);
        choose(child<QComboBox>(d, "combo15AudioMediaTyp"), 4);
        afterType = items(selector);
        QLineEdit* name = lineEdit(d, "edit15AudioMediaNazev");
        name->setFocus();
        // The text is typed at the front and not over the old one, so the caret has to stand at 2
        // after "Ab". If refreshing the selector wrote the name back into the edit, the caret
        // would jump away while the user types.
        QTest::keyClick(name, Qt::Key_Home);
        typeText(name, QStringLiteral("Ab"));
        caret = name->cursorPosition();
        click(d, "btn15AudioPridatMedium");
        // Chosen in the selector of the tracks tab; the selector and the name edit of the media
        // tab have to follow, although the second medium was the current one.
        choose(child<QComboBox>(d, "combo15AudioMedium2"), 0);
        bothAfterChoosing = {selector->currentText(), lineEdit(d, "edit15AudioMediaNazev")->text()};
    });
    EXPECT_EQ(afterAdding, QStringList{QString::fromUtf8("1) Médium č. ???")});
    EXPECT_EQ(afterClearing, QStringList{QString::fromUtf8("1) Zadejte název")});
    EXPECT_EQ(afterType, QStringList{QString::fromUtf8("1) Zadejte název [DVD]")});
    EXPECT_EQ(caret, 2);
    EXPECT_EQ(bothAfterChoosing,
              (QStringList{QString::fromUtf8("1) AbZadejte název [DVD]"), QString::fromUtf8("AbZadejte název")}));
}

TEST_F(Editor, ClosingLeavesTheMediaOfTheCatalogueRecordAlone) {
    const int32_t index = add(1, "Deska");
    TNMediaAudioMedia& media = list().record(index).audio()->Media;
    media.add(cz("Disk"));
    media[0].Stopy.add(cz("Stopa"));
    // A copy by value, taken before the editor opens, to compare the whole record with after
    // closing.
    const TNMediaItem before = list().record(index);
    const bool saved = edit(1, index, [](TfrmUnidlg& d) {
        showTab(d, "tab15AudioStopy");
        // Three kinds of change are made before closing: a track renamed, a track added and a
        // medium added. None of them may reach the catalogue, so the editor must not edit the
        // record's own lists in place.
        retype(lineEdit(d, "edit15AudioStopyNazev"), QStringLiteral("Jiná"));
        click(d, "btn15AudioPridatStopu");
        showTab(d, "tab15AudioMedia");
        click(d, "btn15AudioPridatMedium");
        QTest::mouseClick(d.btnZavrit(), Qt::LeftButton);
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(list().record(index), before);
}

TEST_F(Editor, DeletingAMediumAsksAndKeepsThePosition) {
    const int32_t index = add(1, "Deska");
    TNMediaAudioMedia& media = list().record(index).audio()->Media;
    for (const char* name : {"A", "B", "C"}) media.add(cz(name));
    media[2].Stopy.add(cz("x"));
    // One answer for each of the first three clicks on delete: the first keeps all media, the next
    // two remove one each.
    platform.answers = {Platform::kNo, Platform::kYes, Platform::kYes};
    QStringList afterNo, afterYes, afterLast;
    bool deleteEnabled = true;
    QStringList tracksAfterEmpty;
    edit(1, index, [&](TfrmUnidlg& d) {
        showTab(d, "tab15AudioMedia");
        auto* selector = child<QComboBox>(d, "combo15AudioMedium");
        choose(selector, 2);
        click(d, "btn15AudioSmazatMedium");
        afterNo = items(selector);
        click(d, "btn15AudioSmazatMedium");
        // "C" stood last, so nothing moves into its place and the choice falls back to "B". The
        // joined text and the current item are kept in one list to check both at once.
        afterYes = {items(selector).join('|'), selector->currentText()};
        click(d, "btn15AudioSmazatMedium");
        afterLast = items(selector);
        // Answers for the fourth click, which removes "A", the last medium. After it the delete
        // button has to be disabled and the list of tracks empty.
        platform.answers = {Platform::kYes};
        click(d, "btn15AudioSmazatMedium");
        deleteEnabled = child<QPushButton>(d, "btn15AudioSmazatMedium")->isEnabled();
        tracksAfterEmpty = rows(child<QListWidget>(d, "list15AudioStopy"));
    });
    EXPECT_EQ(afterNo, (QStringList{"1) A", "2) B", "3) C"}));
    EXPECT_EQ(afterYes, (QStringList{"1) A|2) B", "2) B"}));
    EXPECT_EQ(afterLast, QStringList{"1) A"});
    EXPECT_FALSE(deleteEnabled);
    EXPECT_TRUE(tracksAfterEmpty.empty());
    ASSERT_GE(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Opravdu si přejete odstranit informaci o vybraném médiu včetně stop?");
    EXPECT_EQ(platform.messages[0].caption, "Odstranit médium");
    // The refused deletion asked as well, so four clicks make four questions.
    EXPECT_EQ(platform.messages.size(), 4u);
}

TEST_F(Editor, ATrackWithoutAMediumIsRefusedAndTheMediaTabShown) {
    QString tab;
    // A new record has no medium yet, so there is nothing the track could be added to: the editor
    // answers with an error and brings up the tab where a medium can be added.
    edit(2, -1, [&](TfrmUnidlg& d) {
        showTab(d, "tab15VideoStopy");
        click(d, "btn15VideoPridatStopu");
        tab = currentTab(d);
    });
    EXPECT_EQ(tab, "tab15VideoMedia");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Nejprve zvolte nebo přidejte médium, na které se mají stopy přidat!");
    EXPECT_EQ(platform.messages[0].caption, "Zvolte médium");
    EXPECT_EQ(platform.messages[0].icon, Platform::Icon::Error);
}

TEST_F(Editor, TheHundredAndFirstMediumAndTheFiveHundredAndFirstTrackAreRefused) {
    const int32_t index = add(2, "Seriál");
    TNMediaVideoMedia& media = list().record(index).video()->Media;
    // Filled to the limits directly: 100 media, the first with 500 tracks, the second with 499.
    // One more medium and one more track in the first are refused, while the second still takes
    // its last one.
    ASSERT_TRUE(media.resize(100));
    ASSERT_TRUE(media[0].Stopy.resize(500));
    ASSERT_TRUE(media[1].Stopy.resize(499));
    const bool saved = edit(2, index, [](TfrmUnidlg& d) {
        showTab(d, "tab15VideoMedia");
        click(d, "btn15VideoPridatMedium");
        showTab(d, "tab15VideoStopy");
        // The first medium is the current one when the editor opens, so this click meets the full
        // list of 500 tracks.
        click(d, "btn15VideoPridatStopu");
        choose(child<QComboBox>(d, "combo15VideoMedium2"), 1);
        click(d, "btn15VideoPridatStopu");  // the other medium has room
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_TRUE(saved);
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{
                  "Nelze přidat další médium, databáze je plná!\nMaximální počet médií v jednom záznamu je 100.\n\n"
                  "Pokud Vám kapacita nestačí, kontaktujte, prosíme, naši technickou podporu.",
                  "Nelze přidat další stopu, databáze je plná!\nMaximální počet stop v jednom záznamu je 500.\n\n"
                  "Pokud Vám kapacita nestačí, kontaktujte, prosíme, naši technickou podporu."}));
    EXPECT_EQ(platform.messages[0].caption, "Nelze přidat další médium");
    EXPECT_EQ(platform.messages[1].caption, "Nelze přidat další stopu");
    EXPECT_EQ(platform.messages[1].icon, Platform::Icon::Information);
    const TNMediaVideoMedia& stored = list().record(index).video()->Media;
    EXPECT_EQ(stored.count(), 100);
    EXPECT_EQ(stored[0].Stopy.count(), 500);
    EXPECT_EQ(stored[1].Stopy.count(), 500);
    // The track added last sits at index 499 and has the name a new track starts with. The text is
    // in code page 1250, where \xE1 is the letter á; the escape ends there because z is no
    // hexadecimal digit.
    EXPECT_EQ(stored[1].Stopy[499].Nazev.view(), "Zadejte n\xE1zev");
}

// Shared by the two tests below, since leaving the field and saving must give the same message.
constexpr const char* kSecondsRange =
    "Hodnota položky Délka stopy - sekundy musí být mezi 0 a 59!\nHodnota bude automaticky nastavena na 0.";

TEST_F(Editor, SecondsOutOfRangeBecomeZeroOnLeavingAndShortOnesGetTwoDigits) {
    const int32_t index = add(1, "Deska");
    TNMediaAudioMedia& media = list().record(index).audio()->Media;
    media.add(cz("Disk"));
    media[0].Stopy.add(cz("Stopa"));
    QString afterWrong, afterShort;
    QWidget* focus = nullptr;
    QWidget* seconds = nullptr;
    edit(1, index, [&](TfrmUnidlg& d) {
        showTab(d, "tab15AudioStopy");
        seconds = lineEdit(d, "edit15AudioStopyDelkaSekundy");
        retype(lineEdit(d, "edit15AudioStopyDelkaSekundy"), "75");
        leave(seconds);
        // Lets events queued while leaving the field run first, so the text and the focus are read
        // in their final state.
        QApplication::processEvents();
        afterWrong = lineEdit(d, "edit15AudioStopyDelkaSekundy")->text();
        focus = focused();
        retype(lineEdit(d, "edit15AudioStopyDelkaSekundy"), "7");
        leave(seconds);
        afterShort = lineEdit(d, "edit15AudioStopyDelkaSekundy")->text();
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_EQ(afterWrong, "00");
    // A refused value brings the focus back to the field, whereas a plain Tab would have moved it
    // on.
    EXPECT_EQ(focus, seconds);
    EXPECT_EQ(afterShort, "07");
    // One message in all: 75 is refused and shown as 00, while 7 is accepted and merely padded to
    // 07. The record stores the number 7.
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kSecondsRange});
    EXPECT_EQ(list().record(index).audio()->Media[0].Stopy[0].DelkaSekundy, 7);
}

// Saving with the keyboard never leaves the field: the save itself checks it.
TEST_F(Editor, SavingWithSecondsStillBeingTypedChecksThem) {
    const int32_t index = add(1, "Deska");
    TNMediaAudioMedia& media = list().record(index).audio()->Media;
    media.add(cz("Disk"));
    media[0].Stopy.add(cz("Stopa"));
    bool stillOpen = false;
    const bool saved = edit(1, index, [&](TfrmUnidlg& d) {
        showTab(d, "tab15AudioStopy");
        retype(lineEdit(d, "edit15AudioStopyDelkaSekundy"), "75");
        // The slot is called directly, because a mouse click on the button could take the focus
        // from the field and have the value checked before the save starts.
        d.btnUlozitClick();
        stillOpen = d.isVisible();
    });
    EXPECT_FALSE(saved);
    // The failed check has to stop the save and keep the editor open, so that the user sees the
    // corrected value before saving again.
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kSecondsRange});
    EXPECT_EQ(list().record(index).audio()->Media[0].Stopy[0].DelkaSekundy, 0);
}

// The typed value lies above the field's range: 65536 against 65535 for two bytes, 256 and 300
// against 255 for one.
struct WidthCase {
    std::string name;
    int32_t kind;
    const char* tab;
    const char* field;
    const char* typed;
    const char* message;
};

class NumbersTheFileCannotHold : public EditorFixture, public ::testing::WithParamInterface<WidthCase> {};

// Each number stops at what its one or two bytes in the file hold.
TEST_P(NumbersTheFileCannotHold, AreRefusedOnLeaving) {
    const WidthCase& c = GetParam();
    const int32_t index = add(c.kind, "Záznam");
    TNMediaItem& r = list().record(index);
    // The comma joins both calls into the one statement under the if, so neither runs for a record
    // of the other kind. The track is needed because the fields under test edit the current track.
    if (r.audio()) r.audio()->Media.add(cz("Disk")), r.audio()->Media[0].Stopy.add(cz("Stopa"));
    if (r.video()) r.video()->Media.add(cz("Disk")), r.video()->Media[0].Stopy.add(cz("Stopa"));
    QString shown;
    const bool saved = edit(c.kind, index, [&](TfrmUnidlg& d) {
        showTab(d, c.tab);
        QLineEdit* field = lineEdit(d, c.field);
        retype(field, c.typed);
        leave(field);
        QApplication::processEvents();
        shown = field->text();
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    // The value was already set to 0 on leaving, so the save accepts it and the single message
    // expected below is not repeated.
    EXPECT_TRUE(saved);
    // A plain "0": the padding to two digits seen with the audio seconds does not apply to these
    // fields.
    EXPECT_EQ(shown, "0");
    EXPECT_EQ(messageTexts(), std::vector<std::string>{c.message});
}

INSTANTIATE_TEST_SUITE_P(
    Fields, NumbersTheFileCannotHold,
    ::testing::Values(WidthCase{"TrackNumber", 1, "tab15AudioStopy", "edit15AudioStopyCislo", "65536",
                                "Hodnota položky Číslo stopy musí být mezi 0 a 65535!\nHodnota bude automaticky "
                                "nastavena na 0."},
                      WidthCase{"TrackMinutes", 1, "tab15AudioStopy", "edit15AudioStopyDelkaMinuty", "300",
                                "Hodnota položky Délka stopy - minuty musí být mezi 0 a 255!\nHodnota bude "
                                "automaticky nastavena na 0."},
                      WidthCase{"VideoTrackLength", 2, "tab15VideoStopy", "edit15VideoStopyDelka", "256",
                                "Hodnota položky Délka stopy musí být mezi 0 a 255!\nHodnota bude automaticky "
                                "nastavena na 0."}),
    CaseName());

// A type byte the list has no item for shows as "VYBERTE" and stays until another is chosen.
TEST_F(Editor, UnknownTypesFromTheFileStay) {
    const int32_t index = add(2, "Film");
    TNMediaVideoMedia& media = list().record(index).video()->Media;
    media.add(cz("Disk"));
    // The values 200, 99 and 250 are ones the lists have no item for. Saving must not replace them
    // with whatever the combo happens to show.
    media[0].Typ = 200;
    media[0].Stopy.add(cz("Stopa"));
    media[0].Stopy[0].Typ = 99;
    media[0].Stopy[0].FormatObrazu = 250;
    QString mediumType, selectorItem;
    edit(2, index, [&](TfrmUnidlg& d) {
        mediumType = child<QComboBox>(d, "combo15VideoMediumTyp")->currentText();
        selectorItem = child<QComboBox>(d, "combo15VideoMedium")->currentText();
        choose(child<QComboBox>(d, "combo15VideoStopyTyp"), 2);
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_EQ(mediumType, "VYBERTE");
    // No bracket follows the name, as for a medium without a type.
    EXPECT_EQ(selectorItem, "1) Disk");
    const TNMediaVideoStopa& track = list().record(index).video()->Media[0].Stopy[0];
    // Just the track type was chosen anew and becomes 2; the medium's type and the picture format,
    // left untouched in the editor, keep 200 and 250.
    EXPECT_EQ(list().record(index).video()->Media[0].Typ, 200);
    EXPECT_EQ(track.Typ, 2);
    EXPECT_EQ(track.FormatObrazu, 250);
}

// The contents' length is one byte in the file and each line break takes two characters there.
TEST_F(Editor, TheContentsOfAMediumStayWithinWhatTheFileHoldsWithTheirLineBreaks) {
    const int32_t index = add(1, "Deska");
    list().record(index).audio()->Media.add(cz("Disk"));
    edit(1, index, [&](TfrmUnidlg& d) {
        showTab(d, "tab15AudioMedia");
        auto* contents = child<QPlainTextEdit>(d, "memo15AudioMediaObsah");
        contents->setFocus();
        // One round is 30 letters and a line break, 32 characters in the file, so ten rounds offer
        // 320 where 255 fit. Seven full lines take 224 and the next 30 letters make 254. Another
        // break would need 256 and has to be refused, while a single letter can still fit, hence
        // the accepted lengths 254 and 255.
        for (int line = 0; line < 10; ++line) {
            typeText(contents, QString(30, QLatin1Char('a')));
            QTest::keyClick(contents, Qt::Key_Return);
        }
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    const TNString& stored = list().record(index).audio()->Media[0].Obsah;
    EXPECT_LE(stored.length(), 255);
    EXPECT_GE(stored.length(), 254);
    // The break must be stored as two characters; counting it as one would let the text grow past
    // what the length byte can express.
    EXPECT_EQ(stored.view().substr(0, 32), std::string(30, 'a') + "\r\n");
}

}  // namespace

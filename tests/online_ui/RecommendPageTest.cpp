/*
 * Drives the recommendation page as a user would, by typing and clicking, and checks what it
 * shows, sends and stores. Each test registers its dialog steps with whenActiveDialogShows and
 * only then calls open, because the steps have to be waiting when the page appears. Server answers
 * are set in the fixture's bodies under the script's name. Results are read back from
 * platform.messages, the requests the server saw and the texts in objects->setup, which is also
 * where the page finds its stored texts.
 */
#include "core/SetupDefaults.h"
#include "online_ui/OnlinePagesFixture.h"
#include "widgets/LimitedMemo.h"

namespace {

struct RecommendPageTest : OnlinePagesFixture {
    // Fills the page and sends; whether the page closed.
    bool send(const char* from, const char* to, const QString& message) {
        whenActiveDialogShows([=](TfrmUnidlg& d) {
            retype(lineEdit(d, "edit13VasEmail"), QString::fromUtf8(from));
            retype(lineEdit(d, "edit13EmailZnameho"), QString::fromUtf8(to));
            auto* memo = child<QPlainTextEdit>(d, "memo13Text");
            memo->selectAll();
            // Clears whatever text the page opened with; without this the typed message would be
            // mixed with it and its length would be wrong.
            QTest::keyClick(memo, Qt::Key_Delete);
            const QStringList lines = message.split('\n');
            for (int i = 0; i < lines.size(); ++i) {
                // Return is pressed between lines only, so "a\nb" becomes two lines without an
                // empty one after them.
                if (i > 0) QTest::keyClick(memo, Qt::Key_Return);
                typeText(memo, lines[i]);
            }
            QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
        });
        return open("DoporucitProgram");
    }
};

TEST_F(RecommendPageTest, ShowsTheStoredTextsAndPutsBackTheDefaultText) {
    objects->setup.setText("EmailDoporucujiciho", "ja@example.cz", setupType::Text);
    objects->setup.setText("TextDoporuceni", "Ahoj", setupType::Text);
    whenActiveDialogShows([&](TfrmUnidlg& d) {
        EXPECT_EQ(focused(), lineEdit(d, "edit13VasEmail"));
        EXPECT_EQ(lineEdit(d, "edit13VasEmail")->text(), "ja@example.cz");
        EXPECT_EQ(lineEdit(d, "edit13EmailZnameho")->text(), "");
        auto* memo = child<LimitedMemo>(d, "memo13Text");
        EXPECT_EQ(memo->text(), "Ahoj");
        EXPECT_TRUE(text(d, "p13Info").startsWith(QString::fromUtf8("Víte, že...\n...instalační soubor")));
        click(d, "btn13VychoziText");
        // The default text is converted from cp1250 and its CRLF line ends reduced to LF, the form
        // in which the memo returns its text.
        EXPECT_EQ(memo->text(),
                  QString::fromUtf8(cp1250::toUtf8(defaultRecommendationText()).c_str()).replace("\r\n", "\n"));
        EXPECT_TRUE(memo->text().contains("www.lumidex.example.org/produkty/software/lumidex"));
        keepPicture(d, "DoporucitProgram");
    });
    open("DoporucitProgram");
}

TEST_F(RecommendPageTest, AnInvalidAddressIsRefusedWithItsFocus) {
    whenActiveDialogShows([&](TfrmUnidlg& d) {
        retype(lineEdit(d, "edit13VasEmail"), "ja@example.cz");
        // The address has an at sign but no dot after it, so the expected message is the one about
        // the part behind the at sign.
        retype(lineEdit(d, "edit13EmailZnameho"), QString::fromUtf8("ty@example"));
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(focused(), lineEdit(d, "edit13EmailZnameho"));
    });
    EXPECT_FALSE(open("DoporucitProgram"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].caption, "CHYBA");
    EXPECT_EQ(platform.messages[0].icon, Platform::Icon::None);
    EXPECT_TRUE(platform.messages[0].text.starts_with("Za zavináčem"));
    EXPECT_TRUE(server.seen().empty());
    // The sender's address was valid, yet it is not stored either: a refused form leaves the setup
    // as it was.
    EXPECT_TRUE(objects->setup.getText("EmailDoporucujiciho").empty());
}

TEST_F(RecommendPageTest, NineteenCharactersAreRefusedAndTwentySent) {
    bodies["odeslat-doporuceni.php"] = std::string(cz("[ReturnCode:1:][ReturnText:Odesláno:]").view());
    // One character below the minimum of 20. The page decides this itself, so no request may reach
    // the server.
    EXPECT_FALSE(send("ja@example.cz", "ty@example.cz", QString(19, 'a')));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Text zprávy musí být nejméně 20 znaků dlouhý.");
    EXPECT_TRUE(server.seen().empty());
    EXPECT_TRUE(send("ja@example.cz", "ty@example.cz", QString::fromUtf8("Ahoj, přečti si tohle!")));
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].text, "Odesláno");
    EXPECT_EQ(platform.messages[1].caption, "Dokončeno");
    // The 22-character message passes the minimum. In the request its accents are dropped (přečti
    // becomes precti), spaces become plus signs, and the at sign, dot, comma and exclamation mark
    // are percent-encoded.
    EXPECT_EQ(targetsOf("odeslat-doporuceni.php"),
              std::vector<std::string>{"odeslat-doporuceni.php?idinst=57&email=ja%40example%2Ecz"
                                       "&email_prijemce=ty%40example%2Ecz&zprava=Ahoj%2C+precti+si+tohle%21"});
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(RecommendPageTest, ARefusalKeepsThePageAndTheStoredTextsReturn) {
    // Code 3 keeps the page open where code 1 closed it; in both cases the user is shown the
    // ReturnText.
    bodies["odeslat-doporuceni.php"] = "[ReturnCode:3:][ReturnText:Chyba serveru:]";
    const QString message = QString::fromUtf8("Dobrý program,\nvyzkoušej ho.");
    EXPECT_FALSE(send("ja@example.cz", "ty@example.cz", message));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Chyba serveru");
    EXPECT_EQ(platform.messages[0].caption, "Chyba");
    // The text is stored although the sending failed, with CRLF between lines. The reopened memo
    // below must give it back with a bare LF.
    EXPECT_EQ(cp1250::toUtf8(objects->setup.getText("TextDoporuceni")), "Dobrý program,\r\nvyzkoušej ho.");
    whenActiveDialogShows([&](TfrmUnidlg& d) {
        EXPECT_EQ(lineEdit(d, "edit13EmailZnameho")->text(), "ty@example.cz");
        EXPECT_EQ(child<LimitedMemo>(d, "memo13Text")->text(), message);
    });
    open("DoporucitProgram");
}

TEST_F(RecommendPageTest, TheMessageStopsAtTwoThousandCharacters) {
    whenActiveDialogShows([&](TfrmUnidlg& d) {
        auto* memo = child<LimitedMemo>(d, "memo13Text");
        // Starting from an empty memo makes the count exact: of 2100 typed characters, 100 must
        // not get in.
        memo->selectAll();
        QTest::keyClick(memo, Qt::Key_Delete);
        typeText(memo, QString(2100, 'a'));
        EXPECT_EQ(memo->text().size(), 2000);
    });
    open("DoporucitProgram");
}

}  // namespace

/*
 * Gives a catalogue record to the preview panel and reads the result back from labels found by
 * object name. Covers are made on the spot as JPEG bytes kept in the record, and the panel decodes
 * the first one or falls back to a placeholder. The labels are filled by showRecord, so it has to
 * be called after the record is changed; a null record gives the empty state. Clicked links end in
 * the fake platform, which notes their addresses.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "catalogue/CoverPictures.h"
#include "catalogue/JpegCodec.h"
#include "core/Cp1250.h"
#include "mainwindow/ui/PreviewPanel.h"
#include "mainwindow_ui/WidgetEvents.h"
#include "support/FakePlatform.h"
#include "widgets/CoverImage.h"

namespace {

// A cover thumbnail of one flat colour, so the shown picture tells which cover it came from.
TNString jpegOfColour(int width, int height, uint8_t red) {
    CoverPicture picture{width, height, {}};
    // Green and blue stay at 40, so red alone tells the covers apart.
    for (int i = 0; i < width * height; ++i) picture.rgb.insert(picture.rgb.end(), {red, 40, 40});
    const auto jpeg = encodeJpeg(picture, 90);
    // The text is built from a range because JPEG data contains zero bytes, which would cut a C
    // string short. A failed encoding gives an empty text, the same as a cover without data.
    return jpeg ? TNString(std::string(jpeg->begin(), jpeg->end())) : TNString();
}

TNMediaObal cover(const char* name, TNString thumbnail) {
    TNMediaObal c;
    c.Nazev = cz(name);
    c.Nahled = std::move(thumbnail);
    return c;
}

struct PreviewFixture : ::testing::Test {
    FakePlatform platform;
    // Takes the platform by the line above, so that one has to be declared first.
    PreviewPanel panel{platform};
    QPixmap placeholder{135, 135};
    TNMediaItem item;

    PreviewFixture() {
        // A new QPixmap has undefined pixels, so it needs a fill before it can serve in a
        // comparison.
        placeholder.fill(QColor(0xEE, 0xEE, 0xEE));
        panel.setPlaceholder(placeholder);
        panel.resize(700, 220);
        item.setType(2);
        item.Nazev = cz("Nový film");
        item.Interpret = cz("Režisér");
        item.Hodnoceni = 80;
        item.Homepage = "http://www.novyfilm.cz";
    }

    QLabel* label(const char* name) { return panel.findChild<QLabel*>(name); }
    std::string text(const char* name) { return label(name)->text().toStdString(); }
    void addCover(const char* name, TNString thumbnail) {
        const int32_t i = item.Obaly.add();
        item.Obaly[i] = cover(name, std::move(thumbnail));
    }
    // Pixels are compared, since the label may hold its own copy of the pixmap.
    bool showsPlaceholder() { return label("imgNahled")->pixmap().toImage() == placeholder.toImage(); }
};

}  // namespace

TEST_F(PreviewFixture, FirstOfThreeCoversIsShown) {
    addCover("Přední strana", jpegOfColour(120, 160, 220));
    addCover("Zadní strana", jpegOfColour(120, 160, 20));
    addCover("Disk", jpegOfColour(100, 100, 120));
    panel.showRecord(&item);

    const QImage shown = label("imgNahled")->pixmap().toImage();
    // The expected picture is made from the same bytes by previewPicture, so JPEG loss and scaling
    // are the same on both sides.
    const auto expected = previewPicture(item.Obaly[0], platform);
    ASSERT_TRUE(expected);
    // QImage also compares formats, and a pixmap may come back in another one, so it is converted
    // first.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB888), toQImage(*expected));
    // This check does not lean on previewPicture. The limit of 150 leaves the front's 220 room for
    // JPEG loss and still rules out the back with 20 and the disc with 120.
    EXPECT_GT(shown.pixelColor(shown.width() / 2, shown.height() / 2).red(), 150) << "the red front, not the back";
    EXPECT_EQ(label("imgNahled")->toolTip().toStdString(), "Přední strana");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(PreviewFixture, FirstCoverWithoutDataShowsThePlaceholder) {
    // The second cover has a picture, yet it does not step in: the first cover alone decides. A
    // record with no covers at all, tried below, ends the same way.
    addCover("Bez obrázku", TNString());
    addCover("Zadní strana", jpegOfColour(120, 160, 20));
    panel.showRecord(&item);
    EXPECT_TRUE(showsPlaceholder());
    EXPECT_EQ(label("imgNahled")->toolTip().toStdString(), "Obal není");

    item.Obaly.clear();
    panel.showRecord(&item);
    EXPECT_TRUE(showsPlaceholder());
    EXPECT_EQ(label("imgNahled")->toolTip().toStdString(), "Obal není");
}

TEST_F(PreviewFixture, RecordTexts) {
    item.PuvodniNazev = "New Film";
    item.DatumVydani.year = 2004;
    item.Jazyk = cz("čeština");
    item.ZemePuvodu = cz("Česko");
    item.Popis = cz("Dlouhý popis filmu, který se zalomí do více řádků.");
    panel.showRecord(&item);
    EXPECT_EQ(text("labelNahledTyp"), "VIDEO");
    EXPECT_FALSE(label("imgNahledTyp")->pixmap().isNull());
    EXPECT_EQ(text("labelNahledNazev"), "Nový film");
    EXPECT_EQ(text("labelNahledNazevStin"), "Nový film");
    EXPECT_TRUE(label("labelNahledNazev")->font().bold());
    EXPECT_EQ(label("labelNahledNazev")->font().pixelSize(), 16);
    EXPECT_EQ(text("labelNahledInterpret"), "Režisér");
    EXPECT_EQ(text("labelNahledInterpretStin"), "Režisér");
    EXPECT_EQ(text("labelNahledHodnoceni"), "80%");
    EXPECT_EQ(text("labelNahledHodnoceniStin"), "80%");
    EXPECT_FALSE(label("labelNahledHodnoceniCaption")->isHidden());
    EXPECT_EQ(text("labelNahledHodnoceniCaption"), "Hodnocení:");
    EXPECT_EQ(text("labelNahledPuvodniNazev"), "New Film");
    EXPECT_EQ(text("labelNahledRok"), "2004");
    EXPECT_EQ(text("labelNahledJazyk"), "čeština");
    EXPECT_EQ(text("labelNahledZemePuvodu"), "Česko");
    EXPECT_EQ(text("labelNahledWww"), "http://www.novyfilm.cz");
    EXPECT_EQ(text("labelNahledPopis"), "Dlouhý popis filmu, který se zalomí do více řádků.");
    EXPECT_TRUE(label("labelNahledPopis")->wordWrap());
    EXPECT_EQ(text("labelNahledVidoran"), "Otevřít www.filmovadatabaze.example.org");
    EXPECT_EQ(label("labelNahledVidoran")->toolTip().toStdString(), "Nový film");

    // The rating keeps to the right edge, its caption just left of it.
    QLabel* rating = label("labelNahledHodnoceni");
    const QWidget* inner = rating->parentWidget();
    // With an inner width of 680 the rating ends at 664. Its left edge moves with the length of
    // the text, so the caption is placed from that edge and ends 4 pixels before it.
    EXPECT_EQ(rating->x() + rating->width(), inner->width() - 16);
    // The label with the same text sits one pixel to the right of the rating, so it has to move
    // along with it.
    EXPECT_EQ(label("labelNahledHodnoceniStin")->x(), rating->x() + 1);
    QLabel* caption = label("labelNahledHodnoceniCaption");
    EXPECT_EQ(caption->x() + caption->width(), rating->x() - 4);
}

TEST_F(PreviewFixture, EmptyState) {
    addCover("Přední strana", jpegOfColour(120, 160, 220));
    item.Jazyk = "anglicky";
    // A filled record goes first so that the null one has texts, a cover and tooltips to clear. On
    // a new panel the same checks could pass without any clearing.
    panel.showRecord(&item);
    panel.showRecord(nullptr);
    EXPECT_TRUE(showsPlaceholder());
    EXPECT_EQ(label("imgNahled")->toolTip().toStdString(), "Obal není");
    EXPECT_EQ(text("labelNahledNazev"), "Bez názvu");
    EXPECT_EQ(text("labelNahledNazevStin"), "Bez názvu");
    for (const char* name :
         {"labelNahledTyp", "labelNahledInterpret", "labelNahledHodnoceni", "labelNahledPuvodniNazev", "labelNahledRok",
          "labelNahledJazyk", "labelNahledZemePuvodu", "labelNahledWww", "labelNahledPopis"})
        EXPECT_TRUE(label(name)->text().isEmpty()) << name;
    EXPECT_TRUE(label("labelNahledHodnoceniCaption")->isHidden());
    EXPECT_TRUE(label("imgNahledTyp")->isHidden());
    EXPECT_TRUE(label("labelNahledVidoran")->toolTip().isEmpty());
}

TEST_F(PreviewFixture, LinksOpenThroughThePlatform) {
    panel.setReferrer("123456");
    panel.showRecord(&item);
    leftClick(label("labelNahledWww"));
    leftClick(label("labelNahledVidoran"));
    // The title enters the query in Windows-1250: "ý" is the single byte FD and becomes %FD, where
    // UTF-8 would give %C3%BD, and the space becomes a plus sign. The last parameter is the text
    // given to setReferrer.
    EXPECT_EQ(
        platform.openedUrls,
        (std::vector<std::string>{"http://www.novyfilm.cz",
                                  "https://www.filmovadatabaze.example.org/hledat.php?data=Nov%FD+film&rf=123456"}));
}

TEST_F(PreviewFixture, LinksTurnRedWithoutUnderlineUnderThePointer) {
    panel.showRecord(&item);
    for (const char* name : {"labelNahledWww", "labelNahledVidoran"}) {
        QLabel* link = label(name);
        // Kept so that the check after the pointer leaves can ask for exactly this colour. The
        // other checks compare only red with blue, so the precise shades may change.
        const QColor normal = link->palette().color(QPalette::WindowText);
        EXPECT_GT(normal.blue(), normal.red()) << name;
        EXPECT_TRUE(link->font().underline()) << name;
        pointerEnters(link);
        const QColor hover = link->palette().color(QPalette::WindowText);
        EXPECT_GT(hover.red(), hover.blue()) << name;
        EXPECT_FALSE(link->font().underline()) << name;
        pointerLeaves(link);
        EXPECT_EQ(link->palette().color(QPalette::WindowText), normal) << name;
    }
}

TEST(PlaceholderCover, ShippedPictureLoadsAndAMissingOneIsEmpty) {
    const QPixmap shipped = loadPlaceholderCover(LUMIDEX_DATA);
    EXPECT_EQ(shipped.size(), QSize(135, 135));
    // A missing folder gives a null pixmap, which a caller can test for.
    EXPECT_TRUE(loadPlaceholderCover("/nonexistent-folder").isNull());
}

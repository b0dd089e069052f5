/*
 * Paints single rows through the list's own delegate into an image and compares chosen pixels with
 * the delegate's colours, the kind icon and the cover. Further tests check row height, cell text,
 * the model's behaviour under filters and tab changes, and the width of the loan column. The two
 * records are put into the document by the fixture's constructor, and each test then calls open()
 * to build the list over them. Sorted by name, Alfa is row 0 and Beta is row 1.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QImage>
#include <QPainter>

#include "ListUiFixture.h"
#include "catalogue/JpegCodec.h"
#include "mainwindow/ui/CatalogueListDelegate.h"
#include "widgets/KindIcons.h"
#include "widgets/ListCellText.h"

namespace {

struct Painting : ListUi {
    Painting() {
        const int32_t first = add(1, "Alfa");
        // The original name becomes the second line of the name cell.
        doc.list.record(first).PuvodniNazev = "Alpha";
        doc.list.record(first).Hodnoceni = 80;
        // The second record has a red cover.
        CoverPicture red{8, 8, std::vector<uint8_t>(8 * 8 * 3)};
        // The buffer starts as zeros, so raising the first byte of each RGB triple is enough for
        // pure red.
        for (size_t i = 0; i < red.rgb.size(); i += 3) red.rgb[i] = 255;
        const std::vector<uint8_t> jpeg = encodeJpeg(red, 90).value_or(std::vector<uint8_t>{});
        TNMediaItem& second = doc.list.record(add(2, "Beta"));
        second.Obaly.resize(1);
        // The length is passed along because JPEG data may contain zero bytes.
        second.Obaly[0].Nahled.assign(std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
    }

    // One row painted with the list's delegate, as the list paints it.
    QImage paintRow(int row) {
        CatalogueListView& view = list();
        const int height = view.listDelegate().rowHeight();
        QImage image(view.header()->length(), height, QImage::Format_RGB32);
        // A pixel the delegate fails to paint stays magenta and stands out in a comparison.
        image.fill(Qt::magenta);
        QPainter painter(&image);
        for (int s = 0; s < view.model()->columnCount(); ++s) {
            QStyleOptionViewItem option;
            option.initFrom(&view);
            option.widget = &view;
            // Section positions ignore horizontal scrolling, which fits an image as wide as the
            // whole header.
            option.rect = QRect(view.header()->sectionPosition(s), 0, view.header()->sectionSize(s), height);
            // Replaces the state that initFrom took from the widget. The focus flag is lost with
            // it, so the delegate has to learn about focus from elsewhere than the option's state.
            option.state = QStyle::State_Enabled;
            if (view.selectionModel()->isRowSelected(row, {})) option.state |= QStyle::State_Selected;
            view.listDelegate().paint(&painter, option, view.model()->index(row, s));
        }
        return image;
    }
    // Left edge of a column in the coordinates of the image from paintRow.
    int sectionX(std::string_view name) { return list().header()->sectionPosition(section(name)); }
};

TEST_F(Painting, ColoursOfSelectionSortColumnAndSeparator) {
    open();
    ASSERT_EQ(currentRow(), 0);
    const QImage selected = paintRow(0);
    const QImage other = paintRow(1);
    // Two pixels into a cell is still left of the name's text, so the background is sampled.
    const int nameX = sectionX("slNazev") + 2, artistX = sectionX("slInterpret") + 2;
    // The last pixel line of a row is the separator, drawn in the colour of the unfocused
    // selection.
    const int bottom = list().listDelegate().rowHeight() - 1;

    // The list has no focus here.
    EXPECT_EQ(selected.pixelColor(nameX, 1), CatalogueListDelegate::kUnfocusedSelection);
    EXPECT_EQ(selected.pixelColor(artistX, 1), CatalogueListDelegate::kUnfocusedSelection);
    EXPECT_EQ(other.pixelColor(nameX, 1), CatalogueListDelegate::kSortColumn);
    EXPECT_EQ(other.pixelColor(artistX, 1), CatalogueListDelegate::kNormal);
    EXPECT_EQ(other.pixelColor(artistX, bottom), CatalogueListDelegate::kUnfocusedSelection);

    panel->activateWindow();
    list().setFocus();
    // Focus arrives through the event loop, so it is awaited. The rows are then painted anew, as
    // the earlier images are snapshots.
    ASSERT_TRUE(QTest::qWaitFor([this] { return list().hasFocus(); }));
    EXPECT_EQ(paintRow(0).pixelColor(nameX, 1), CatalogueListDelegate::kFocusedSelection);
    EXPECT_EQ(paintRow(1).pixelColor(nameX, 1), CatalogueListDelegate::kSortColumn);
}

TEST_F(Painting, TextIconAndCoverWhereTheyBelong) {
    open();
    const QImage row = paintRow(1);
    const int typX = sectionX("slTyp"), coverX = sectionX("slNahled"), nameX = sectionX("slNazev");
    // The kind icon at (x + 2, 3), as drawn by itself.
    const QImage icon = kindIcon(2).toImage();
    // Beta is of kind 2. The sample lies 8 pixels inside the icon both ways, hence the offsets 2 +
    // 8 and 3 + 8.
    EXPECT_EQ(row.pixelColor(typX + 2 + 8, 3 + 8), icon.pixelColor(8, 8));
    // The cover thumbnail at (x + 4, 2): red.
    const QColor cover = row.pixelColor(coverX + 4 + 10, 2 + 10);
    // JPEG is lossy, so the red is checked against limits and not for equality.
    EXPECT_GT(cover.red(), 200);
    EXPECT_LT(cover.green(), 60);
    EXPECT_EQ(row.pixelColor(coverX + 2, 2 + 10), CatalogueListDelegate::kNormal);
    // The bold name starts 5 pixels into its cell: ink there, none before it.
    const auto inkIn = [&](int from, int to) {
        // The list is sorted by name, so the bare background here is kSortColumn and anything else
        // counts as ink. The range excludes its right end.
        for (int x = from; x < to; ++x)
            for (int y = 2; y < list().listDelegate().lineHeight() + 2; ++y)
                if (row.pixelColor(x, y) != CatalogueListDelegate::kSortColumn) return true;
        return false;
    };
    EXPECT_FALSE(inkIn(nameX, nameX + 5));
    EXPECT_TRUE(inkIn(nameX + 5, nameX + 30));
}

TEST_F(Painting, RowHeightFollowsTheFontAndTheColumns) {
    open();
    // The added 1 is the separator. With a line height of 16 the text needs 2 * 16 + 7 = 39, so 44
    // wins and the row is 45 high; from 19 on the text decides.
    const CatalogueListDelegate& d = list().listDelegate();
    // The cover column's 44 pixels outgrow two lines of the default font.
    EXPECT_EQ(d.rowHeight(), std::max(44, 2 * d.lineHeight() + 7) + 1);
    EXPECT_EQ(list().visualRect(list().model()->index(1, 0)).height(), d.rowHeight());
}

TEST_F(Painting, CellsReadAsText) {
    open();
    EXPECT_EQ(cell(0, section("slNazev")), "Alfa\nAlpha");
    EXPECT_EQ(cell(0, section("slHodnoceni")), "80 %");
    EXPECT_EQ(cell(1, section("slPujceno")), "NE");
    EXPECT_TRUE(list().model()->index(1, section("slTyp")).data(Qt::DecorationRole).isValid());
}

TEST_F(Painting, ModelKeepsItsContract) {
    open();
    // Made before the changes below, because it checks the model again on each signal and aborts
    // the run at a broken rule.
    QAbstractItemModelTester tester(list().model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    panel->tabs().setKindFilter(2);
    list().rebuildHeaderAndList();
    EXPECT_EQ(rows(), 1);
    // The second column set is edited first and put into use by the setting below; the rebuild
    // then has to change the number of columns.
    TNSloupce& other = doc.list.columnSets.preset(1);
    other[other.indexOf("slOriginal")].visible = false;
    setup.setInt("TypZobrazeniSloupcu", 1, setupType::SmallInt);
    list().rebuildHeaderAndList();
    EXPECT_EQ(list().model()->columnCount(), 7);
    panel->tabs().clearFilters();
    list().rebuildHeaderAndList();
    EXPECT_EQ(rows(), 2);
    // No record here is a wish, so the model goes from two rows to none.
    panel->nextTab();
    EXPECT_EQ(rows(), 0);
}

// A stored width made for another font widens to what the loan state needs: the overdue mark
// shows at the default widths, in the usual font and a larger one.
TEST_F(Painting, TheLoanStateShowsWholeWithItsOverdueMark) {
    TNMediaItem& lent = doc.list.record(0);
    TNMediaPujcka& loan = doc.loans[doc.loans.add()];
    loan.lentOn = {20, 2, 2026};
    loan.due = {28, 2, 2026};
    lent.Pujceno = true;
    // The record refers to its loan by id; the cell takes both dates from the loan.
    lent.IDPujcky = loan.id;
    const QFont original = QApplication::font();
    // The second round opens the list over the same document, whose column widths were already
    // fitted to the smaller font.
    for (const double points : {original.pointSizeF(), original.pointSizeF() * 1.5}) {
        QFont font = original;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        open();
        const int lentSection = section("slPujceno");
        // The overdue days depend on the day the fixture takes as today.
        ASSERT_EQ(cell(0, lentSection), QString::fromUtf8("Od: 20.2.2026\nDo: 28.2.2026 +5 d."));
        const QFontMetrics metrics(list().font());
        // The lines stand one under the other, so each has to fit the column by itself.
        for (const QString& line : cell(0, lentSection).split(QLatin1Char('\n')))
            EXPECT_LE(cellWidthFor(metrics, line), list().header()->sectionSize(lentSection)) << points << " pt";
    }
    // The font belongs to the whole application and would otherwise carry over into later tests.
    QApplication::setFont(original);
}

}  // namespace

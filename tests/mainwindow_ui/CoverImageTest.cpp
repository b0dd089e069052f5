/*
 * Checks the conversions at the widget edge: catalogue text to QString and back, and packed RGB
 * bytes to a QImage.
 */
#include <gtest/gtest.h>

#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "widgets/CoverImage.h"

TEST(WidgetBoundary, TextsCrossBothWays) {
    const TNString czech = cz("Žluťoučký kůň – „úpěl“");
    const QString shown = toQString(czech);
    EXPECT_EQ(shown, QString::fromUtf8("Žluťoučký kůň – „úpěl“"));
    const auto back = fromQString(shown);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->view(), czech.view());
}

TEST(WidgetBoundary, TextWindows1250CannotHoldIsRefused) {
    struct Case {
        const char* typed;
        bool stored;
    };
    // The Polish letters, ß and the euro sign all have a code in Windows-1250, so the first text
    // is stored. One character without a code is enough to refuse a whole text: "Ωmega" fails on
    // its first letter alone.
    for (const Case& c :
         {Case{"Łódź, Straße, 12 €", true}, Case{"日本", false}, Case{"emoji 😀", false}, Case{"Ωmega", false}}) {
        EXPECT_EQ(fromQString(QString::fromUtf8(c.typed)).has_value(), c.stored) << c.typed;
    }
}

TEST(CoverImage, PixelsArriveInOrder) {
    CoverPicture picture{2, 1, {255, 0, 0, 0, 0, 255}};
    const QImage image = toQImage(picture);
    ASSERT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(1, 0), QColor(0, 0, 255));
    EXPECT_TRUE(toQImage(CoverPicture{}).isNull());
}

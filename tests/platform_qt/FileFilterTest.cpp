/*
 * Checks the conversion of "description|patterns" pairs into Qt's name filters, including
 * incomplete input.
 */
#include <gtest/gtest.h>

#include "core/platform/qt/FileFilter.h"

TEST(FileFilter, PairsBecomeQtNameFilters) {
    struct Case {
        const char* filter;
        QStringList expected;
    };
    // Both "*.*" and an empty pattern become "*", which also matches names without a dot. A
    // description without a pattern part yields no filter.
    const Case cases[] = {
        {"Orvanta Lumidex|*.dtb", {"Orvanta Lumidex (*.dtb)"}},
        {"Popis|*.dtb|Všechny soubory|*.*", {"Popis (*.dtb)", "Všechny soubory (*)"}},
        {"Obrázky|*.jpg;*.jpeg; *.JPG|Kontakty|*.dat", {"Obrázky (*.jpg *.jpeg *.JPG)", "Kontakty (*.dat)"}},
        {"Cokoli|", {"Cokoli (*)"}},
        {"Bez vzoru", {}},
        {"Popis|*.dtb|Osiřelý popis", {"Popis (*.dtb)"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(toNameFilters(QString::fromUtf8(c.filter)), c.expected) << c.filter;
}

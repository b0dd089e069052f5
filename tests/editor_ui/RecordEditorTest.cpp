/*
 * Opens the editor for each of three record kinds, first for a new record and then for a stored
 * one. The first opening checks the labels, visible tabs, current tab and starting focus, and both
 * check the window title.
 */
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "core/platform/qt/QtText.h"
#include "support/CaseName.h"

namespace {

using Editor = EditorFixture;

// Joins the captions of the visible pages in tab order. Hidden pages still count in the tab
// widget, hence the test on each index; a single string compares both the choice and the order of
// tabs.
QString tabCaptions(const TfrmUnidlg& d) {
    const auto* tabs = child<QTabWidget>(d, "pagec15Vlastnosti");
    QStringList shown;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i)) shown << tabs->tabText(i);
    return shown.join(QLatin1Char('|'));
}

struct KindCase {
    std::string name;
    int32_t kind;
    const char* kindLabel;
    const char* authorCaption;
    const char* seenCaption;
    const char* newCaption;
    const char* editCaption;
    const char* tabs;
};

class EditorKinds : public EditorFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EditorKinds, NameTheKindAndShowItsTabs) {
    const KindCase& c = GetParam();
    std::string caption, title;
    edit(c.kind, -1, [&](TfrmUnidlg& d) {
        caption = d.windowTitle().toStdString();
        EXPECT_EQ(child<QLabel>(d, "label15Typ")->text().toStdString(), c.kindLabel);
        EXPECT_EQ(d.findChild<QLabel*>("label15Typ")->toolTip().toStdString(), "Typ záznamu");
        EXPECT_EQ(child<QLabel>(d, "label15Autor")->text().toStdString(), c.authorCaption);
        EXPECT_EQ(child<QCheckBox>(d, "check15MamShlednuto")->text().toStdString(), c.seenCaption);
        EXPECT_EQ(tabCaptions(d).toStdString(), c.tabs);
        EXPECT_EQ(child<QTabWidget>(d, "pagec15Vlastnosti")->currentWidget()->objectName(), "tab15ZakladniUdaje");
        EXPECT_EQ(focused(), lineEdit(d, "edit15Nazev"));
    });
    EXPECT_EQ(caption, c.newCaption);

    const int32_t index = add(c.kind, "Stávající");
    // The title is copied inside the lambda, while the dialog is open. Nothing is saved here.
    edit(c.kind, index, [&](TfrmUnidlg& d) { caption = d.windowTitle().toStdString(); });
    EXPECT_EQ(caption, c.editCaption);
}

// The wording does not follow one pattern, as in "Upravit Audio záznam" but "Upravit záznam
// Kniha", so each case spells its texts out in full.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EditorKinds,
    ::testing::Values(KindCase{"Audio", 1, "AUDIO", "Interpret: ", "Mám poslechnuto", "Přidat nový audio záznam",
                               "Upravit Audio záznam", "Základní údaje|Popis|Média|Stopy|Obaly|Klíčová slova|Ostatní"},
                      KindCase{"Video", 2, "VIDEO", "Režie: ", "Mám shlédnuto", "Přidat nový video záznam",
                               "Upravit Video záznam",
                               "Základní údaje|Popis|Film|Zvuk|Postavy|Média|Stopy|Obaly|Klíčová slova|Ostatní"},
                      KindCase{"Kniha", 3, "KNIHA", "Autor: ", "Mám přečteno", "Přidat novou knihu",
                               "Upravit záznam Kniha",
                               "Základní údaje|Popis|Kniha|Kapitoly|Obaly|Klíčová slova|Ostatní"}),
    CaseName());

}  // namespace

/*
 * Starts the whole window over its own program folder and checks what a user would see or find on
 * disk at the first start, after view commands and after closing. The settings are read from the
 * same object that the window writes, so a command can be checked by its stored value as well as
 * by the widget it changes. Answers to the closing questions have to be set before the call that
 * asks them.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include "MainWindowFixture.h"
#include "core/Cp1250.h"
#include "core/PathText.h"
#include "mainwindow/ui/CatalogueListPanel.h"
#include "mainwindow/ui/PreviewPanel.h"
#include "mainwindow/ui/Sidebar.h"
#include "mainwindow/ui/TfrmMain.h"
#include "support/UnnamedControls.h"

TEST(MainWindow, FirstStartShowsTheExampleRecords) {
    MainWindowFixture f;
    TfrmMain window(*f.objects);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Lumidex 1.09");
    EXPECT_EQ(window.sidebar().label2Menu->text(), "Lumidex 1.09");
    EXPECT_EQ(f.list().count(), 3);
    EXPECT_EQ(window.listPanel().list().model()->rowCount(), 3);
    EXPECT_EQ(f.setup().getInt("PocetSpusteni"), 1);
    EXPECT_EQ(f.setup().getText("Homepage").view(), "http://www.lumidex.example.org/produkty/software/lumidex");
    EXPECT_TRUE(f.platform.messages.empty());
}

TEST(MainWindow, EveryFocusableControlHasAnAccessibleName) {
    MainWindowFixture f;
    TfrmMain window(*f.objects);
    window.show();
    // Joining the names and comparing with an empty text makes a failure print the controls at
    // fault.
    EXPECT_EQ(unnamedControls(window).join(QStringLiteral(", ")).toStdString(), "");
}

TEST(MainWindow, ViewCommandsChangeTheirSettings) {
    MainWindowFixture f;
    TfrmMain window(*f.objects);
    window.show();
    MainActions& a = window.actions();

    a.preset(1)->trigger();
    EXPECT_EQ(f.setup().getInt("TypZobrazeniSloupcu"), 1);
    EXPECT_TRUE(a.preset(1)->isChecked());
    EXPECT_FALSE(a.preset(0)->isChecked());

    // The starting value is read and not assumed, so the check holds whichever default the
    // settings have.
    const bool previewWasOn = f.setup().getFlag("ZobrazitNahled");
    a.nahledZaznamu->trigger();
    EXPECT_NE(f.setup().getFlag("ZobrazitNahled"), previewWasOn);
    EXPECT_EQ(window.preview().isVisible(), !previewWasOn);

    // Position 0 means no sidebar, so the value is stored and the widget hidden. Position 2 brings
    // it back.
    a.sidebarPosition(0)->trigger();
    EXPECT_EQ(f.setup().getInt("PoziceSidebaru2"), 0);
    EXPECT_FALSE(window.sidebar().isVisible());
    a.sidebarPosition(2)->trigger();
    EXPECT_EQ(f.setup().getInt("PoziceSidebaru2"), 2);
    EXPECT_TRUE(window.sidebar().isVisible());

    const bool statusWasOn = f.setup().getFlag("ZobrazovatStavovyRadek");
    a.stavovyRadek->trigger();
    EXPECT_NE(f.setup().getFlag("ZobrazovatStavovyRadek"), statusWasOn);

    a.dalsiZalozka->trigger();
    EXPECT_EQ(f.list().currentView, TNMediaList::TabSeznamPrani);
    // The first step back returns to the starting tab, and the second wraps round to TabHledani,
    // which is also stored as the tab to remember.
    a.predchoziZalozka->trigger();
    a.predchoziZalozka->trigger();
    EXPECT_EQ(f.list().currentView, TNMediaList::TabHledani);
    EXPECT_EQ(f.setup().getInt("ZalozkaMediaListu"), TNMediaList::TabHledani);
}

TEST(MainWindow, ClosingAnUnsavedCatalogueAsksFirst) {
    MainWindowFixture f;
    TfrmMain window(*f.objects);
    window.show();
    ASSERT_TRUE(f.list().modified);  // the example catalogue has no file yet

    f.platform.answers = {Platform::kCancel};
    // Cancel makes close() return false and the window stays open, so the same window can be
    // closed again below with another answer.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(captions(f.platform), std::vector<std::string>{"Neuloženo"});
    EXPECT_TRUE(window.isVisible());

    // Without clearing, the second list of captions would hold the first question too.
    f.platform.messages.clear();
    f.platform.answers = {Platform::kNo};
    EXPECT_TRUE(window.close());
    EXPECT_EQ(captions(f.platform), std::vector<std::string>{"Neuloženo"});
    // The settings outlive the window, the catalogue was not saved.
    const auto dataFolder = f.objects->common.dataFolder();
    EXPECT_TRUE(std::filesystem::exists(dataFolder / TNSetup::fileName()));
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "lmdx1.lumidex.dtb"));
}

TEST(MainWindow, KonecSavesTheFirstCatalogueWhereTheUserChooses) {
    MainWindowFixture f;
    TfrmMain window(*f.objects);
    window.show();
    const auto file = f.folder / "sbirka.dtb";
    // The first start's empty address book is made where its setting says, without a question.
    f.platform.answers = {Platform::kYes};
    // The catalogue has no file yet, so Yes leads on to a file choice, which this entry answers.
    // The command then saves there and closes the window.
    f.platform.chosenFiles.push_back({*fromPath(file), 1});
    window.actions().konec->trigger();
    EXPECT_EQ(captions(f.platform), std::vector<std::string>{"Neuloženo"});
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(f.objects->common.dataFolder() / "lmdx1.kontakty.dat"));
    EXPECT_FALSE(window.isVisible());
}

TEST(MainWindow, WindowValuesAreStoredAtClose) {
    MainWindowFixture f;
    TfrmMain window(*f.objects);
    window.show();
    window.resize(900, 640);
    // No refers to the catalogue alone: the window's size and state are stored all the same.
    f.platform.answers = {Platform::kNo};
    ASSERT_TRUE(window.close());
    EXPECT_EQ(f.setup().getInt("SirkaOkna"), 900);
    EXPECT_EQ(f.setup().getInt("VyskaOkna"), 640);
    EXPECT_FALSE(f.setup().getFlag("Maximalizovano"));
}

// The main window's commands that belong to the window itself: views, presets, tabs, the
// preview, the side panel, the status bar, and the catalogue file commands.
#include <QApplication>
#include <QHeaderView>

#include "core/AppIdentity.h"
#include "core/Cp1250.h"
#include "core/TextHelpers.h"
#include "core/platform/qt/EditCommands.h"
#include "core/platform/qt/QtText.h"
#include "mainwindow/CatalogueCommands.h"
#include "mainwindow/WebAddress.h"
#include "mainwindow/ui/CatalogueListPanel.h"
#include "mainwindow/ui/InfoBar.h"
#include "mainwindow/ui/MainStatusBar.h"
#include "mainwindow/ui/Sidebar.h"
#include "mainwindow/ui/TfrmMain.h"

// Runs once the actions and panels exist, since it dereferences actions_, listPanel_ and the
// splitter. The lambdas read o_ when a command is triggered, so a setting changed later needs no
// new connection.
void TfrmMain::connectCommands() {
    connectViewCommands();
    connectFileCommands();
    connectRecordCommands();
    connectContactCommands();
    connectSettingsAndHelpCommands();
    MainActions& a = *actions_;
    const auto focused = [] { return QApplication::focusWidget(); };
    connect(a.vyhledatGooglem, &QAction::triggered, this, [this, focused] {
        // The text is missing when it could not be converted and empty when nothing was copied.
        // Both cases end with the message, and no address is opened.
        const auto text = fromQString(edit_commands::copyAndReturnText(focused()));
        if (!text || text->empty()) {
            o_.platform.showError(nothingToSearchText());
            return;
        }
        openAddress(webSearchAddress(*text), false);
    });
    connect(a.domovskaStranka, &QAction::triggered, this, [this] { openAddress(o_.setup.getText("Homepage"), true); });
    // Goes through QWidget::close and so through closeEvent: the save questions are asked, and the
    // window stays open when one of them refuses.
    connect(a.konec, &QAction::triggered, this, &QWidget::close);
    connect(infoBar_, &InfoBar::informationClicked, this, &TfrmMain::informationClicked);
}

void TfrmMain::connectViewCommands() {
    MainActions& a = *actions_;
    connect(a.presets, &QActionGroup::triggered, this,
            [this](QAction* action) { applyPreset(action->data().toInt()); });
    connect(a.dalsiZalozka, &QAction::triggered, listPanel_, &CatalogueListPanel::nextTab);
    connect(a.predchoziZalozka, &QAction::triggered, listPanel_, &CatalogueListPanel::previousTab);
    connect(a.nahledZaznamu, &QAction::triggered, this, &TfrmMain::togglePreview);
    connect(a.sidebarPositions, &QActionGroup::triggered, this, [this](QAction* action) {
        // The setting is stored before it is applied, because applySidebarSetting takes no
        // argument. The position itself travels in the action's data.
        o_.setup.setInt("PoziceSidebaru2", action->data().toInt(), setupType::SmallInt);
        applySidebarSetting();
    });
    connect(a.stavovyRadek, &QAction::triggered, this, [this] {
        o_.setup.setInt("ZobrazovatStavovyRadek", !o_.setup.getFlag("ZobrazovatStavovyRadek"), setupType::Flag);
        applyStatusBarSetting();
    });
    connect(sideSplitter_, &QSplitter::splitterMoved, this, [this] {
        // The width is kept from falling below the minimum: a sidebar dragged to width 0 is stored
        // as kMinimumWidth, a wider one as it is.
        o_.setup.setInt("SirkaSidebaru", std::max(Sidebar::kMinimumWidth, sidebar_->width()), setupType::Int);
    });
    CatalogueListView& list = listPanel_->list();
    connect(&list, &CatalogueListView::recordSelectionChanged, this, &TfrmMain::refreshSelectionCommands);
    connect(&list, &CatalogueListView::statusTextChanged, this, [this](const QString& text) {
        // The bar is touched only when the text could be converted and the shared status text
        // reported true for it. Otherwise the bar keeps what it shows.
        if (const auto stored = fromQString(text); stored && o_.global.setStatusText(*stored, 0))
            statusBar_->setStatusText(*stored);
    });
    connect(&list, &CatalogueListView::contextMenuRequested, this, [this](const QPoint& at) {
        // exec does not return until the menu closes, so the commands must be brought up to date
        // with the selection before it.
        refreshSelectionCommands();
        actions_->popupMediaList->exec(at);
    });
    // Without this policy the header does not emit customContextMenuRequested and the column menu
    // would not open.
    list.header()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in the header's own coordinates, while exec expects a screen position.
    connect(list.header(), &QWidget::customContextMenuRequested, this,
            [this, &list](const QPoint& at) { actions_->popupSloupce->exec(list.header()->mapToGlobal(at)); });
    connect(a.vychoziSloupce, &QAction::triggered, this, [this] {
        TNMediaList& catalogue = o_.document.list;
        catalogue.columnSets.rebuildDefaults(CatalogueColumnSets::presetIndex(o_.setup.getInt("TypZobrazeniSloupcu")));
        // The column sets belong to the catalogue, so resetting them has to count as a change of
        // it. Only the default sets for the current preset number are asked for.
        catalogue.markChanged(true, true);
        rebuildHeaderAndList();
    });
}

void TfrmMain::connectFileCommands() {
    MainActions& a = *actions_;
    connect(a.ulozit, &QAction::triggered, this, [this] { catalogue_commands::save(o_); });
    connect(a.ulozitJako, &QAction::triggered, this, [this] { catalogue_commands::saveAs(o_); });
    connect(a.cestaDatabaze, &QAction::triggered, this, [this] {
        o_.platform.messageBox(
            concat({cz("Aktuální soubor databáze: \n").view(), o_.setup.getText("SouborMediaList").view()}),
            cz("Cesta souboru databáze"), Platform::Buttons::Ok, Platform::Icon::Information);
    });
}

// The number is passed through presetIndex first, so that the checked action and the stored
// setting agree on the same value. setChecked does not emit triggered, so checking the action here
// does not call this method again.
void TfrmMain::applyPreset(int index) {
    index = CatalogueColumnSets::presetIndex(index);
    actions_->preset(index)->setChecked(true);
    o_.setup.setInt("TypZobrazeniSloupcu", index, setupType::SmallInt);
    rebuildHeaderAndList();
}

// Stores the opposite of the current flag, then sets the check mark from the stored value: with
// the flag on, it is stored as off and the action ends unchecked. The preview is refreshed last,
// when the new value is in place.
void TfrmMain::togglePreview() {
    o_.setup.setInt("ZobrazitNahled", !o_.setup.getFlag("ZobrazitNahled"), setupType::Flag);
    actions_->nahledZaznamu->setChecked(o_.setup.getFlag("ZobrazitNahled"));
    refreshPreview();
}

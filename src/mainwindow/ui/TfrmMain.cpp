/*
 * Builds the main window, fits it to the stored settings and keeps commands, preview and notices
 * in step with the data. Start-up runs bringUpData, with buildWindow called during the reading,
 * then connects the commands, starts the timers and ends in finishBringingUp. A later log-in
 * repeats only bringUpData and finishBringingUp, so those two must work on a window already in
 * use. A change of row or records goes through refreshSelectionCommands to refreshPreview. A
 * one-second timer carries the recurring work: birthdays, a failed search worker and the online
 * services.
 */
#include "mainwindow/ui/TfrmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>

#include "core/AppIdentity.h"
#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "lending/LoanOverdue.h"
#include "mainwindow/PreviewTexts.h"
#include "mainwindow/RecoveryOffer.h"
#include "mainwindow/StartupSteps.h"
#include "mainwindow/WebAddress.h"
#include "mainwindow/ui/CatalogueListPanel.h"
#include "mainwindow/ui/FilterPanel.h"
#include "mainwindow/ui/InfoBar.h"
#include "mainwindow/ui/MainStatusBar.h"
#include "mainwindow/ui/PreviewPanel.h"
#include "mainwindow/ui/SearchPanel.h"
#include "mainwindow/ui/Sidebar.h"
#include "sound/TZvuk.h"
#include "widgets/CoverImage.h"
#include "widgets/HoverLabel.h"

// buildWindow has to be done before connectCommands and the status bar calls, which use the
// widgets it makes. The timers started here fire only when an event loop runs, so finishBringingUp
// is over before the first of them.
TfrmMain::TfrmMain(ProgramObjects& objects, QWidget* parent)
    : QMainWindow(parent), o_(objects), recovery_(std::make_unique<RecoveryKeeper>(objects)) {
    TNGlobal& g = o_.global;
    g.setVersion("Lumidex", 1, 9, "");
    g.Zalozky.add(cz("Orvanta Lumidex"), "Lumidex", "fastLumidex");

    // The window's widgets are built while the catalogue file is read: they leave it alone.
    bringUpData([this] { buildWindow(); });
    connectCommands();
    g.setStatusText(cz("Připraven"), 0);
    statusBar_->setVersionPanel(true, g.version());
    statusBar_->setOnlineIndicator(false, true);
    statusBar_->setActionIndicator(TNString(), false, -1);
    startTimers();
    finishBringingUp();
}

// What start-up and every log-in do once the account's data are in.
void TfrmMain::finishBringingUp() {
    // Set after the account's settings are in, so a stored address never wins.
    o_.setup.setText("Homepage", TNString("http://" + app::productPageAddress()), setupType::Text);
    // The section is written back from what select left as selected, so the settings hold the
    // section in use.
    o_.global.Zalozky.select(o_.setup.getInt("PosledniSekce"));
    o_.setup.setInt("PosledniSekce", o_.global.Zalozky.selected, setupType::SmallInt);
    AktivujNastaveni();
    announceOverdueLoans();
    // The interval belongs to the account, so zero or less must also stop a timer left running by
    // the account before.
    const int32_t recoverySeconds = recovery_->intervalSeconds();
    if (recoverySeconds > 0)
        timerObnova_.start(std::chrono::seconds(recoverySeconds));
    else
        timerObnova_.stop();
    // A log-in in the running program comes through here as well and raises the count too.
    o_.setup.setInt("PocetSpusteni", o_.setup.getInt("PocetSpusteni") + 1, setupType::LargeInt);
    askCataloguePasswordLater();
}

// The panels hold the search worker and are child widgets, which Qt deletes only after the
// window's own members: they must go while the worker still exists.
TfrmMain::~TfrmMain() { delete takeCentralWidget(); }

// Settings, account, contacts and catalogue, in the order each relies on the one before.
void TfrmMain::bringUpData(const std::function<void()>& whileReading) {
    // At a log-in whileReading is empty, because the window exists already; the caller then holds
    // the search worker's records while the data are replaced.
    startup::loadAccount(o_);
    startup::openFiles(o_, whileReading);
    offerRecovery(o_, *recovery_);
}

void TfrmMain::buildWindow() {
    // The actions come first: the menu bar, the tool bar and the sidebar's buttons are all taken
    // from them.
    actions_ = std::make_unique<MainActions>(this);
    setMenuBar(actions_->menuBar);
    addToolBar(actions_->toolBar);

    // The worker is made before the list and search panels, which are given a reference to it. The
    // filter and search panels in turn need the list, and the sidebar takes both of them in.
    search_ = std::make_unique<THledani>(o_.document, o_.platform);
    listPanel_ = new CatalogueListPanel(o_.document, o_.setup, o_.platform, o_.common.characterOrder(), *search_);
    filters_ = new FilterPanel(listPanel_->list());
    searchPanel_ = new SearchPanel(listPanel_->list(), o_.platform, *search_);
    sidebar_ = new Sidebar(*actions_, filters_, searchPanel_);

    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    infoBar_ = new InfoBar(o_.global);
    // sound_ is looked up at each call because timerStart_ makes it later; until then a notice is
    // silent.
    infoBar_->setSoundHook([this] {
        if (sound_) sound_->request(TZvuk::kInformationSound);
    });
    preview_ = new PreviewPanel(o_.platform);
    preview_->setPlaceholder(loadPlaceholderCover(o_.common.programFolder()));
    preview_->setReferrer(o_.referralCode);
    previewSplitter_ = new QSplitter(Qt::Vertical);
    previewSplitter_->addWidget(listPanel_);
    previewSplitter_->addWidget(preview_);
    // Spare height goes to the list when the window grows, and neither part can be dragged shut.
    previewSplitter_->setStretchFactor(0, 1);
    previewSplitter_->setChildrenCollapsible(false);
    recommendLink_ = makeLinkLabel(nullptr);
    recommendLink_->setObjectName("label2doporucit");
    recommendLink_->setText(QString::fromUtf8("Doporučit program známému"));
    recommendLink_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(recommendLink_, &HoverLabel::clicked, actions_->doporucitProgram, &QAction::trigger);
    connect(recommendLink_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { actions_->popupDoporuceni->exec(recommendLink_->mapToGlobal(at)); });
    listPanel_->addToTabRow(recommendLink_);
    // The signal comes from dragging the handle, not from setSizes, so the correction made in
    // limitPreviewHeight does not call itself again.
    connect(previewSplitter_, &QSplitter::splitterMoved, this, &TfrmMain::limitPreviewHeight);
    contentLayout->addWidget(infoBar_);
    contentLayout->addWidget(previewSplitter_, 1);

    sideSplitter_ = new QSplitter(Qt::Horizontal);
    sideSplitter_->addWidget(sidebar_);
    sideSplitter_->addWidget(content);
    // Qt keeps the stretch in the size policy of the content widget, so it still applies after
    // applySidebarSetting has swapped the two sides.
    sideSplitter_->setStretchFactor(1, 1);
    sideSplitter_->setChildrenCollapsible(false);
    statusBar_ = new MainStatusBar;
    auto* central = new QWidget;
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    centralLayout->addWidget(sideSplitter_, 1);
    centralLayout->addWidget(statusBar_);
    setCentralWidget(central);

    // One shared text menu serves the line edits and combo boxes of both panels, including those
    // nested deeper.
    for (QWidget* w : {static_cast<QWidget*>(filters_), static_cast<QWidget*>(searchPanel_)}) {
        for (QWidget* control : w->findChildren<QWidget*>()) {
            if (!control->inherits("QLineEdit") && !control->inherits("QComboBox")) continue;
            control->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(control, &QWidget::customContextMenuRequested, this, [this, control](const QPoint& at) {
                // The menu is told only where to open, so the focus is what marks the control that
                // was clicked.
                control->setFocus(Qt::PopupFocusReason);
                actions_->popupText->exec(control->mapToGlobal(at));
            });
        }
    }
}

void TfrmMain::startTimers() {
    // Fires once, soon after the event loop starts. The sound setting is applied again here
    // because AktivujNastaveni ran while sound_ was still null. The services are tested for null
    // since they are set after construction, or not at all.
    timerStart_.setSingleShot(true);
    timerStart_.setInterval(5);
    connect(&timerStart_, &QTimer::timeout, this, [this] {
        sound_ = std::make_unique<TZvuk>(o_.common.programFolder(), makeSoundOutput_);
        applySoundSetting();
        checkBirthdays();
        if (services_) services_->start();
    });
    // Only connected here; finishBringingUp starts it with the account's interval.
    connect(&timerObnova_, &QTimer::timeout, this, [this] { recovery_->keep(); });
    timerHodiny_.setInterval(1000);
    // The birthday request is read and cleared in one atomic step, so one set by another thread at
    // that moment is not lost. The check also runs without a request when birthdays_ reports one
    // pending for the current time.
    connect(&timerHodiny_, &QTimer::timeout, this, [this] {
        o_.global.tickUploadPacing();
        if (search_->failed()) search_->restart();
        // On this thread: the user may be changing the contacts meanwhile.
        if (o_.global.checkBirthdays.exchange(false) || birthdays_.pendingOn(o_.clock.now())) checkBirthdays();
        if (services_) services_->tick();
    });
    // Starting it again while it runs begins the 15 seconds anew, so several requests end in one
    // log-in.
    timerLogin_.setSingleShot(true);
    timerLogin_.setInterval(15000);
    connect(&timerLogin_, &QTimer::timeout, this, [this] { o_.global.loginNow = true; });
    timerHeslo_.setSingleShot(true);
    timerHeslo_.setInterval(5);
    connect(&timerHeslo_, &QTimer::timeout, this, &TfrmMain::askCataloguePassword);
    timerStart_.start();
    timerHodiny_.start();
}

// The account is named only when there is more than one and the active index is valid: with two
// accounts and "Guest" active, the window title ends in " [Guest]". The sidebar shows the caption
// without it.
void TfrmMain::refreshTitles() {
    QString title = toQString(o_.global.titleCaption());
    const int32_t active = o_.users.active();
    if (o_.users.count() > 1 && o_.users.isValidIndex(active))
        title += " [" + toQString(o_.users.at(active).displayName) + "]";
    setWindowTitle(title);
    sidebar_->setCaption(toQString(o_.global.titleCaption()));
}

// Runs again after each log-in, so the flag-backed marks are set both on and off; otherwise a mark
// of the previous account could remain.
void TfrmMain::AktivujNastaveni() {
    TNSetup& s = o_.setup;
    applyStatusBarSetting();
    applySidebarSetting();
    applyWindowGeometry();
    applySoundSetting();
    actions_->odkazDoporucit->setChecked(s.getFlag("ZobrazovatOdkazDoporucitProgramZnamemu"));
    recommendLink_->setVisible(s.getFlag("ZobrazovatOdkazDoporucitProgramZnamemu"));
    refreshTitles();
    actions_->automatickaAktualizace->setChecked(s.getFlag("PovolitAutomatickouAktualizaci"));
    actions_->odesilatZaznamy->setChecked(s.getFlag("PovolitOdesilaniZaznamu"));
    applyPreset(s.getInt("TypZobrazeniSloupcu"));
    actions_->automatickeZalohovaniDatabaze->setChecked(s.getFlag("PovolitZalohovaniMediaListu"));
    actions_->automatickeZalohovaniKontaktu->setChecked(s.getFlag("PovolitZalohovaniKontaktu"));
    actions_->nahledZaznamu->setChecked(s.getFlag("ZobrazitNahled"));
    // Needed for a preview that is already showing, since the new settings may hold another
    // height; refreshPreview places it only when it turns from hidden to shown.
    placePreview();
    refreshPreview();
    searchPanel_->reset();
    filters_->reset();
}

void TfrmMain::applySoundSetting() {
    const bool enabled = o_.setup.getFlag("PovolitZvuk");
    actions_->povolitZvuk->setChecked(enabled);
    if (sound_) sound_->setEnabled(enabled);
}

void TfrmMain::applyStatusBarSetting() {
    const bool shown = o_.setup.getFlag("ZobrazovatStavovyRadek");
    statusBar_->setBarVisible(shown);
    actions_->stavovyRadek->setChecked(shown);
}

// Position 0 hides the sidebar, 4 puts it in the first slot and 2 in the second. Hiding returns
// early, so the order and sizes of the splitter stay as they were.
void TfrmMain::applySidebarSetting() {
    const int position = o_.setup.getInt("PoziceSidebaru2");
    if (position != 0 && position != 2 && position != 4) return;  // the window keeps its layout
    actions_->sidebarPosition(position)->setChecked(true);
    sidebar_->setVisible(position != 0);
    if (position == 0) return;
    // A stored width of 10 is raised to 30.
    const int width = std::max(Sidebar::kMinimumWidth, o_.setup.getInt("SirkaSidebaru"));
    const int sidebarSlot = position == 4 ? 0 : 1;
    if (sideSplitter_->indexOf(sidebar_) != sidebarSlot) sideSplitter_->insertWidget(sidebarSlot, sidebar_);
    // In a splitter 1000 wide, a width of 200 gives 200 and 800 for position 4, and 800 and 200
    // for position 2. The rest is held at zero when the splitter is narrower than the sidebar's
    // width.
    const int rest = std::max(0, sideSplitter_->width() - width);
    sideSplitter_->setSizes(sidebarSlot == 0 ? QList<int>{width, rest} : QList<int>{rest, width});
}

void TfrmMain::applyWindowGeometry() {
    const TNSetup& s = o_.setup;
    // The size is set before the position, because centring uses the new width and height.
    resize(s.getInt("SirkaOkna"), s.getInt("VyskaOkna"));
    const int x = s.getInt("OknoX"), y = s.getInt("OknoY");
    // Only both values at -1 mean "centre"; -1 and 40 is an ordinary position. With an available
    // area 1920 wide starting at 0 and a window 1000 wide, the left edge lands at 960 - 500 = 460.
    if (x == -1 && y == -1) {
        if (const QScreen* screen = QApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.left() + area.width() / 2 - width() / 2, area.top() + area.height() / 2 - height() / 2);
        }
    } else {
        move(x, y);
    }
    // Maximized last, so that the size and position set above are what the window returns to.
    if (s.getFlag("Maximalizovano")) setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmMain::UlozHodnotyNastaveni() {
    TNSetup& s = o_.setup;
    const bool maximized = isMaximized();
    s.setInt("Maximalizovano", maximized, setupType::Flag);
    // A maximized window stores the geometry it would return to. Otherwise the position comes from
    // the frame, as move expects, and the size from width and height without the frame, as resize
    // expects; mixing them would make the window grow at each start.
    const QRect normal = maximized ? normalGeometry() : frameGeometry();
    s.setInt("OknoX", normal.x(), setupType::LargeInt);
    s.setInt("OknoY", normal.y(), setupType::LargeInt);
    s.setInt("SirkaOkna", maximized ? normal.width() : width(), setupType::LargeInt);
    s.setInt("VyskaOkna", maximized ? normal.height() : height(), setupType::LargeInt);
    // VlozeneHesloDB is emptied on every call, so whatever still needs it must read it earlier.
    // ZapamatovaneHesloDB survives only while its flag is on.
    s.setText("VlozeneHesloDB", "", setupType::ShortText);
    if (!s.getFlag("PamatovatHesloDB")) s.setText("ZapamatovaneHesloDB", "", setupType::ShortText);
    // A hidden preview has no height worth keeping, so the last stored one stays.
    if (preview_->isVisible()) s.setInt("VyskaNahledu", preview_->height(), setupType::Int);
}

// The rebuild may leave another row current, or none, so the commands and the preview must follow
// it.
void TfrmMain::rebuildHeaderAndList() {
    listPanel_->list().rebuildHeaderAndList();
    refreshSelectionCommands();
}

void TfrmMain::refreshSelectionCommands() {
    const bool valid = listPanel_->list().currentRecordIndex() >= 0;
    for (QAction* a : {actions_->upravitZaznam, actions_->vymazat, actions_->duplikovat, actions_->pujcitVratit})
        a->setEnabled(valid);
    sidebar_->setSelectionCommandsEnabled(valid);
    // Depends on the open tab, not on a row: it is enabled on TabSmazane even when nothing is
    // selected.
    actions_->obnovit->setEnabled(o_.document.list.currentView == TNMediaList::TabSmazane);
    refreshPreview();
}

void TfrmMain::refreshPreview() {
    const bool shown = o_.setup.getFlag("ZobrazitNahled");
    // Read before setVisible changes it. isHidden tells the preview's own state even while the
    // window is not on screen, where isVisible would be false in any case.
    const bool wasHidden = preview_->isHidden();
    preview_->setVisible(shown);
    if (shown && wasHidden) placePreview();
    const int32_t index = listPanel_->list().currentRecordIndex();
    // The preview reads the record whole; a copy leaves the catalogue's record as it is kept.
    previewed_.reset();
    if (shown && index >= 0) {
        auto record = std::make_unique<TNMediaItem>();
        // If the copy fails, previewed_ stays null and the panel is shown no record, the same as
        // with no row selected.
        if (o_.document.list.copyRecord(index, *record)) previewed_ = std::move(record);
    }
    const TNMediaItem* record = previewed_.get();
    // The copy lives in previewed_ until the next refresh, so the pointer stays valid after this
    // call.
    preview_->showRecord(record);
    // Without a caption, both the menu and the sidebar keep the text they had.
    if (const auto caption = lendReturnCaption(record)) {
        actions_->pujcitVratit->setText(toQString(*caption) + "...");
        sidebar_->setLendCaption(toQString(*caption));
    }
}

// The preview takes its stored height; the list gets the rest.
void TfrmMain::placePreview() {
    const int wanted = o_.setup.getInt("VyskaNahledu");
    // With a splitter 700 high and a stored height of 250, the list gets 450. A stored height
    // above 700 leaves the list zero, which limitPreviewHeight then corrects if the window is
    // visible.
    previewSplitter_->setSizes({std::max(0, previewSplitter_->height() - wanted), wanted});
    limitPreviewHeight();
}

// One row of the list always stays visible above the preview.
void TfrmMain::limitPreviewHeight() {
    // Before the window is shown its heights are not final, and limiting against them would spoil
    // the stored height.
    if (preview_->isHidden() || !isVisible()) return;
    CatalogueListView& list = listPanel_->list();
    PreviewSpace space;
    space.listArea = previewSplitter_->height();
    // The height of everything in the list panel other than the list itself: a panel of 500 with a
    // list of 460 gives 40.
    space.titleBar = listPanel_->height() - list.height();
    space.header = list.header()->height();
    space.splitter = previewSplitter_->handleWidth();
    space.row = list.sizeHintForRow(0);
    // The leading :: is needed to reach the free function, as the plain name finds this method.
    const int32_t allowed = ::limitPreviewHeight(preview_->height(), space);
    // The sizes are touched only when the preview is over the limit. The sum stays the same: an
    // area of 600 with 400 allowed gives 200 and 400.
    if (allowed != preview_->height()) previewSplitter_->setSizes({space.listArea - allowed, allowed});
}

// Just the first show places the preview; a later one must not undo the height the user has
// dragged.
void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only a laid-out window knows how much room the list and the preview share.
    if (!previewPlaced_) placePreview();
    previewPlaced_ = true;
}

// A smaller window takes height from the list first, so the limit is checked after every resize.
void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    limitPreviewHeight();
}

void TfrmMain::showInformation(int32_t index) { infoBar_->showInformation(index); }

// The contact's id is stored with the notice and comes back as value in informationClicked when
// the notice is clicked.
void TfrmMain::checkBirthdays() {
    for (const BirthdayNotice& notice : birthdays_.due(o_.contacts, o_.clock.now()))
        showInformation(
            o_.global.addInformation(notice.title, notice.hint, false, notice.contactId, TNInformace::Birthday));
}

// Receives the type and value a notice was added with; a type not listed here does nothing.
void TfrmMain::informationClicked(uint32_t type, int32_t value) {
    switch (type) {
        case 0:
            openAddress(o_.setup.getText("Homepage"), true);
            break;
        case 4:
            openAddress(o_.setup.getText("Novinky_Odkaz"), true);
            break;
        case 6:
            o_.platform.messageBox(cz("Program Lumidex právě dokončil stahování souborů nové verze.\nPo ukončení "
                                      "programu bude provedena aktualizace souborů a příště již spustíte novou verzi."),
                                   cz("Automatická aktualizace"), Platform::Buttons::Ok, Platform::Icon::Information);
            break;
        case TNInformace::Birthday:
            // The message names the contact by id; one deleted meanwhile opens nothing.
            if (const int32_t at = o_.contacts.findById(value); at >= 0) UniDialog("Narozeniny", 0, at);
            break;
        case TNInformace::OverdueLoans:
            // The list is rebuilt whatever the dialog answers, since loans may have changed while
            // it was open.
            UniDialog("Pujcky", kOverviewSortedByDueDate, 0);
            rebuildHeaderAndList();
            break;
        default:
            break;
    }
}

// Runs after every log-in too, so the count is that of the account just loaded; zero adds no
// notice.
void TfrmMain::announceOverdueLoans() {
    const int32_t overdue = overdueLoanCount(o_.document.loans, o_.clock);
    if (overdue == 0) return;
    showInformation(o_.global.addInformation(overdueLoansText(overdue),
                                             cz("Kliknutím otevřete přehled půjček seřazený podle data vrácení"), true,
                                             overdue, TNInformace::OverdueLoans));
}

void TfrmMain::openAddress(const TNString& address, bool addReferrer) {
    o_.platform.openUrl(addReferrer ? withReferrer(address, o_.referralCode) : address);
}

// ActivationChange comes both when the window gains and when it loses activation, hence the
// isActiveWindow test. The panel is tested for null because events can arrive before buildWindow
// has made it.
void TfrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && listPanel_ && listPanel_->isVisible())
        listPanel_->list().setFocus();
}

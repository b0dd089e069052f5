#pragma once

#include <QMainWindow>
#include <QSplitter>
#include <QTimer>
#include <functional>
#include <memory>

#include "contacts/BirthdayCheck.h"
#include "mainwindow/PageOpener.h"
#include "mainwindow/ProgramObjects.h"
#include "mainwindow/RecoveryKeeper.h"
#include "mainwindow/SearchWorker.h"
#include "mainwindow/WindowServices.h"
#include "mainwindow/ui/MainActions.h"
#include "sound/SoundOutput.h"

class CatalogueListPanel;
class FilterPanel;
class HoverLabel;
class InfoBar;
class MainStatusBar;
class PreviewPanel;
class SearchPanel;
class Sidebar;
class TZvuk;

// The main window: the hub every command starts from. Construction brings the program up in
// a fixed order (settings, account, contacts, catalogue, layout); closing asks about unsaved
// data and stores the settings.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(ProgramObjects& objects, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Brings every layout setting into the window.
    void AktivujNastaveni();
    // Writes the window's values into the settings.
    void UlozHodnotyNastaveni();
    void refreshTitles();

    // The view refresh every change of records ends with.
    void rebuildHeaderAndList();
    // Commands and preview that follow the selected row.
    void refreshSelectionCommands();

    // Information bar: index, or -2 for the newest message.
    void showInformation(int32_t index);
    // One message for each contact whose birthday is today and who has not been announced
    // today yet. Runs at start-up, on the first tick of each new day and when the online
    // worker asks for it after a log-in.
    void checkBirthdays();
    // At start-up, once the catalogue is open: how many loans are past their due day.
    void announceOverdueLoans();

    // The program is told to end (log-out, shut-down, a signal): no questions, nothing written
    // over the user's files; unsaved changes go to their recovery copies, settings are stored.
    // The caller then ends the event loop.
    void endWithoutQuestions();
    // "Odhlásit / Přihlásit uživatele...": the account's data are saved, "Login" opens, and the
    // account logged in has its data loaded. Ending the program there closes the window.
    void logOutAndIn();
    // timerHeslo: a protected catalogue an opening left waiting is asked for its password
    // once the command that opened it has finished.
    void askCataloguePasswordLater();

    // The dialogs the commands open; without them (a bare window in tests) pages open nothing.
    void setPageOpener(PageOpener* pages) { pages_ = pages; }
    bool UniDialog(const char* page, int32_t kind, int32_t index);
    // The online worker; without it (a bare window in tests) the program stays offline.
    void setServices(WindowServices* services) { services_ = services; }
    // timerLogin: a new server log-in is asked for 15 seconds later.
    void startLoginTimer() { timerLogin_.start(); }
    // Kind 0 does nothing; the list is rebuilt only when the editor saved the record.
    void openRecordEditor(int32_t kind, int32_t index);

    MainActions& actions() { return *actions_; }
    CatalogueListPanel& listPanel() { return *listPanel_; }
    PreviewPanel& preview() { return *preview_; }
    InfoBar& infoBar() { return *infoBar_; }
    Sidebar& sidebar() { return *sidebar_; }
    MainStatusBar& statusPanels() { return *statusBar_; }
    THledani& searchWorker() { return *search_; }
    // Null until the deferred start has made it.
    TZvuk* soundWorker() { return sound_.get(); }
    // Where the sound worker plays, when it is made: the system's audio unless set before.
    void setSoundOutput(std::function<std::unique_ptr<SoundOutput>()> makeOutput) {
        makeSoundOutput_ = std::move(makeOutput);
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void connectCommands();
    void connectViewCommands();
    void connectFileCommands();
    void connectRecordCommands();
    void connectContactCommands();
    void connectSettingsAndHelpCommands();
    void newRecord();
    void newRecordOfKind(int32_t kind);
    void editRecord();
    void lendOrReturn();
    void changeRecords(const std::function<bool()>& change);
    void startTimers();
    void bringUpData(const std::function<void()>& whileReading = {});
    void finishBringingUp();
    void askCataloguePassword();
    // The window's values into the settings, then the settings file and the registry values.
    void storeSettings();

    // "PovolitZvuk" into the menu mark and the sound worker.
    void applySoundSetting();
    void applyStatusBarSetting();
    void applySidebarSetting();
    void applyWindowGeometry();
    void applyPreset(int index);
    void togglePreview();
    void refreshPreview();
    void placePreview();
    void limitPreviewHeight();
    void informationClicked(uint32_t type, int32_t value);
    void openAddress(const TNString& address, bool addReferrer);

    // The save questions of every way of leaving the account's data: closing, a change of user.
    bool unsavedDataMayBeLeft();
    bool closeQueryAllows();
    // What every end stores; the recovery copies are the caller's.
    void finishClosing();

    ProgramObjects& o_;
    PageOpener* pages_ = nullptr;
    WindowServices* services_ = nullptr;
    std::unique_ptr<MainActions> actions_;
    std::unique_ptr<THledani> search_;
    std::unique_ptr<TZvuk> sound_;
    std::function<std::unique_ptr<SoundOutput>()> makeSoundOutput_ = makeSdlSoundOutput;
    Sidebar* sidebar_ = nullptr;
    FilterPanel* filters_ = nullptr;
    SearchPanel* searchPanel_ = nullptr;
    InfoBar* infoBar_ = nullptr;
    CatalogueListPanel* listPanel_ = nullptr;
    PreviewPanel* preview_ = nullptr;
    MainStatusBar* statusBar_ = nullptr;
    HoverLabel* recommendLink_ = nullptr;
    QSplitter* sideSplitter_ = nullptr;
    QSplitter* previewSplitter_ = nullptr;
    std::unique_ptr<RecoveryKeeper> recovery_;
    std::unique_ptr<TNMediaItem> previewed_;  // the record the preview shows
    QTimer timerStart_, timerHodiny_, timerLogin_, timerHeslo_, timerObnova_;
    BirthdayCheck birthdays_;
    bool closing_ = false;
    bool previewPlaced_ = false;
};

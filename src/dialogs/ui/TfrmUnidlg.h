#pragma once

#include <QDialog>
#include <QMenuBar>
#include <QPushButton>
#include <cstdint>

#include "dialogs/DialogPageTable.h"
#include "dialogs/ui/DialogPage.h"

class DialogBanner;
class DialogButtonBar;
class PageRegistry;
class TextCommands;

// The universal dialog: one window that shows the page it was opened with, under a title
// banner and above the save and close buttons. Made, shown and destroyed by `DialogHost`.
class TfrmUnidlg : public QDialog {
    Q_OBJECT
public:
    TfrmUnidlg(DialogHost& host, ProgramObjects& objects, int32_t level, const TNString& page, int32_t kind,
               int32_t index, QWidget* parent);
    ~TfrmUnidlg() override;

    // Builds the page and fits the window to it, centred over the main window's frame
    // (x, y, width, height). False when the page cannot be shown.
    bool AktivujDialog(const PageRegistry& pages, const QRect& mainFrame);

    // Opens a page on top of this one.
    bool UniDialog(const TNString& page, int32_t kind, int32_t index);

    // The save button: the page's save, then closing unless the page refused.
    void btnUlozitClick();
    // The close button and every other way of closing: the page's closing rules.
    void btnZavritClick();

    // For controls a page adds after it was built.
    void NastavTextovePopupMenu(QWidget* root);

    int32_t level() const { return level_; }
    const TNString& pageName() const { return context_.page; }
    bool saved() const { return saved_; }
    DialogPage* page() const { return page_; }
    QWidget* banner() const;
    QPushButton* btnUlozit() const;
    QPushButton* btnZavrit() const;
    QMenuBar* menu() const { return menuBar_; }
    TextCommands& textCommands() const { return *text_; }

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    // The dialog's fixed size: the page's, with the banner, the buttons and the menu bar.
    QSize fitToPage();
    void NastavNadpis(const TNString& title, const TNString& subtitle, bool showBanner);
    void NastavMenu(bool withMenuBar);
    void NastavTlacitka(bool showBar);
    void buildMenuBar();
    void openHelpPage(const char* page);

    ProgramObjects& objects_;
    PageContext context_;
    int32_t level_;
    PageChrome chrome_;
    DialogBanner* banner_;
    QWidget* pageArea_;
    DialogButtonBar* bar_;
    QMenuBar* menuBar_;
    TextCommands* text_;
    DialogPage* page_ = nullptr;
    bool closing_ = false;
    bool saved_ = false;
    bool activated_ = false;
};

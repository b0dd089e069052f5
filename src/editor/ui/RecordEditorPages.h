#pragma once

#include <QLineEdit>
#include <QTabWidget>
#include <memory>
#include <optional>
#include <vector>

#include "dialogs/ui/DialogPage.h"
#include "dialogs/ui/ShadowedLabel.h"
#include "editor/ui/EditorParts.h"
#include "widgets/HoverLabel.h"
#include "widgets/RecordBindings.h"

class PageRegistry;
class GeneralTab;
class OtherTab;
class CoversTab;
class CoverFileSession;

// Fills the edited record in from elsewhere (the server's record database).
class RecordAutoFill {
public:
    virtual ~RecordAutoFill() = default;
    // Looks up a record of the kind by the editor's texts as typed; true when the user chose
    // to use what was found.
    virtual bool lookUp(PageContext& context, int32_t kind, const TNString& title, const TNString& originalTitle,
                        const TNString& performer) = 0;
    // What was found, into the record.
    virtual void apply(TNMediaItem& record) = 0;
};

// "PridatZaznam" and "ZaznamAudioVideoKniha"; without an auto-fill the editor's button
// "Automaticky vyplnit" stays disabled. The auto-fill must outlive the registry.
void registerRecordEditorPages(PageRegistry& pages, RecordAutoFill* autoFill = nullptr);

// "PridatZaznam": a click on a kind stores it as the chosen kind and closes.
class KindChoicePage : public DialogPage {
public:
    explicit KindChoicePage(PageContext& context);
};

// "ZaznamAudioVideoKniha": edits the catalogue's working record, a copy of the record at
// the index or a new record of the kind; only saving puts it into the catalogue.
class RecordEditorPage : public DialogPage {
public:
    RecordEditorPage(PageContext& context, RecordAutoFill* autoFill);
    ~RecordEditorPage() override;

    bool prepare() override;
    PageTitles titles(const PageLook& look) const override;
    void activate() override;
    bool save() override;

    QTabWidget* tabs() const { return tabs_; }

private:
    QWidget* makeSidePanel();
    QWidget* makeTopPanel();
    void makeTabs();
    void addTab(QWidget* page, const char* name, const char* caption, unsigned kinds);
    void showKind();
    void searchAuthor();
    void fillFromServer();
    std::optional<TNString> typedText(QLineEdit* edit, const char* caption);
    void reveal(QWidget* control);
    bool checkNameAndLabel();

    RecordAutoFill* autoFill_;
    RecordBindings bindings_;
    EditorParts parts_;
    int32_t kind_ = 0;
    bool isNew_ = true;

    std::unique_ptr<ShadowedLabel> kindLabel_;
    QLineEdit* kod_ = nullptr;
    QLineEdit* nazev_ = nullptr;
    QLineEdit* autor_ = nullptr;
    QLineEdit* puvodniNazev_ = nullptr;
    QLabel* autorCaption_ = nullptr;
    HoverLabel* searchLink_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    GeneralTab* general_ = nullptr;
    OtherTab* other_ = nullptr;
    std::unique_ptr<CoverFileSession> coverFiles_;
    CoversTab* coversTab_ = nullptr;
    struct EditorTab {
        QWidget* page;
        QString caption;
        unsigned kinds;  // the kinds that show it: bit 1 audio, 2 video, 3 book
    };
    // Every tab of every kind; the tab bar holds only the edited kind's, so that a screen reader
    // does not offer the others.
    std::vector<EditorTab> allTabs_;
};

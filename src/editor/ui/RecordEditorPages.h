#pragma once

#include <QLineEdit>
#include <QTabWidget>
#include <memory>
#include <vector>

#include "dialogs/ui/DialogPage.h"
#include "dialogs/ui/ShadowedLabel.h"
#include "editor/ui/EditorParts.h"
#include "editor/ui/RecordBindings.h"
#include "mainwindow/ui/HoverLabel.h"

class PageRegistry;
class GeneralTab;
class OtherTab;
class CoversTab;
class CoverFileSession;

// "PridatZaznam" and "ZaznamAudioVideoKniha".
void registerRecordEditorPages(PageRegistry& pages);

// "PridatZaznam": a click on a kind stores it as the chosen kind and closes.
class KindChoicePage : public DialogPage {
public:
    explicit KindChoicePage(PageContext& context);
};

// "ZaznamAudioVideoKniha": edits the catalogue's working record, a copy of the record at
// the index or a new record of the kind; only saving puts it into the catalogue.
class RecordEditorPage : public DialogPage {
public:
    explicit RecordEditorPage(PageContext& context);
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
    void reveal(QWidget* control);
    bool checkNameAndLabel();

    RecordBindings bindings_;
    EditorParts parts_;
    int32_t kind_ = 0;
    bool isNew_ = true;

    std::unique_ptr<ShadowedLabel> kindLabel_;
    QLineEdit* kod_ = nullptr;
    QLineEdit* nazev_ = nullptr;
    QLineEdit* autor_ = nullptr;
    QLabel* autorCaption_ = nullptr;
    HoverLabel* searchLink_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    GeneralTab* general_ = nullptr;
    OtherTab* other_ = nullptr;
    std::unique_ptr<CoverFileSession> coverFiles_;
    CoversTab* coversTab_ = nullptr;
    std::vector<unsigned> tabKinds_;  // per tab, the kinds that show it: bit 1 audio, 2 video, 3 book
};

#pragma once

#include <QWidget>
#include <cstdint>

#include "core/TNString.h"
#include "dialogs/DialogPageTable.h"

class DialogHost;
class TfrmUnidlg;
struct ProgramObjects;

// What a page is given: the program's objects, the host through which it opens pages on top
// of itself, its own dialog and the arguments it was opened with.
struct PageContext {
    ProgramObjects& objects;
    DialogHost& host;
    TfrmUnidlg& dialog;
    TNString page;
    int32_t kind = 0;    // page-specific: record kind, contacts file, record to lend
    int32_t index = -1;  // the item edited; outside its collection: a new item or none
};

// One page of the universal dialog: its controls and its steps. The dialog supplies the
// banner, the buttons, the edit commands and the closing rules. The dialog takes the page's
// size hint within its minimum and maximum size. Controls that follow a check box listen to
// its toggled signal, so that Space works like a click.
class DialogPage : public QWidget {
    Q_OBJECT
public:
    explicit DialogPage(PageContext& context);

    // Loads working copies and fills lists; false when the item index names no valid item.
    virtual bool prepare() { return true; }
    // The banner and caption texts: a page that adds or edits picks the variant, a page that
    // names its item makes its own.
    virtual PageTitles titles(const PageLook& look) const { return look.titles; }
    // Values into the controls and the first focus, when the dialog shows.
    virtual void activate() {}
    // False keeps the dialog open; the page has then said why and focused the faulty control.
    virtual bool save() { return true; }
    // The user chose not to close after all: where to go on.
    virtual void closeRefused() {}

protected:
    PageContext& context() const { return context_; }

private:
    PageContext& context_;
};

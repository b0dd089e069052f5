#pragma once

#include <QLineEdit>
#include <QTabWidget>
#include <vector>

#include "contacts/ui/ContactBindings.h"
#include "contacts/ui/ContactRows.h"
#include "dialogs/ui/DialogPage.h"

class QFormLayout;
class QGridLayout;

// "NovyKontakt": edits the contacts' edit buffer, a copy of the contact at the index or a new
// contact; saving puts it into the address book and saves the contacts file at once.
class ContactPage : public DialogPage {
public:
    explicit ContactPage(PageContext& context);

    bool prepare() override;
    PageTitles titles(const PageLook& look) const override;
    void activate() override;
    bool save() override;

private:
    QWidget* makeGeneralTab();
    QWidget* makeAddressTab();
    QWidget* makeNotesTab();
    QWidget* makeGroupsColumn(QWidget* parent);
    // A line edit bound to its field; `caption` is UTF-8, as the messages name the box.
    QLineEdit* text(QWidget* parent, const char* caption, const char* name, TNString TNKontakt::*field,
                    int32_t capacity);
    // An address with its ">>>" button, which opens it in the browser.
    QWidget* address(QWidget* parent, const char* caption, const char* name, TNString TNKontakt::*field,
                     QLineEdit** edit);
    void openAddress(QLineEdit* edit, const char* caption);
    void fillGroups();
    void reveal(QWidget* box);

    ContactBindings bindings_;
    bool isNew_ = true;
    QTabWidget* tabs_ = nullptr;
    QLineEdit* fullName_ = nullptr;
    contact_rows::GroupCheckList* groups_ = nullptr;
    std::vector<bool> shownTicks_;
};

#pragma once

#include <QLabel>

#include "dialogs/ui/DialogPage.h"

// "Narozeniny": today is the birthday of the contact at the index. Opens only for a contact.
class BirthdayPage : public DialogPage {
public:
    explicit BirthdayPage(PageContext& context);

    bool prepare() override;

private:
    void showContact();

    // Positions move when contacts are edited and sorted; the id stays.
    int32_t contactId_ = -1;
    QLabel* name_;
    QLabel* today_;
};

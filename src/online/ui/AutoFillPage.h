#pragma once

#include "dialogs/ui/DialogPage.h"
#include "online/ui/AutoFillService.h"

class QPlainTextEdit;

// "AutomatickyZaznam": what the server found, as read-only text; "Použít" takes it.
class AutoFillPage : public DialogPage {
    Q_OBJECT
public:
    AutoFillPage(PageContext& context, AutoFillService& service);

    void activate() override;
    bool save() override;

private:
    AutoFillService& service_;
    QPlainTextEdit* memo_;
};

#pragma once

#include <QCheckBox>

#include "dialogs/ui/DialogPage.h"

class PageRegistry;

// The three pages that only inform: about the program, about its maker, and the tip to pass
// the program on.
void registerInformationPages(PageRegistry& pages);

// "OProgramu"
class AboutPage : public DialogPage {
public:
    explicit AboutPage(PageContext& context);
};

// "KontaktNaVyrobce"
class MakerContactPage : public DialogPage {
public:
    explicit MakerContactPage(PageContext& context);
};

// "ViteZe": shown when the program closes until the user ticks it off.
class PassItOnPage : public DialogPage {
public:
    explicit PassItOnPage(PageContext& context);
    void activate() override;

private:
    QCheckBox* check_;
};

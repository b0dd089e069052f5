#pragma once

#include "dialogs/ui/DialogPage.h"
#include "online/HttpClient.h"

class QLineEdit;
class LimitedMemo;

// "DoporucitProgram": the user's and the friend's e-mail and a message, handed to the
// maker's server, which sends the recommendation.
class RecommendPage : public DialogPage {
    Q_OBJECT
public:
    RecommendPage(PageContext& context, HttpClient& http);

    void activate() override;
    bool save() override;

private:
    bool addressAccepted(QLineEdit* edit);
    bool refuseText(const char* message);

    HttpClient& http_;
    QLineEdit* editVasEmail_;
    QLineEdit* editEmailZnameho_;
    LimitedMemo* memoText_;
};

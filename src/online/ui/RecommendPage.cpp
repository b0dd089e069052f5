/*
 * Collects two e-mail addresses and a message and sends them to the server when the page is saved.
 * activate loads the last values from the setup; save checks the fields, stores them and sends the
 * request through runPageRequest, and it succeeds only when the answer has code 1. Line breaks are
 * a bare "\n" in the memo and "\r\n" in the setup and the request; shownText and save convert
 * between the two.
 */
#include "online/ui/RecommendPage.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Cp1250.h"
#include "core/SetupDefaults.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/PageLayout.h"
#include "mainwindow/ProgramObjects.h"
#include "online/Recommendation.h"
#include "online/ServerChannel.h"
#include "online/ui/PageRequest.h"
#include "widgets/LimitedMemo.h"

namespace {

constexpr int kPageWidth = 520;
// An e-mail address is at most 254 characters.
constexpr int kAddressLength = 254;

QString u(const char* text) { return QString::fromUtf8(text); }

// save turns each "\n" into "\r\n", so a "\r" that stayed in the memo would come back as "\r\r\n".
QString shownText(const TNString& text) { return toQString(text).replace(u("\r\n"), u("\n")); }

}  // namespace

RecommendPage::RecommendPage(PageContext& context, HttpClient& http)
    : DialogPage(context),
      http_(http),
      editVasEmail_(new QLineEdit(this)),
      editEmailZnameho_(new QLineEdit(this)),
      memoText_(new LimitedMemo(recommendation::kMaxTextLength, this, true)) {
    editVasEmail_->setObjectName("edit13VasEmail");
    editEmailZnameho_->setObjectName("edit13EmailZnameho");
    // The limit also applies to setText: a longer stored address is cut when activate fills the
    // field.
    editVasEmail_->setMaxLength(kAddressLength);
    editEmailZnameho_->setMaxLength(kAddressLength);
    memoText_->setObjectName("memo13Text");
    memoText_->setTabChangesFocus(true);
    auto* defaultText = new QPushButton(u("Vložit výchozí text doporučení"), this);
    defaultText->setObjectName("btn13VychoziText");

    QVBoxLayout* column = page_layout::column(this);
    auto* addresses = new QFormLayout;
    addresses->addRow(u("Váš e-mail:"), editVasEmail_);
    addresses->addRow(u("E-mail známého:"), editEmailZnameho_);
    column->addLayout(addresses);
    auto* textCaption = new QLabel(u("Text zprávy:"), this);
    // addRow gives its captions a buddy by itself; this caption stands outside the form layout and
    // has to be tied to the memo by hand.
    textCaption->setBuddy(memoText_);
    column->addWidget(textCaption);
    memoText_->setFixedHeight(150);
    column->addWidget(memoText_);
    column->addWidget(defaultText, 0, Qt::AlignRight);
    auto* info = page_layout::paragraph(
        u("Víte, že...\n...instalační soubor Lumidex můžete bezplatně šířit bez jakýchkoli omezení? Můžete jej "
          "zasílat e-mailem, umísťovat na www stránky či CD a DVD nebo šířit jinou metodou."),
        this);
    info->setObjectName("p13Info");
    info->setFrameShape(QFrame::StyledPanel);
    info->setMargin(8);
    // A child widget does not fill its own background by default; without this the colour set
    // below would not show.
    info->setAutoFillBackground(true);
    QPalette infoColours = info->palette();
    infoColours.setColor(QPalette::Window, QColor(0xFF, 0xFB, 0xE6));
    info->setPalette(infoColours);
    column->addWidget(info);
    page_layout::fixSize(this, kPageWidth);

    connect(defaultText, &QPushButton::clicked, this,
            [this] { memoText_->showText(shownText(defaultRecommendationText())); });
}

void RecommendPage::activate() {
    const TNSetup& setup = context().objects.setup;
    editVasEmail_->setText(toQString(setup.getText("EmailDoporucujiciho")));
    editEmailZnameho_->setText(toQString(setup.getText("EmailZnameho")));
    memoText_->showText(shownText(setup.getText("TextDoporuceni")));
    editVasEmail_->setFocus();
}

// A text that cannot be converted is judged as the single byte C8 in its place. save dereferences
// the same conversion later without a test, so addressProblem has to refuse that byte.
bool RecommendPage::addressAccepted(QLineEdit* edit) {
    const std::optional<TNString> address = fromQString(edit->text());
    const std::optional<TNString> problem = recommendation::addressProblem(address ? address->view() : "\xC8");
    if (!problem) return true;
    context().objects.platform.messageBox(*problem, "CHYBA", Platform::Buttons::Ok, Platform::Icon::None);
    edit->setFocus();
    return false;
}

bool RecommendPage::refuseText(const char* message) {
    context().objects.platform.showError(cz(message));
    memoText_->setFocus();
    return false;
}

bool RecommendPage::save() {
    if (!addressAccepted(editVasEmail_) || !addressAccepted(editEmailZnameho_)) return false;
    QString typed = memoText_->text();
    typed.replace(u("\n"), u("\r\n"));
    const std::optional<TNString> text = fromQString(typed);
    if (!text)
        return refuseText(
            "Položka Text zprávy obsahuje znak, který nelze uložit (není ve znakové sadě Windows-1250).\nOpravte "
            "prosím text.");
    // The length is measured after each line break has become two characters: 16 letters and 2
    // line breaks make 20 and reach the minimum the message names.
    if (text->length() < recommendation::kMinTextLength)
        return refuseText("Text zprávy musí být nejméně 20 znaků dlouhý.");
    if (text->length() > recommendation::kMaxTextLength)
        return refuseText("Text zprávy může být nejvýše 2000 znaků dlouhý.");

    ProgramObjects& o = context().objects;
    const TNString from = *fromQString(editVasEmail_->text());
    const TNString to = *fromQString(editEmailZnameho_->text());
    // Stored before sending, so the entered texts remain in the setup even when the request is
    // cancelled or fails.
    o.setup.setText("EmailDoporucujiciho", from, setupType::Text);
    o.setup.setText("EmailZnameho", to, setupType::ShortText);
    o.setup.setText("TextDoporuceni", *text, setupType::Text);
    // The settings and the request are put together before the worker starts, so the lambda does
    // not touch the setup; answer is read after runPageRequest has joined the thread.
    const ServerConnectionSettings settings = ServerConnectionSettings::fromSetup(o.setup);
    const std::string request = recommendation::request(o.users.installationId(), from, to, *text);
    ReturnCodeAnswer answer;
    if (!runPageRequest(this, u("Odesílá se doporučení..."), [&](const std::function<bool()>& cancelled) {
            ServerChannel channel(http_, settings, cancelled);
            answer = sendWithReturnCode(channel, request);
        }))
        return false;
    showReturnCode(o.platform, answer);
    return answer.code == 1;
}

/*
 * Wraps one page in a window with a banner, buttons and a menu bar. The page is looked up, built
 * and prepared first; the frame is then dressed from the page's look, sized and centred, and the
 * controls are filled at the first showing. Saving needs the page's consent, while closing follows
 * the rule for the page's name unless the dialog was already saved. The result stays in a flag
 * that the host reads after exec() returns.
 */
#include "dialogs/ui/TfrmUnidlg.h"

#include <QVBoxLayout>

#include "core/platform/qt/QtText.h"
#include "dialogs/DialogRules.h"
#include "dialogs/ui/AccessibleNames.h"
#include "dialogs/ui/DialogBanner.h"
#include "dialogs/ui/DialogButtonBar.h"
#include "dialogs/ui/DialogHost.h"
#include "dialogs/ui/PageRegistry.h"
#include "dialogs/ui/TextCommands.h"
#include "mainwindow/ProgramObjects.h"
#include "mainwindow/WebAddress.h"

TfrmUnidlg::TfrmUnidlg(DialogHost& host, ProgramObjects& objects, int32_t level, const TNString& page, int32_t kind,
                       int32_t index, QWidget* parent)
    : QDialog(parent),
      objects_(objects),
      context_{objects, host, *this, page, kind, index},
      level_(level),
      banner_(new DialogBanner(this)),
      pageArea_(new QWidget(this)),
      bar_(new DialogButtonBar(this)),
      menuBar_(new QMenuBar(this)),
      text_(new TextCommands(*this, objects.platform)) {
    setObjectName("frmUnidlg");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(banner_);
    layout->addWidget(pageArea_, 1);
    layout->addWidget(bar_);
    // Stays empty until a page has been prepared successfully.
    new QVBoxLayout(pageArea_);
    pageArea_->layout()->setContentsMargins(0, 0, 0, 0);
    buildMenuBar();
    connect(bar_->saveButton(), &QPushButton::clicked, this, &TfrmUnidlg::btnUlozitClick);
    connect(bar_->closeButton(), &QPushButton::clicked, this, &TfrmUnidlg::btnZavritClick);
}

TfrmUnidlg::~TfrmUnidlg() = default;

QWidget* TfrmUnidlg::banner() const { return banner_; }
QPushButton* TfrmUnidlg::btnUlozit() const { return bar_->saveButton(); }
QPushButton* TfrmUnidlg::btnZavrit() const { return bar_->closeButton(); }

bool TfrmUnidlg::AktivujDialog(const PageRegistry& pages, const QRect& mainFrame) {
    const PageLook* look = findPageLook(context_.page.view());
    const PageRegistry::Factory* factory = pages.find(context_.page.view());
    // The name must be known both to the look table and to the registry.
    if (!look || !factory) return false;
    std::unique_ptr<DialogPage> page = (*factory)(context_);
    // A page that fails to prepare is destroyed here, before the window has taken anything from
    // it.
    if (!page || !page->prepare()) return false;
    // Ownership passes to Qt: adding the page to the layout makes it a child of the page area.
    page_ = page.release();
    pageArea_->layout()->addWidget(page_);
    nameControlsByTheirCaptions(*page_);
    // Reaches only the text controls that exist by now, so a page has to create them before or
    // during prepare().
    NastavTextovePopupMenu(page_);

    // Set before the calls below, which read it. The titles are asked for after prepare(), when
    // the page can name its loaded item.
    chrome_ = chromeOf(*look, page_->titles(*look));
    setWindowTitle(toQString(chrome_.caption));
    NastavNadpis(chrome_.title, chrome_.subtitle, chrome_.bannerAllowed);
    NastavTlacitka(true);

    const QSize size = fitToPage();
    const auto at = dialog_rules::centredOver({mainFrame.x(), mainFrame.y(), mainFrame.width(), mainFrame.height()},
                                              size.width(), size.height());
    move(at.left, at.top);
    return true;
}

QSize TfrmUnidlg::fitToPage() {
    // A page of fixed size takes the height its texts need at its width: texts it fills in when it
    // shows (a path, a name) and fonts larger than the page was drawn for wrap into more lines.
    const QLayout* layout = page_->layout();
    // Equal minimum and maximum sizes mark a fixed page. One fixed at 460 x 300 whose texts now
    // need 330 becomes 330 high; it is never made lower.
    const bool fixed = page_->minimumSize() == page_->maximumSize();
    if (fixed && layout && layout->hasHeightForWidth()) {
        const int needed = layout->totalHeightForWidth(page_->minimumWidth());
        if (needed > page_->minimumHeight()) page_->setFixedHeight(needed);
    }
    QSize size = page_->sizeHint().expandedTo(page_->minimumSize()).boundedTo(page_->maximumSize());
    // Tests isHidden() because isVisible() would be false for every part until the window itself
    // shows. A 300 px page with a 60 px banner and a 40 px button bar makes 400.
    if (!banner_->isHidden()) size.rheight() += banner_->height();
    if (!bar_->isHidden()) size.rheight() += bar_->height();
    if (!menuBar_->isHidden()) size.rheight() += menuBar_->sizeHint().height();
    setFixedSize(size);
    return size;
}

void TfrmUnidlg::NastavNadpis(const TNString& title, const TNString& subtitle, bool showBanner) {
    NastavMenu(chrome_.menuBar);
    banner_->setTexts(toQString(title), toQString(subtitle));
    // The banner needs both the page's permission and the user's setting.
    const bool shown = showBanner && objects_.setup.getFlag("ZobrazovatRozsirenyTitulek");
    banner_->setVisible(shown);
    banner_->setEnabled(shown);
}

// Only the address book has a menu bar; it then gets an ordinary window frame.
void TfrmUnidlg::NastavMenu(bool withMenuBar) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (withMenuBar) flags |= Qt::WindowMinimizeButtonHint;
    // Changing the flags hides a window that is already shown, so this has to run before exec().
    setWindowFlags(flags);
    menuBar_->setVisible(withMenuBar);
    menuBar_->setEnabled(withMenuBar);
}

void TfrmUnidlg::NastavTlacitka(bool showBar) {
    bar_->apply(chrome_.save, chrome_.close);
    bar_->setVisible(showBar);
    bar_->setEnabled(showBar);
}

void TfrmUnidlg::NastavTextovePopupMenu(QWidget* root) { text_->attachPopup(root); }

bool TfrmUnidlg::UniDialog(const TNString& page, int32_t kind, int32_t index) {
    return context_.host.UniDialog(page, kind, index);
}

void TfrmUnidlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once: coming back from a nested dialog must not undo what the user has typed meanwhile.
    if (activated_ || !page_) return;
    activated_ = true;
    page_->activate();
    // Activation may have filled in longer texts, so the window is measured again. It is not
    // centred anew; added height extends it downwards.
    fitToPage();
}

void TfrmUnidlg::btnUlozitClick() {
    // A refusal leaves both flags untouched, so a later close still follows the page's rule.
    if (!page_ || !page_->save()) return;
    saved_ = true;
    closing_ = true;
    accept();
}

void TfrmUnidlg::btnZavritClick() {
    // Esc, the title bar, the menu and the button all lead here; once closing has begun, further
    // calls do nothing.
    if (closing_) return;
    if (!saved_) {
        switch (dialog_rules::closeRuleOf(context_.page.view())) {
            // The host hears of the abandoned log-in while this dialog is still open; the close
            // then goes on as usual.
            case dialog_rules::CloseRule::EndsProgram:
                context_.host.loginAbandoned();
                break;
            case dialog_rules::CloseRule::AskBeforeClosing:
                // Only a clear "no" keeps the dialog open; every other answer closes it.
                if (objects_.platform.messageBox(dialog_rules::closeQuestionText(), dialog_rules::closeQuestionTitle(),
                                                 Platform::Buttons::YesNo, Platform::Icon::Question) == Platform::kNo) {
                    if (page_) page_->closeRefused();
                    return;
                }
                break;
            case dialog_rules::CloseRule::Plain:
                break;
        }
    }
    closing_ = true;
    // The base class has to be named: a plain reject() would come back to this method and, with
    // the flag set, return without closing.
    QDialog::reject();
}

// Esc and the title bar's close button come here; a refused close leaves the window open.
void TfrmUnidlg::reject() { btnZavritClick(); }

// Runs in the constructor, before the page's look is known, so the menus are built for every
// dialog and the bar is shown or hidden later.
void TfrmUnidlg::buildMenuBar() {
    QMenu* soubor = menuBar_->addMenu(QString::fromUtf8("&Soubor"));
    soubor->addAction(QString::fromUtf8("Zavřít toto okno"), this, &TfrmUnidlg::btnZavritClick);
    menuBar_->addMenu(text_->editMenu());
    QMenu* napoveda = menuBar_->addMenu(QString::fromUtf8("Nápo&věda"));
    napoveda->addAction(QString::fromUtf8("O programu..."), QKeySequence(Qt::SHIFT | Qt::Key_F1), this,
                        [this] { openHelpPage("OProgramu"); });
    napoveda->addAction(QString::fromUtf8("Kontakt na výrobce programu..."),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1), this,
                        [this] { openHelpPage("KontaktNaVyrobce"); });
    napoveda->addAction(QString::fromUtf8("Domovská www stránka..."), this, [this] {
        objects_.platform.openUrl(withReferrer(objects_.setup.getText("Homepage"), objects_.referralCode));
    });
}

// The about page does not open over itself.
void TfrmUnidlg::openHelpPage(const char* page) {
    // Compares with this dialog's own page only: the about page can open the contact page over
    // itself, but not a second about page. Index -1 stands for no item.
    if (context_.page.view() != page) UniDialog(page, 0, -1);
}

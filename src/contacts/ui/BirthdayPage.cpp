/*
 * Shows whose birthday it is today and offers to edit that contact. prepare() turns the position
 * it was opened with into an id, and showContact() and the edit button look the contact up again
 * by that id. The labels can therefore be refreshed after the editor has changed or reordered the
 * contacts.
 */
#include "contacts/ui/BirthdayPage.h"

#include <QDate>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "contacts/ui/ContactsPageSupport.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/PageLayout.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "mainwindow/ProgramObjects.h"

BirthdayPage::BirthdayPage(PageContext& context)
    : DialogPage(context), name_(new QLabel(this)), today_(new QLabel(this)) {
    QVBoxLayout* column = page_layout::column(this);
    name_->setObjectName("label31Jmeno");
    // The name is text typed by the user; as plain text, a name such as "<b>Jan" is shown
    // literally instead of being read as markup.
    name_->setTextFormat(Qt::PlainText);
    QFont large = name_->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.5);
    name_->setFont(large);
    auto* fixed = new QLabel(QString::fromUtf8("má dnes narozeniny!"), this);
    fixed->setObjectName("label31Text");
    today_->setObjectName("label31Dnes");
    auto* edit = new QPushButton(QString::fromUtf8("Upravit kontakt"), this);
    edit->setObjectName("btn31UpravitKontakt");
    edit->setAutoDefault(false);
    column->addWidget(name_);
    column->addWidget(fixed);
    column->addSpacing(8);
    column->addWidget(today_);
    column->addStretch(1);
    column->addWidget(edit, 0, Qt::AlignLeft);
    connect(edit, &QPushButton::clicked, this, [this] {
        // The editor expects a position, so the id is resolved at each click. If the contact is
        // gone, no editor opens and showContact() empties the name.
        const int32_t at = contacts_page::contactsOf(this->context()).findById(contactId_);
        if (at >= 0) this->context().dialog.UniDialog("NovyKontakt", 0, at);
        showContact();
    });
    setFixedSize(page_layout::kInformationPageWidth, column->sizeHint().height());
}

bool BirthdayPage::prepare() {
    const TNKontakty& contacts = contacts_page::contactsOf(context());
    // An index that fits no contact keeps the page from opening.
    if (!contacts.valid(context().index)) return false;
    contactId_ = contacts[context().index].id;
    showContact();
    return true;
}

void BirthdayPage::showContact() {
    const TNKontakty& contacts = contacts_page::contactsOf(context());
    const int32_t at = contacts.findById(contactId_);
    name_->setText(at >= 0 ? toQString(contacts[at].fullName) : QString());
    const LocalTime now = context().objects.clock.now();
    today_->setText(QString::fromUtf8("Dnes je ") +
                    QLocale::system().toString(QDate(now.year, now.month, now.day), QLocale::ShortFormat));
}

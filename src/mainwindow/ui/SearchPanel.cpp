/*
 * Collects a search text and a field choice and passes them to the search worker. An edit passes
 * the validator, then textChanged switches the button on or off; a click or Enter runs find, which
 * checks the text once more, shows the search tab and hands over the request. The list, platform
 * and worker are held by reference, so they must outlive the panel.
 */
#include "mainwindow/ui/SearchPanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QValidator>

#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"

namespace {

// No record can hold a character Windows-1250 lacks, so such text is refused as it is typed.
class Cp1250Validator : public QValidator {
public:
    using QValidator::QValidator;
    // Intermediate is never returned, so a keystroke or paste either stands or is undone as a
    // whole.
    State validate(QString& input, int&) const override { return fromQString(input) ? Acceptable : Invalid; }
};

}  // namespace

SearchPanel::SearchPanel(CatalogueListView& list, Platform& platform, THledani& worker, QWidget* parent)
    : QWidget(parent),
      list_(list),
      platform_(platform),
      worker_(worker),
      editHledat_(new QLineEdit(this)),
      comboKdeHledat_(new QComboBox(this)),
      btnNajit_(new QPushButton(QStringLiteral("Najít"), this)) {
    editHledat_->setObjectName("editHledat");
    editHledat_->setAccessibleName(QStringLiteral("Hledat"));
    comboKdeHledat_->setObjectName("comboKdeHledat");
    btnNajit_->setObjectName("btnNajit");
    editHledat_->setMaxLength(kMaxText);
    // QLineEdit does not take ownership of a validator; the edit as its parent makes it go along.
    editHledat_->setValidator(new Cp1250Validator(editHledat_));
    // The order is a contract: find sends the position to the worker, so "Název" goes out as 1,
    // and reset relies on "Všechny položky" being 0.
    comboKdeHledat_->addItems({QStringLiteral("Všechny položky"), QStringLiteral("Název"),
                               QStringLiteral("Původní název"), QStringLiteral("Interpret / Režie / Autor"),
                               QStringLiteral("Popis"), QStringLiteral("Poznámka"), QStringLiteral("Jazyk"),
                               QStringLiteral("Země původu")});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editHledat_);
    layout->addWidget(comboKdeHledat_);
    layout->addWidget(btnNajit_);

    connect(editHledat_, &QLineEdit::textChanged, this, &SearchPanel::textChanged);
    connect(editHledat_, &QLineEdit::returnPressed, this, &SearchPanel::find);
    connect(btnNajit_, &QPushButton::clicked, this, &SearchPanel::find);
    // The empty edit has sent no signal yet, so the button's first state and tooltip are set by
    // hand.
    textChanged();
}

void SearchPanel::reset() {
    // Listeners of the box must not take the reset for a choice by the user.
    const QSignalBlocker quiet(comboKdeHledat_);
    comboKdeHledat_->setCurrentIndex(0);
}

void SearchPanel::textChanged() {
    const bool enough = editHledat_->text().size() >= kMinText;
    btnNajit_->setEnabled(enough);
    btnNajit_->setToolTip(enough ? QStringLiteral("Klikněte pro vyhledání výrazu.")
                                 : QStringLiteral("Nejprve zadejte minimálně dvoupísmenný hledaný výraz."));
}

void SearchPanel::find() {
    const std::optional<TNString> text = fromQString(editHledat_->text());
    // Enter gets here with one character too, although the button is disabled then, and setText is
    // not held back by the validator.
    if (!text || text->length() < kMinText) {
        platform_.showError(cz("Pro hledání zadejte nejméně dva znaky!"));
        editHledat_->setFocus(Qt::OtherFocusReason);
        return;
    }
    list_.showTab(TNMediaList::TabHledani);
    worker_.request(*text, comboKdeHledat_->currentIndex());
}

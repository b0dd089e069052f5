/*
 * Passes the choices in two boxes to the current tab's filters and has the list show that tab
 * again. Each box signal sets one filter, while the button resets both boxes silently, clears the
 * filters and shows the tab once.
 */
#include "mainwindow/ui/FilterPanel.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

FilterPanel::FilterPanel(CatalogueListView& list, QWidget* parent)
    : QWidget(parent),
      list_(list),
      comboFiltr_(new QComboBox(this)),
      comboFiltrPujcene_(new QComboBox(this)),
      btnZrusitFiltr_(new QPushButton(QStringLiteral("Zrušit filtr"), this)) {
    comboFiltr_->setObjectName("comboFiltr");
    comboFiltrPujcene_->setObjectName("comboFiltrPujcene");
    btnZrusitFiltr_->setObjectName("btnZrusitFiltr");
    // The item's position is passed on as the filter value, so the order matters: "Knihy" sends 3.
    comboFiltr_->addItems(
        {QStringLiteral("Žádný filtr"), QStringLiteral("Audio"), QStringLiteral("Video"), QStringLiteral("Knihy")});
    comboFiltrPujcene_->addItems(
        {QStringLiteral("Půjčené i nepůjčené"), QStringLiteral("Jen nepůjčené"), QStringLiteral("Jen půjčené")});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(comboFiltr_);
    layout->addWidget(comboFiltrPujcene_);
    layout->addWidget(btnZrusitFiltr_);

    // Connected after the items are added, because filling an empty box selects its first item and
    // emits this signal.
    connect(comboFiltr_, &QComboBox::currentIndexChanged, this, [this](int item) {
        list_.tabs().setKindFilter(item);
        showCurrentTab();
    });
    connect(comboFiltrPujcene_, &QComboBox::currentIndexChanged, this, [this](int item) {
        list_.tabs().setLoanFilter(item);
        showCurrentTab();
    });
    connect(btnZrusitFiltr_, &QPushButton::clicked, this, [this] {
        reset();
        list_.tabs().clearFilters();
        showCurrentTab();
    });
}

void FilterPanel::reset() {
    // Unblocked, each box that moves to 0 would set a filter on the current tab and rebuild the
    // list.
    const QSignalBlocker quietKind(comboFiltr_);
    const QSignalBlocker quietLoan(comboFiltrPujcene_);
    comboFiltr_->setCurrentIndex(0);
    comboFiltrPujcene_->setCurrentIndex(0);
}

void FilterPanel::showCurrentTab() { list_.showTab(list_.tabs().current()); }

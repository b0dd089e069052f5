/*
 * Stacks the caption, the filters, the search and the command buttons in one column. A click is
 * passed on to the button's QAction, but nothing flows back: a change of the action's text or
 * enabled state does not reach the button. The owner therefore sets both sides, using
 * setSelectionCommandsEnabled and setLendCaption for the sidebar's part.
 */
#include "mainwindow/ui/Sidebar.h"

#include <QVBoxLayout>
#include <algorithm>

namespace {

// The label has no parent here; the layout it is added to gives it one and with that its owner.
// The text must be UTF-8 because the captions hold Czech letters.
QLabel* sectionTitle(const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setStyleSheet("font-weight: bold; color: #23466e; padding-top: 6px;");
    return label;
}

// Only the click is connected to the command, and the command must outlive the button's use. As
// the layout is already installed on the sidebar, addWidget also makes the sidebar the button's
// parent.
QPushButton* navButton(QVBoxLayout* layout, const char* caption, QAction* command) {
    auto* button = new QPushButton(QString::fromUtf8(caption));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        "QPushButton { text-align: left; padding: 3px 4px; color: black; }"
        "QPushButton:hover { background: #dfe8f5; }"
        "QPushButton:disabled { color: #C0C0C0; }");
    QObject::connect(button, &QPushButton::clicked, command, &QAction::trigger);
    layout->addWidget(button);
    return button;
}

}  // namespace

Sidebar::Sidebar(const MainActions& actions, QWidget* filters, QWidget* search, QWidget* parent) : QWidget(parent) {
    setMinimumWidth(kMinimumWidth);
    setAutoFillBackground(true);
    setStyleSheet("Sidebar { background: #f3f6fa; }");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(2);

    label2Menu = new QLabel;
    label2Menu->setStyleSheet("font-size: 13pt; font-weight: bold; color: #23466e;");
    layout->addWidget(label2Menu);

    layout->addWidget(sectionTitle("Filtr"));
    layout->addWidget(filters);
    layout->addWidget(sectionTitle("Hledání"));
    layout->addWidget(search);

    layout->addWidget(sectionTitle("Databáze"));
    btnAudio = navButton(layout, "Přidat nové Audio", actions.pridatAudio);
    btnVideo = navButton(layout, "Přidat nové Video", actions.pridatVideo);
    btnKniha = navButton(layout, "Přidat novou Knihu", actions.pridatKnihu);
    btnUpravit = navButton(layout, "Upravit záznam / Detail", actions.upravitZaznam);
    btnPujcitVratit = navButton(layout, "Půjčit / Vrátit", actions.pujcitVratit);
    btnPrehledPujcek = navButton(layout, "Přehled půjček", actions.prehledPujcek);
    layout->addWidget(sectionTitle("Kontakty"));
    btnAdresar = navButton(layout, "Adresář kontaktů", actions.adresar);
    // The stretch takes the spare height, so the buttons stay together at the top of a tall
    // window.
    layout->addStretch(1);
    // Narrower than its buttons the panel would clip their captions.
    setMinimumWidth(std::max(kMinimumWidth, minimumSizeHint().width()));
}

void Sidebar::setCaption(const QString& caption) { label2Menu->setText(caption); }

// Covers just the two buttons that act on a selected record; the actions behind them have to be
// switched by the caller.
void Sidebar::setSelectionCommandsEnabled(bool enabled) {
    btnUpravit->setEnabled(enabled);
    btnPujcitVratit->setEnabled(enabled);
}

// Changes the button alone, without the "..." that the menu command carries.
void Sidebar::setLendCaption(const QString& caption) { btnPujcitVratit->setText(caption); }

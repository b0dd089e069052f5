#pragma once

#include <QWidget>

#include "mainwindow/ui/CatalogueListView.h"

class QComboBox;
class QPushButton;

// The sidebar's quick filters of the current tab: kind, loan state and "Zrušit filtr". The
// boxes keep their items when the tab changes; each tab keeps its own filter.
class FilterPanel : public QWidget {
    Q_OBJECT
public:
    explicit FilterPanel(CatalogueListView& list, QWidget* parent = nullptr);

    // Both boxes on their first items; the tabs' filters stay as they are.
    void reset();

    QComboBox& kindBox() { return *comboFiltr_; }
    QComboBox& loanBox() { return *comboFiltrPujcene_; }
    QPushButton& clearButton() { return *btnZrusitFiltr_; }

private:
    void showCurrentTab();

    CatalogueListView& list_;
    QComboBox* comboFiltr_;
    QComboBox* comboFiltrPujcene_;
    QPushButton* btnZrusitFiltr_;
};

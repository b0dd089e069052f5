#pragma once

#include <QWidget>

#include "core/platform/Platform.h"
#include "mainwindow/SearchWorker.h"
#include "mainwindow/ui/CatalogueListView.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// The sidebar's search: the text, the field to search in and "Najít", which hands the search
// to the worker and shows the search tab.
class SearchPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxText = 512;
    static constexpr int kMinText = 2;

    SearchPanel(CatalogueListView& list, Platform& platform, THledani& worker, QWidget* parent = nullptr);

    // The field box on its first item.
    void reset();
    // "Najít" (also Enter in the text).
    void find();

    QLineEdit& textEdit() { return *editHledat_; }
    QComboBox& fieldBox() { return *comboKdeHledat_; }
    QPushButton& findButton() { return *btnNajit_; }

private:
    void textChanged();

    CatalogueListView& list_;
    Platform& platform_;
    THledani& worker_;
    QLineEdit* editHledat_;
    QComboBox* comboKdeHledat_;
    QPushButton* btnNajit_;
};

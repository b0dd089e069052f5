#pragma once

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "dialogs/ui/DialogPage.h"
#include "lending/ui/LoansListView.h"
#include "lending/ui/LoansOverviewDelegate.h"
#include "lending/ui/LoansOverviewModel.h"

// "Pujcky": every loan of the catalogue in owner-drawn rows under a sortable header, with the
// commands to edit and delete them. Opened with kOverviewSortedByDueDate it is sorted by the due
// date.
class LoansOverviewPage : public DialogPage {
    Q_OBJECT
public:
    explicit LoansOverviewPage(PageContext& context);

    bool prepare() override;
    void activate() override;

    LoansListView* list() const { return list_; }
    // A further command beside editing and deleting (printing and exporting the overview).
    void addCommand(QPushButton* button) { buttons_->insertWidget(buttons_->count() - 1, button); }
    QHeaderView* header() const { return header_; }

private:
    TNMediaPujcky& loans() const;
    void showOverview();
    void buildHeader();
    void listClicked();
    void refreshStatus();
    std::vector<int> selectedRows() const;
    void editLoan();
    void deleteLoans();
    void sectionClicked(int section);
    void sectionResized();
    void restoreDefaultColumns();

    LoansOverviewModel* model_;
    QHeaderView* header_;
    LoansListView* list_;
    LoansOverviewDelegate* delegate_ = nullptr;
    QLabel* status_;
    QPushButton* edit_;
    QPushButton* delete_;
    QHBoxLayout* buttons_;
    bool buildingHeader_ = false;
};

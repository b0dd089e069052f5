/*
 * Connects the print and export commands to the main window and the loans overview. Each command
 * builds its ListTable at the moment it is triggered, from the current tab or the loans in view,
 * and hands it to printList or exportList. The loans page gets its buttons through a wrapper
 * around its registered factory.
 */
#include "listexport/ui/ListOutputCommands.h"

#include <QPushButton>

#include "catalogue/ColumnHeader.h"
#include "core/Cp1250.h"
#include "dialogs/ui/PageRegistry.h"
#include "lending/LoanOverdue.h"
#include "lending/ui/LoansOverviewPage.h"
#include "listexport/ui/ListOutput.h"
#include "mainwindow/CatalogueTabs.h"
#include "mainwindow/LoanCellContent.h"
#include "mainwindow/ProgramObjects.h"
#include "mainwindow/ui/TfrmMain.h"

namespace {

// Strips spaces at both ends but no other white space; text of nothing but spaces becomes empty.
// For "  Filmy " first is 2 and the last letter is at 6, so five characters are kept.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The title is the tab caption, followed by the list's name if it has one, both converted to UTF-8
// because the painter decodes the table's text as UTF-8.
ListTable currentTab(ProgramObjects& o) {
    CatalogueTabs tabs(o.document, o.setup, o.platform, o.common.characterOrder());
    std::string title = trimmed(cp1250::toUtf8(tabCaption(tabs.current())));
    if (!o.document.list.name.empty()) title += " – " + cp1250::toUtf8(o.document.list.name);
    return catalogueTable(o.document, tabs.preset(), tabs.view(), title);
}

ListTable loansOverview(const TNMediaPujcky& loans, const Clock& clock) {
    ListTable table;
    table.title = "Přehled půjček";
    std::vector<const TNSloupec*> columns;
    for (int32_t i = 0; i < loans.overviewColumns.count(); ++i) {
        const TNSloupec& column = loans.overviewColumns[i];
        if (!column.visible) continue;
        // Visible columns are remembered in step with the header, so cell n of a row belongs to
        // caption n. With the second of three columns hidden, the header and each row get two
        // entries.
        columns.push_back(&column);
        table.header.push_back(cp1250::toUtf8(columnTitle(column)));
    }
    // Rows are taken through the view, so the output has the view's order and contents; a row
    // without a loan is skipped.
    for (int32_t r = 0; r < loans.view.count(); ++r) {
        const TNMediaPujcka* loan = loans.loanOfRow(r);
        if (!loan) continue;
        std::vector<std::string> cells;
        for (const TNSloupec* column : columns) {
            cells.push_back(cellWords(loanCellContent(*column, *loan, overdueDays(*loan, clock))));
        }
        table.rows.push_back(std::move(cells));
    }
    return table;
}

// The page is the parent of both buttons and the context of their connections, so these end with
// it. The program objects are held by reference and must outlive the page.
void addOutputButtons(LoansOverviewPage& page, ProgramObjects& o) {
    auto* print = new QPushButton(QString::fromUtf8("Tisk..."), &page);
    print->setObjectName("btn17Tisk");
    auto* save = new QPushButton(QString::fromUtf8("Exportovat..."), &page);
    save->setObjectName("btn17Exportovat");
    page.addCommand(print);
    page.addCommand(save);
    QObject::connect(print, &QPushButton::clicked, &page,
                     [&page, &o] { printList(&page, loansOverview(o.document.loans, o.clock)); });
    QObject::connect(save, &QPushButton::clicked, &page, [&page, &o] {
        exportList(&page, o.platform, loansOverview(o.document.loans, o.clock), cz("pujcky"));
    });
}

}  // namespace

void connectListOutput(TfrmMain& window, ProgramObjects& o, PageRegistry& pages) {
    MainActions& a = window.actions();
    QObject::connect(a.tisk, &QAction::triggered, &window, [&window, &o] { printList(&window, currentTab(o)); });
    QObject::connect(a.exportovatSeznam, &QAction::triggered, &window,
                     [&window, &o] { exportList(&window, o.platform, currentTab(o), cz("seznam")); });
    // Without a registered "Pujcky" page there is nothing to wrap, and the loans overview stays
    // without these buttons.
    if (const PageRegistry::Factory* overview = pages.find("Pujcky")) {
        // The old factory is copied into the wrapper, because the pointer from find refers to an
        // entry that add is about to supersede.
        pages.add("Pujcky", [base = *overview, &o](PageContext& context) {
            auto page = base(context);
            if (auto* loans = dynamic_cast<LoansOverviewPage*>(page.get())) addOutputButtons(*loans, o);
            return page;
        });
    }
}

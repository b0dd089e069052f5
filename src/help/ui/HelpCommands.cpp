#include "help/ui/HelpCommands.h"

#include <QApplication>
#include <QKeyEvent>

#include "core/Cp1250.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "help/HandbookSections.h"
#include "help/ui/HelpWindow.h"
#include "mainwindow/ProgramObjects.h"
#include "mainwindow/ui/MainActions.h"
#include "mainwindow/ui/TfrmMain.h"

namespace {

// F1 on a page opens the page's section. The main window's F1 is its menu entry; a page's
// window is modal and has no menu, so the key is caught on its way to the page.
class PageHelpKey : public QObject {
public:
    PageHelpKey(ProgramObjects& objects, QObject* parent) : QObject(parent), objects_(objects) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        if (!watched->isWidgetType()) return false;
        auto* dialog = qobject_cast<TfrmUnidlg*>(static_cast<QWidget*>(watched)->window());
        if (!dialog) return false;
        const auto section = handbook::sectionOfPage(dialog->pageName().view());
        openHandbook(*dialog, section.value_or(handbook::kContents), objects_);
        return true;
    }

private:
    ProgramObjects& objects_;
};

}  // namespace

void openHandbook(QWidget& from, std::string_view section, ProgramObjects& objects) {
    const auto folder = handbook::folder(objects.common.programFolder());
    if (!folder) {
        objects.platform.showError(
            cz("Nápovědu se nepodařilo najít: složka s příručkou chybí u programu i tam, kam "
               "ji ukládá instalace.\nNainstalujte prosím program znovu."));
        return;
    }
    // A help window of a modal page must be the page's own, or the page would block it.
    QWidget* owner = from.window();
    auto* help = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help) help = new HelpWindow(*folder, owner);
    help->showSection(section);
    help->show();
    help->raise();
    help->activateWindow();
}

void connectHelpCommands(TfrmMain& window, ProgramObjects& objects) {
    const MainActions& a = window.actions();
    const auto open = [&window, &objects](std::string_view section) {
        return [&window, &objects, section] { openHandbook(window, section, objects); };
    };
    QObject::connect(a.obsahNapovedy, &QAction::triggered, &window, open(handbook::kContents));
    QObject::connect(a.prirucka, &QAction::triggered, &window, open(handbook::kMainWindow));
    QObject::connect(a.dotazy, &QAction::triggered, &window, open(handbook::kQuestions));
    qApp->installEventFilter(new PageHelpKey(objects, &window));
}

// Takes the handbook's pictures: the program, wired as it starts, over the catalogue its
// settings name (scripts/screenshot gives it the demo catalogue), the main window and the
// pages the handbook shows, each saved as a PNG into the folder given.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <functional>

#include "app/ProgramWiring.h"
#include "core/platform/qt/QtPlatform.h"
#include "core/platform/qt/QtTranslations.h"
#include "dialogs/ui/DialogHost.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "importer/ui/ImportPage.h"
#include "mainwindow/ProgramObjects.h"
#include "mainwindow/ui/TfrmMain.h"
#include "online/CurlHttpClient.h"
#include "online/ui/AutoFillService.h"
#include "users/ui/UserPages.h"

namespace {

// The page opened as its command opens it, saved once it shows, then closed.
void pictureOfPage(TfrmMain& window, const char* page, int32_t kind, int32_t index, const QString& file,
                   const std::function<void(TfrmUnidlg&)>& prepare = {}) {
    // Works only while UniDialog runs an event loop of its own: the timer is started before that
    // call and finds the page from inside it. The lambda holds the locals by reference, which is
    // sound because the timer is a local too and dies with them on return.
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
        // Until the page is up there is no active modal widget, or one of another class; the tick
        // then does nothing and the next comes 50 ms later, with no limit on the tries.
        if (!dialog) return;
        // Stopped before anything else, because prepare and processEvents may run events, and
        // another tick would enter this handler again for the same dialog.
        poll.stop();
        if (prepare) prepare(*dialog);
        // Lets the layout and repaint that prepare caused take place before the page is grabbed.
        QApplication::processEvents();
        if (!dialog->grab().save(file)) std::fprintf(stderr, "%s: cannot be written\n", qPrintable(file));
        dialog->btnZavritClick();
    });
    poll.start();
    window.UniDialog(page, kind, index);
}

// The first record of the kind with a cover (any of the kind when none has), or -1.
int32_t recordToShow(const TNMediaList& list, int32_t kind, bool lent) {
    // Holds the fallback, the first match without a cover. If records 0 and 4 both match and only
    // 4 has a cover, 0 is remembered and 4 returned; if neither has one, the result is 0.
    int32_t any = -1;
    for (int32_t i = 0; i < list.count(); ++i) {
        const RecordView r = list.view(i);
        if (r.Typ() != kind || r.Smazano() || r.Pujceno() != lent) continue;
        if (r.coverCount() > 0) return i;
        if (any < 0) any = i;
    }
    return any;
}

// A few rows as Goodreads exports them, for the import page to recognise.
QString goodreadsExport(const QDir& folder) {
    const QString path = folder.filePath("goodreads_library_export.csv");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the import page reads it.
    std::ofstream(path.toStdString())
        << "Book Id,Title,Author,Author l-f,Additional Authors,ISBN,ISBN13,My Rating,Average Rating,Publisher,"
           "Binding,Number of Pages,Year Published,Original Publication Year,Date Read,Date Added,Bookshelves,"
           "Bookshelves with positions,Exclusive Shelf,My Review,Spoiler,Private Notes,Read Count,Owned Copies\n"
           "1,Krakatit,Karel Čapek,\"Čapek, Karel\",,,,4,4.0,Fr. Borový,Hardcover,300,1924,1924,,2020/01/15,"
           "klasika,,read,,,,1,1\n"
           "2,Saturnin,Zdeněk Jirotka,\"Jirotka, Zdeněk\",,,,5,4.5,Melantrich,Paperback,256,1942,1942,,"
           "2021/03/02,humor,,read,,,,1,1\n";
    return path;
}

void takePictures(TfrmMain& window, ProgramObjects& objects, const QDir& out) {
    // The size is fixed and pending events are handled first, so the grab shows the window already
    // laid out at 1100 by 720.
    window.resize(1100, 720);
    QApplication::processEvents();
    window.grab().save(out.filePath("hlavni-okno.png"));
    const TNMediaList& list = objects.document.list;
    pictureOfPage(window, "ZaznamAudioVideoKniha", 2, recordToShow(list, 2, false), out.filePath("zaznam.png"));
    // Here the record's index travels as the first number and the second is -1, while the record
    // page above takes the kind first and the index second.
    pictureOfPage(window, "Pujcka", recordToShow(list, 3, false), -1, out.filePath("pujcka.png"));
    pictureOfPage(window, "Pujcky", 0, 0, out.filePath("pujcky.png"));
    pictureOfPage(window, "Adresar", 0, 0, out.filePath("adresar.png"));
    // The sample file is written only once the page is open. If the dialog holds some other page,
    // nothing is loaded and the picture shows it as it opened.
    pictureOfPage(window, "Import", 0, 0, out.filePath("import.png"), [&out](TfrmUnidlg& dialog) {
        if (auto* page = qobject_cast<ImportPage*>(dialog.page()))
            page->loadFile(TNString(goodreadsExport(out).toStdString()));
    });
    pictureOfPage(window, "AutomatickeZalohovani", 0, 0, out.filePath("automaticke-zalohovani.png"));
    pictureOfPage(window, "Proxy", 0, 0, out.filePath("proxy.png"));
    pictureOfPage(window, "Kategorie", 0, 0, out.filePath("kategorie.png"));
    pictureOfPage(window, "Sloupce", 0, 0, out.filePath("sloupce.png"));
    QFile::remove(out.filePath("goodreads_library_export.csv"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: handbook-pictures FOLDER\n");
        return 1;
    }
    installQtCzechTranslations(app);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const std::filesystem::path programFolder = QApplication::applicationDirPath().toStdString();
    QtPlatform platform;
    SystemClock clock;
    // False stands where the program itself passes its portable flag, so "flashdisk.dat" is not
    // consulted here.
    ProgramObjects objects(clock, platform, processEnvironment(programFolder, false));
    if (!passStartupLogin(objects)) return 1;
    TfrmMain window(objects);
    CurlHttpClient http;
    AutoFillService autoFill(http);
    DialogHost dialogs(window, objects);
    wireProgram(window, dialogs, objects, http, autoFill);
    window.setPageOpener(&dialogs);
    window.show();
    // Runs from the event loop half a second after it starts, when the window has had time to
    // show. The lambda uses locals of main, which stay alive until exec returns.
    QTimer::singleShot(500, &window, [&] {
        takePictures(window, objects, out);
        window.endWithoutQuestions();
        QApplication::quit();
    });
    return QApplication::exec();
}

/*
 * Carries out the model's requests with Qt widgets and desktop services, converting texts and
 * paths at the border. Message boxes and the file picker run their own event loop and return once
 * the user has answered. Failures the user should know about go through showError, which comes
 * back to messageBox. The only state used is the depth of the wait cursor.
 */
#include "core/platform/qt/QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <filesystem>

#include "core/Cp1250.h"
#include "core/PathText.h"
#include "core/TextHelpers.h"
#include "core/platform/qt/FileFilter.h"
#include "core/platform/qt/OpenableUrl.h"
#include "core/platform/qt/QtText.h"

namespace {

QMessageBox::Icon qtIcon(Platform::Icon icon) {
    switch (icon) {
        case Platform::Icon::Error:
            return QMessageBox::Critical;
        case Platform::Icon::Warning:
            return QMessageBox::Warning;
        case Platform::Icon::Question:
            return QMessageBox::Question;
        case Platform::Icon::Information:
            return QMessageBox::Information;
        case Platform::Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

int result(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Yes:
            return Platform::kYes;
        case QMessageBox::No:
            return Platform::kNo;
        case QMessageBox::Cancel:
            return Platform::kCancel;
        // Covers OK and whatever else the box may report.
        default:
            return Platform::kOk;
    }
}

QPushButton* addButton(QMessageBox& box, QMessageBox::StandardButton which, const char* czech) {
    QPushButton* button = box.addButton(which);
    // Only the caption changes; the button keeps its standard identity, by which result()
    // recognises it later.
    button->setText(QString::fromUtf8(czech));
    return button;
}

// UTF-16 on both sides keeps the path clear of the system's narrow encoding.
QString toQPath(const TNString& path) { return QString::fromStdU16String(toPath(path).u16string()); }

std::optional<TNString> fromQPath(const QString& path) {
    return fromPath(std::filesystem::path(path.toStdU16String()));
}

}  // namespace

int QtPlatform::messageBox(const TNString& text, const TNString& caption, Buttons buttons, Icon icon) {
    QMessageBox box(qtIcon(icon), toQString(caption), toQString(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Messages may carry a server's or a file's text: never read as markup.
    box.setTextFormat(Qt::PlainText);
    // The button that stands for closing the box without a choice: OK, No or Cancel, depending on
    // the set.
    QPushButton* escape = nullptr;
    switch (buttons) {
        case Buttons::Ok:
            escape = addButton(box, QMessageBox::Ok, "OK");
            box.setDefaultButton(escape);
            break;
        case Buttons::YesNo:
            box.setDefaultButton(addButton(box, QMessageBox::Yes, "Ano"));
            escape = addButton(box, QMessageBox::No, "Ne");
            break;
        case Buttons::YesNoCancel:
            box.setDefaultButton(addButton(box, QMessageBox::Yes, "Ano"));
            addButton(box, QMessageBox::No, "Ne");
            escape = addButton(box, QMessageBox::Cancel, "Storno");
            break;
    }
    box.setEscapeButton(escape);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // Without a clicked button the answer is the escape button's, so closing a Yes/No box counts
    // as No.
    return result(box.standardButton(clicked ? clicked : escape));
}

std::optional<ChosenFile> QtPlatform::chooseFile(const FileDialogRequest& request) {
    const bool save = request.kind == FileDialogRequest::Kind::Save;
    QFileDialog dialog(QApplication::activeWindow(), toQString(request.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet, opening must not.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = toNameFilters(toQString(request.filter));
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(toQString(request.defaultExtension));
    // The folder is set before the name, so that the name is proposed in that folder.
    if (!request.initialFolder.empty()) dialog.setDirectory(toQPath(request.initialFolder));
    if (!request.proposedName.empty()) dialog.selectFile(toQPath(request.proposedName));

    // After a name the program cannot store, the same dialog opens again with its settings;
    // cancelling ends the loop.
    while (dialog.exec() == QDialog::Accepted) {
        const QStringList files = dialog.selectedFiles();
        if (files.isEmpty()) break;
        if (const auto path = fromQPath(files.front())) {
            // Searched in the list the dialog was given, then made 1-based: the second filter is
            // found at 1 and reported as 2. An unknown filter, or none, counts as the first.
            const auto index = filters.indexOf(dialog.selectedNameFilter());
            return ChosenFile{*path, index >= 0 ? static_cast<int>(index) + 1 : 1};
        }
        showError(
            cz("Název souboru nebo složky obsahuje znaky, které program neumí uložit.\n"
               "Zvolte prosím jiný název nebo jinou složku."));
    }
    return std::nullopt;
}

void QtPlatform::setBusy(bool busy) {
    if (busy) {
        // Qt stacks override cursors, so each nested call pushes one and its counterpart pops one.
        // The depth counts the pushes made here; a surplus setBusy(false) therefore cannot remove
        // a cursor set elsewhere.
        ++busyDepth_;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0) {
        --busyDepth_;
        QGuiApplication::restoreOverrideCursor();
    }
}

// An address no program can open is told in a message; one refused as unsafe is refused quietly.
bool QtPlatform::openUrl(const TNString& address) {
    const auto url = openableUrl(toQString(address));
    if (!url) return false;
    if (QDesktopServices::openUrl(*url)) return true;
    // Chooses only the wording: a missing mail program or a missing browser.
    const bool mail = url->scheme() == QLatin1String("mailto");
    showError(concat({cz("Adresu \"").view(), address.view(),
                      cz(mail ? "\" se nepodařilo otevřít.\nV počítači není nastaven poštovní program, který by "
                                "zprávu napsal."
                              : "\" se nepodařilo otevřít.\nV počítači není nastaven webový prohlížeč, který by "
                                "stránku zobrazil.")
                          .view()}));
    return false;
}

// Only an existing plain file: a folder or a device handed to the desktop could run anything.
bool QtPlatform::openFile(const std::filesystem::path& file) {
    std::error_code ec;
    // With the error code a missing or unreadable path gives false instead of an exception.
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    // fromLocalFile escapes characters such as '#' and '%', which in a plain address would be read
    // as URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
}

void QtPlatform::runOnUiThread(std::function<void()> task) {
    // Queued even when called on the interface thread itself: the call returns at once and the
    // task runs when the event loop gets to it.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
}

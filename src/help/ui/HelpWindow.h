#pragma once

#include <QWidget>
#include <filesystem>
#include <string_view>

#include "help/ui/HandbookSearch.h"

class QLineEdit;
class QListWidget;
class QTextBrowser;

// The handbook in a window of its own, offline: the text with its links, back and forward,
// the contents and a search over every page.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(std::filesystem::path folder, QWidget* parent);

    // Shows a section: a page of the handbook, "#" and the anchor of its heading.
    void showSection(std::string_view section);

    QTextBrowser* browser() const { return text_; }

private:
    void search();
    void openFound();

    std::filesystem::path folder_;
    HandbookSearch search_;
    QLineEdit* hledat_;
    QListWidget* nalezeno_;
    QTextBrowser* text_;
};

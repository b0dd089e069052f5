/*
 * Searches the handbook's pages for words, ignoring case and accents. The first query with a word
 * in it makes load() read the pages into memory as folded plain text; later queries use that copy,
 * so files changed meanwhile are not noticed. Query and pages pass through the same folding, which
 * lets find() compare them directly.
 */
#include "help/ui/HandbookSearch.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>

QString foldedForSearch(const QString& text) {
    // Decomposition splits "Ř" into "R" and a combining mark; the loop drops the mark and folds
    // the letter to "r".
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) folded += c.toCaseFolded();
    return folded;
}

void HandbookSearch::load() {
    // Set before reading, so a missing folder is not tried again.
    loaded_ = true;
    const QDir dir(QString::fromStdString(folder_.string()));
    static const QRegularExpression heading(
        QStringLiteral("<h1[^>]*>(.*?)</h1>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    for (const QString& file : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        QFile in(dir.filePath(file));
        if (!in.open(QIODevice::ReadOnly)) continue;
        const QString html = QString::fromUtf8(in.readAll());
        const QRegularExpressionMatch title = heading.match(html);
        pages_.push_back({file,
                          title.hasMatch() ? QTextDocumentFragment::fromHtml(title.captured(1)).toPlainText() : file,
                          foldedForSearch(QTextDocumentFragment::fromHtml(html).toPlainText())});
    }
}

std::vector<HandbookSearch::Found> HandbookSearch::find(const QString& query) {
    const QStringList words = foldedForSearch(query).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return {};
    if (!loaded_) load();
    std::vector<Found> found;
    for (const Page& page : pages_) {
        int hits = 0;
        bool every = true;
        for (const QString& word : words) {
            const auto count = page.text.count(word);
            // Words match inside longer ones too. For two words, a page with 3 and 2 matches
            // scores 5, while one with 9 and 0 is left out.
            every = every && count > 0;
            hits += static_cast<int>(count);
        }
        if (every) found.push_back({page.file, page.title, hits});
    }
    // Being stable, the sort leaves pages with equal hits in the file name order from load().
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.hits > b.hits; });
    return found;
}

/*
 * Paints a table on a paged device in one pass. Column widths are settled once from a sample of
 * rows and reused on every page. paintTable keeps the running vertical position, starts a new page
 * when the next row would not fit, and draws captions and data rows through the same paintRow. The
 * progress callback can stop the work between rows.
 */
#include "listexport/ui/TablePainter.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <numeric>

namespace {

// Bounds the measuring work on long lists; a wider text further down does not widen its column and
// is cut with an ellipsis.
constexpr size_t kMeasuredRows = 300;
constexpr int64_t kProgressStep = 200;
constexpr double kWidestShare = 0.4;  // no column takes more of the page

// An empty cell still gives one empty line, since split returns a single empty part.
QStringList linesOf(const std::string& cell) { return QString::fromUtf8(cell).split(QLatin1Char('\n')); }

// Widths in proportion to the widest text of each column among the first rows.
std::vector<int> columnWidths(const ListTable& table, const QFontMetrics& metrics, int pageWidth) {
    const size_t count = table.header.size();
    std::vector<double> wanted(count, 0);
    const auto measure = [&](const std::vector<std::string>& cells) {
        // Both bounds are needed: a row may have fewer or more cells than the header. The 8 added
        // to each width is the 4 pixels that paintRow leaves on either side of the text.
        for (size_t c = 0; c < count && c < cells.size(); ++c)
            for (const QString& line : linesOf(cells[c]))
                wanted[c] = std::max(wanted[c], static_cast<double>(metrics.horizontalAdvance(line)) + 8);
    };
    measure(table.header);
    for (size_t r = 0; r < table.rows.size() && r < kMeasuredRows; ++r) measure(table.rows[r]);
    // The cap applies before scaling, so it limits a column's weight against the others. On a page
    // 1000 wide, wishes of 600, 300 and 300 become 400, 300 and 300 and fill it exactly; 600 and
    // 100 become 400 and 100, then scale to 800 and 200.
    for (double& w : wanted) w = std::min(w, pageWidth * kWidestShare);
    // The lower bound of 1 avoids dividing by zero when the table has no columns.
    const double total = std::max(1.0, std::accumulate(wanted.begin(), wanted.end(), 0.0));
    std::vector<int> widths(count);
    // Rounding down keeps the sum within the page: three equal columns on 1000 get 333 each.
    for (size_t c = 0; c < count; ++c) widths[c] = static_cast<int>(wanted[c] * pageWidth / total);
    return widths;
}

int rowLines(const std::vector<std::string>& cells) {
    int lines = 1;
    for (const std::string& cell : cells) lines = std::max(lines, static_cast<int>(linesOf(cell).size()));
    return lines;
}

// The widths decide how many cells are drawn; a row that is too short gets empty frames for the
// rest.
void paintRow(QPainter& painter, const std::vector<std::string>& cells, const std::vector<int>& widths, int top,
              int height, int lineHeight) {
    int left = 0;
    for (size_t c = 0; c < widths.size(); ++c) {
        const QRect cell(left, top, widths[c], height);
        painter.drawRect(cell);
        if (c < cells.size()) {
            // Row heights include 4 extra pixels, of which 2 go above the text and 2 below.
            int y = top + 2;
            for (const QString& line : linesOf(cells[c])) {
                const QString shown = painter.fontMetrics().elidedText(line, Qt::ElideRight, widths[c] - 8);
                painter.drawText(QRect(left + 4, y, widths[c] - 8, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                                 shown);
                y += lineHeight;
            }
        }
        left += widths[c];
    }
}

}  // namespace

// False means that painting could not begin or that the progress callback asked to stop; pages
// painted before a stop are not taken back.
bool paintTable(QPagedPaintDevice& device, const ListTable& table, const ImportProgress& progress) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    QFont font(QStringLiteral("DejaVu Sans"), 8);
    painter.setFont(font);
    const QRect page = painter.viewport();
    // A frame drawn with a thin pen reaches one pixel past its rectangle, so one pixel is kept
    // free for the right border.
    const int pageWidth = page.width() - 1;
    const int lineHeight = painter.fontMetrics().height();
    const std::vector<int> widths = columnWidths(table, painter.fontMetrics(), pageWidth);
    const QString title = QString::fromUtf8(table.title);

    int pageNumber = 0;
    int top = 0;
    const auto startPage = [&] {
        // The painter already begins on the first page, so a new one is requested from the second
        // page on.
        if (pageNumber > 0) device.newPage();
        ++pageNumber;
        QFont bold = font;
        bold.setBold(true);
        bold.setPointSize(11);
        painter.setFont(bold);
        painter.drawText(QRect(0, 0, pageWidth, lineHeight * 2), Qt::AlignLeft | Qt::AlignVCenter, title);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, pageWidth, lineHeight * 2), Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromUtf8("strana %1").arg(pageNumber));
        // With a line height of 20 the title band takes 40 and the gap 10, the captions start at
        // 50 and the rows at 74.
        top = lineHeight * 2 + lineHeight / 2;
        const int headerHeight = lineHeight + 4;
        painter.fillRect(QRect(0, top, pageWidth, headerHeight), QColor(0xe4, 0xe8, 0xf0));
        font.setBold(true);
        painter.setFont(font);
        paintRow(painter, table.header, widths, top, headerHeight, lineHeight);
        // The lambda shares this font with the body rows, so bold must be undone here or the rows
        // would be bold too.
        font.setBold(false);
        painter.setFont(font);
        top += headerHeight;
    };
    startPage();
    const auto total = static_cast<int64_t>(table.rows.size());
    for (int64_t r = 0; r < total; ++r) {
        // With 450 rows the callback is asked at 0, 200 and 400. An empty callback is tested first
        // and skipped.
        if (progress && r % kProgressStep == 0 && !progress(r, total)) {
            painter.end();
            return false;
        }
        const auto& cells = table.rows[static_cast<size_t>(r)];
        const int height = rowLines(cells) * lineHeight + 4;
        // A row moves to the next page whole: on a page 1000 high, a row of 24 still fits at 976
        // but not at 980.
        if (top + height > page.height()) startPage();
        paintRow(painter, cells, widths, top, height, lineHeight);
        top += height;
    }
    painter.end();
    // The closing report also covers an empty table, and a stop answered here still makes the
    // result false.
    return !progress || progress(total, total);
}

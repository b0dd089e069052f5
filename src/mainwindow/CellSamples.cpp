/*
 * Builds a sample text for columns whose cells share one shape, using the same formatting
 * functions as the real cells so that a change of format carries over to the samples. Fixed wide
 * values stand in for a record's data.
 */
#include "mainwindow/CellSamples.h"

#include <string>

#include "lending/LoanOverdue.h"
#include "mainwindow/ListTexts.h"

namespace {

// Two-digit days and months and an overdue mark of two digits: as wide as these texts get
// in everyday use.
constexpr TNDatumCas kWideDate{28, 12, 2026, 23, 58, 0, 0};
constexpr int32_t kWideOverdueDays = 88;
// Shown as "655,35 Kč", since moneyText takes hundredths.
constexpr int32_t kWideMoney = 65535;

TNString joined(std::string_view first, const TNString& second) {
    return TNString(std::string(first) + std::string(second.view()));
}

TNString withOverdueMark(const TNString& text) { return joined(text.view(), overdueSuffix(kWideOverdueDays)); }

}  // namespace

TNString widestCellSample(const TNSloupec& column) {
    const auto kind = column.kind();
    if (!kind) return {};
    using K = ColumnKind;
    switch (*kind) {
        case K::Pujceno:
        case K::Pujceno2:
            // The "Do:" line is the sample because in a two-line cell the overdue mark is added to
            // it, making it the longer one.
            return withOverdueMark(joined("Do: ", shortDate(kWideDate)));
        case K::MaVratitDne:
            return withOverdueMark(listDate(kWideDate));
        case K::DatumPorizeni:
        case K::DatumVydani:
        case K::PujcenoDne:
        case K::VracenoDne:
            return listDate(kWideDate);
        case K::Vytvoreno:
        case K::Zmeneno:
            return listStamp(kWideDate);
        case K::PorizovaciCena:
        case K::Pujcovne:
        case K::CenaPujcky:
        case K::CenaPujckyZaplacena:
            return moneyText(kWideMoney);
        case K::Hodnoceni:
            return ratingText(100);
        case K::RokVydani:
            return yearText(kWideDate);
        default:
            // Columns such as ID, Typ and Nahled also end here and get no sample.
            return {};
    }
}

/*
 * Builds the tab of fields common to all kinds of record, with a preview of the first cover beside
 * them. Plain rows are made and bound by the grid, while the money fields, the rating and the
 * cover add their bindings by hand: one function loads from the record, the other writes back. The
 * year field and the cover label are kept as members and handed out by accessors, so other code
 * can work with them. showCover can also be called on its own to redraw the preview.
 */
#include "editor/ui/GeneralTab.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "catalogue/CoverPictures.h"
#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "widgets/CoverImage.h"
#include "widgets/FieldGrid.h"
#include "widgets/MoneyEdit.h"

// The platform is kept by reference and used by showCover long after construction, so it must
// outlive the tab. The year field starts without a parent and gets one further down.
GeneralTab::GeneralTab(EditorParts& parts, QPixmap placeholder)
    : platform_(parts.platform),
      year_(new NumericEdit(NumericField::RokVydani, parts.platform)),
      cover_(new HoverLabel({}, {}, this)),
      placeholder_(std::move(placeholder)) {
    auto* fields = new QWidget(this);
    FieldGrid grid(fields, parts.bindings, parts.platform);
    grid.date("Pořízeno dne:", "date15DatumPorizeni", commonField(&TNMediaItem::DatumPorizeni));
    grid.text("Jazyk:", "edit15Jazyk", 255, commonField(&TNMediaItem::Jazyk));
    grid.text("Země původu:", "edit15ZemePuvodu", 255, commonField(&TNMediaItem::ZemePuvodu));
    grid.address("Www stránky:", "edit15Homepage", ">>>", commonField(&TNMediaItem::Homepage));
    grid.address("Www fanklubu:", "edit15FanClubHomepage", ">>>", commonField(&TNMediaItem::FanClubHomepage));
    QPlainTextEdit* note = grid.memo("Poznámka:", "memo15Poznamka", 2048, commonField(&TNMediaItem::Poznamka));
    note->setMinimumHeight(60);
    note->setMaximumHeight(80);

    // One amount is edited in two fields, crowns and hellers, but bound as a single value of the
    // record.
    auto* rental = new MoneyEdit(NumericField::Pujcovne, NumericField::PujcovneHalere, parts.platform, fields);
    rental->crowns()->setObjectName("edit15Pujcovne");
    rental->hellers()->setObjectName("edit15PujcovneHalere");
    rental->bind(parts.bindings, commonField(&TNMediaItem::Pujcovne));
    grid.row("Půjčovné:", rental);

    // The number and its percent sign share a box, since the grid takes one widget per row.
    auto* ratingBox = new QWidget(fields);
    auto* ratingRow = new QHBoxLayout(ratingBox);
    ratingRow->setContentsMargins(0, 0, 0, 0);
    ratingRow->setSpacing(3);
    auto* rating = new NumericEdit(NumericField::Hodnoceni, parts.platform, ratingBox);
    rating->setObjectName("edit15Hodnoceni");
    rating->setAlignment(Qt::AlignRight);
    // Room for four digits plus 14 pixels for frame and padding: with digits 7 pixels wide that
    // makes 42.
    rating->setFixedWidth(rating->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 14);
    ratingRow->addWidget(rating);
    ratingRow->addWidget(new QLabel(QStringLiteral("%"), ratingBox));
    ratingRow->addStretch(1);
    // The first function fills the field from the record, the second stores it back and returns
    // true, as it has no check of its own that could fail.
    parts.bindings.custom([rating](TNMediaItem& r) { rating->setValue(r.Hodnoceni); },
                          [rating](TNMediaItem& r) {
                              r.Hodnoceni = rating->value();
                              return true;
                          });
    grid.row("Hodnocení:", ratingBox);
    // The grid knows only the box, so the caption is pointed at the number inside it. This has to
    // follow row(), which adds the box to the grid.
    grid.captionOf(ratingBox)->setBuddy(rating);

    auto* price =
        new MoneyEdit(NumericField::PorizovaciCena, NumericField::PorizovaciCenaHalere, parts.platform, fields);
    price->crowns()->setObjectName("edit15PorizovaciCena");
    price->hellers()->setObjectName("edit15PorizovaciCenaHalere");
    price->bind(parts.bindings, commonField(&TNMediaItem::PorizovaciCena));
    grid.row("Pořizovací cena:", price);
    grid.captionOf(price)->setBuddy(price->crowns());
    grid.captionOf(rental)->setBuddy(rental->crowns());
    price->nameParts(QString::fromUtf8("Pořizovací cena"));
    rental->nameParts(QString::fromUtf8("Půjčovné"));

    year_->setParent(fields);
    year_->setObjectName("edit15RokVydani");
    year_->setFixedWidth(year_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 14);
    grid.row("Rok vydání:", year_);
    // Without this the fixed-width field would be centred in its wider cell.
    grid.layout()->setAlignment(year_, Qt::AlignLeft);

    QCheckBox* consent = grid.check("Povolit odeslání", "check15PovolitOdeslaniNaInternet",
                                    commonField(&TNMediaItem::PovolitOdeslaniNaInternet));
    consent->setToolTip(
        QString::fromUtf8("Po uložení povolit odeslání tohoto záznamu na internetový server Lumidex, "
                          "kde může být poskytnut dalším uživatelům"));
    grid.finish();

    cover_->setObjectName("img15Obal");
    cover_->setToolTip(QString::fromUtf8("Kliknutím otevřete sekci pro nastavení obalů..."));
    cover_->setAlignment(Qt::AlignCenter);
    // The size is fixed with 4 pixels to spare around the preview, so switching between picture
    // and placeholder never shifts the layout.
    cover_->setFixedSize(kPreviewSide + 4, kPreviewSide + 4);
    cover_->setFrameShape(QFrame::StyledPanel);
    cover_->setCursor(Qt::PointingHandCursor);
    // Loading a record redraws the cover; there is nothing to write back, so the second function
    // just returns true.
    parts.bindings.custom([this](TNMediaItem& r) { showCover(r); }, [](TNMediaItem&) { return true; });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 10, 0);
    // The fields take all spare width, while the cover column keeps its own.
    row->addWidget(fields, 1);
    auto* side = new QVBoxLayout;
    side->setContentsMargins(0, 10, 0, 0);
    side->addWidget(cover_);
    side->addStretch(1);
    row->addLayout(side);
}

// Only the first cover is tried. If the record has none, or no preview can be made from it, the
// placeholder is shown, so a picture from the previous record never lingers.
void GeneralTab::showCover(const TNMediaItem& record) {
    if (!record.Obaly.empty()) {
        if (const auto picture = previewPicture(record.Obaly[0], platform_)) {
            cover_->setPixmap(QPixmap::fromImage(toQImage(*picture)));
            return;
        }
    }
    cover_->setPixmap(placeholder_);
}

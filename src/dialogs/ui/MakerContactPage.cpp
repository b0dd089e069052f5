/*
 * Builds a static page from a painted logo with a name beside it, a wrapping paragraph and a
 * captioned link. Everything happens in the constructor, and the size is fixed last because the
 * height is computed from the finished layout. The page overrides none of its base's steps, so
 * preparing and saving simply succeed.
 */
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "dialogs/ui/InformationPages.h"
#include "dialogs/ui/PageLayout.h"

namespace {

// The maker's mark: a blue tile with a white "H" cut by a light stripe.
class MakerLogo : public QWidget {
public:
    explicit MakerLogo(QWidget* parent) : QWidget(parent) {
        setObjectName("image2Logo");
        setFixedSize(64, 64);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0.0, QColor(0x3A, 0x6E, 0xA5));
        fill.setColorAt(1.0, QColor(0x1C, 0x3A, 0x5E));
        QPainterPath tile;
        // Moving in half a pixel per side puts the edge on pixel centres: the 64 px tile spans 0.5
        // to 63.5.
        tile.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        p.fillPath(tile, fill);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The posts cover x 17 to 25 and 39 to 47; the crossbar, 14 px wide from x 25, fills the
        // gap between them exactly.
        p.drawRect(17, 14, 8, 36);
        p.drawRect(39, 14, 8, 36);
        p.drawRect(25, 28, 14, 8);
        // Alpha 0x50 is 80 of 255, so roughly two thirds of the tile's colour shows through.
        p.setBrush(QColor(0xFF, 0xFF, 0xFF, 0x50));
        p.drawRect(10, 54, 44, 3);
    }
};

}  // namespace

MakerContactPage::MakerContactPage(PageContext& context) : DialogPage(context) {
    QVBoxLayout* layout = page_layout::column(this);

    auto* header = new QHBoxLayout;
    header->setSpacing(14);
    header->addWidget(new MakerLogo(this), 0, Qt::AlignTop);
    auto* name = new QLabel(QStringLiteral("Halvorn Group"), this);
    name->setObjectName("label2Vyrobce");
    QFont f = name->font();
    f.setPointSize(16);
    f.setBold(true);
    name->setFont(f);
    header->addWidget(name, 1, Qt::AlignVCenter);
    layout->addLayout(header);

    layout->addWidget(page_layout::paragraph(
        QString::fromUtf8("Vyvíjíme programy pro evidenci sbírek a domácích dat. Poradíme Vám s používáním "
                          "programu, rádi přijmeme Vaše náměty na jeho vylepšení a připravíme Vám i program "
                          "na míru."),
        this));

    HoverLabel* link = page_layout::homepageLink(context, this);
    link->setObjectName("label2Www");
    layout->addLayout(page_layout::captioned(QString::fromUtf8("Naše www stránky:"), link));

    page_layout::fixSize(this, page_layout::kInformationPageWidth);
}

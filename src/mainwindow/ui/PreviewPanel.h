#pragma once

#include <QPixmap>
#include <QWidget>

#include "catalogue/TNMediaItem.h"
#include "core/TNString.h"
#include "core/platform/Platform.h"

class HoverLabel;
class QLabel;
class QScrollArea;

// The preview below the list: the selected record's cover, kind, name, artist, rating and
// main details, with a link to the record's web page and one to the film web site.
class PreviewPanel : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPanel(Platform& platform, QWidget* parent = nullptr);

    // Shown instead of a cover when the record's first cover has no picture.
    void setPlaceholder(QPixmap placeholder);
    // The installation's referral code, added to the film-site address.
    void setReferrer(TNString referrer) { referrer_ = std::move(referrer); }

    // Fills the panel from the record; null (no valid row, or the preview off) empties it.
    void showRecord(const TNMediaItem* record);

private:
    QLabel* addLabel(const char* name);
    QLabel* addShadow(const char* name);
    void showCover(const TNMediaItem* record);
    void layOut();
    void openHomepage();
    void openFilmSite();
    bool eventFilter(QObject* watched, QEvent* event) override;

    Platform& platform_;
    TNString referrer_;
    TNString homepage_;
    TNString filmName_;
    QPixmap placeholder_;
    bool showingPlaceholder_ = false;

    QScrollArea* scrollNahled_;
    QWidget* inner_;
    QLabel* imgNahled_;
    QLabel* imgNahledTyp_;
    QLabel* labelNahledTyp_;
    QLabel* labelNahledNazevStin_;
    QLabel* labelNahledNazev_;
    QLabel* labelNahledInterpretStin_;
    QLabel* labelNahledInterpret_;
    QLabel* labelNahledHodnoceniCaption_;
    QLabel* labelNahledHodnoceniStin_;
    QLabel* labelNahledHodnoceni_;
    QList<QLabel*> captions_;
    QLabel* labelNahledPuvodniNazev_;
    QLabel* labelNahledRok_;
    QLabel* labelNahledJazyk_;
    QLabel* labelNahledZemePuvodu_;
    HoverLabel* labelNahledWww_;
    QLabel* labelNahledPopis_;
    HoverLabel* labelNahledVidoran_;
};

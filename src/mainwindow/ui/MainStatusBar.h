#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>
#include <cstdint>

#include "core/TNString.h"
#include "mainwindow/VersionInfo.h"

class QFrame;
class QLabel;

// The status bar of the main window: the selected section's status text on the left, then
// the action indicator, the version and the online state at the right edge. A hidden
// panel keeps 6 pixels.
class MainStatusBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 27;
    static constexpr int kHiddenPanelWidth = 6;

    explicit MainStatusBar(QWidget* parent = nullptr);

    // 27 pixels high when shown, 0 when not.
    void setBarVisible(bool visible);

    void setStatusText(const TNString& text);
    // The 16x16 pictures the action indicator picks from by index.
    void setActionImages(QList<QPixmap> images) { actionImages_ = std::move(images); }
    // imageIndex -1 (or any index without a picture) shows no picture.
    void setActionIndicator(const TNString& text, bool visible, int32_t imageIndex);
    void setVersionPanel(bool visible, const VersionInfo& version);
    void setOnlineIndicator(bool connected, bool visible);
    bool connected() const { return connected_; }
    // The "*" while an automatic update downloads.
    void setUpdateMarkerVisible(bool visible);

private:
    void placeOnlinePanel();

    QLabel* labelStatusText_;
    QFrame* pAkce_;
    QLabel* imgAkce_;
    QLabel* labelStatusAkce_;
    QFrame* pVerze_;
    QLabel* labelStatusVerze_;
    QFrame* pOnline_;
    QLabel* imgOnline_;
    QLabel* labelStatusOnline_;
    QLabel* labelStatusOnlineUpdate_;
    QList<QPixmap> actionImages_;
    bool connected_ = false;
};

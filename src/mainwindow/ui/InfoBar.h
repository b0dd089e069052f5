#pragma once

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "mainwindow/TNGlobal.h"

class HoverLabel;
class QToolButton;

// The one-line strip above the list that announces the queued information messages, one
// at a time, newest first. It slides in when a message is shown and is 0 pixels high
// while it shows none.
class InfoBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t kNewest = -2;

    explicit InfoBar(TNGlobal& global, QWidget* parent = nullptr);

    // Called whenever a message is shown; the sound worker plays the information sound.
    void setSoundHook(std::function<void()> playInformationSound) { playSound_ = std::move(playInformationSound); }

    // Shows the message at the index (kNewest: the one created last) and starts the
    // slide-in. An index outside the queue, or kNewest with no dated message, does nothing.
    void showInformation(int32_t index);
    // Closes the bar, removes the shown message and shows the newest one left.
    void dismissInformation();

    int32_t shownIndex() const { return shownIndex_; }
    bool isSliding() const { return timerAnimace_.isActive(); }
    // One tick of the slide-in; timerAnimace calls it every 30 ms.
    void slideStep();

signals:
    // The user clicked the shown message; the window runs its action. The bar dismisses
    // the message afterwards.
    void informationClicked(uint32_t type, int32_t value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void clickInformation();

    TNGlobal& global_;
    HoverLabel* labelInfo_;
    QToolButton* btnZavrit_;
    QTimer timerAnimace_;
    int32_t shownIndex_ = -1;
    std::function<void()> playSound_;
};

#pragma once

#include <QColor>
#include <QLabel>

// A label that works as a link: it changes its look while the pointer is over it and
// reports a left click.
class HoverLabel : public QLabel {
    Q_OBJECT
public:
    struct Look {
        QColor colour;
        bool underline = false;
    };

    HoverLabel(Look normal, Look hover, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void apply(const Look& look);

    Look normal_;
    Look hover_;
};

// Blue and underlined, red without the underline under the pointer.
HoverLabel* makeLinkLabel(QWidget* parent);

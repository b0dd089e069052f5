#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "mainwindow/ui/MainActions.h"

// The side panel: the program's caption, the quick filters, the search and the navigation
// buttons, each bound to its main-window command.
class Sidebar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinimumWidth = 30;

    Sidebar(const MainActions& actions, QWidget* filters, QWidget* search, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    // Buttons that need a selected row; their captions turn silver while disabled.
    void setSelectionCommandsEnabled(bool enabled);
    void setLendCaption(const QString& caption);

    QLabel* label2Menu;
    QPushButton* btnAudio;
    QPushButton* btnVideo;
    QPushButton* btnKniha;
    QPushButton* btnUpravit;
    QPushButton* btnPujcitVratit;
    QPushButton* btnPrehledPujcek;
    QPushButton* btnAdresar;
};

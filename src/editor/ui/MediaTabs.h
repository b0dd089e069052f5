#pragma once

#include <QWidget>
#include <functional>

#include "editor/ui/EditorParts.h"

// "Média" and "Stopy" of music or films: the record's media with their fields, and the tracks
// of the chosen medium with theirs. Both tabs choose the medium with a selector of their own,
// and the two always show the same one.
struct MediaTabs {
    QWidget* media;
    QWidget* tracks;
};

// `reveal` brings a control's tab into view and focuses the control.
MediaTabs makeAudioMediaTabs(EditorParts& parts, std::function<void(QWidget*)> reveal);
MediaTabs makeVideoMediaTabs(EditorParts& parts, std::function<void(QWidget*)> reveal);

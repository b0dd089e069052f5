#pragma once

#include <QPushButton>
#include <functional>

#include "catalogue/TNMediaList.h"
#include "core/CharacterOrder.h"
#include "editor/ui/ValueCheckList.h"
#include "widgets/RecordBindings.h"

// The longest one-line and multi-line texts most fields of the file keep.
inline constexpr int kText = 255;
inline constexpr int kLongText = 32000;

// What the builders of the editor's panels and tabs share.
struct EditorParts {
    RecordBindings& bindings;
    Platform& platform;
    TNMediaList& list;
    // Opens a value list's page on top of the editor.
    std::function<void(const char* page)> openPage;
    const CharacterOrder& characterOrder;

    TNMediaItem& record() { return list.workingRecord; }
};

// A check list of a value list with its caption above and its edit button below, bound to
// the record's identifiers. Captions UTF-8.
struct ValueListColumn {
    QWidget* box;
    ValueCheckList* list;
    QPushButton* edit;
};
ValueListColumn makeValueListColumn(EditorParts& parts, QWidget* parent, const char* caption, const char* name,
                                    ValueCheckList::ListOf valueList, RecordField<TNIdList> ids,
                                    const char* editCaption, const char* page);

// The tabs of one kind, each in its own widget.
QWidget* makeDescriptionTab(EditorParts& parts);  // films and books
QWidget* makeAudioTab(EditorParts& parts);
QWidget* makeFilmTab(EditorParts& parts);
QWidget* makeSoundTab(EditorParts& parts);
QWidget* makeBookTab(EditorParts& parts);
QWidget* makeKeywordsTab(EditorParts& parts);
QWidget* makeCastTab(EditorParts& parts);      // "Postavy"
QWidget* makeChaptersTab(EditorParts& parts);  // "Kapitoly"

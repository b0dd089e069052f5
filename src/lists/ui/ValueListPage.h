#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <set>

#include "catalogue/ValueList.h"
#include "dialogs/ui/DialogPage.h"

class TNMediaList;

// What one value-list page says: its captions, control names and messages (UTF-8).
struct ValueListPageTexts {
    const char* listName;
    const char* listHeader;
    const char* nameLabel;
    const char* nameEdit;
    const char* newNameLabel;
    const char* newNameEdit;
    const char* addButton;
    const char* deleteButton;
    const char* emptyName;
    const char* emptyNewName;
    const char* addFailed;
    const char* copyFailed;
    const char* saveFailed;
};

// One value list of the catalogue with the working copy its page edits.
struct EditedList {
    ValueList& working;
    std::function<bool()> copyToWorking;
    std::function<bool()> copyBack;
};

// A page that edits a working copy of one value list: rename as typed, add, delete, move,
// sort; saving puts the copy in place of the list.
class ValueListPage : public DialogPage {
public:
    using ListOf = std::function<EditedList(TNMediaList&)>;

    ValueListPage(PageContext& context, const ValueListPageTexts& texts, ListOf listOf);

    bool prepare() override;
    void activate() override;
    bool save() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Rebuilds the rows and selects `row`, or the nearest row there is.
    void fill(int row);
    void selectionStep();
    void nameEdited(const QString& text);
    void checkLeftName(int32_t identifier);
    bool refuseEmptyName(int32_t index);
    void addEntry();
    void deleteEntry();
    void moveEntry(int step);
    void sortEntries();
    void afterChange(int row);
    void showFailure(const char* firstLine);

    const ValueListPageTexts& texts_;
    EditedList edited_;
    bool prepared_ = false;
    std::set<int32_t> renamed_;  // identifiers of the entries the user renamed

    QListWidget* list_;
    QLineEdit* name_;
    QLineEdit* newName_;
    QPushButton* up_;
    QPushButton* down_;
};

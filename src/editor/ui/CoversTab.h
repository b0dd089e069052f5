#pragma once

#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <functional>
#include <memory>

#include "core/TNSetup.h"
#include "editor/CoverFileSession.h"
#include "editor/ui/EditorParts.h"
#include "editor/ui/EntryFields.h"
#include "widgets/HoverLabel.h"

// "Obaly": up to eight covers of the record with their names, notes and pictures.
class CoversTab : public QWidget {
public:
    // `placeholder` shows for a cover without a picture; `coversChanged` runs whenever the list
    // of covers changed (the general tab shows the first one).
    CoversTab(EditorParts& parts, CoverFileSession& files, TNSetup& setup, QPixmap placeholder,
              std::function<void()> coversChanged);

private:
    TNMediaObaly& covers() { return parts_.record().Obaly; }
    TNMediaObal* cover();
    void refill();
    void select(int row);
    void showPreview();
    void addCover();
    void loadPicture();
    void deleteCover();
    void moveCover(int by);
    void openPicture();
    // After the list changed: the rows, the selection, the name edit focused.
    void listChanged(int row);

    EditorParts& parts_;
    CoverFileSession& files_;
    TNSetup& setup_;
    QPixmap placeholder_;
    std::function<void()> coversChanged_;
    QListWidget* list_;
    HoverLabel* preview_;
    QPushButton* up_;
    QPushButton* down_;
    QPushButton* load_;
    QPushButton* delete_;
    QLineEdit* name_ = nullptr;
    std::unique_ptr<EntryFields<TNMediaObal>> fields_;
    int row_ = -1;
};

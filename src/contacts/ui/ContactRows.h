#pragma once

#include <QListWidget>
#include <vector>

#include "dialogs/ui/OwnerDrawnRows.h"

// The address book's owner-drawn rows.
namespace contact_rows {

inline constexpr int kContactRowHeight = 48;
inline constexpr int kGroupRowHeight = 17;
// The item role that carries a contact row's phone number.
inline constexpr int kPhoneRole = Qt::UserRole + 1;

// A contact: the full name large, phone 1 below it, a beige line under the row.
class ContactRowDelegate : public owner_drawn::RowDelegate {
public:
    explicit ContactRowDelegate(QAbstractItemView& view);

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index,
                  const owner_drawn::RowColours& colours) const override;
};

// A group with its tick; the name 3 px after the tick box. A click on the box or Space ticks.
class GroupCheckDelegate : public owner_drawn::RowDelegate {
public:
    explicit GroupCheckDelegate(QAbstractItemView& view);

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index,
                  const owner_drawn::RowColours& colours) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};

// The group names with their ticks, in group order; the changes the user makes are reported
// by `ticked`, the list's own filling is not.
class GroupCheckList : public QListWidget {
    Q_OBJECT
public:
    explicit GroupCheckList(QWidget* parent = nullptr);

    // Every name unticked; the current row stays where it was, within the list.
    void fill(const std::vector<QString>& names);
    void setTicks(const std::vector<bool>& ticks);
    std::vector<bool> ticks() const;
    // "Vše" / "Nic": as the user's change.
    void tickAll(bool on);

signals:
    void ticked();

private:
    bool filling_ = false;
};

}  // namespace contact_rows

#pragma once

#include <QColor>

// The colours the catalogue list and the loans overview paint their rows with.
namespace list_colours {

inline const QColor kNormal{0xFF, 0xFF, 0xFF};
inline const QColor kSortColumn{0xF5, 0xF5, 0xF5};
inline const QColor kFocusedSelection{0x31, 0x6A, 0xC5};
inline const QColor kUnfocusedSelection{0xEF, 0xEB, 0xD7};  // also the separator
inline const QColor kOverdueText{0xC0, 0x00, 0x00};         // a loan past its due day

}  // namespace list_colours

#pragma once

#include <QLineEdit>
#include <string>

// Password boxes of the pages that ask for or set one.
namespace password_box {

// One-byte-length fields hold the longest password texts the files keep.
inline constexpr int kMaxLength = 255;

QLineEdit* make(QWidget* parent, const char* name, int maxLength = kMaxLength);

// The typed password in Windows-1250. A character that set cannot hold makes it one that no
// rule passes and no stored password matches.
std::string typed(const QLineEdit* box);

}  // namespace password_box

#pragma once

#include <QString>
#include <optional>

#include "core/TNString.h"

// The widget boundary: the program's texts are Windows-1250, Qt's are Unicode.
QString toQString(const TNString& text);

// Nothing when the text holds a character Windows-1250 cannot store: such input is refused
// with a message, never stored mangled.
std::optional<TNString> fromQString(const QString& text);

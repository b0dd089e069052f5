#pragma once

#include "catalogue/ColumnKind.h"
#include "catalogue/TNMediaItem.h"

// The record's text that a column shows and sorts by just as it is stored, or null for a
// column that shows something else (a number, a date, a picture, a loan).
using TextField = TNString TNMediaItem::*;
TextField textFieldOf(ColumnKind column);

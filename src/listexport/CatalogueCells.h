#pragma once

#include <string>

#include "catalogue/RecordView.h"
#include "catalogue/TNSloupec.h"
#include "lending/TNMediaPujcky.h"

// True for a column of the catalogue list that shows text (not the preview picture, not a
// key the list does not know).
bool showsText(const TNSloupec& column);

// The text a column of the main list shows for a record, in UTF-8; lines of a two-line
// cell are joined by a line break. Empty for a column that shows no text.
std::string cellText(const TNSloupec& column, const RecordView& record, const TNMediaPujcky& loans);

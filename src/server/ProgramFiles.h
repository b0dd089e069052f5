#pragma once

#include "core/CharacterOrder.h"

// The Czech alphabetical order of "znaky.dat" beside the program, as the desktop program
// sorts; without the file every text sorts alike (ties keep their database order).
const CharacterOrder& programCharacterOrder();

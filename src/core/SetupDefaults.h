#pragma once

#include <vector>

#include "core/TNSetupItem.h"
#include "core/TNString.h"

// The entries a new settings store starts with, in their order.
std::vector<TNSetupItem> setupDefaults();

// The message of the recommend-the-program e-mail until the user writes their own.
TNString defaultRecommendationText();

#pragma once

#include "core/TNString.h"

// Addresses of the maker's pages carry the installation's referral code as "rf=" (after
// "&" when the address already has a query, else after "?"). Without a code the address
// stays as it is.
TNString withReferrer(const TNString& address, const TNString& referrer);

// The web search for the text ("Vyhledat Googlem..." and the editor's author search).
TNString webSearchAddress(const TNString& text);
// "Vyhledat Googlem..." without a text to search for; titled "Chyba".
TNString nothingToSearchText();

#pragma once

#include "core/TNString.h"

// Addresses of the maker's pages carry the installation's referral code as "rf=" (after
// "&" when the address already has a query, else after "?"). Without a code the address
// stays as it is.
TNString withReferrer(const TNString& address, const TNString& referrer);

// What is handed to the desktop for an address from a record or a contact: a "mailto:" address
// goes with the address alone, since a query ("?cc=", "&body=", "&attach=/etc/passwd") would
// let whoever wrote the record add recipients, text or the user's files to the message. Any
// other address stays as it is.
TNString addressToOpen(const TNString& address);

// The web search for the text ("Vyhledat Googlem..." and the editor's author search).
TNString webSearchAddress(const TNString& text);
// "Vyhledat Googlem..." without a text to search for; titled "Chyba".
TNString nothingToSearchText();

#pragma once

class PageRegistry;

// "Adresar", "NovyKontakt", "SkupinyKontaktu" and "Narozeniny".
//
// Choosing a contact: a page that opens "Adresar" (kind and index -1) gets true from
// UniDialog when the user closed it with OK; `TNKontakty::selected()` is then the chosen
// contact (`selectedContact` its position). Closed any other way, UniDialog gives false.
void registerAddressBookPages(PageRegistry& pages);

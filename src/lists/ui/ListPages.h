#pragma once

class PageRegistry;

// The five value-list pages ("Kategorie", "KlicovaSlova", "SeznamRegionu", "SeznamZvuku",
// "SeznamTitulku") and the column chooser "Sloupce".
void registerListPages(PageRegistry& pages);

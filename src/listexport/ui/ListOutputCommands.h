#pragma once

class PageRegistry;
class TfrmMain;
struct ProgramObjects;

// "Soubor / Tisk…" and "Soubor / Exportovat seznam…" for the current tab of the main list, and
// the same two commands on the loans overview "Pujcky" (register its page first).
void connectListOutput(TfrmMain& window, ProgramObjects& objects, PageRegistry& pages);

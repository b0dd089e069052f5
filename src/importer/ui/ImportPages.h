#pragma once

class PageRegistry;
class TfrmMain;
struct ProgramObjects;

// "Import".
void registerImportPages(PageRegistry& pages);

// "Soubor / Importovat...": the page, then the list shows what was added.
void connectImportCommands(TfrmMain& window);

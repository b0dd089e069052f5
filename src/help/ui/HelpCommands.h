#pragma once

#include <string_view>

class QWidget;
class TfrmMain;
struct ProgramObjects;

// "Nápověda": the contents, the section of the window in front (F1, also on every page) and
// the frequent questions.
void connectHelpCommands(TfrmMain& window, ProgramObjects& objects);

// Shows the handbook's section in a help window over the window `from` is in; tells the user
// when the handbook is missing.
void openHandbook(QWidget& from, std::string_view section, ProgramObjects& objects);

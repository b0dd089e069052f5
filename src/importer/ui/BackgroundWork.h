#pragma once

#include <QString>
#include <functional>

#include "importer/CsvImport.h"

class QWidget;

// Runs the work on a thread of its own while the event loop keeps turning, so the window never
// freezes; a progress dialog with "Storno" shows when it takes a while and the parent's window
// takes no input meanwhile. The work is told of the user's cancel through its progress
// callback. False when the user cancelled.
bool runInBackground(QWidget* parent, const QString& label, const std::function<void(const ImportProgress&)>& work);

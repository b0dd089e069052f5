#pragma once

#include <QString>
#include <functional>

class QWidget;

// A request a page starts runs on a thread of its own while a small window with a busy bar
// and "Zrušit" shows; the program stays responsive meanwhile. `work` passes `cancelled` on to
// the request, which ends as soon as it returns true. False when the user cancelled.
using PageRequestWork = std::function<void(const std::function<bool()>& cancelled)>;
bool runPageRequest(QWidget* parent, const QString& text, const PageRequestWork& work);

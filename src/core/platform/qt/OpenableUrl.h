#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The address as the browser or mail program gets it, or nothing when it must not be
// opened. Only web pages (http, https) and mail (mailto) are handed on: a record's web
// address is typed by anyone, and a file: or javascript: address must not start a program.
// An address without a scheme ("www.kapela.cz") is a web page.
std::optional<QUrl> openableUrl(const QString& address);

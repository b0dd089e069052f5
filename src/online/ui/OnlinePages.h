#pragma once

#include "dialogs/ui/PageRegistry.h"
#include "online/HttpClient.h"

// The online pages ("Proxy"); their requests go through the client, which must outlive
// the registry.
void registerOnlinePages(PageRegistry& pages, HttpClient& http);

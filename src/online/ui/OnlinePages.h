#pragma once

#include "dialogs/ui/PageRegistry.h"
#include "online/HttpClient.h"
#include "online/ui/AutoFillService.h"

// The online pages ("Proxy", "AutomatickyZaznam", "DoporucitProgram"); their requests go
// through the client. The client and the auto-fill must outlive the registry.
void registerOnlinePages(PageRegistry& pages, HttpClient& http, AutoFillService& autoFill);

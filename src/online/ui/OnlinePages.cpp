/*
 * Registers a factory for each of the three online pages: a page object is built when its factory
 * is called, around the client or the auto-fill service that the lambda captured by reference.
 */
#include "online/ui/OnlinePages.h"

#include "online/ui/AutoFillPage.h"
#include "online/ui/ProxyPage.h"
#include "online/ui/RecommendPage.h"

void registerOnlinePages(PageRegistry& pages, HttpClient& http, AutoFillService& autoFill) {
    pages.add("Proxy", [&http](PageContext& context) { return std::make_unique<ProxyPage>(context, http); });
    pages.add("AutomatickyZaznam",
              [&autoFill](PageContext& context) { return std::make_unique<AutoFillPage>(context, autoFill); });
    pages.add("DoporucitProgram",
              [&http](PageContext& context) { return std::make_unique<RecommendPage>(context, http); });
}

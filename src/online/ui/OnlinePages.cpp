#include "online/ui/OnlinePages.h"

#include "online/ui/ProxyPage.h"

void registerOnlinePages(PageRegistry& pages, HttpClient& http) {
    pages.add("Proxy", [&http](PageContext& context) { return std::make_unique<ProxyPage>(context, http); });
}

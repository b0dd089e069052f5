#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/ui/DialogPage.h"

// Page names to the code that builds them. Each feature registers its own pages; the dialog
// knows none of them.
class PageRegistry {
public:
    using Factory = std::function<std::unique_ptr<DialogPage>(PageContext&)>;

    // The factory of a page class made from its context alone.
    template <class Page>
    static Factory factoryOf() {
        return [](PageContext& context) { return std::make_unique<Page>(context); };
    }

    // A later registration of the same name replaces the earlier one.
    void add(std::string_view page, Factory factory);
    // Null for a name nobody registered.
    const Factory* find(std::string_view page) const;
    // Every registered name, in alphabetical order.
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

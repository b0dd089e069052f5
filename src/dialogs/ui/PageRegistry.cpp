/*
 * Keeps the factories in an ordered map, which yields the names sorted. Its transparent comparison
 * lets a lookup use a string view without building a string.
 */
#include "dialogs/ui/PageRegistry.h"

void PageRegistry::add(std::string_view page, Factory factory) {
    factories_.insert_or_assign(std::string(page), std::move(factory));
}

const PageRegistry::Factory* PageRegistry::find(std::string_view page) const {
    const auto it = factories_.find(page);
    return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> PageRegistry::names() const {
    std::vector<std::string> all;
    for (const auto& entry : factories_) all.push_back(entry.first);
    return all;
}

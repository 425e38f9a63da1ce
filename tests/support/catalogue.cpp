#include "support/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rd::test {

Catalogue::Catalogue(From from) {
    std::ranges::copy(edition_catalogue(), slots_.begin());
    if (from == Empty)
        for (EditionSlot& s : slots_) s.roles = nullptr;
}

int Catalogue::set(std::string_view name, const EditionRoles* roles) {
    const int k = edition_index(slots_, name);
    EXPECT_GE(k, 0) << "no slot named " << name;
    if (k >= 0) slots_[k].roles = roles;
    return k;
}

}  // namespace rd::test

/*
 * Copies the game's slots and swaps only the role pointers. Roles are kept by address, so a test's
 * EditionRoles must outlive every use of the slots.
 */
#include "support/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/game.h"

namespace rd::test {

EditionRoles stand_in_edition() {
    EditionRoles r;
    r.install.level = 7;
    r.boot.level = 10;
    r.boot.first_step = [](Game& g) { g.global._fileloader = 3; };
    return r;
}

Catalogue::Catalogue(From from) {
    std::ranges::copy(edition_catalogue(), slots_.begin());
    if (from == Empty)
        for (EditionSlot& s : slots_) s.roles = nullptr;
}

int Catalogue::set(std::string_view name, const EditionRoles* roles) {
    const int k = edition_index(slots_, name);
    EXPECT_GE(k, 0) << "no slot named " << name;
    // The check above records a failure without ending the test, so the write needs its own guard.
    if (k >= 0) slots_[k].roles = roles;
    return k;
}

}  // namespace rd::test

// An edition catalogue of a test's own: the game's slots (names, labels, ops
// codes, media) with the roles the test puts in them.
//
//   test::Catalogue editions(test::Catalogue::Empty);
//   editions.set("xp", &my_xp);
//   h.g.catalogue = editions.slots();   // the machine now offers XP alone
#pragma once
#include <array>
#include <string_view>

#include "core/editions.h"

namespace rd::test {

class Catalogue {
public:
    enum From { AsBuilt, Empty };
    // The game's slots with their roles (AsBuilt), or with none (Empty).
    explicit Catalogue(From from = AsBuilt);

    // Puts roles (nullptr: not built) into the slot of name; returns the slot,
    // -1 (and a test failure) for a name the machine does not know.
    int set(std::string_view name, const EditionRoles* roles);
    EditionCatalogue slots() const { return slots_; }

private:
    std::array<EditionSlot, kEditionCount> slots_;
};

}  // namespace rd::test

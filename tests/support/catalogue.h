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

// A stand-in edition for the machine's own screens, which only start it: its
// setup is level 7, its installed system starts at level 10, step 3. Each call
// gives a table of its own, so a test tells two stand-ins apart by address.
EditionRoles stand_in_edition();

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

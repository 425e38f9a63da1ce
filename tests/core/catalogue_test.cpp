// The edition catalogue: a game offers what its catalogue holds built, the
// game's own or one a test hands in, and nothing else.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/bootfile.h"
#include "core/editions.h"
#include "core/screens/machine.h"
#include "core/screens/machine_screens.h"
#include "core/screens/machine_table.h"
#include "support/harness.h"

namespace rd {
namespace {

const EditionRoles kXpStandIn = test::stand_in_edition();
const EditionRoles kVistaStandIn = test::stand_in_edition();

TEST(Catalogue, AGameGivenItsOwnCatalogueOffersOnlyThoseEditions) {
    // The game's catalogue is replaced before anything is asked of it, so the offer, the boot
    // manager and the start by name all answer from the two slots set here.
    test::Harness h;
    test::Catalogue own(test::Catalogue::Empty);
    const int xp = own.set("xp", &kXpStandIn);
    const int vista = own.set("vista", &kVistaStandIn);
    h.g.catalogue = own.slots();

    EXPECT_EQ(offered_setup_media(h.g), (std::vector<int>{xp, vista}));

    // A file that says 95 is installed offers no system: this machine has no 95.
    const int win95 = edition_index(h.g.catalogue, "95");
    std::string line;
    // One flag per boot slot, each closed by a slash. Only the slot of 95 gets a 1, so the file
    // claims exactly one installed system, and it is one this catalogue has not built.
    for (int k = 0; k < kBootSlots; ++k) line += k == installed_slot(win95) ? "1/" : "0/";
    h.g.files.write(kBootFileName, line);
    show_boot_manager(h.g);
    EXPECT_EQ(h.g.global.level, kLevelChooser);

    std::string error;
    EXPECT_FALSE(start_edition_by_name(h.g, "95", StartMode::Boot, error));
    EXPECT_EQ(error, "edition not built: 95");
    ASSERT_TRUE(start_edition_by_name(h.g, "vista", StartMode::Install, error)) << error;
    EXPECT_EQ(h.g.edition, &kVistaStandIn);
    EXPECT_EQ(h.g.edition_slot, vista);
    EXPECT_EQ(h.g.ops, kOpsVista);
    EXPECT_EQ(h.g.global.level, 7);
}

// Setup and boot are judged separately: clearing install.built takes xp off the offered media and
// blocks Install, while Boot still works because the slot has roles.
TEST(Catalogue, AnEditionWhoseSetupIsNotBuiltIsNotOfferedNorInstalledButBoots) {
    test::Harness h;
    EditionRoles no_setup = test::stand_in_edition();
    no_setup.install.built = false;
    test::Catalogue own(test::Catalogue::Empty);
    const int xp = own.set("xp", &no_setup);
    const int vista = own.set("vista", &kVistaStandIn);
    h.g.catalogue = own.slots();

    EXPECT_EQ(offered_setup_media(h.g), (std::vector<int>{vista}));
    EXPECT_FALSE(edition_startable(h.g.catalogue, xp, StartMode::Install));
    EXPECT_TRUE(edition_startable(h.g.catalogue, xp, StartMode::Boot));

    std::string error;
    EXPECT_FALSE(start_edition_by_name(h.g, "xp", StartMode::Install, error));
    EXPECT_EQ(error, "edition has no setup yet: xp");
    EXPECT_EQ(h.g.edition, nullptr);
    // This call has no error text to check, so the edition staying null is the evidence of the
    // refusal.
    start_edition(h.g, xp, StartMode::Install);  // refused by number too
    EXPECT_EQ(h.g.edition, nullptr);
    ASSERT_TRUE(start_edition_by_name(h.g, "xp", StartMode::Boot, error)) << error;
    EXPECT_EQ(h.g.edition, &no_setup);
    EXPECT_EQ(h.g.global.level, 10);
}

TEST(Catalogue, TheGamesSlotsHaveOneNameAndOneMediumEach) {
    test::Harness h;
    std::set<std::string_view> names;
    std::set<int> media;
    for (const EditionSlot& e : edition_catalogue()) {
        // insert().second is false for a value already in the set, so a repeated name or medium
        // fails at the second slot that uses it.
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        EXPECT_TRUE(media.insert(e.medium).second) << e.name;
        EXPECT_GE(e.medium, 0) << e.name;
        // The medium must be a frame number of the setup_media sprite, from 0 to one below its
        // frame count.
        EXPECT_LT(e.medium, h.g.cv.sprite_frames("setup_media")) << e.name;
        EXPECT_FALSE(e.boot_row.empty()) << e.name;
        EXPECT_FALSE(e.caption.empty()) << e.name;
    }
    EXPECT_TRUE(edition_built(edition_catalogue(), "95"));
}

}  // namespace
}  // namespace rd

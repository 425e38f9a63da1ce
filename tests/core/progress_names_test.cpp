/*
 * Checks the names that setup screens show while a progress counter runs. xploading1 picks a
 * driver name from the list of the current edition, and xploading2 a file name from the list for a
 * given kind; both also leave the name in loaddriver. Table cases probe the edges of ranges, while
 * the last two tests walk whole lists: one checks that rows join up, the other counts how long
 * chosen names are held. A row covers its from value up to, but not including, its to value.
 */
#include "core/progress_names.h"

#include <gtest/gtest.h>

#include "core/editions.h"
#include "core/game.h"
#include "support/harness.h"
#include "win31/roles.h"

namespace rd {
namespace {

// One lookup: the driver list the edition names, the counter, and the name expected there. An
// empty want means that no name is shown.
struct DriverCase {
    SetupDrivers list;
    double counter;
    std::string_view want;
};

// Neighbouring counters pin down both ends of a range. The first NT 4.0 name holds from 40 and
// still at 46.5, and the next takes over at exactly 47; 39 lies before the list and 198 just past
// its end.
TEST(ProgressNames, DriverNamesByEditionAndCounter) {
    using enum SetupDrivers;
    // clang-format off
    const DriverCase cases[] = {
        {.list = Nt4,             .counter = 39,    .want = ""},
        {.list = Nt4,             .counter = 40,    .want = "Windows NT Executive"},
        {.list = Nt4,             .counter = 46.5,  .want = "Windows NT Executive"},
        {.list = Nt4,             .counter = 47,    .want = "Hardware Abstraction Layer"},
        {.list = Nt4,             .counter = 197,   .want = "CD-ROM File System"},
        {.list = Nt4,             .counter = 198,   .want = ""},
        {.list = Nt4,             .counter = 200,   .want = ""},
        {.list = LaterGeneration, .counter = 40,    .want = "Windows Executive"},
        {.list = LaterGeneration, .counter = 200,   .want = "USB Universal Host Controller"},
        {.list = LaterGeneration, .counter = 287,   .want = "Windows NT File System"},
        {.list = LaterGeneration, .counter = 288,   .want = ""},
        {.list = None,            .counter = 40,    .want = ""},
        {.list = None,            .counter = 200,   .want = ""},
    };
    // clang-format on
    for (const DriverCase& c : cases) {
        Game g(1);
        // The game keeps only a pointer to these roles, so they have to stay alive for the lookups
        // in this pass.
        const EditionRoles roles{.setup_drivers = c.list};
        g.edition = &roles;
        // A leftover name, so that a lookup finding nothing is seen to clear loaddriver and not
        // merely leave it alone.
        g.loaddriver = "earlier";
        EXPECT_EQ(xploading1(g, c.counter), c.want) << static_cast<int>(c.list) << " " << c.counter;
        EXPECT_EQ(g.loaddriver, c.want);
    }
    // Ties the table to the counter: the row at index 19, the twentieth, is the one found at 200
    // above.
    EXPECT_EQ(driver_names(LaterGeneration)[19].name, "USB Universal Host Controller");
}

// Which list a setup shows is its edition's: NT 4.0's own drivers, the later
// generation's under 3.1's code (not in the catalogue yet, so read from its
// roles), none for the others; and none before any edition has started.
TEST(ProgressNames, EachEditionNamesItsDriverList) {
    struct EditionCase {
        std::string_view edition;
        std::string_view at_40;
    };
    // clang-format off
    const EditionCase cases[] = {
        {.edition = "nt4", .at_40 = "Windows NT Executive"},
        {.edition = "95",  .at_40 = ""},
        {.edition = "xp",  .at_40 = ""},
    };
    // clang-format on
    for (const EditionCase& c : cases) {
        // A new harness for each edition, so nothing from the edition started before can influence
        // the answer.
        test::Harness h;
        std::string error;
        ASSERT_TRUE(start_edition_by_name(h.g, c.edition, StartMode::Install, error)) << error;
        EXPECT_EQ(xploading1(h.g, 40), c.at_40) << c.edition;
    }
    EXPECT_EQ(kWin31Roles.setup_drivers, SetupDrivers::LaterGeneration);
    Game g(1);
    EXPECT_EQ(xploading1(g, 40), "");
}

// Like DriverCase, but the list is chosen by the kind number passed to xploading2, not by the
// edition.
struct FileCase {
    int kind;
    double counter;
    std::string_view want;
};

// The empty answers of kind 2 at 1177 to 1797 lie inside its list, which still has a name at 2317,
// so they are rows with an empty name and not gaps. Kind 0 gives a file two rows, first Reading
// and then Writing. Kind 3 is seen to answer as kind 8 does at 778, and kind 1 has no name at 40.
TEST(ProgressNames, FileNamesByKindAndCounter) {
    // clang-format off
    const FileCase cases[] = {
        {.kind = 2, .counter = 39,   .want = ""},
        {.kind = 2, .counter = 40,   .want = "mouclass.sys"},
        {.kind = 2, .counter = 47,   .want = "kbdclass.sys"},
        {.kind = 2, .counter = 1177, .want = ""},
        {.kind = 2, .counter = 1180, .want = ""},
        {.kind = 2, .counter = 1645, .want = ""},
        {.kind = 2, .counter = 1797, .want = ""},
        {.kind = 2, .counter = 2317, .want = "31users.hlp"},
        {.kind = 2, .counter = 2318, .want = ""},
        {.kind = 0, .counter = 40,   .want = "Reading attrib.exe"},
        {.kind = 0, .counter = 47,   .want = "Writing attrib.exe"},
        {.kind = 0, .counter = 1454, .want = "Writing COMMAND.COM"},
        {.kind = 0, .counter = 1455, .want = ""},
        {.kind = 8, .counter = 40,   .want = "cdaudio.sys"},
        {.kind = 8, .counter = 180,  .want = "driver.cab"},
        {.kind = 8, .counter = 387,  .want = "driver.cab"},
        {.kind = 8, .counter = 777,  .want = "mouclass.sys"},
        {.kind = 8, .counter = 778,  .want = "cdaudio.sys"},
        {.kind = 8, .counter = 2217, .want = "mouclass.sys"},
        {.kind = 8, .counter = 2218, .want = ""},
        {.kind = 3, .counter = 778,  .want = "cdaudio.sys"},
        {.kind = 1, .counter = 40,   .want = ""},
    };
    // clang-format on
    for (const FileCase& c : cases) {
        Game g(1);
        g.loaddriver = "earlier";
        EXPECT_EQ(xploading2(g, c.counter, c.kind), c.want) << c.kind << " " << c.counter;
        EXPECT_EQ(g.loaddriver, c.want);
    }
}

// Every list starts at 40 and runs on without gaps or overlaps.
TEST(ProgressNames, RangesFollowOneAnotherFrom40) {
    for (const auto list : {driver_names(SetupDrivers::Nt4), driver_names(SetupDrivers::LaterGeneration), file_names(0), file_names(2), file_names(8)}) {
        // The counter at which the next row must begin. A first row from 40 to 47 moves it to 47,
        // so a second row starting at 48 would be a gap and one at 46 an overlap.
        int next = 40;
        for (const ProgressName& row : list) {
            EXPECT_EQ(row.from, next) << row.name;
            // Rules out rows of no length, which could never be shown yet would still pass the
            // check above.
            EXPECT_LT(row.from, row.to) << row.name;
            next = row.to;
        }
    }
    // This also means that, unlike kind 2, kind 0 has no rows with an empty name.
    for (const ProgressName& row : file_names(0)) {
        EXPECT_TRUE(row.name.starts_with("Reading ") || row.name.starts_with("Writing ")) << row.name;
    }
}

// The XP list passes its names a second time from 778, without driver.cab and
// the five pictures of the tour, and the long holds fall where they should.
TEST(ProgressNames, XpSecondBand) {
    Game g(1);
    for (int counter = 778; counter < 2218; ++counter) {
        const std::string name = xploading2(g, counter, 8);
        // Stops at the first nameless counter, so one hole does not fill the log with up to 1440
        // failures.
        ASSERT_FALSE(name.empty()) << counter;
        EXPECT_NE(name, "driver.cab") << counter;
        EXPECT_FALSE(name.starts_with("pro_seg")) << counter;
    }
    // A name and the number of whole counter values in the second band, 778 to 2217, at which it
    // is shown.
    struct Hold {
        std::string_view name;
        int counts;
    };
    // clang-format off
    const Hold holds[] = {
        {.name = "gpupdate.exe", .counts = 300},
        {.name = "wowfaxui.dll", .counts = 200},
        {.name = "spnike.dll",   .counts = 100},
        {.name = "tosdvd.sys",   .counts = 70},
        {.name = "wowfax.dll",   .counts = 20},
        {.name = "cdaudio.sys",  .counts = 10},
    };
    // clang-format on
    for (const Hold& hold : holds) {
        int counts = 0;
        // The comparison is made first and adds 1 for a match. Matches are summed over the whole
        // band, so a name split between separate rows would be counted as one total.
        for (int counter = 778; counter < 2218; ++counter) counts += xploading2(g, counter, 8) == hold.name;
        EXPECT_EQ(counts, hold.counts) << hold.name;
    }
}

}  // namespace
}  // namespace rd

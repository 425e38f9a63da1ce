#include "core/progress_names.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/ops.h"

namespace rd {
namespace {

struct DriverCase {
    int ops;
    double counter;
    std::string_view want;
};

TEST(ProgressNames, DriverNamesByEditionAndCounter) {
    // clang-format off
    const DriverCase cases[] = {
        {.ops = kOpsNt4, .counter = 39,    .want = ""},
        {.ops = kOpsNt4, .counter = 40,    .want = "Windows NT Executive"},
        {.ops = kOpsNt4, .counter = 46.5,  .want = "Windows NT Executive"},
        {.ops = kOpsNt4, .counter = 47,    .want = "Hardware Abstraction Layer"},
        {.ops = kOpsNt4, .counter = 197,   .want = "CD-ROM File System"},
        {.ops = kOpsNt4, .counter = 198,   .want = ""},
        {.ops = kOpsNt4, .counter = 200,   .want = ""},
        {.ops = kOps31,  .counter = 40,    .want = "Windows Executive"},
        {.ops = kOps31,  .counter = 200,   .want = "USB Universal Host Controller"},
        {.ops = kOps31,  .counter = 287,   .want = "Windows NT File System"},
        {.ops = kOps31,  .counter = 288,   .want = ""},
        {.ops = kOpsXp,  .counter = 40,    .want = ""},
        {.ops = kOpsXp,  .counter = 200,   .want = ""},
    };
    // clang-format on
    for (const DriverCase& c : cases) {
        Game g(1);
        g.ops = c.ops;
        g.loaddriver = "earlier";
        EXPECT_EQ(xploading1(g, c.counter), c.want) << c.ops << " " << c.counter;
        EXPECT_EQ(g.loaddriver, c.want);
    }
    EXPECT_EQ(driver_names(kOps31)[19].name, "USB Universal Host Controller");
}

struct FileCase {
    int kind;
    double counter;
    std::string_view want;
};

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
    for (const auto list : {driver_names(kOpsNt4), driver_names(kOps31), file_names(0), file_names(2), file_names(8)}) {
        int next = 40;
        for (const ProgressName& row : list) {
            EXPECT_EQ(row.from, next) << row.name;
            EXPECT_LT(row.from, row.to) << row.name;
            next = row.to;
        }
    }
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
        ASSERT_FALSE(name.empty()) << counter;
        EXPECT_NE(name, "driver.cab") << counter;
        EXPECT_FALSE(name.starts_with("pro_seg")) << counter;
    }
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
        for (int counter = 778; counter < 2218; ++counter) counts += xploading2(g, counter, 8) == hold.name;
        EXPECT_EQ(counts, hold.counts) << hold.name;
    }
}

}  // namespace
}  // namespace rd

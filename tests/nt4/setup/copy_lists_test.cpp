/*
 * Checks the copy lists twice over: as tables read through copy_list, and as the values
 * JNT4filelist1 puts into the game for one tick of one list. The paths it puts there depend on the
 * drive and folders in the game, so installed_on has to run before the first tick. NT4file, NT4dir
 * and NT4perc stay in the game between calls, and the later tests use this to tell a tick that
 * changes them from one that does not.
 */
#include "nt4/setup/copy_lists.h"

#include <gtest/gtest.h>

#include "core/game.h"

namespace rd {
namespace {

struct ListCase {
    int list;
    std::string_view first_file, last_file;
    int last_tick;
    size_t count;
};

TEST(CopyLists, FirstLastAndCount) {
    // clang-format off
    const ListCase cases[] = {
        {.list = 0, .first_file = "DC21X4.SY_",           .last_file = "LOCATOR.EX_",               .last_tick = 189, .count = 37},
        {.list = 1, .first_file = "inetstp.exe",          .last_file = "help/iis.cnt",              .last_tick = 299, .count = 4},
        {.list = 2, .first_file = "inetmgr.exe",          .last_file = "html\\samples\\default0.htm", .last_tick = 484, .count = 31},
        {.list = 3, .first_file = "scripts\\tools\\ct.htx", .last_file = "gdspace.dll",               .last_tick = 444, .count = 25},
        {.list = 4, .first_file = "ODBC16GT.DLL",         .last_file = "ODBCINST.HLP",              .last_tick = 289, .count = 9},
        {.list = 5, .first_file = "calc.ex_",             .last_file = "space.gi_",                 .last_tick = 899, .count = 117},
        {.list = 6, .first_file = "",                     .last_file = "Group (7)",                 .last_tick = 149, .count = 4},
        {.list = 7, .first_file = "SPOOLSS.EX_",          .last_file = "WINSPOOL.DRV",              .last_tick = 294, .count = 36},
    };
    // clang-format on
    for (const ListCase& c : cases) {
        const auto rows = copy_list(c.list);
        // This stops the test on a wrong count, because front() and back() below must not be
        // called on an empty list.
        ASSERT_EQ(rows.size(), c.count) << c.list;
        EXPECT_EQ(rows.front().first, 1) << c.list;
        EXPECT_EQ(rows.front().file, c.first_file) << c.list;
        EXPECT_EQ(rows.back().file, c.last_file) << c.list;
        EXPECT_EQ(rows.back().last, c.last_tick) << c.list;
        // Rows may leave gaps between them but may not overlap, so a tick belongs to one row at
        // most.
        for (size_t i = 1; i < rows.size(); ++i) EXPECT_GT(rows[i].first, rows[i - 1].last) << c.list << " " << i;
    }
    // The lists run from 0 to 7; a number just outside either end gives an empty list.
    EXPECT_TRUE(copy_list(8).empty());
    EXPECT_TRUE(copy_list(-1).empty());
}

// Hands back the game it was given, so the setup can stand inside the call that uses it.
Game& installed_on(Game& g, const char* drive) {
    g.JNT4hddlet = drive;
    g.JNT4hddDir = "WINNT";
    g.JNT4UDir = "C:\\InetPub\\wwwroot";
    return g;
}

// The screens call their list once a frame, from tick 1 on.
void run_list(Game& g, int list, int first, int last) {
    // Both ends are included: 1 to 190 makes 190 calls.
    for (int tick = first; tick <= last; ++tick) JNT4filelist1(g, tick, list);
}

// The drive can change the source as well as the target: at tick 1 of list 7, an install on C
// reads from D:, while one on E reads from E:.
struct TickCase {
    int list;
    int tick;
    const char* drive;
    std::string_view file, dir;
    int perc;
};

TEST(CopyLists, ValuesForATick) {
    // clang-format off
    const TickCase cases[] = {
        {.list = 7, .tick = 1,   .drive = "C", .file = "D:\\i386\\SPOOLSS.EX_",            .dir = "C:\\WINNT\\System32\\SPOOLSS.EXE", .perc = 0},
        {.list = 7, .tick = 1,   .drive = "E", .file = "E:\\i386\\SPOOLSS.EX_",            .dir = "E:\\WINNT\\System32\\SPOOLSS.EXE", .perc = 0},
        {.list = 7, .tick = 95,  .drive = "C", .file = "C:\\WINNT\\System32\\NOTEPAD.EXE",  .dir = "C:\\WINNT\\NOTEPAD.EXE",           .perc = 0},
        {.list = 3, .tick = 1,   .drive = "C", .file = "scripts\\tools\\ct.htx",          .dir = "C:\\InetPub\\scripts\\tools\\ct.htx", .perc = 0},
        {.list = 3, .tick = 190, .drive = "C", .file = "html\\samples\\default1.htm",     .dir = "C:\\InetPub\\wwwroot\\default.htm", .perc = 0},
        {.list = 4, .tick = 1,   .drive = "C", .file = "D:\\I386\\inetsrv\\odbc\\ODBC16GT.DLL", .dir = "C:\\WINNT\\SYSTEM32\\ODBC16GT.DLL", .perc = 0},
        {.list = 5, .tick = 899, .drive = "C", .file = "D:\\i386\\space.gi_",              .dir = "C:\\Program Files\\Plus!\\Microsoft Int...\\space.gif", .perc = 0},
        {.list = 0, .tick = 72,  .drive = "C", .file = "HOSTS",                           .dir = "C:\\WINNT\\System32\\drivers\\etc", .perc = 0},
    };
    // clang-format on
    for (const TickCase& c : cases) {
        // Each case gets a new game, so a tick that writes nothing cannot pass on the values of
        // the case before.
        Game g(1);
        JNT4filelist1(installed_on(g, c.drive), c.tick, c.list);
        EXPECT_EQ(g.NT4file, c.file) << c.list << " " << c.tick;
        EXPECT_EQ(g.NT4dir, c.dir) << c.list << " " << c.tick;
    }
}

// A tick in a gap or past the end, or an unknown list, keeps what was shown.
TEST(CopyLists, TicksOutsideTheRowsKeepTheValues) {
    Game g(1);
    installed_on(g, "C");
    // The last row of list 0 ends at tick 189, so tick 190 is past the end and must leave that
    // row's file in place.
    run_list(g, 0, 1, 190);
    EXPECT_EQ(g.NT4file, "LOCATOR.EX_");
    EXPECT_EQ(g.NT4perc, 87);
    // List 1 goes on to tick 299, but tick 120 lies between two of its rows, so the file from list
    // 0 stays.
    JNT4filelist1(g, 120, 1);
    EXPECT_EQ(g.NT4file, "LOCATOR.EX_");
    // Run from tick 1, the same list does reach its first row, and that row's values then last
    // through the gap to 120.
    run_list(g, 1, 1, 120);
    EXPECT_EQ(g.NT4file, "inetstp.exe");
    EXPECT_EQ(g.NT4dir, "C:\\WINNT\\System32\\inetsrv\\setup.exe");
    EXPECT_EQ(g.NT4perc, 12);
    JNT4filelist1(g, 1, 9);
    EXPECT_EQ(g.NT4file, "inetstp.exe");
}

// The bar of the web-server boxes falls back where the rows say.
TEST(CopyLists, ProgressFallsBack) {
    Game g(1);
    installed_on(g, "C");
    run_list(g, 2, 16, 424);
    EXPECT_EQ(g.NT4perc, 25);
    // The fall comes between two neighbouring ticks, 25 at 424 and 15 at 425, so both are checked.
    JNT4filelist1(g, 425, 2);
    EXPECT_EQ(g.NT4perc, 15);
    run_list(g, 3, 16, 386);
    EXPECT_EQ(g.NT4perc, 28);
    JNT4filelist1(g, 387, 3);
    EXPECT_EQ(g.NT4perc, 15);
}

}  // namespace
}  // namespace rd

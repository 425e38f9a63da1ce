// The copying box's names for its counter: one table of stretches from 2 up.
#include <gtest/gtest.h>

#include "core/game.h"
#include "win31/setup/copy_list.h"

namespace rd {
namespace {

// Each stretch takes in its first number and stops short of the next one's. With stretches
// starting at 2 and 10, 9.5 still names MAIN.CPL. Below 2 both names are empty, and past the last
// start the last row goes on.
TEST(Win31CopyList, NamesTheComponentAndFileOfEachCounter) {
    struct Case {
        double n;
        const char* component;
        const char* file;
    };
    const Case cases[] = {
        {1, "", ""},
        {1.99, "", ""},
        {2, "Windows Drivers", "MAIN.CPL"},
        {9.5, "Windows Drivers", "MAIN.CPL"},
        {10, "Microsoft Diagnostics", "MSD.EXE"},
        {15, "Object Packager", "PAACKAGER.EXE"},
        {170, "Recorder", "RECORDER.EXE"},
        {172, "Recorder", "RECORDER.EXE"},
        {173, "Recorder Help", "RECORDER.HLP"},
        {375, "Times New Roman (TrueType)", "TIMES.TTF"},
        {376, "Times New Roman Bold (TrueType)", "TIMESBD.TTF"},
        {383, "Win.ini Readme", "WININI.WRI"},
        {1e9, "Win.ini Readme", "WININI.WRI"},
    };
    Game g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(loading31_d(g, c.n), c.component);
        // Both lookups leave their answer in the same field, so it has to be read before the
        // second call replaces it.
        EXPECT_EQ(g.loaddriver, c.component);
        EXPECT_EQ(loading31_f(g, c.n), c.file);
        EXPECT_EQ(g.loaddriver, c.file);
    }
}

TEST(Win31CopyList, StretchesFollowOneAnotherFromTwoAndTheLastHasNoBound) {
    const auto rows = copy_list31();
    ASSERT_EQ(rows.size(), 66u);
    int from = 2;
    for (const CopyRow31& row : rows) {
        // Each row starts where the one before ended, so no counter falls in a gap or in two rows.
        EXPECT_EQ(row.from, from);
        EXPECT_LT(row.from, row.below);
        EXPECT_FALSE(row.component.empty());
        EXPECT_FALSE(row.file.empty());
        from = row.below;
    }
    EXPECT_EQ(rows.back().below, kNoBound);
}

}  // namespace
}  // namespace rd

/*
 * Checks how a window's descriptor row is found by number and written into the game's caption
 * outputs. A lookup gives a row or null, applying the row sets the shared XP fields, and
 * copy_caption_buttons then stores the button codes for one window. The three sample rows leave
 * out different fields, so the defaults show as well.
 */
#include "core/descriptor_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game.h"

namespace rd {
namespace {

// clang-format off
constexpr DescriptorRow kRows[] = {
    {.w = 2,  .title = "Folder", .icon = 0, .min = 1, .max = 1, .taskbar = 1},
    {.w = 14, .title = "Dialog", .close = 0,                     .help = 1},
    {.w = 20},
};
// clang-format on

std::vector<int> outputs(const Game& g) {
    // The order is icon, close, min, max, help, taskbar; the expected lists below rely on it.
    return {g.XPICOP, g.XPBUTTONCLOSE, g.XPBUTTONMIN, g.XPBUTTONMAX, g.XPBUTTONHELP, g.XPTOBAR};
}

std::vector<int> caption_codes(const Game& g, int w) { return {g.W31BTC[w], g.W31BTMI[w], g.W31BTMA[w], g.W31BTAY[w]}; }

struct LookupCase {
    double key;
    int found;  // the row's window number, -1 none
};

class DescriptorLookup : public ::testing::TestWithParam<LookupCase> {};

// The key is a double, so 14.01 must not be cut down to 14 and find that row.
TEST_P(DescriptorLookup, FindsTheRowOfItsKeyAndNoneForAFraction) {
    const DescriptorRow* r = find_descriptor_row(kRows, GetParam().key);
    EXPECT_EQ(r ? r->w : -1, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Keys, DescriptorLookup,
                         ::testing::Values(LookupCase{2, 2}, LookupCase{14, 14}, LookupCase{20, 20},
                                           LookupCase{14.01, -1}, LookupCase{3, -1}, LookupCase{-1, -1}));

// Row 2 follows row 0 to show that min, max and taskbar return to 0 instead of lingering, while
// the missing title leaves "Folder" in place.
TEST(DescriptorTable, ARowWritesEveryOutputAndARowWithoutTitleKeepsTheTitle) {
    Game g(1);
    g.XPWNAME = "before";
    reset_descriptor(g);
    EXPECT_EQ(outputs(g), (std::vector<int>{-1, 1, 0, 0, 0, 0}));
    apply_descriptor_row(g, kRows[1]);
    EXPECT_EQ(g.XPWNAME, "Dialog");
    EXPECT_EQ(outputs(g), (std::vector<int>{-1, 0, 0, 0, 1, 0}));
    apply_descriptor_row(g, kRows[0]);
    apply_descriptor_row(g, kRows[2]);
    EXPECT_EQ(g.XPWNAME, "Folder");
    EXPECT_EQ(outputs(g), (std::vector<int>{-1, 1, 0, 0, 0, 0}));
}

TEST(DescriptorTable, CaptionCodesAreCopiedOnlyIntoTheWindowTable) {
    Game g(1);
    apply_descriptor_row(g, kRows[0]);
    copy_caption_buttons(g, 2);
    EXPECT_EQ(caption_codes(g, 2), (std::vector<int>{1, 1, 1, 0}));
    // The first and last windows are the neighbours of the two numbers out of range, -1 and
    // kWindows, so a stray write would most likely show there.
    const std::vector<int> first = caption_codes(g, 0), last = caption_codes(g, kWindows - 1);
    copy_caption_buttons(g, -1);
    copy_caption_buttons(g, kWindows);
    EXPECT_EQ(caption_codes(g, 0), first);
    EXPECT_EQ(caption_codes(g, kWindows - 1), last);
}

}  // namespace
}  // namespace rd

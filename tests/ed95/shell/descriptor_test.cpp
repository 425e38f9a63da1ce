/*
 * Checks what J95WEXT writes to the game state for a window number and the MULTIP value of that
 * window. The parameterised test sets up one state, makes one call and compares the shared XP
 * outputs and the per-window button entries with a table row. The second test sweeps windows 0 to
 * 64 on one Game and ties the taskbar flag to a non-empty title.
 */
#include "ed95/shell/descriptor.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"

namespace rd {
namespace {

struct DescriptorCase {
    int w;
    double state;          // MULTIP[w]
    const char* title;
    // Compared exactly, so -1 and 0 are different results: window 21 expects close -1 but min 0.
    int icon, close, min, max, help, taskbar;
};

class Descriptor95 : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(Descriptor95, RowsAndVariantsFillTheOutputsAndTheButtonCopies) {
    const DescriptorCase& c = GetParam();
    Game g(1);
    // A marker for rows where the call must leave the title alone: window 3 in state 17 still
    // expects "previous".
    g.XPWNAME = "previous";
    // Must come before the call, which picks the variant from it: window 8 is "Disk Defragmenter"
    // at 1 and "Defragmenting Drive C" at 3.
    g.MULTIP[c.w].set(c.state);
    J95WEXT(g, c.w);
    EXPECT_EQ(g.XPWNAME, c.title);
    EXPECT_EQ(g.XPICOP, c.icon);
    EXPECT_EQ(g.XPTOBAR, c.taskbar);
    EXPECT_EQ(std::vector<int>({g.XPBUTTONCLOSE, g.XPBUTTONMIN, g.XPBUTTONMAX, g.XPBUTTONHELP}),
              std::vector<int>({c.close, c.min, c.max, c.help}));
    EXPECT_EQ(std::vector<int>({g.W31BTC[c.w], g.W31BTMI[c.w], g.W31BTMA[c.w], g.W31BTAY[c.w]}),
              std::vector<int>({c.close, c.min, c.max, c.help}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, Descriptor95, ::testing::Values(
    DescriptorCase{2,  0,  "My Computer",                 0,  1,  1,  1, 0, 1},
    DescriptorCase{0,  0,  "Welcome",                     -1, 1,  0,  0, 0, 1},
    DescriptorCase{1,  0,  "System Properties",           -1, 1,  0,  0, 1, 0},
    DescriptorCase{7,  0,  "ScanDisk - (C:)",             4,  1,  1, -1, 0, 1},
    DescriptorCase{21, 0,  "Copying Files...",            -1, -1, 0,  0, 0, 0},
    DescriptorCase{63, 0,  " ",                           58, 1,  1, -1, 0, 1},
    DescriptorCase{64, 0,  "Newsgroups",                  18, 1, -1,  1, 0, 1},
    DescriptorCase{70, 0,  "previous",                    -1, 1,  0,  0, 0, 0},
    DescriptorCase{3,  7,  "Insert Disk",                 -1, 0,  0,  0, 0, 0},
    DescriptorCase{3,  17, "previous",                    -1, 1,  0,  0, 0, 0},
    DescriptorCase{3,  2,  "(C:) Properties",             -1, 1,  0,  0, 1, 0},
    DescriptorCase{8,  1,  "Disk Defragmenter",           6,  1,  0,  0, 1, 1},
    DescriptorCase{8,  3,  "Defragmenting Drive C",       6,  1,  1,  1, 0, 1},
    DescriptorCase{8,  -1, "Defragmenting Drive C",       6,  1,  0,  0, 0, 1},
    DescriptorCase{24, 1,  "Microsoft Internet Explorer - Microsoft Internet Explorer", 41, 1, 1, 1, 0, 1},
    DescriptorCase{31, 4,  "Installing Files",            -1, 0,  0,  0, 0, 1},
    DescriptorCase{31, 7,  "previous",                    -1, 1,  0,  0, 0, 1},
    DescriptorCase{34, 11, "Microsoft NetMeeting",        -1, -1, 0,  0, 0, 0},
    DescriptorCase{34, 20, "previous",                    -1, 1,  0,  0, 0, 0}));
// clang-format on

TEST(Descriptor95Table, EveryWindowWithATaskbarButtonHasATitle) {
    Game g(1);
    // MULTIP stays as the new Game has it; window 31 in state 7 shows a button yet sets no title.
    for (int w = 0; w <= 64; ++w) {
        // Cleared on each pass, or the title of an earlier window would hide a missing one.
        g.XPWNAME = "";
        J95WEXT(g, w);
        if (g.XPTOBAR == 1) {
            EXPECT_FALSE(g.XPWNAME.empty()) << "window " << w;
        }
    }
}

}  // namespace
}  // namespace rd

#include "core/state.h"
#include <gtest/gtest.h>
#include "core/game.h"

namespace rd {
namespace {

// A fresh machine is the game before any reset: nothing open, nothing active,
// the start values every later script relies on.
TEST(StateTest, FreshStateHoldsTheStartValues) {
    Game g(1);
    EXPECT_EQ(g.ops, 0);
    EXPECT_EQ(g.global.level, 0);
    EXPECT_EQ(g.global.sounds, 1);
    EXPECT_EQ(g.global.ykb, 210);
    EXPECT_EQ(g.JXPWactive, -1);
    EXPECT_EQ(g.inp, "|");
    EXPECT_EQ(g.global.doscd, "C:\\>");
    EXPECT_EQ(g.dosdir, "DOS");
    EXPECT_EQ(g.JXPColoricon, 8060928);
    EXPECT_EQ(g.secol, 16777215);
    EXPECT_TRUE(g.J31PIFDATA[5].equals(std::string("128")));
    EXPECT_TRUE(g.J31PIFDATA[14].equals(1.0));
    for (int w = 0; w < kWindows; ++w) {
        EXPECT_EQ(g.W31MZ[w], 1) << w;
        EXPECT_EQ(g.PROGACTIVITY[w], -1) << w;
        EXPECT_EQ(g.J31pmain[w], -1) << w;
        EXPECT_EQ(g.J31seliconw[w], -1) << w;
        EXPECT_TRUE(g.MULTIP[w].equals(0.0)) << w;
    }
}

TEST(StateTest, ArraysHoldTheEntriesScriptsRead) {
    Game g(1);
    EXPECT_EQ(WinArray<int>::size(), 81);
    EXPECT_EQ(g.PROGACTIVITY[kListCapacity], -1);  // compaction reads entry 20
    EXPECT_EQ(g.global.datos.size(), kBootSlotsHeld);
    EXPECT_EQ(g.global.cmd.size(), 5);               // cmd[1..4]
    EXPECT_EQ(g.JNT4IP.size(), 12);
    EXPECT_EQ(g.userxp.size(), 5);
    EXPECT_EQ(g.J31PIFDATA.size(), 15);
    EXPECT_EQ(g.NVGTO.size(), 13);                   // the task pane's links reach slot 12
}

TEST(StateTest, SubStateHoldsANumberForOneWindowAndATextForAnother) {
    Game g(1);
    g.MULTIP[18].set("notepad");
    g.MULTIP[8].set(2.0);
    EXPECT_TRUE(g.MULTIP[18].is_text());
    EXPECT_FALSE(g.MULTIP[18].equals(0.0));
    EXPECT_EQ(g.MULTIP[8].inum(), 2);
}

}  // namespace
}  // namespace rd

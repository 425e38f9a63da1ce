/*
 * Checks that JXPUPDACT closes the holes, entries of -1, in a Game's two window lists,
 * PROGACTIVITY and J31pmain, while the other entries keep their order. The tests write entries
 * straight into a fresh Game, compact, and read the front of a list back, so no window is opened
 * or closed on the way.
 */
#include "core/window_lists.h"
#include <gtest/gtest.h>
#include <vector>
#include "core/game.h"

namespace rd {
namespace {

std::vector<int> head(const WinArray<int>& a, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(a[i]);
    return out;
}

// Writes just the given entries; the tests rely on the rest still being -1, which ends the list.
void set_list(WinArray<int>& a, const std::vector<int>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) a[static_cast<int>(i)] = entries[i];
}

TEST(WindowListsTest, OneHoleClosesAndLaterEntriesMoveUpInOrder) {
    Game g(1);
    set_list(g.PROGACTIVITY, {5, -1, 12, 7});
    set_list(g.J31pmain, {5, -1, 12});
    JXPUPDACT(g);
    EXPECT_EQ(head(g.PROGACTIVITY, 5), (std::vector<int>{5, 12, 7, -1, -1}));
    EXPECT_EQ(head(g.J31pmain, 4), (std::vector<int>{5, 12, -1, -1}));
}

TEST(WindowListsTest, ListsAreCompactedIndependently) {
    Game g(1);
    set_list(g.PROGACTIVITY, {5, -1, 12});  // a dialog closed: no taskbar slot
    set_list(g.J31pmain, {5, 12});
    JXPUPDACT(g);
    EXPECT_EQ(head(g.PROGACTIVITY, 3), (std::vector<int>{5, 12, -1}));
    EXPECT_EQ(head(g.J31pmain, 3), (std::vector<int>{5, 12, -1}));
}

TEST(WindowListsTest, PackedListsAndEmptyListsStayAsTheyAre) {
    Game g(1);
    JXPUPDACT(g);
    EXPECT_EQ(head(g.PROGACTIVITY, 21), std::vector<int>(21, -1));
    set_list(g.PROGACTIVITY, {3, 4, 9});
    JXPUPDACT(g);
    EXPECT_EQ(head(g.PROGACTIVITY, 4), (std::vector<int>{3, 4, 9, -1}));
}

TEST(WindowListsTest, HoleAtFrontOfFullListTravelsToEntryTwenty) {
    Game g(1);
    // Entries 40 to 59, then the first is blanked: 41 to 59 must land at 0 to 18 and the -1 at 19.
    for (int i = 0; i < 20; ++i) g.PROGACTIVITY[i] = 40 + i;
    g.PROGACTIVITY[0] = -1;
    JXPUPDACT(g);
    for (int i = 0; i < 19; ++i) EXPECT_EQ(g.PROGACTIVITY[i], 41 + i);
    EXPECT_EQ(g.PROGACTIVITY[19], -1);
    EXPECT_EQ(g.PROGACTIVITY[20], -1);
    EXPECT_EQ(g.PROGACTIVITY[21], -1);
}

TEST(WindowListsTest, LeavesTheCountToTheCloser) {
    Game g(1);
    set_list(g.PROGACTIVITY, {-1, 8});
    // The count with the hole already left out; a compaction that counted down as well would make
    // it 0.
    g.JXProgactmax = 1;
    JXPUPDACT(g);
    EXPECT_EQ(g.JXProgactmax, 1);
    EXPECT_EQ(g.PROGACTIVITY[0], 8);
}

}  // namespace
}  // namespace rd

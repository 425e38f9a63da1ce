// The Games window's face: each game drawn where its press selects it, and
// the right pane following the selection and the window's right edge.
#include "vista/windows/games.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "support/harness.h"
#include "vista/booted_vista.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/folder_clicks.h"

namespace rd::test {
namespace {

// Opens the Games window on top of the booted desktop and draws one frame, so each test starts
// from a finished picture. Pixels are read from the window's corner, while pointer moves and
// clicks need that corner added.
struct VistaGamesFace : BootedVista {
    void SetUp() override {
        BootedVista::SetUp();
        JVIMCBANK(g, 54);
        h.frame();
    }
    uint32_t at(int x, int y) const { return g.cv.screen().at(g.W31PX[kGamesVista] + x, g.W31PY[kGamesVista] + y); }
};

TEST_F(VistaGamesFace, EachGameLightsUpAndIsSelectedWhereItIsDrawn) {
    for (const FolderItem& it : kFolderItems) {
        if (it.w != kGamesVista) continue;
        // Takes the pointer off the previous game before the unlit colour is read.
        h.move(300, 250);
        const uint32_t before = at(it.box.x1 + 2, it.box.y1 + 2);
        const int cx = (it.box.x1 + it.box.x2) / 2, cy = it.box.y1 + 10;
        h.move(g.W31PX[kGamesVista] + cx, g.W31PY[kGamesVista] + cy - 7);
        EXPECT_NE(at(it.box.x1 + 2, it.box.y1 + 2), before) << "game " << it.item << " lights up";
        h.click(g.W31PX[kGamesVista] + cx, g.W31PY[kGamesVista] + cy);
        EXPECT_EQ(g.MULTIP[kGamesVista].inum(), it.item);
    }
}

TEST_F(VistaGamesFace, TheRightPaneShowsTheSelectedGameAtTheRightEdge) {
    const int sx = g.W31SX[kGamesVista];
    // Read before anything is selected, as the reference for both checks below.
    const uint32_t empty = at(sx - 123 + 30, 73 + 10);
    g.MULTIP[kGamesVista].set(3);
    h.frame();
    EXPECT_NE(at(sx - 123 + 30, 73 + 10), empty) << "the selected game's picture";
    // Narrowing by 40 moves the sampled point from sx - 93 to sx - 133, so a pane that stayed put
    // would not be measured at its old place.
    g.W31SX[kGamesVista] = sx - 40;
    h.frame();
    EXPECT_NE(at(sx - 40 - 123 + 30, 73 + 10), empty) << "the pane follows the right edge";
}

}  // namespace
}  // namespace rd::test

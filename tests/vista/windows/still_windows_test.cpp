// The still Vista windows: InkBall's wall of blocks round its board, with
// the holes' corners left open, and the presses these windows and the help
// viewer take, their menu-bar labels included, each counted and nothing
// more.
#include <gtest/gtest.h>

#include "core/game.h"
#include "support/harness.h"
#include "vista/booted_vista.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/descriptor.h"

namespace rd::test {
namespace {

struct VistaStillWindows : BootedVista {
    uint32_t at(int w, int x, int y) const { return g.cv.screen().at(g.W31PX[w] + x, g.W31PY[w] + y); }
};

TEST_F(VistaStillWindows, InkBallsWallRunsRoundTheBoardButTheHolesCorners) {
    JVIMCBANK(g, 45);
    h.move(470, 5);
    const int w = kInkBallVista;
    // A wall block's pixel, seen at the first cell of the top row.
    const uint32_t wall = at(w, 4 + 7, 76 + 7);
    struct Cell {
        int x, y;
        bool wall;
    };
    // clang-format off
    const Cell cells[] = {
        {4 + 15 * 13, 76, true},  {4 + 15 * 14, 76, false},   // top row ends before the top right hole
        {4, 76 + 15 * 13, true},  {4, 76 + 15 * 14, false},   // left column ends above the bottom left hole
        {4 + 15 * 2, 316, false}, {4 + 15 * 3, 316, true},    // bottom row starts right of it
        {4 + 15 * 16, 316, true},
        {244, 76 + 15 * 2, false}, {244, 76 + 15 * 3, true},  // right column starts under the top right hole
        {4 + 15 * 5, 76 + 15 * 5, false},                     // the open board
    };
    // clang-format on
    for (const Cell& c : cells) EXPECT_EQ(at(w, c.x + 7, c.y + 7) == wall, c.wall) << c.x << "," << c.y;
}

TEST_F(VistaStillWindows, EveryPressIsCountedAndChangesNothingElse) {
    struct Case {
        int command, w;
        int x, y;  // the tip's place in the window
    };
    // clang-format off
    const Case cases[] = {
        {45, kInkBallVista, 14, 31},  {45, kInkBallVista, 120, 200},   // "Game", the board
        {46, kNotepadVista, 14, 31},  {46, kNotepadVista, 150, 120},   // "File", the page
        {49, kWordPadVista, 40, 31},  {49, kWordPadVista, 200, 200},   // "Edit", the page
        {50, kPaintVista,   80, 31},  {50, kPaintVista,   150, 150},   // "View", the canvas
        {48, kHelpViewerVista, 20, 36}, {48, kHelpViewerVista, 340, 100},  // back, the scroll bar
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        JVIMCBANK(g, c.command);
        h.frame();
        const int dead = g.errorblue;
        h.click(g.W31PX[c.w] + c.x, g.W31PY[c.w] + c.y);
        EXPECT_EQ(g.errorblue, dead + 1) << c.w << " at " << c.x << "," << c.y;
        EXPECT_EQ(g.JXPOPENMENU, 0) << "no menu opens";
        EXPECT_EQ(g.JXPWactive, c.w);
        EXPECT_EQ(g.JXProgactmax, 1);
    }
}

}  // namespace
}  // namespace rd::test

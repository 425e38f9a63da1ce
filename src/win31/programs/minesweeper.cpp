/*
 * Paints the mine game's window and hands its left and right presses, with the window's number, to
 * the shared engine. Painting goes from back to front: frame and title, the panel picture, then
 * counters, face and field over it, and the menu labels last.
 */
#include "win31/programs/minesweeper.h"

#include <cmath>

#include "core/engines/engines.h"
#include "core/game.h"
#include "win31/programs/program_parts.h"
#include "win31/windows/drop_down.h"
#include "win31/windows/window_frame.h"

namespace rd {

namespace {

constexpr int kTitleK = 35;
constexpr int kMenuLineY = 29;
constexpr int kPanelX = 1, kPanelY = 30;
constexpr int kDigitsY = 47, kMinesX = 19, kTimeX = 96;
constexpr int kFaceX = 69, kFaceY = 50;
constexpr int kLost = 10, kWon = 20;
constexpr int kLostFace = 2, kWonFace = 3;
// The counter shows the ten mines a game lays, whatever the flags say.
constexpr double kMinesShown = 10;
// The time shows its last three digits, 1000 seconds reading 000.
constexpr double kTimeShown = 1000;

}  // namespace

void paint_minesweeper31(Game& g) {
    const int w = kMinesweeper31;
    g.window = w;
    if (g.W31MZ[w] != 0) return;
    // Only these two end states override the face; with another minstatus JmineC keeps the value
    // it had. A window whose W31MZ is nonzero returns before this, so its face is left unchanged
    // too.
    if (g.minstatus == kLost) g.JmineC = kLostFace;
    if (g.minstatus == kWon) g.JmineC = kWonFace;
    const int x = g.W31PX[w], y = g.W31PY[w];
    paint_window_frame31(g, w);
    paint_window_title31(g, w, "Minesweeper", kTitleK);
    swatch31(g, kDarkSwatch31, x + 1, y + kMenuLineY, g.W31SX[w] - 2, 1);
    g.cv.sprite("J31mine1", 0, x + kPanelX, y + kPanelY);
    draw_mine_counter(g, kMinesShown, x + kMinesX, y + kDigitsY);
    draw_mine_counter(g, std::fmod(g.minetime, kTimeShown), x + kTimeX, y + kDigitsY);
    g.cv.sprite("J31minec", g.JmineC, x + kFaceX, y + kFaceY);
    JDRWMINE9X(g);
    paint_menu_labels31(g, w);
}

void press_minesweeper31(Game& g) { JCLKMINE9X(g, kMinesweeper31); }

void right_press_minesweeper31(Game& g) { JRCLKMINE9X(g, kMinesweeper31); }

}  // namespace rd

// The game's own pointer, drawn in the shape global._busy (0 arrow, 1 and 2 the
// busy shapes, 3 the link hand).
//
// Where the tip is drawn: every window control, menu row and taskbar button is
// hit when its drawn box holds the pointer moved 7 px down (x1 < px < x2,
// y1 < py + 7 < y2). So the tip is drawn at (global._posX, global._posY + 7):
// the spot the player sees is exactly the spot those tests use, and a press
// with the tip on the visible centre of a control hits it. The fixed screens
// test the raw position, 7 px above the tip, so their controls are drawn 7 px
// below their boxes (drawn_place in fixed_screen.h), under the tip that hits
// them. Menu rows (8), the server edition (9) and the Vista caption buttons
// (10) are off by at most 3 px, well inside their boxes.
//
// Where a phase's screen showed no pointer on the real machine (a text mode
// with nothing to press, a black moment), the edition's pointer_hidden says
// so and the pointer is left out while its tip lies on the screen; in the band
// below the screen, where the input settings live, it shows.
#pragma once
#include "assets/assets.h"
#include "core/hit_test.h"

namespace rd {

struct Game;

constexpr int kPointerTipDrop = kWindowDrop;

// The point the player sees the pointer at.
int pointer_tip_x(const Game& g);
int pointer_tip_y(const Game& g);

void draw_pointer(Game& g);

}  // namespace rd

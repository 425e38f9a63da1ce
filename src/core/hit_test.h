// Hit tests of the pointer (global._posX, global._posY) against boxes, bounds
// strict on every side. A painter tests the pointer through these (not by
// reading its place): each test is noted with its answer, so a frame where
// the pointer moved but every test answers the same needs no painting. Window controls are tested against the box as drawn
// with the pointer moved some pixels down (which is the box moved up): a press
// hits when x1 < px < x2 and y1 < py + drop < y2. Fixed screens, the taskbar
// band and the desktop icons are tested in raw coordinates, and what is ours
// to draw of them is drawn kRawControlDrop below its box (fixed_screen.h).
#pragma once
#include "platform/rect.h"

namespace rd {

struct Game;

constexpr int kWindowDrop = 7;         // window boxes and taskbar buttons
constexpr int kMenuDrop = 8;           // menu rows
constexpr int kServerDrop = 9;         // the server edition's window boxes
constexpr int kVistaCaptionDrop = 10;  // Vista caption buttons

// The pointer's tip is drawn kWindowDrop below the raw pointer, so a control
// tested against the raw pointer is drawn that far below its box.
constexpr int kRawControlDrop = kWindowDrop;

// A drawn box (x1, y1)-(x2, y2).
bool hit_drawn(const Game& g, int x1, int y1, int x2, int y2, int drop = kWindowDrop);
// The same for a box given by its top left and size.
bool hit_drawn_box(const Game& g, int x, int y, int w, int h, int drop = kWindowDrop);
// A box in raw screen coordinates.
bool hit_raw(const Game& g, int x1, int y1, int x2, int y2);
// The same for boxes given as rectangles.
bool hit_drawn(const Game& g, const Rect& box, int drop = kWindowDrop);
bool hit_raw(const Game& g, const Rect& box);

}  // namespace rd

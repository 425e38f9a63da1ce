// The machine's text mode: the firmware and the boot loader draw on a grid of
// 80 columns by 25 rows of fixed-pitch character cells, light grey on black,
// as the display adapter showed them before any system had loaded.
#pragma once
#include <string_view>

namespace rd {

struct Game;

constexpr int kTextCellW = 6;
constexpr int kTextCellH = 14;
constexpr int kTextCols = 80;
constexpr int kTextRows = 25;
constexpr int kTextTop = 5;  // the 25 rows are 350 px; the spare lines split top and bottom

constexpr int kTextScreenW = kTextCellW * kTextCols;  // 480
constexpr int kTextScreenH = 360;

// clang-format off
constexpr int kTextBlack     = 0;
constexpr int kTextGrey      = 11184810;  // the adapter's normal attribute
constexpr int kTextWhite     = 16777215;  // the bright attribute
constexpr int kTextDarkGrey  = 5592405;
// clang-format on

constexpr const char* kTextFont = "vgatext";

constexpr int text_x(int col) { return col * kTextCellW; }
constexpr int text_y(int row) { return kTextTop + row * kTextCellH; }

// The machine's screens are the size of the text mode, shown in that room's
// view whatever size the edition that ran before them used; clears the whole
// view to black.
void begin_text_screen(Game& g);

// Text at a cell; the line is cut at the right edge of the grid.
void text_at(Game& g, int col, int row, std::string_view s, int colour = kTextGrey);
// A run of cells filled with a colour (an inverse bar, a cursor block).
void text_fill(Game& g, int col, int row, int cols, int colour);
// The blinking underscore cursor, on for half of every 16 frames.
void text_cursor(Game& g, int col, int row, int frame);

// The cell row under a screen y, or -1 outside the grid.
int text_row_at(int y);

// The pointer's place is kept in mxp, myp, so a screen's highlight follows the
// pointer only when it moves: a pointer resting on a row never takes the
// highlight back from the keys. remember_pointer starts afresh as a screen is
// entered; pointer_moved tells whether it moved since the last frame.
void remember_pointer(Game& g);
bool pointer_moved(Game& g);

}  // namespace rd

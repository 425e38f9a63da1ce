/*
 * Draws the text grid on the canvas and turns pointer positions into rows. A frame of a text
 * screen starts with begin_text_screen, which leaves the view black and the alpha at 1; the text,
 * fill and cursor calls then set the font, alignment or colour they use, but not the alpha. The
 * pointer's last place is kept in the shared game state, for the next frame to compare with.
 */
#include "core/screens/text_mode.h"

#include <algorithm>
#include <string>

#include "core/frame.h"
#include "core/game.h"

namespace rd {

namespace {

// Text for one line of the grid: "#" is a literal character here, never a
// line break, and nothing runs past the last column.
std::string grid_line(int col, std::string_view s) {
    std::string out;
    const int room = std::max(0, kTextCols - col);
    int cells = 0;
    for (size_t i = 0; i < s.size() && cells < room; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '#') out += "\\#";
        else out += s[i];
        // A cell is one character: count only the first byte of each UTF-8 sequence.
        if ((c & 0xC0) != 0x80) ++cells;
    }
    return out;
}

}  // namespace

void begin_text_screen(Game& g) {
    const ScreenSize view = view_for_room({.w = kTextScreenW, .h = kTextScreenH});
    if (g.cv.screen().width() != view.w || g.cv.screen().height() != view.h) g.cv.resize_screen(view.w, view.h);
    g.cv.reset_target();
    g.cv.set_alpha(1.0);
    g.cv.set_halign(HAlign::Left);
    g.cv.clear(kTextBlack);
    g.cv.set_font(kTextFont);
}

void text_at(Game& g, int col, int row, std::string_view s, int colour) {
    if (col < 0 || col >= kTextCols || row < 0 || row >= kTextRows) return;
    g.cv.set_font(kTextFont);
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(text_x(col), text_y(row), grid_line(col, s), colour);
}

void text_fill(Game& g, int col, int row, int cols, int colour) {
    if (row < 0 || row >= kTextRows || cols <= 0) return;
    g.cv.set_colour(colour);
    g.cv.fill_box(text_x(col), text_y(row), cols * kTextCellW, kTextCellH);
}

void text_cursor(Game& g, int col, int row, int frame) {
    if ((frame / 8) % 2 != 0) return;
    g.cv.set_colour(kTextGrey);
    g.cv.fill_box(text_x(col), text_y(row) + kTextCellH - 3, kTextCellW, 2);
}

int text_row_at(int y) {
    // Tested before the division, which rounds toward zero: y = 4 would give -1 / 14 = 0 and count
    // as the first row. y = 354 is still row 24, y = 355 is outside.
    if (y < kTextTop) return -1;
    const int row = (y - kTextTop) / kTextCellH;
    return row < kTextRows ? row : -1;
}

void remember_pointer(Game& g) {
    g.mxp = g.global._posX;
    g.myp = g.global._posY;
}

bool pointer_moved(Game& g) {
    // Compared before the new place is stored, so a movement is reported once; a second call with
    // the pointer unmoved returns false.
    const bool moved = g.global._posX != g.mxp || g.global._posY != g.myp;
    remember_pointer(g);
    return moved;
}

}  // namespace rd

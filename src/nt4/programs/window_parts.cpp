/*
 * Shifts window-relative places to the screen by adding the corner of g.window, so that index must
 * name the right window before a piece is drawn. The text, picture and fill helpers do the shift
 * for the pieces built on them; the others add the corner themselves. No state is kept here
 * between calls.
 */
#include "nt4/programs/window_parts.h"

#include "core/game.h"
#include "family/classic/widgets.h"
#include "nt4/look/look_nt4.h"

namespace rd::nt4_parts {

namespace {

constexpr const char* kTrack = "JNT4ddbck1";
constexpr const char* kArrows = "JNT4ddbutton1";
constexpr int kArrow = 16;
// The greyed arrows: up, down, left, right.
constexpr int kUp = 0, kDown = 1, kLeft = 4, kRight = 5;
constexpr int kSquareFrame = 8;

}  // namespace

int left(const Game& g) { return g.W31PX[g.window]; }
int top(const Game& g) { return g.W31PY[g.window]; }
int width(const Game& g) { return g.W31SX[g.window]; }
int height(const Game& g) { return g.W31SY[g.window]; }

void text(Game& g, int x, int y, std::string_view s, int colour, const char* font) {
    g.cv.set_font(font);
    g.cv.set_halign(HAlign::Left);
    g.cv.set_colour(colour);
    g.cv.text(left(g) + x, top(g) + y, s);
}

void picture(Game& g, const char* sprite, int frame, int x, int y) { g.cv.sprite(sprite, frame, left(g) + x, top(g) + y); }

void fill(Game& g, int x1, int y1, int x2, int y2, int colour) {
    g.cv.set_colour(colour);
    g.cv.rect(left(g) + x1, top(g) + y1, left(g) + x2, top(g) + y2);
}

void etched_line(Game& g, int y) {
    // Both ends are included, so a window 400 wide gets a line from 3 to 396, three pixels clear
    // of either edge.
    fill(g, 3, y, width(g) - 4, y, look_nt4::kDarkGrey);
    fill(g, 3, y + 1, width(g) - 4, y + 1, look_nt4::kWhite);
}

void sunken(Game& g, int x, int y, int w, int h, int fill_code) { J95TXTAREA(g, left(g) + x, top(g) + y, w, h, fill_code); }

void status_pane(Game& g, int x, int y, int w, int h, bool grip) { J95TBAR(g, left(g) + x, top(g) + y, w, h, grip ? 1 : 0); }

// up_y and down_y count from the window's corner, not from the track's top, and the arrows are
// drawn after the track so that they lie over it.
void vertical_bar(Game& g, int x, int y, int length, int up_y, int down_y) {
    g.cv.sprite_part(kTrack, 0, 0, 0, kArrow, length, left(g) + x, top(g) + y);
    picture(g, kArrows, kUp, x, up_y);
    picture(g, kArrows, kDown, x, down_y);
}

void horizontal_bar(Game& g, int x, int y, int length, int left_x, int right_x) {
    g.cv.sprite_part(kTrack, 0, 0, 0, length, kArrow, left(g) + x, top(g) + y);
    picture(g, kArrows, kLeft, left_x, y);
    picture(g, kArrows, kRight, right_x, y);
}

void corner(Game& g, int x, int y) { g.cv.sprite_stretched("J31windows_1", kSquareFrame, left(g) + x, top(g) + y, kArrow, kArrow); }

void grip(Game& g, int x, int y) { picture(g, "J95statusend1", 0, x, y); }

}  // namespace rd::nt4_parts

/*
 * Draws the parts that the wizards' pages are built from, turning offsets in a window into screen
 * positions through the window's entries in W31PX, W31PY and W31SX. A page is painted first, as an
 * exterior or interior page, and page_buttons follows it. Nothing is kept between calls.
 */
#include "w2k/wizard/wizard_layout.h"

#include "core/game.h"
#include "family/classic/buttons.h"

namespace rd {

namespace {

// clang-format off
constexpr int kWhite = 16777215, kBlack = 0, kGrey = 9341574;
constexpr int kInset = 3, kTop = 22;
constexpr int kPanelBottom = 336;          // the exterior panel ends on the separator's white
constexpr int kHeaderBottom = 80;
constexpr int kBodyDx = 177, kHeadingDy = 39, kBodyDy = 91;
constexpr int kLogoDx = 447, kLogoDy = 27;
constexpr int kTitleDx = 25, kTitleDy = 34, kSubDx = 47, kSubDy = 50;
constexpr int kRowSeparatorY = 334;
// clang-format on

int win_x(const Game& g, int w) { return g.W31PX[w]; }
int win_y(const Game& g, int w) { return g.W31PY[w]; }

// Fills from kTop down to and including the row bottom, hence the + 1; 22 to 80 makes 59 rows.
void white_box(Game& g, int w, int bottom) {
    g.cv.set_colour(kWhite);
    g.cv.fill_box(win_x(g, w) + kInset, win_y(g, w) + kTop, g.W31SX[w] - 2 * kInset - 1, bottom - kTop + 1);
}

}  // namespace

void page_text(Game& g, int w, int dx, int dy, std::string_view font, std::string_view text) {
    g.cv.set_font(font);
    g.cv.text_colour(win_x(g, w) + dx, win_y(g, w) + dy, text, kBlack);
}

// Both ends are included, so the line is x2 - x1 + 1 px long.
void page_separator(Game& g, int w, int x1, int x2, int y) {
    const int x = win_x(g, w), top = win_y(g, w) + y;
    g.cv.set_colour(kWhite);
    g.cv.fill_box(x + x1 + 1, top + 1, x2 - x1 + 1, 1);
    g.cv.set_colour(kGrey);
    g.cv.fill_box(x + x1, top, x2 - x1 + 1, 1);
}

void exterior_page(Game& g, int w, int picture_frame, std::string_view heading, std::string_view body) {
    white_box(g, w, kPanelBottom);
    g.cv.sprite("J2000stickers1", picture_frame, win_x(g, w) + kInset, win_y(g, w) + kTop);
    page_text(g, w, kBodyDx, kHeadingDy, "msans10", heading);
    page_text(g, w, kBodyDx, kBodyDy, "msans7", body);
}

void interior_page(Game& g, int w, int logo_frame, std::string_view heading, std::string_view sub_heading) {
    white_box(g, w, kHeaderBottom);
    g.cv.sprite("J2000logo1", logo_frame, win_x(g, w) + kLogoDx, win_y(g, w) + kLogoDy);
    page_text(g, w, kTitleDx, kTitleDy, "msans7b", heading);
    page_text(g, w, kSubDx, kSubDy, "msans7", sub_heading);
    // Comes after the white band, which also covers row 80 and would hide the grey line. In a
    // window 504 wide the line runs from 2 to 499.
    page_separator(g, w, 2, g.W31SX[w] - 5, kHeaderBottom);
}

// Call this after the page: the exterior panel reaches down to row 336 and would paint over the
// separator at 334.
void page_buttons(Game& g, int w, std::span<const PageButton> buttons) {
    page_separator(g, w, 2, g.W31SX[w] - 5, kRowSeparatorY);
    for (const PageButton& b : buttons) {
        const Rect r = b.box.moved(win_x(g, w), win_y(g, w));
        J2KBT(g, r.x1, r.y1, b.enabled ? 1 : 0, r.x2 - r.x1, r.y2 - r.y1, b.caption, kBlack);
    }
}

}  // namespace rd

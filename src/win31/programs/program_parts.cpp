/*
 * Draws the pieces that several 3.1 windows share, placing each from the window's corner and size
 * held in Game, so a moved or resized window needs no other update. The scroll bars come in two
 * passes, bands first and then arrows and thumbs, so a caller can draw something between the two.
 * Whether the window is shown is left to the caller to check.
 */
#include "win31/programs/program_parts.h"

#include <string>

#include "core/game.h"
#include "look/scheme31.h"

namespace rd {

namespace {

constexpr std::string_view kArrows = "J31scroll2";  // 0 down, 1 left, 2 right, 3 up
constexpr int kDownArrow = 0, kLeftArrow = 1, kRightArrow = 2, kUpArrow = 3;
// The band is one pixel wider than its pieces: the first column of the vertical band is the dark
// edge, and its pieces start at right + 1 to leave that edge bare.
constexpr int kBarW = 12, kPieceW = 11;
constexpr int kBarTop = 33;
constexpr int kDocumentX = 7, kDocumentY = 35;

}  // namespace

void swatch31(Game& g, int frame, int x, int y, int w, int h) { g.cv.sprite_stretched(kSwatches31, frame, x, y, w, h); }

void paint_status_bar31(Game& g, int w) {
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    swatch31(g, kDarkSwatch31, x + 4, y + sy - 20, sx - 8, 1);
    g.cv.set_colour(look31::kLook31.roles.face);
    g.cv.fill_box(x + 4, y + sy - 19, sx - 8, 14);
    // The sunken field: shaded along its top and left, lit along its bottom and right.
    g.cv.set_colour(look31::kLook31.roles.shadow);
    g.cv.fill_box(x + 12, y + sy - 18, sx - 23, 1);
    g.cv.fill_box(x + 12, y + sy - 18, 1, 12);
    g.cv.set_colour(look31::kWhite);
    g.cv.fill_box(x + 12, y + sy - 7, sx - 23, 1);
    g.cv.fill_box(x + sx - 12, y + sy - 18, 1, 12);
}

void paint_scroll_bands31(Game& g, int w) {
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    const int right = x + sx - 17, bottom = y + sy - 17;
    swatch31(g, kBorderSwatch31, right, y + kBarTop, kBarW, sy - 38);
    swatch31(g, kDarkSwatch31, right, y + kBarTop, 1, sy - 38);
    swatch31(g, kBorderSwatch31, x + 5, bottom, sx - 10, kBarW);
    swatch31(g, kDarkSwatch31, x + 5, bottom, sx - 10, 1);
}

void paint_scroll_pieces31(Game& g, int w, int left_arrow_x) {
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    const int right = x + sx - 17, bottom = y + sy - 17;
    g.cv.sprite(kArrows, kUpArrow, right + 1, y + kBarTop);
    g.cv.sprite("J31scrollb1", 0, right + 1, y + kBarTop + kPieceW);
    g.cv.sprite(kArrows, kDownArrow, right + 1, y + sy - 29);
    g.cv.sprite(kArrows, kLeftArrow, x + left_arrow_x, bottom);
    g.cv.sprite("J31scrollb2", 0, x + left_arrow_x + kPieceW, bottom);
    // 28 is the 17 px at which the vertical bar begins plus the 11 of a piece, so the arrow ends
    // where that bar starts.
    g.cv.sprite(kArrows, kRightArrow, x + sx - 28, bottom);
}

void paint_document31(Game& g, int w, std::string_view text, std::string_view after_caret) {
    std::string shown;
    shown.reserve(text.size() + g.inp.size() + after_caret.size());
    // Joined into one string, the caret follows the last typed character even on a line begun by
    // "#".
    shown.append(text).append(g.inp).append(after_caret);
    g.cv.set_font(kTextFont31);
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(g.W31PX[w] + kDocumentX, g.W31PY[w] + kDocumentY, shown, look31::kBlack);
}

}  // namespace rd

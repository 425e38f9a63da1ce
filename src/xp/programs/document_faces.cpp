// Notepad and WordPad open on an empty document, the caret blinking at its
// start.
#include "core/game.h"
#include "xp/look/fields.h"
#include "xp/look/look_xp.h"
#include "xp/programs/editor_faces.h"

namespace rd {

namespace {

constexpr int kNotepad = 12, kWordPad = 29;
constexpr int kCaretLit = 10;  // the caret shows while the blink count is at most this
constexpr int kScrollW = 17;

constexpr int kStatusH = 20;
constexpr int kRulerTick = make_colour(90, 90, 90);

void caret(Game& g, int x, int y, int h) {
    if (g._gif.at_most(kCaretLit)) g.cv.rect_colour(x, y, x, y + h - 1, look_xp::kBlack);
}

// A vertical scroll bar down the right of x1..x2 from y1 to y2, greyed (the
// document fits).
void scroll_bar(Game& g, int x2, int y1, int y2) {
    g.cv.rect_colour(x2 - kScrollW, y1, x2 - 1, y2 - 1, make_colour(243, 241, 236));
    g.cv.rect_colour(x2 - kScrollW, y1, x2 - 1, y1 + kScrollW - 1, make_colour(225, 234, 254));
    g.cv.rect_colour(x2 - kScrollW, y2 - kScrollW, x2 - 1, y2 - 1, make_colour(225, 234, 254));
    g.cv.rect_colour(x2 - kScrollW, y1, x2 - 1, y2 - 1, look_xp::kShadow, true);
}

}  // namespace

void paint_notepad_xp(Game& g) {
    const int w = kNotepad;
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    const Rect page = {.x1 = x + 4, .y1 = y + 40, .x2 = x + sx - 4, .y2 = y + sy - 4};
    g.cv.rect_colour(page.x1, page.y1, page.x2 - 1, page.y2 - 1, look_xp::kWhite);
    g.cv.rect_colour(page.x1, page.y1, page.x2 - 1, page.y2 - 1, look_xp::kShadow, true);
    scroll_bar(g, page.x2, page.y1, page.y2);
    caret(g, page.x1 + 3, page.y1 + 3, 12);
}

void paint_wordpad_xp(Game& g) {
    const int w = kWordPad;
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    // The toolbar and the format bar, each a row of buttons and boxes.
    g.cv.sprite("JXPwordpadbar1", 0, x + 6, y + 40);
    g.cv.rect_colour(x + 4, y + 62, x + sx - 5, y + 62, look_xp::kShadow);
    g.cv.set_font("sans7");
    xp_text_field(g, Rect::sized(x + 6, y + 66, 120, 18), "Arial", false);
    xp_text_field(g, Rect::sized(x + 130, y + 66, 34, 18), "10", false);
    xp_text_field(g, Rect::sized(x + 168, y + 66, 70, 18), "Western", false);
    g.cv.sprite("JXPwordpadbar1", 1, x + 244, y + 67);
    // The ruler: a white band with its inch marks.
    const int ruler = y + 90;
    g.cv.rect_colour(x + 4, ruler, x + sx - 5, ruler + 14, look_xp::kFace);
    g.cv.rect_colour(x + 14, ruler + 2, x + sx - 15, ruler + 12, look_xp::kWhite);
    for (int t = 0; x + 14 + 8 * t < x + sx - 15; ++t)
        g.cv.rect_colour(x + 14 + 8 * t, ruler + (t % 8 == 0 ? 4 : 9), x + 14 + 8 * t, ruler + 11, kRulerTick);
    const Rect page = {.x1 = x + 4, .y1 = ruler + 16, .x2 = x + sx - 4, .y2 = y + sy - 4 - kStatusH};
    g.cv.rect_colour(page.x1, page.y1, page.x2 - 1, page.y2 - 1, look_xp::kWhite);
    g.cv.rect_colour(page.x1, page.y1, page.x2 - 1, page.y2 - 1, look_xp::kShadow, true);
    scroll_bar(g, page.x2, page.y1, page.y2);
    caret(g, page.x1 + 12, page.y1 + 4, 13);
    g.cv.text_colour(x + 8, y + sy - 4 - kStatusH + 5, "For Help, press F1", look_xp::kBlack);
}

}  // namespace rd

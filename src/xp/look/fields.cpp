#include "xp/look/fields.h"

#include "core/game.h"
#include "xp/look/look_xp.h"

namespace rd {

namespace {

// clang-format off
constexpr int kFrame     = make_colour(127, 157, 185);  // the frame of the fields
constexpr int kTick      = make_colour(33, 161, 33);
constexpr int kCaretLit  = 10;                          // the caret shows while the blink count is at most this
// clang-format on

}  // namespace

void xp_text_field(Game& g, const Rect& place, std::string_view text, bool focused) {
    g.cv.rect_colour(place.x1, place.y1, place.x2 - 1, place.y2 - 1, look_xp::kWhite);
    g.cv.rect_colour(place.x1, place.y1, place.x2 - 1, place.y2 - 1, kFrame, true);
    const int tx = place.x1 + 3, ty = place.y1 + (place.h() - 10) / 2;
    g.cv.push_clip(place);
    g.cv.text_colour(tx, ty, text, look_xp::kBlack);
    if (focused && g._gif.at_most(kCaretLit)) {
        const int cx = tx + g.cv.text_width(text) + 1;
        g.cv.rect_colour(cx, place.y1 + 2, cx, place.y2 - 3, look_xp::kBlack);
    }
    g.cv.pop_clip();
}

void xp_option_button(Game& g, int x, int y, bool chosen) { g.cv.sprite("JXPoption1", chosen ? 1 : 0, x, y); }

void xp_check_box(Game& g, int x, int y, bool checked) {
    const int r = x + kOptionSizeXp - 1, b = y + kOptionSizeXp - 1;
    g.cv.rect_colour(x, y, r, b, look_xp::kWhite);
    g.cv.rect_colour(x, y, r, b, kFrame, true);
    if (!checked) return;
    // The tick: a short stroke down to the right, a long one up from there.
    for (int i = 0; i < 3; ++i) g.cv.rect_colour(x + 3 + i, y + 5 + i, x + 3 + i, y + 7 + i, kTick);
    for (int i = 0; i < 4; ++i) g.cv.rect_colour(x + 6 + i, y + 6 - i, x + 6 + i, y + 8 - i, kTick);
}

}  // namespace rd

/*
 * Draws a push button and a progress bar straight onto the game's canvas from the numbers the
 * caller passes. J19BT picks a colour set from the style and the pointer, has shape paint the body
 * and then centres the caption over it. J19IBAR lays its rectangles over one another, outline
 * first, and does not look at the pointer.
 */
#include "server/widgets.h"

#include <cmath>

#include "core/game.h"
#include "core/hit_test.h"

namespace rd {

namespace {

// A button's colours in one of its three looks.
struct ButtonLook {
    // upper and lower colour the two halves of the face; a face in one piece uses upper alone.
    int outline, fill, upper, lower, corners;
};
// clang-format off
constexpr ButtonLook kNormal   = {.outline = 7368816,  .fill = 16514043, .upper = 15724527, .lower = 14079702, .corners = 9539985};
constexpr ButtonLook kHot      = {.outline = 11632444, .fill = 16710903, .upper = 16577246, .lower = 16309935, .corners = 12819817};
constexpr ButtonLook kDisabled = {.outline = 11907757, .fill = 16579836, .upper = 16053492, .lower = 16053492, .corners = 13026240};
// clang-format on
constexpr int kDisabledCaption = 8421504;
constexpr const char* kFont = "segoeui9";
constexpr const char* kShieldSheet = "JVIwindow_baricon1";
constexpr int kShieldFrame = 14;
constexpr int kShieldShift = 8;

// clang-format off
constexpr int kBarOutline = 12435133;
constexpr int kBarEmpty   = 15198183;
constexpr int kBarFilled  = 2208256;
// clang-format on

int half(int n) { return static_cast<int>(std::lround(n / 2.0)); }

// Works from the outline inwards: the fill goes down before the face, which starts one pixel
// further in, so a thin rim of the fill stays visible around it.
void shape(Canvas& c, int x, int y, int width, int height, const ButtonLook& l, bool one_face) {
    // The outline's four sides leave the corners open, which rounds them.
    c.rect_colour(x + 1, y, x + width - 1, y + 1, l.outline);
    c.rect_colour(x, y + 1, x + 1, y + height - 1, l.outline);
    c.rect_colour(x + 1, y + height - 1, x + width - 1, y + height, l.outline);
    c.rect_colour(x + width - 1, y + 1, x + width, y + height - 1, l.outline);
    c.rect_colour(x + 2, y + 2, x + width - 1, y + height - 1, l.fill);
    if (one_face) {
        c.rect_colour(x + 3, y + 3, x + width - 2, y + height - 2, l.upper);
    } else {
        // The face is lighter above its middle, as the glass of the real button.
        c.rect_colour(x + 3, y + 3, x + width - 2, y + height / 2, l.upper);
        c.rect_colour(x + 3, y + height / 2, x + width - 2, y + height - 2, l.lower);
    }
    // One short stroke inside each corner softens it.
    c.rect_colour(x + 1, y + 1, x + 1, y + 1, l.corners);
    c.rect_colour(x + width - 1, y + 1, x + width - 1, y + 1, l.corners);
    c.rect_colour(x + 1, y + height - 1, x + 1, y + height - 1, l.corners);
    c.rect_colour(x + width - 1, y + height - 1, x + width - 1, y + height - 1, l.corners);
}

}  // namespace

void J19BT(Game& g, int x, int y, int style, int width, int height, std::string_view caption, int colour) {
    Canvas& c = g.cv;
    // The shield style is numbered above the enabled one, so it passes this test and can turn hot
    // as well.
    const bool enabled = style >= kButtonEnabled;
    const bool hot = enabled && hit_drawn(g, x, y, x + width, y + height, kWindowDrop);
    shape(c, x, y, width, height, !enabled ? kDisabled : hot ? kHot : kNormal, !enabled);
    c.set_font(kFont);
    c.set_halign(HAlign::Left);
    // The font must be set by now, as the width is measured in it. A button 75 wide with a caption
    // 40 wide starts its text at x + 38 - 20 = x + 18, since half takes 37.5 up to 38.
    int tx = x + half(width) - half(c.text_width(caption));
    const int ty = y + half(height) - half(c.text_height(caption));
    if (style == kButtonShield) {
        // Icon and caption move 8 px apart from the centred start: from x + 18 the icon goes to x
        // + 10 and the caption to x + 26, which keeps the pair around the middle.
        c.sprite(kShieldSheet, kShieldFrame, tx - kShieldShift, ty);
        tx += kShieldShift;
    }
    c.text_colour(tx, ty, caption, enabled ? colour : kDisabledCaption);
}

void J19IBAR(Game& g, int x, int y, int width, int height, int filled) {
    Canvas& c = g.cv;
    c.rect_colour(x, y, x + width, y + height, kBarOutline, true);
    c.rect_colour(x + 1, y + 1, x + width - 1, y + height - 1, kBarEmpty);
    // At 0 the left and right edges would coincide, so nothing green is asked for. In a bar 200
    // wide, 198 reaches the right edge of the empty part.
    if (filled > 0) c.rect_colour(x + 1, y + 1, x + 1 + filled, y + height - 1, kBarFilled);
}

}  // namespace rd

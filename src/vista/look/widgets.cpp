/*
 * Paints the Vista widgets from one-pixel spans, dots and a few stretched sprites, in layers that
 * run from the edge inwards. Each function picks a set of colours by style and, for live buttons
 * and scroll parts, by whether the pointer is on the box; then it draws outline, fill, face and
 * corners in that order or close to it. Later layers cover earlier ones, so the order of the calls
 * is part of the look. Nothing is kept between calls except the canvas's own colour, font and
 * alignment.
 */
#include "vista/look/widgets.h"

#include <initializer_list>
#include <utility>

#include "core/game.h"
#include "core/hit_test.h"

namespace rd {

namespace {

// The pixels x1..x2-1, y1..y2-1: every part of the widgets is given by a
// corner and the corner past it, so a line is one pixel across.
void span(Canvas& c, int x1, int y1, int x2, int y2) { c.rect(x1, y1, x2 - 1, y2 - 1); }

// The colour stays set after the last dot, which is how several widgets come to leave their corner
// colour behind.
void dots(Canvas& c, int colour, std::initializer_list<std::pair<int, int>> at) {
    c.set_colour(colour);
    for (const auto& [x, y] : at) span(c, x, y, x + 1, y + 1);
}

// clang-format off
constexpr int kTextBoxFill[] = {16380652, 16777215, 13296080};  // styles 1 to 3
constexpr int kTextBoxEdge = 6183251, kTextBoxSoftTop = 12563625, kTextBoxSoftBottom = 14207677;

struct ButtonLook {
    int outline, fill, upper, lower, corners;
};
constexpr ButtonLook kButtonNormalLook = {7368816,  16514043, 15724527, 14079702, 9539985};
constexpr ButtonLook kButtonHoverLook  = {11632444, 16710903, 16577246, 16309935, 12819817};
constexpr ButtonLook kButtonGreyedLook = {11907757, 16579836, 16053492, 16053492, 13026240};
constexpr int kGreyedCaption = 8421504;
constexpr const char* kShieldIcons = "JVIwindow_baricon1";
constexpr int kShieldFrame = 14, kShieldRoom = 16;

struct ScrollLook {
    int outline, fill, first, second, corners, grip;
};
// Without the pointer the grip's back has the same colour as the fill; under the pointer it gets
// one of its own.
constexpr ScrollLook kScrollNormalLook = {9803157,  15198183, 15724527, 14079702, 12829635, 15198183};
constexpr ScrollLook kScrollHoverLook  = {11632444, 16710903, 16577246, 16309935, 12819817, 16378050};
constexpr const char* kScrollFont = "sans7";

struct HighlightLook {
    int outline, fill, body_frame, corners;
};
constexpr HighlightLook kHighlightLooks[] = {
    {16445656, 16710647, 0, 16511968},  // under the pointer
    {16508598, 16644593, 1, 16575686},  // selected
};
constexpr int kGlassEdge = 0, kGlassSheen = 16777215, kGlassFrame = 1;
constexpr double kGlassAlpha = 0.75;
// clang-format on

// The four edges without their corner pixels.
void soft_outline(Canvas& c, int x, int y, int w, int h, int colour) {
    // The open corner pixels are left to the caller: scroll parts dot them, while buttons and
    // highlights dot the pixel diagonally inside instead.
    c.set_colour(colour);
    span(c, x + 1, y, x + w - 1, y + 1);
    span(c, x, y + 1, x + 1, y + h - 1);
    span(c, x + 1, y + h - 1, x + w - 1, y + h);
    span(c, x + w - 1, y + 1, x + w, y + h - 1);
}

void outer_corner_dots(Canvas& c, int x, int y, int w, int h, int colour) {
    dots(c, colour, {{x, y}, {x, y + h - 1}, {x + w - 1, y}, {x + w - 1, y + h - 1}});
}

void inner_corner_dots(Canvas& c, int x, int y, int w, int h, int colour) {
    dots(c, colour, {{x + 1, y + 1}, {x + 1, y + h - 2}, {x + w - 2, y + 1}, {x + w - 2, y + h - 2}});
}

// The drawn box moved 7 px up, as every hit test of the system; bounds exclusive.
bool pointer_on(const Game& g, int x, int y, int w, int h) { return hit_drawn_box(g, x, y, w, h, kWindowDrop); }

}  // namespace

void JVITXTAREA(Game& g, int x, int y, int w, int h, int style) {
    // Besides refusing other styles this keeps style - 1 within the three fills, and it returns
    // before the canvas's colour is touched.
    if (style < kTextBoxPaleBlue || style > kTextBoxGreyGreen) return;
    Canvas& c = g.cv;
    c.set_colour(kTextBoxFill[style - 1]);
    span(c, x, y, x + w, y + h);
    c.set_colour(kTextBoxEdge);
    // rect takes its last pixel as part of the shape, unlike span, hence the - 1 on both ends.
    c.rect(x, y, x + w - 1, y + h - 1, true);
    c.set_colour(kTextBoxSoftTop);
    // The bottom row of the edge is painted over in the softer colour, so the dark edge remains on
    // the top and the two sides.
    span(c, x, y + h - 1, x + w, y + h);
    // Some dots fall one pixel outside the box, above it and to its left: for a box at x 180 and
    // 100 wide, this row of dots sits at x 179, 180, 279 and 278.
    dots(c, kTextBoxSoftTop, {{x - 1, y - 1}, {x, y}, {x + w - 1, y - 1}, {x + w - 2, y}});
    dots(c, kTextBoxSoftBottom, {{x - 1, y + h - 1}, {x + w - 1, y + h - 1}, {x, y + h - 2}, {x + w - 2, y + h - 2}});
}

void JVIBT(Game& g, int x, int y, int state, int w, int h, std::string_view caption, int, int, int caption_colour) {
    Canvas& c = g.cv;
    c.set_font(kVistaDialogFont);
    const bool live = state >= kButtonNormal;
    // A greyed button never asks for the pointer, so it cannot glow.
    const ButtonLook& look = !live ? kButtonGreyedLook : pointer_on(g, x, y, w, h) ? kButtonHoverLook : kButtonNormalLook;
    soft_outline(c, x, y, w, h, look.outline);
    c.set_colour(look.fill);
    span(c, x + 2, y + 2, x + w - 1, y + h - 1);
    c.set_colour(look.upper);
    // With h = 21 the middle is y + 11: the upper tone takes rows y + 3 to y + 10 and the lower
    // one y + 11 to y + 18, with no row shared or skipped.
    const int middle = y + half_rounded(h);
    span(c, x + 3, y + 3, x + w - 2, middle);
    c.set_colour(look.lower);
    span(c, x + 3, middle, x + w - 2, y + h - 2);
    inner_corner_dots(c, x, y, w, h, look.corners);

    int tx = x + half_rounded(w) - half_rounded(c.text_width(caption));
    const int ty = y + half_rounded(h) - half_rounded(c.text_height(caption));
    if (state == kButtonShielded) {
        // The icon takes the centred start and the caption moves 16 px to the right of it, so the
        // caption alone is no longer centred. J19BT shares the shift between the two instead.
        c.sprite(kShieldIcons, kShieldFrame, tx, ty);
        tx += kShieldRoom;
    }
    c.set_halign(HAlign::Left);
    c.set_colour(live ? caption_colour : kGreyedCaption);
    c.text(tx, ty, caption);
}

void JVISCRL(Game& g, int x, int y, int kind, int w, int h) {
    // Returns before the font is set, so an unknown kind leaves the canvas's state alone.
    if (kind < kScrollVerticalThumb || kind > kScrollArrowFace) return;
    Canvas& c = g.cv;
    c.set_font(kScrollFont);
    const ScrollLook& look = pointer_on(g, x, y, w, h) ? kScrollHoverLook : kScrollNormalLook;
    const int mid_x = x + half_rounded(w), mid_y = y + half_rounded(h);
    soft_outline(c, x, y, w, h, look.outline);
    c.set_colour(look.fill);
    span(c, x + 2, y + 2, x + w - 1, y + h - 1);
    // The two tones split across the thumb's length: left and right on a
    // vertical thumb and a face, top and bottom on a horizontal thumb.
    if (kind == kScrollHorizontalThumb) {
        c.set_colour(look.first);
        // The tones meet 2 px past the middle. With h = 17, mid_y is y + 9, so the first tone
        // covers y + 3 to y + 10 and the second y + 11 to y + 14.
        span(c, x + 3, y + 3, x + w - 2, mid_y + 2);
        c.set_colour(look.second);
        span(c, x + 3, mid_y + 2, x + w - 2, y + h - 2);
    } else {
        c.set_colour(look.first);
        span(c, x + 3, y + 3, mid_x + 2, y + h - 2);
        c.set_colour(look.second);
        span(c, mid_x + 2, y + 3, x + w - 2, y + h - 2);
    }
    outer_corner_dots(c, x, y, w, h, look.corners);
    // A face has no grip; leaving here keeps the corner colour as the current one.
    if (kind == kScrollArrowFace) return;
    c.set_colour(look.grip);
    if (kind == kScrollVerticalThumb) {
        // The grip's back is 6 px by 9, the long side along the thumb, and its sprite starts at
        // the same corner; the horizontal thumb turns the two sizes round.
        span(c, mid_x - 2, mid_y - 5, mid_x + 4, mid_y + 4);
        c.sprite("JVIscrollhormid1", 0, mid_x - 2, mid_y - 5);
    } else {
        span(c, mid_x - 5, mid_y - 2, mid_x + 4, mid_y + 4);
        c.sprite("JVIscrollvermid1", 0, mid_x - 5, mid_y - 2);
    }
}

void JVISEL1(Game& g, int x, int y, int style, int w, int h) {
    Canvas& c = g.cv;
    if (style == kHighlightHover || style == kHighlightSelected) {
        // The style is the index itself, so the table must keep the order of the style numbers;
        // the glass, number 2, has no entry and takes the other branch.
        const HighlightLook& look = kHighlightLooks[style];
        soft_outline(c, x, y, w, h, look.outline);
        c.set_colour(look.fill);
        span(c, x + 2, y + 2, x + w - 1, y + h - 1);
        c.sprite_stretched("JVIselbck1", look.body_frame, x + 3, y + 3, w - 4, h - 4);
        // Follows the sprite because the bottom right dot lies inside the area the sprite covers.
        inner_corner_dots(c, x, y, w, h, look.corners);
    } else if (style == kHighlightGlass) {
        // A black edge with its corners cut by two pixels, the glass over
        // the inside, and a white line just within the edge.
        c.set_colour(kGlassEdge);
        span(c, x + 2, y, x + w - 2, y + 1);
        span(c, x, y + 2, x + 1, y + h - 2);
        span(c, x + 2, y + h - 1, x + w - 2, y + h);
        span(c, x + w - 1, y + 2, x + w, y + h - 2);
        c.sprite_stretched("JVIwelc_sel_white1", kGlassFrame, x + 2, y + 2, w - 2, h - 2, 16777215, kGlassAlpha);
        // Each dot joins two cut edges diagonally: (x + 1, y + 1) lies between the ends at (x + 2,
        // y) and (x, y + 2).
        inner_corner_dots(c, x, y, w, h, kGlassEdge);
        // Drawn after the glass, so the white line is not dulled by it.
        c.set_colour(kGlassSheen);
        span(c, x + 2, y + 1, x + w - 2, y + 2);
        span(c, x + 1, y + 2, x + 2, y + h - 2);
        span(c, x + w - 2, y + 2, x + w - 1, y + h - 2);
        span(c, x + 2, y + h - 2, x + w - 2, y + h - 1);
    }
}

}  // namespace rd

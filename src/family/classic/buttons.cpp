/*
 * Centres captions on buttons and writes them as pressed, live or greyed. J2KBT draws a raised box
 * and passes it as the face to button_caption, and the font must be set before that because
 * centring measures the text.
 */
#include "family/classic/buttons.h"

#include <cmath>

#include "core/game.h"
#include "look/bevels.h"
#include "look/scheme95.h"

namespace rd {

namespace {

using namespace look95;

constexpr const char* kCaptionFont = "msans7";

// Half of n to the nearest whole pixel.
int half(int n) { return static_cast<int>(std::lround(n / 2.0)); }

// A greyed caption: white one pixel right, grey one pixel up over it.
void greyed(Canvas& c, CaptionSpot at, std::string_view text) {
    write_caption(c, {at.x + 1, at.y}, text, kWhite);
    write_caption(c, {at.x, at.y - 1}, text, kGrey);
}

}  // namespace

// Each half is rounded by itself, with .5 going up: a face 55 wide and a text 30 wide give 28 - 15
// = 13 px from the left.
CaptionSpot centred_caption(Canvas& c, const Rect& r, std::string_view text) {
    return {.x = r.x1 + half(r.w()) - half(c.text_width(text)), .y = r.y1 + half(r.h()) - half(c.text_height(text))};
}

void write_caption(Canvas& c, CaptionSpot at, std::string_view text, int colour) {
    c.set_colour(colour);
    c.text(at.x, at.y, text);
}

// Pressed is tested first and so wins over enabled. Any enabled value but 1 greys the caption, and
// `colour` is then ignored.
void button_caption(Canvas& c, const ButtonBody& b, int enabled, std::string_view text, int colour) {
    const CaptionSpot at = centred_caption(c, b.face, text);
    if (b.pressed) write_caption(c, {at.x + 1, at.y + 1}, text, colour);
    else if (enabled == 1) write_caption(c, {at.x, b.is_default ? at.y : at.y - 1}, text, colour);
    else greyed(c, at, text);
}

void J2KBT(Game& g, int x, int y, int enabled, int w, int h, std::string_view text, int colour) {
    Canvas& c = g.cv;
    c.set_halign(HAlign::Left);
    c.set_font(kCaptionFont);
    // The 2000 look keeps the 95 inner light line.
    const Rect box = Rect::sized(x, y, w, h);
    draw_bevel(c, box, bevels::raised(kLook95.roles));
    button_caption(c, {.pressed = false, .is_default = false, .face = box}, enabled, text, colour);
}

}  // namespace rd

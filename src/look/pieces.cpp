/*
 * Draws the title bar, the etched and embossed pieces and the centring offset on the caller's
 * canvas, with every colour, sprite and size taken from the Look passed in and no state kept
 * between calls. Paint order matters: where two copies overlap, the later one covers the earlier.
 */
#include "look/pieces.h"

#include "platform/canvas.h"

namespace rd {

void title_bar(Canvas& c, const Look& look, int x, int y, int w, std::string_view title, bool active,
               bool after_icon) {
    const TitleBarLook& t = look.title;
    // With the 95 Look (inset 3, height 16), a frame at (10, 20) and 200 wide gets its bar at (13,
    // 23), 194 wide and 16 high.
    c.sprite_stretched(t.sprite, active ? t.active_frame : t.inactive_frame, x + t.inset, y + t.inset, w - 2 * t.inset, t.height);
    c.set_font(t.font);
    c.set_halign(HAlign::Left);
    c.set_colour(active ? t.active_text : t.inactive_text);
    c.text(x + (after_icon ? t.icon_text_dx : t.text_dx), y + t.text_dy, title);
}

void etched_line(Canvas& c, const Look& look, int x1, int y1, int x2, int y2) {
    c.set_colour(look.roles.shadow);
    c.line(x1, y1, x2, y2);
    c.set_colour(look.roles.highlight);
    c.line(x1, y1 + 1, x2, y2 + 1);
}

void etched_box(Canvas& c, const Look& look, int x1, int y1, int x2, int y2) {
    c.set_colour(look.roles.highlight);
    c.rect(x1 + 1, y1 + 1, x2 + 1, y2 + 1, true);
    c.set_colour(look.roles.shadow);
    c.rect(x1, y1, x2, y2, true);
}

void embossed_text(Canvas& c, const Look& look, int x, int y, std::string_view text) {
    c.set_colour(look.roles.highlight);
    c.text(x + 1, y + 1, text);
    c.set_colour(look.roles.shadow);
    c.text(x, y, text);
}

TextOffset centred_text(Canvas& c, int w, int h, std::string_view text) {
    // Text larger than the box gives a negative offset, so it overhangs on both sides.
    return {.dx = (w - c.text_width(text)) / 2, .dy = (h - c.text_height(text)) / 2};
}

}  // namespace rd

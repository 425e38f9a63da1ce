/*
 * Paints a button in layers, each relying on the one before: outline, face, light, shade, caption.
 * It keeps no state of its own, but leaves the canvas's colour, font and alignment changed.
 */
#include "win31/windows/push_button.h"

#include "core/game.h"
#include "look/scheme31.h"

namespace rd {

namespace {

constexpr std::string_view kFont = "sans8b";
constexpr int kBevel = 2;  // the light and the shade are two pixels wide

void fill(Game& g, int x, int y, int w, int h, int colour) {
    g.cv.set_colour(colour);
    g.cv.fill_box(x, y, w, h);
}

}  // namespace

void paint_push_button31(Game& g, const Rect& box, std::string_view caption, bool is_default, bool enabled) {
    const Look& look = look31::kLook31;
    const int x = box.x1, y = box.y1, w = box.w(), h = box.h();
    const int edge = is_default ? 2 : 1;
    // The outline, its corner pixels left out so the button looks rounded.
    fill(g, x + 1, y, w - 2, edge, look.roles.dark_shadow);
    // Even with the doubled outline, just the one outermost pixel at each corner is left out.
    fill(g, x + 1, y + h - edge, w - 2, edge, look.roles.dark_shadow);
    fill(g, x, y + 1, edge, h - 2, look.roles.dark_shadow);
    fill(g, x + w - edge, y + 1, edge, h - 2, look.roles.dark_shadow);
    const int fx = x + edge, fy = y + edge, fw = w - 2 * edge, fh = h - 2 * edge;
    fill(g, fx, fy, fw, fh, look.roles.face);
    // The light stops one pixel short and the shade starts one pixel in, so the face shows at the
    // top right and bottom left corner pixels. Where the strips cross, the shade wins because it
    // is drawn later.
    fill(g, fx, fy, fw - 1, kBevel, look.roles.highlight);
    fill(g, fx, fy, kBevel, fh - 1, look.roles.highlight);
    fill(g, fx + 1, fy + fh - kBevel, fw - 1, kBevel, look.roles.shadow);
    fill(g, fx + fw - kBevel, fy + 1, kBevel, fh - 1, look.roles.shadow);
    g.cv.set_font(kFont);
    g.cv.set_halign(HAlign::Left);
    const int tw = g.cv.text_width(caption);
    // Being disabled changes the caption's colour and nothing else.
    g.cv.text_colour(x + (w - tw) / 2, y + (h - 12) / 2, caption, enabled ? look.text : look.roles.shadow);
}

}  // namespace rd

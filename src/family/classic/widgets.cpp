/*
 * Draws the 95 look's controls on the canvas. Most pair a box with a bevel whose edge colours come
 * from the one set of 95 roles, and some add a caption or a sprite; title bars and embossed text
 * go to the shared look pieces with that same look. The canvas keeps the last font and colour, so
 * text a caller draws next depends on which control came just before it.
 */
#include "family/classic/widgets.h"

#include "core/game.h"
#include "family/classic/classic.h"
#include "look/bevels.h"
#include "look/pieces.h"

namespace rd {

namespace {

using namespace look95;

constexpr const ColourRoles& kRoles = kLook95.roles;
constexpr const char* kSizeGrip = "J95statusend1";
constexpr const char* kCaptionButtons = "J95bbar1";
constexpr int kCloseButton = 1;  // J95bbar1
constexpr int kTabBehindH = 14, kTabShownH = 17;

void bevel(Game& g, int x, int y, int w, int h, const Bevel& b) { draw_bevel(g.cv, Rect::sized(x, y, w, h), b); }

// A button held down shows the inner light for its face.
constexpr Bevel held_down() {
    Bevel b = bevels::pressed(kRoles);
    b.face = kRoles.light;
    return b;
}

// Any value of enabled other than 1 takes the embossed path, where colour is ignored. The font is
// set first because embossed_text draws in whatever font is in force.
void caption(Game& g, int x, int y, int enabled, std::string_view text, int dx, int dy, int colour) {
    g.cv.set_font(kLook95.body_font);
    if (enabled == 1) {
        g.cv.set_colour(colour);
        if (!text.empty()) g.cv.text(x + dx, y + dy, text);
        return;
    }
    embossed_text(g, x + dx, y + dy, text);
}

int field_fill(const Game& g, int fill) {
    switch (fill) {
        case 0: return kLightGrey;
        case 1: return kWhite;
        case 2: return kBlack;
        case 3: return kGrey;
        case 4: return g.JXPColoricon;
        // Read while the bevel's arguments are built, before the field is drawn, so this is the
        // colour the caller left set.
        default: return g.cv.colour();  // whatever colour is in force
    }
}

}  // namespace

void J95BT(Game& g, int x, int y, int enabled, int w, int h, std::string_view text, int dx, int dy, int colour) {
    bevel(g, x, y, w, h, bevels::raised(kRoles));
    caption(g, x, y, enabled, text, dx, dy, colour);
}

void J95BT2(Game& g, int x, int y, int enabled, int w, int h, std::string_view text, int dx, int dy, int colour) {
    bevel(g, x, y, w, h, held_down());
    caption(g, x, y, enabled, text, dx, dy, colour);
}

void embossed_text(Game& g, int x, int y, std::string_view text) { embossed_text(g.cv, kLook95, x, y, text); }

void frame_bevel(Game& g, int x, int y, int w, int h) { bevel(g, x, y, w, h, bevels::window_frame(kRoles)); }

void dialog_bevel(Game& g, int x, int y, int w, int h) { bevel(g, x, y, w, h, bevels::dialog_frame(kRoles)); }

void title_bar(Game& g, int x, int y, int w, std::string_view title, bool active, bool after_icon) {
    title_bar(g.cv, kLook95, x, y, w, title, active, after_icon);
}

void close_box(Game& g, int x, int y, int w) {
    g.cv.sprite(kCaptionButtons, kCloseButton, x + w - kCloseFromRight, y + kCaptionButtonTop);
}

void J95CUAD(Game& g, int x, int y, int w, int h) { bevel(g, x, y, w, h, bevels::raised(kRoles)); }

void J95TAB(Game& g, int x, int y, int w, int h) { bevel(g, x, y, w, h, bevels::tab(kRoles)); }

void tab_strip(Game& g, int ox, int oy, int top, std::span<const DialogTab> behind, DialogTab shown) {
    // With top at 20 the tabs behind run from 21 down to 35 and the shown one from 20 to 37, so,
    // drawn last, it covers its neighbours where they overlap and reaches 2 px lower.
    for (const DialogTab& t : behind) J95TAB(g, ox + t.x, oy + top + 1, t.width, kTabBehindH);
    J95TAB(g, ox + shown.x, oy + top, shown.width, kTabShownH);
}

void J95TXTAREA(Game& g, int x, int y, int w, int h, int fill) {
    bevel(g, x, y, w, h, bevels::sunken_field(kRoles, field_fill(g, fill)));
    g.cv.set_colour(kBlack);
}

void J2KTXTAREA(Game& g, int x, int y, int w, int h, int fill) { J95TXTAREA(g, x, y, w, h, fill); }

void J95TBAR(Game& g, int x, int y, int w, int h, int grip) {
    bevel(g, x, y, w, h, bevels::shallow_well(kRoles));
    if (grip == 1) g.cv.sprite(kSizeGrip, 0, x + w - 13, y + h - 13);
    g.cv.set_colour(kGrey);
}

void J95BTSEL(Game& g, int x, int y, int w, int h) {
    bevel(g, x, y, w, h, bevels::ridge(kRoles));
    g.cv.set_colour(kWhite);
}

// g.window must already name the window being drawn, since it picks the MULTIP entry;
// classic_window_frame sets it before the contents run.
void J95WICONSEL(Game& g, int i) { g.cv.set_colour(g.MULTIP[g.window].equals(i) ? kWhite : kBlack); }

}  // namespace rd

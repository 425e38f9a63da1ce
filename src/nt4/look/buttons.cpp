/*
 * Draws push buttons in two steps: button_body hit-tests the box, draws the bevel and returns the
 * state and the face, then the painter places its captions in that face. Painting also handles
 * input, since a held button writes tabChoise and tabIndex. Buttons drawn later in the frame see
 * the new values, while those drawn earlier keep their old look until the next paint.
 */
#include "nt4/look/buttons.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "family/classic/buttons.h"
#include "look/bevels.h"
#include "nt4/look/focus.h"
#include "nt4/look/look_nt4.h"

namespace rd {

namespace {

using namespace look_nt4;

constexpr const char* kCaptionFont = "msans7";
constexpr const char* kBoldCaptionFont = "msans7b";
constexpr const char* kKeypadLettersFont = "msans5";
constexpr const char* kKeypadSignFont = "msans10b";

// A held button: a black ring, a shadow ring, then the face.
constexpr Bevel held(const ColourRoles& r) {
    return {.face = r.face, .rings = {{{r.dark_shadow, r.dark_shadow}, {r.shadow, r.shadow}}}};
}

// The default button: a black ring round the raised button.
constexpr Bevel framed(const ColourRoles& r) {
    // The raised rings move one pixel inwards to make room for the black one, which is why
    // button_body hands back a smaller face for a default button.
    const Bevel up = bevels::raised(r);
    return {.face = r.face, .rings = {{{r.dark_shadow, r.dark_shadow}, up.rings[0], up.rings[1]}}};
}

Rect inside(const Rect& r) { return {r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}; }

bool shows_default(const Game& g, int enabled, int index, int window) {
    // The last test matters for buttons with index -1: when tabChoise is -1 too, the indexes
    // match, yet no frame may show.
    return enabled == 1 && g.tabChoise == index && window == g.JXPWactive && g.tabChoise >= 0;
}

// The bevel of a push button in its state: held down (which takes the focus),
// framed as the default button, or plain.
ButtonBody button_body(Game& g, const Rect& box, int enabled, int index, int window) {
    const ColourRoles& roles = look_of(g).roles;
    if (enabled == 1 && g.clked > 0 && hit_drawn(g, box)) {
        // Index -1 is written as well, so holding a button without a focus index leaves no button
        // framed as the default.
        g.tabChoise = g.tabIndex = index;
        draw_bevel(g.cv, box, held(roles));
        return {.pressed = true, .is_default = false, .face = inside(box)};
    }
    const bool is_default = shows_default(g, enabled, index, window);
    draw_bevel(g.cv, box, is_default ? framed(roles) : bevels::raised(roles));
    return {.pressed = false, .is_default = is_default, .face = is_default ? inside(box) : box};
}

// A plain # breaks the line in a caption, so the hash key arrives with a backslash before it and
// only that form matches.
bool is_sign(std::string_view big) { return big == "*" || big == "\\#"; }

}  // namespace

void JNT4BT(Game& g, int x, int y, int enabled, int w, int h, std::string_view text, int colour, int index,
            int window) {
    Canvas& c = g.cv;
    c.set_halign(HAlign::Left);
    c.set_font(window == kCalculatorWindowNt4 || window == kPackagerWindowNt4 ? kBoldCaptionFont : kCaptionFont);
    const ButtonBody b = button_body(g, Rect::sized(x, y, w, h), enabled, index, window);
    button_caption(c, b, enabled, text, colour);
    if (window == kCalculatorWindowNt4) return;
    // Default and focused can be different buttons: a text field with the focus sets tabChoise but
    // keeps its own tabIndex, so the default button shows its frame without dots.
    const bool focused = b.is_default && g.tabIndex == index;
    if (b.pressed || focused) focus_pattern(c, b.face);
}

void JNT4BT2(Game& g, int x, int y, int enabled, int w, int h, std::string_view small_caption, int colour,
             int index, int window, std::string_view big_caption) {
    if (enabled != 1) return;
    Canvas& c = g.cv;
    c.set_halign(HAlign::Left);
    const ButtonBody b = button_body(g, Rect::sized(x, y, w, h), enabled, index, window);
    const int shift = b.pressed ? 1 : 0;

    c.set_font(kKeypadLettersFont);
    const CaptionSpot letters = centred_caption(c, b.face, small_caption);
    // Released, the letters sit 6 above centre; pressed, 1 - 5 puts them 4 above, so they move 2
    // down but only 1 right.
    write_caption(c, {letters.x + shift, letters.y + shift - (b.pressed ? 5 : 6)}, small_caption, colour);
    // The digit stands below the letters, by the letters' height less 4.
    const int below_letters = c.text_height("A") - 4;

    if (is_sign(big_caption)) {
        c.set_font(kKeypadSignFont);
        const CaptionSpot sign = centred_caption(c, b.face, big_caption);
        write_caption(c, {sign.x + shift, sign.y + shift + 1}, big_caption, colour);
        return;
    }
    c.set_font(kBoldCaptionFont);
    const CaptionSpot digit = centred_caption(c, b.face, big_caption);
    // below_letters was measured in the letters' font, before the font changed: a height of 11
    // would put the digit 7 below centre.
    write_caption(c, {digit.x + shift, digit.y + shift + below_letters}, big_caption, colour);
}

}  // namespace rd

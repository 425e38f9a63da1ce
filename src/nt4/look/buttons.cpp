#include "nt4/look/buttons.h"

#include <cmath>

#include "core/game.h"
#include "core/hit_test.h"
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
    const Bevel up = bevels::raised(r);
    return {.face = r.face, .rings = {{{r.dark_shadow, r.dark_shadow}, up.rings[0], up.rings[1]}}};
}

Rect inside(const Rect& r) { return {r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}; }

// Half of n to the nearest whole pixel.
int half(int n) { return static_cast<int>(std::lround(n / 2.0)); }

// Where text in the font in force stands centred in r: each half rounded on its own.
struct Spot {
    int x, y;
};
Spot centred(Canvas& c, const Rect& r, std::string_view text) {
    return {.x = r.x1 + half(r.w()) - half(c.text_width(text)), .y = r.y1 + half(r.h()) - half(c.text_height(text))};
}

void write(Canvas& c, Spot at, std::string_view text, int colour) {
    c.set_colour(colour);
    c.text(at.x, at.y, text);
}

// A greyed caption: white one pixel right, grey one pixel up over it.
void greyed(Canvas& c, Spot at, std::string_view text) {
    write(c, {at.x + 1, at.y}, text, kWhite);
    write(c, {at.x, at.y - 1}, text, kDarkGrey);
}

// What the body of a button looked like once drawn, for its captions and marks.
struct ButtonBody {
    bool pressed = false;
    bool is_default = false;
    Rect face;  // the part the captions centre on
};

bool shows_default(const Game& g, int enabled, int index, int window) {
    return enabled == 1 && g.tabChoise == index && window == g.JXPWactive && g.tabChoise >= 0;
}

// The bevel of a push button in its state: held down (which takes the focus),
// framed as the default button, or plain.
ButtonBody button_body(Game& g, const Rect& box, int enabled, int index, int window) {
    const ColourRoles& roles = look_of(g).roles;
    if (enabled == 1 && g.clked > 0 && hit_drawn(g, box)) {
        g.tabChoise = g.tabIndex = index;
        draw_bevel(g.cv, box, held(roles));
        return {.pressed = true, .is_default = false, .face = inside(box)};
    }
    const bool is_default = shows_default(g, enabled, index, window);
    draw_bevel(g.cv, box, is_default ? framed(roles) : bevels::raised(roles));
    return {.pressed = false, .is_default = is_default, .face = is_default ? inside(box) : box};
}

void caption(Canvas& c, const ButtonBody& b, int enabled, std::string_view text, int colour) {
    const Spot at = centred(c, b.face, text);
    if (b.pressed) write(c, {at.x + 1, at.y + 1}, text, colour);
    else if (enabled == 1) write(c, {at.x, b.is_default ? at.y : at.y - 1}, text, colour);
    else greyed(c, at, text);
}

bool is_sign(std::string_view big) { return big == "*" || big == "\\#"; }

}  // namespace

void JNT4BT(Game& g, int x, int y, int enabled, int w, int h, std::string_view text, int colour, int index,
            int window) {
    Canvas& c = g.cv;
    c.set_halign(HAlign::Left);
    c.set_font(window == kCalculatorWindowNt4 || window == kPackagerWindowNt4 ? kBoldCaptionFont : kCaptionFont);
    const ButtonBody b = button_body(g, Rect::sized(x, y, w, h), enabled, index, window);
    caption(c, b, enabled, text, colour);
    if (window == kCalculatorWindowNt4) return;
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
    const Spot letters = centred(c, b.face, small_caption);
    write(c, {letters.x + shift, letters.y + shift - (b.pressed ? 5 : 6)}, small_caption, colour);
    // The digit stands below the letters, by the letters' height less 4.
    const int below_letters = c.text_height("A") - 4;

    if (is_sign(big_caption)) {
        c.set_font(kKeypadSignFont);
        const Spot sign = centred(c, b.face, big_caption);
        write(c, {sign.x + shift, sign.y + shift + 1}, big_caption, colour);
        return;
    }
    c.set_font(kBoldCaptionFont);
    const Spot digit = centred(c, b.face, big_caption);
    write(c, {digit.x + shift, digit.y + shift + below_letters}, big_caption, colour);
}

void J2KBT(Game& g, int x, int y, int enabled, int w, int h, std::string_view text, int colour) {
    Canvas& c = g.cv;
    c.set_halign(HAlign::Left);
    c.set_font(kCaptionFont);
    // The 2000 look keeps the 95 inner light line.
    const Rect box = Rect::sized(x, y, w, h);
    draw_bevel(c, box, bevels::raised(look95::kLook95.roles));
    caption(c, {.pressed = false, .is_default = false, .face = box}, enabled, text, colour);
}

}  // namespace rd

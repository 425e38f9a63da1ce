#include "nt4/look/fields.h"

#include "core/frame.h"
#include "core/game.h"
#include "core/typed_fields.h"
#include "family/classic/widgets.h"
#include "nt4/look/look_nt4.h"

namespace rd {

namespace {

constexpr const char* kCaret = "xpcursortext";
constexpr const char* kFieldFont = "msans7";

// The focused field's part of every frame: what it shows goes to the
// controller, the caret blinks after its last character, and Enter means the
// screen's default button.
void take_focus(Game& g, int x, int y, std::string_view text) {
    g.curdetect = text;
    g.cv.set_font(kFieldFont);
    if (g._gif.at_most(kCaretShownUpTo)) g.cv.sprite(kCaret, 0, x + 4 + g.cv.text_width(text) - 2, y + 4);
    g.tabChoise = g.tabDefault;
}

void field_text(Game& g, int x, int y, std::string_view text, int colour) {
    Canvas& c = g.cv;
    c.set_font(kFieldFont);
    c.set_halign(HAlign::Left);
    c.set_colour(colour);
    c.text(x + 4, y + 2, text);
}

}  // namespace

void JNT4TXTAREA(Game& g, int x, int y, int w, int h, int style, int index, int window, std::string_view text) {
    // The NT 4.0 field is the 95 one: the same fills and the same sunken border.
    J95TXTAREA(g, x, y, w, h, style);
    if (g.tabIndex == index && window == g.JXPWactive) take_focus(g, x, y, text);
    field_text(g, x, y, text, look_nt4::kBlack);
}

void JNT4INPUT(Game& g, int x, int y, int index, int window, std::string_view text, int part) {
    const int colour = g.multipurposes == 0 ? look_nt4::kBlack : look_nt4::kDarkGrey;
    if (g.tabIndex == index && window == g.JXPWactive && part == g.multipurposes2) take_focus(g, x, y, text);
    field_text(g, x, y, text, colour);
}

}  // namespace rd

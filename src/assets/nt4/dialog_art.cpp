/*
 * Both functions leave the canvas set to msans7 and left alignment, and group_box ends by calling
 * dialog_text.
 */
#include "assets/nt4/dialog_art.h"

#include "look/pieces.h"
#include "look/scheme95.h"

namespace rd::art {

void dialog_text(Canvas& c, int x, int y, std::string_view s, int colour) {
    c.set_font("msans7");
    c.set_halign(HAlign::Left);
    c.text_colour(x, y, s, colour);
}

void group_box(Canvas& c, int x1, int y1, int x2, int y2, std::string_view caption) {
    etched_box(c, look95::kLook95, x1, y1, x2, y2);
    // The caption is measured next, and text_width goes by the current font.
    c.set_font("msans7");
    box(c, x1 + 6, y1 - 6, c.text_width(caption) + 4, 13, kFace);
    dialog_text(c, x1 + 8, y1 - 7, caption);
}

}  // namespace rd::art

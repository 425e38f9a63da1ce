/*
 * Draws a label line by line, centring each by its own measured width.
 */
#include "core/icon_label.h"

#include <algorithm>

#include "platform/canvas.h"

namespace rd {

void draw_icon_label(Canvas& cv, const IconLabelStyle& style, int centre_x, int top, std::string_view text,
                     bool selected, int selection_colour) {
    cv.set_font(style.font);
    cv.set_halign(HAlign::Left);
    int y = top;
    size_t start = 0;
    while (start <= text.size()) {
        // With no "#" left, find gives npos and min cuts it to the text's end. For "A#B" the lines
        // start at 0 and 2, and start 4 ends the loop.
        const size_t end = std::min(text.find('#', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        const int w = cv.text_width(line);
        const int x = centre_x - w / 2;
        if (selected) {
            cv.set_colour(selection_colour);
            cv.fill_box(x - 1, y, w + 2, style.line_height);
        }
        cv.set_colour(style.text_colour);
        cv.text(x, y, line);
        y += style.line_height;
        start = end + 1;
    }
}

}  // namespace rd

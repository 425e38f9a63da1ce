// The label under a desktop icon: each line ("#" breaks) centred under the
// icon's middle in white, a selected label standing on its selection colour.
// The font and line height are the edition's.
#pragma once
#include <string_view>

namespace rd {

class Canvas;

struct IconLabelStyle {
    const char* font;
    int line_height;
    int text_colour;
};

void draw_icon_label(Canvas& cv, const IconLabelStyle& style, int centre_x, int top, std::string_view text,
                     bool selected, int selection_colour);

}  // namespace rd

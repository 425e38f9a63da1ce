// The pieces every family draws the same way, in its own Look: the title bar
// with its title, etched lines and group boxes, embossed (greyed) text, and
// where a caption sits in its box. Each leaves the colour and font it drew
// with set, as the painters expect.
#pragma once
#include <string_view>

#include "look/look.h"

namespace rd {

class Canvas;

// The title bar of the frame whose top left corner is (x, y) and width w,
// active or not, with its title; after_icon moves the title right to make room
// for the window's icon.
void title_bar(Canvas& c, const Look& look, int x, int y, int w, std::string_view title, bool active,
               bool after_icon);

// An etched line from (x1, y1) to (x2, y2): shadow, with highlight one pixel below.
void etched_line(Canvas& c, const Look& look, int x1, int y1, int x2, int y2);

// An etched outline from (x1, y1) to (x2, y2), both included: a highlight
// outline one pixel right and down under a shadow one.
void etched_box(Canvas& c, const Look& look, int x1, int y1, int x2, int y2);

// Greyed text, in the font in force: a highlight copy one pixel right and down
// under the text in shadow.
void embossed_text(Canvas& c, const Look& look, int x, int y, std::string_view text);

// Where text in the font in force sits centred in a box w x h: its offset from the box's corner.
struct TextOffset {
    int dx, dy;
};
TextOffset centred_text(Canvas& c, int w, int h, std::string_view text);

}  // namespace rd

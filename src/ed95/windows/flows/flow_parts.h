// The pieces the flows' windows share: push buttons 17 px high whose painter
// and press test read one table row, so what is drawn is what is hit, and the
// etched line that divides a page from its buttons.
#pragma once
#include <string_view>

namespace rd {

struct Game;

// A push button at (x, y) from the window's corner, w wide.
struct FlowButton {
    int x, y, w;
    std::string_view caption;
};

// Draws the button of window `window`, greyed unless enabled.
void paint_flow_button(Game& g, const FlowButton& b, bool enabled = true);
// Whether the press hits the button of window w as drawn.
bool flow_button_hit(const Game& g, int w, const FlowButton& b);
// The etched line across the window being drawn at y, from x 5 to the right
// edge less 7.
void page_separator(Game& g, int y);
// The same from x1 to x2.
void page_separator(Game& g, int x1, int x2, int y);

}  // namespace rd

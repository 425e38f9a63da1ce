/*
 * Draws buttons from their raw press boxes, converting each with drawn_place() here, so callers
 * must pass the box unconverted or it shifts twice.
 */
#include "ed95/setup/fixed_controls.h"

namespace rd::look95 {

void fixed_button(Game& g, const Rect& box, std::string_view caption, bool enabled) {
    button(g, drawn_place(box), caption, enabled);
}

void fixed_default_button(Game& g, const Rect& box, std::string_view caption) {
    default_button(g, drawn_place(box), caption);
}

void fixed_cell_button(Game& g, const Rect& box, std::string_view caption) {
    cell_button(g, drawn_place(box), caption);
}

}  // namespace rd::look95

// The controls of the 95 fixed screens, drawn by the one rule of controls
// that answer the raw pointer: each lies at drawn_place() of its box, under
// the pointer's tip that hits it. A dialog holding such controls is drawn by
// the same rule, so its controls keep their place in it.
#pragma once
#include <string_view>

#include "core/fixed_screen.h"
#include "ed95/look/setup_pieces.h"

namespace rd {

struct Game;

namespace look95 {

// A push button answering at `box`.
void fixed_button(Game& g, const Rect& box, std::string_view caption, bool enabled = true);
// The screen's default button (the one Enter would press) answering at `box`.
void fixed_default_button(Game& g, const Rect& box, std::string_view caption);
// A text-mode button answering at `box`.
void fixed_cell_button(Game& g, const Rect& box, std::string_view caption);

}  // namespace look95

}  // namespace rd

// The 3.1 push button: a grey face inside a black outline with its corners
// cut, lit along its top and left and shaded along its bottom and right; the
// default button's outline is doubled; a greyed button's caption is grey.
#pragma once
#include <string_view>

#include "platform/rect.h"

namespace rd {

struct Game;

void paint_push_button31(Game& g, const Rect& box, std::string_view caption, bool is_default, bool enabled = true);

}  // namespace rd

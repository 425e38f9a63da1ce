// The XP text field, option button and check box: the field a thin blue-grey
// frame round white with its text and, while it takes the typing, the caret;
// the option button a white circle in the same frame with a green dot when
// chosen; the check box a white square in that frame with a green tick. They
// only draw; whoever draws them tests their boxes.
#pragma once
#include <string_view>

#include "platform/rect.h"

namespace rd {

struct Game;

// The text in the font the caller set; the caret shows in the blinking
// rhythm while `focused`.
void xp_text_field(Game& g, const Rect& place, std::string_view text, bool focused);

// A round option button (kOptionSizeXp square) with its top left at x, y.
inline constexpr int kOptionSizeXp = 13;
void xp_option_button(Game& g, int x, int y, bool chosen);

// A check box of the option button's size with its top left at x, y.
void xp_check_box(Game& g, int x, int y, bool checked);

}  // namespace rd

// The System page (window 2): the task pane on the left, and on the right
// the computer's basic information (the edition, the rating, the processor,
// memory and system type, the computer's name and workgroup, the
// activation), which scrolls between its top and its bottom with the arrows
// of the window's press table.
#pragma once

namespace rd {

struct Game;

// How far the page's information lies higher at the bottom position.
inline constexpr int kSystemBottomOffset = 100;

void draw_system_page_vista(Game& g);

}  // namespace rd

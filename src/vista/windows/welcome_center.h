// The Welcome Center's face (window 1): the header band with the computer's
// details or the selected tile's page, the two groups of task tiles in their
// scrolled and clipped area, the scroll bar and the start-up check box. It
// draws from the window's press table, so every control lies where its press
// is tested, and leaves the scroll offset, the second group's shift, the
// expansion code and the pointer shape for the next press.
#pragma once

namespace rd {

struct Game;

// The tile area's clipping surface: its place in the window and its sizes.
inline constexpr int kWelcomeAreaX = 5, kWelcomeAreaY = 167;
inline constexpr int kWelcomeAreaW = 460, kWelcomeAreaH = 154;
inline constexpr int kWelcomeAreaMaxW = 468, kWelcomeAreaMaxH = 161;

// The scroll thumb's height by expansion code (0 to 3).
int welcome_thumb_height(int expansion);

void draw_welcome_center_vista(Game& g);

}  // namespace rd

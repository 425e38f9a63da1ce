// Purble Place's face (window 47): the town square whose places light up
// under the pointer, or, once a game is chosen, the loading picture for a
// hundred drawn frames and then the bakery's kitchen with its exit sign, the
// hint sign, the cake belt and, until it is closed, the first-time hint. The
// loading count (multipurposes) advances here, so it waits while the window
// is not drawn.
#pragma once

namespace rd {

struct Game;

// The drawn frames the loading picture shows before the game screen.
inline constexpr int kPurbleLoadingFrames = 100;

void draw_purble_place_vista(Game& g);

}  // namespace rd

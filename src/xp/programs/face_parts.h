// Pieces the XP program faces share: a push button with its caption centred
// in it, a sunken white well, and a strip of the dialog face.
#pragma once
#include <string_view>

#include "platform/rect.h"

namespace rd {

struct Game;

// An enabled XP push button over `box` (drawn as given), its caption in the
// font the caller set, centred, in `colour`.
void centred_button_xp(Game& g, const Rect& box, std::string_view caption, int colour);

// White inside a one-pixel frame of the XP fields, over box.
void white_well_xp(Game& g, const Rect& box);

// The window's box moved to its place on the screen.
Rect on_screen(const Game& g, int w, const Rect& box);

}  // namespace rd

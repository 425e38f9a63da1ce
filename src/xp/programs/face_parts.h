// Pieces the XP program faces share: a push button with its caption centred
// in it, a sunken white well, and a strip of the dialog face.
#pragma once
#include <span>
#include <string_view>

#include "platform/rect.h"

namespace rd {

struct Game;

// An enabled XP push button over `box` (drawn as given), its caption in the
// font the caller set, centred, in `colour`.
void centred_button_xp(Game& g, const Rect& box, std::string_view caption, int colour);

// White inside a one-pixel frame of the XP fields, over box.
void white_well_xp(Game& g, const Rect& box);

// A drawn control with its caption, its box from the window's corner.
struct FaceControlXp {
    std::string_view caption;
    Rect box;
};

// Buttons, each with its caption centred, at their boxes in window w.
void face_buttons_xp(Game& g, int w, std::span<const FaceControlXp> buttons);

// A row of tabs in window w with the tab `chosen` standing forward, and the
// page's panel below them down to `panel_bottom` (from the window's corner).
void face_tabs_xp(Game& g, int w, std::span<const FaceControlXp> tabs, int chosen, int panel_right, int panel_bottom);

// Lines of text ("#" breaks them) from (x, y) of window w, black, in sans7.
void face_text_xp(Game& g, int w, int x, int y, std::string_view text);

// The window's box moved to its place on the screen.
Rect on_screen(const Game& g, int w, const Rect& box);

}  // namespace rd

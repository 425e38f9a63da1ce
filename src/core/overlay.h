// The input overlay: the on-screen mouse panel, the on-screen keyboard, the
// settings button and the input settings screen, drawn over everything, and
// what a tap on each of them does.
//
// The overlay is laid out for 800x600 and fitted onto the whole view (frame.h),
// each direction by its own scale: 0.6 across and 0.7 down on the 480x420
// view of the 480x360 screens, so the settings button lies in the band below
// the screen while the mouse panel and keyboard lie over its lower part.
// Drawing and hit tests map through the same scales. Taps are tested at the
// point the player sees the pointer's tip (pointer.h), like every window control.
#pragma once
#include <vector>

#include "platform/input.h"

namespace rd {

struct Game;

// What the overlay turned a tap into, for the game to receive like hardware input.
struct OverlayInput {
    bool left_press = false;   // the mouse panel's buttons, at the game pointer
    bool right_press = false;
    std::vector<InputEvent> typed;  // the keyboard's keys and text, in the order they came
};

// Whether the overlay shows at the current level (not on the controller's own screens).
bool overlay_shown(const Game& g);

// The overlay object's draw step.
void draw_overlay(Game& g);

// A left press at screen point x, y: true when the overlay took it, with
// anything it stands for in out. While the settings screen is shown every
// press belongs to it.
bool overlay_press(Game& g, int x, int y, OverlayInput& out);

// Each frame, with the pointer at x, y and the button held or not: the panel's
// arrows keep moving the pointer and the keyboard's keys repeat while held, and
// a keyboard being moved follows the pointer.
void overlay_frame(Game& g, int x, int y, bool held, OverlayInput& out);

// Whether x, y lies on the shown mouse panel (the game pointer stays where the
// panel put it while the player works the panel) or on its left button.
bool on_mouse_panel(const Game& g, int x, int y);
bool on_panel_left_button(const Game& g, int x, int y);
// Whether x, y lies on any shown part of the overlay.
bool on_overlay(const Game& g, int x, int y);

}  // namespace rd

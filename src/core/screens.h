// The controller's own screens: power-on, boot manager, edition chooser, restart
// and power-off (levels -77, -50, -7, -4, -3 and 1). While global.level is one
// of them, the frame shows that screen alone and hands it every press and key;
// the running edition's handlers are not called.
//
// Plugging a screen in: give its row in kControllerScreens (screens.cpp) a
// painter (runs once per frame, may advance its own timers), a press handler
// (left presses and taps, pointer in global._posX/_posY) and a key handler.
#pragma once
#include "platform/input.h"

namespace rd {

struct Game;

using ScreenHandler = void (*)(Game& g);
using ScreenKeyHandler = void (*)(Game& g, Key k);

struct ControllerScreen {
    int level = 0;
    ScreenHandler paint = nullptr;
    ScreenHandler press = nullptr;
    ScreenKeyHandler key = nullptr;
};

bool is_controller_level(int level);
// The screen of a controller level, or nullptr for an edition's level.
const ControllerScreen* controller_screen(int level);

// Whether the frame belongs to the controller's screens: one of their levels,
// or no edition started yet.
bool controller_screen_showing(const Game& g);

// What shows while the start-up rooms run, before the machine is powered on:
// black, with the game's name.
void paint_startup_room(Game& g);

}  // namespace rd

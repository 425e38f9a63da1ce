// The Vista Start menu, which the controller draws while global._program is
// 1: the white column of programs with All Programs and the Start Search box
// at its foot, the dark glass column of places under the user's picture,
// and the power, lock and arrow buttons. Its rows answer the raw pointer (the
// fixed-screen handler's Start rows) and are drawn under the tip that hits
// them. The round Start button left of the taskbar's band opens and closes it.
#pragma once
#include "core/hit_test.h"
#include "platform/rect.h"
#include "vista/shell/desktop.h"

namespace rd {

struct Game;

// In raw pointer coordinates; both are drawn kRawControlDrop lower: the
// panel down to the taskbar, the button round the taskbar's orb.
inline constexpr Rect kStartMenuPanelVista = {.x1 = 0, .y1 = 4, .x2 = 251, .y2 = kTaskbarTopVista - kRawControlDrop};
inline constexpr Rect kStartButtonVista = {.x1 = 8, .y1 = 326, .x2 = 42, .y2 = 360};

// Whether the Start menu is open and the pointer lies on its panel.
bool pointer_on_start_menu_vista(const Game& g);

// A press on the Start button on the desktop opens the menu, or closes it.
void press_start_button_vista(Game& g);

void paint_start_menu_vista(Game& g);

}  // namespace rd

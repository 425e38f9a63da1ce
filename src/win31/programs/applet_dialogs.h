// The Control Panel's twelve applet dialogs, each a modal 3.1 box with the
// applet's title, the faces of its controls, and OK and Cancel. While one is
// up (J31mactive 109 to 120) every title bar shows inactive and the dialog
// takes every press: OK, Cancel and its control menu's Close close it, and a
// press anywhere else does nothing.
#pragma once
#include <optional>

#include "platform/rect.h"
#include "win31/windows/drop_down.h"

namespace rd {

struct Game;

// J31menuv1 while the dialog's control menu is open.
inline constexpr int kDialogMenu31 = 101;

// The applet (1 to 12) whose dialog is up, or 0.
int open_applet31(const Game& g);
// Where applet n's dialog lies.
Rect applet_dialog_box31(int n);
// Its OK and Cancel buttons and its control-menu box, as drawn.
Rect applet_ok31(int n);
Rect applet_cancel31(int n);
Rect applet_control_box31(int n);

void paint_applet_dialog31(Game& g);
void press_applet_dialog31(Game& g);

// The open dialog's control menu, or none.
std::optional<OpenMenu31> open_dialog_menu31(const Game& g);

}  // namespace rd

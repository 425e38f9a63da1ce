// The two small dialogs of the Vista desktop that take no press: the
// permission dialog (window 3, "User Account Control") with its band, the
// program that asks, "Details" and its two buttons; and the Run box (window
// 6) with its words, the typed command MULTIP[6] with its caret, and its
// three buttons.
#pragma once
#include "platform/rect.h"

namespace rd {

struct Game;

// The Run box's command line, from the window's corner.
inline constexpr Rect kRunCommandLine = Rect::sized(48, 72, 209, 18);

void draw_user_account_control_vista(Game& g);
void draw_run_box_vista(Game& g);

}  // namespace rd

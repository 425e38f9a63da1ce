// The Log Off Windows and Turn off computer dialogs, over the greyed screen
// they were opened from: Switch User, Log Off and Cancel; Stand By (greyed,
// the machine has no power management), Turn Off, Restart and Cancel. The
// Start menu opens them by these two entries.
#pragma once
#include "platform/rect.h"

namespace rd {

struct Game;

// clang-format off
inline constexpr Rect kPowerDialogXp = Rect::sized(140, 110, 200, 122);   // drawn
inline constexpr int  kPowerButtonsXp = 3;
// clang-format on

// From the desktop; nothing elsewhere. Each closes the Start menu and the
// open menus and drops a window being dragged.
void open_log_off_xp(Game& g);
void open_turn_off_xp(Game& g);

// The drawn places of the dialog's big buttons (0 to 2, left to right, the
// Log Off dialog using 0 and 1) and of its Cancel button.
Rect power_button_place(bool log_off, int i);
Rect power_cancel_place();

// Whether a dialog shows, and which.
bool power_dialog_showing(const Game& g);

void paint_xp_power_dialog(Game& g);
void press_xp_power_dialog(Game& g);

}  // namespace rd

// What the 3.1 input does with whole windows beyond the window operations:
// activating, minimising by the minimise button, showing a window again from
// its desktop icon or its program icon (its desktop slot given back, the slots
// kept packed), closing, and the next active window when the active one goes.
#pragma once

namespace rd {

struct Game;

// The window that becomes active when the active one goes: the topmost shown
// program window, else Program Manager while it is shown, else none (-1).
int next_active_31(const Game& g);

// Makes w active (a program window also comes on top); a menu of the window
// that was active closes.
void activate_31(Game& g, int w);

// The minimise button: Program Manager and the program windows to a desktop
// slot, a group to its icon inside Program Manager. Program Manager then
// becomes active, or, when it is the one minimised or is not shown, the next.
void minimise_31(Game& g, int w);

// The right-hand caption button of the active window, or Program Manager's
// maximise or restore button (w 0); a fixed window it minimises leaves the stack.
void right_button_31(Game& g, int w);

// Window w leaves its desktop slot; the slots behind it move up.
void give_slot_back_31(Game& g, int w);

// The window of desktop slot `slot` shown again, active.
void restore_from_desktop_31(Game& g, int slot);
// The group of place `place` along Program Manager's bottom shown again, active.
void restore_group_31(Game& g, int place);
// What icon `icon` of group `group` opens, shown, on top and out of any slot.
void open_icon_31(Game& g, int group, int icon);

// Closing: a program window is hidden and the next window becomes active; a
// group goes to its icon; Program Manager asks first in the exit box.
void close_31(Game& g, int w);

}  // namespace rd

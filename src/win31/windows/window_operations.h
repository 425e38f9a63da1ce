// What the 3.1 input does to the windows: opening a program from its icon,
// the right-hand caption button, the desktop slots of minimised windows, the
// desktop icon's picture and caption, and the icon selections.
#pragma once
#include "platform/rect.h"

namespace rd {

struct Game;

// Program Manager's rectangle when restored, and the one a maximised
// Program Manager or program window takes (its frame just off the screen).
inline constexpr Rect kProgramManagerRestored31 = Rect::sized(49, 34, 388, 256);
inline constexpr Rect kMaximised31 = Rect::sized(-5, -5, 490, 370);

// Opens what icon `icon` of group 1..5 (or applet `icon` of the Control Panel,
// 15) stands for: the program window at its start rectangle, shown and active,
// or the applet's box. An icon without a program changes nothing. Leaves the
// group in `window`.
void exec_J31(Game& g, int group, int icon);

// 1: the right-hand button of the active window; anything else: Program
// Manager's maximise or restore button. A fixed window minimises (tick 1).
void J31maximize(Game& g, int which);

// Puts w in the lowest free desktop slot; nothing when all are taken.
void chkdesktop(Game& g, int w);

// J31progicon and J31progname for w's desktop icon; kept for a window without one.
void program_info(Game& g, int w);

// 0: clears the icon selection of every group but the active window; 1: of
// all five groups; 2: also the selected group icon. Negative modes do nothing.
void blankicon(Game& g, int mode);

// limicon: the icons of the active window when it is a group, else 0.
void chklimitJ31(Game& g);

// Program Manager's client area: inside its 5-px frame, below title and menu bar.
Rect program_manager_client_area31(const Game& g);

// Lays the five groups out against Program Manager's rectangle: a maximised
// group fills its client area, every other one keeps its size at a step of
// 5 px from its left edge per group number.
void lay_out_groups31(Game& g);

}  // namespace rd

// The server desktop the controller draws under the tool windows: its dark
// blue background, and the taskbar along the bottom with the Start button,
// the pinned File Explorer and PowerShell, and the tray with the clock and
// the date.
#pragma once
#include "platform/rect.h"

namespace rd {

struct Game;

// clang-format off
inline constexpr Rect kTaskbarServer     = Rect::sized(0, 560, 800, 40);
inline constexpr Rect kStartButtonServer = Rect::sized(0, 560, 48, 40);
// clang-format on

bool desktop_phase_server(const Game& g);

// The screen of the installed system's phase: the desktop, or the screen of
// its step around it.
void paint_server_screen(Game& g);

void paint_server_taskbar(Game& g);

// A press on the taskbar: the Start button opens the Start menu, a pinned
// icon opens or shows its tool. False when the press lies off the taskbar.
bool press_server_taskbar(Game& g);

}  // namespace rd

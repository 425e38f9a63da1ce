// Opening the server's tool windows, and how a closed one hands the focus on.
// No server window takes a taskbar slot, and a closed or minimised one stays
// listed, hidden, with its sub-state, so opening it again shows it as it was.
#pragma once
#include "core/window_lifecycle.h"

namespace rd {

struct Game;

// A maximised server window covers the screen above the taskbar.
inline constexpr Rect kMaximisedServer = Rect::sized(-5, -3, 810, 560);

extern const WindowLifecycle kServerLifecycle;

// Shows and activates window w and lists it once; remembers it in workingdeg.
void J19PROGOPENER(Game& g, int w);

// Hides w and gives the focus to the window remembered in JXPWprevious (used
// once), or to none.
void hide_and_return_focus(Game& g, int w);

}  // namespace rd

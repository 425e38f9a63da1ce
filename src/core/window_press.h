// What the desktop dispatchers do alike with a left press on a window:
// activating the window under the pointer, picking a window up by its title
// strip and dropping it, and the title-bar icon that opens the window menu.
// Each edition passes its own hit boxes.
#pragma once

namespace rd {

struct Game;

using WindowHit = bool (*)(const Game& g, int w);

// With the active window under the pointer (on_window), a press on its drag
// strip picks it up when nothing is picked up and it is not maximised (the
// controller takes the grab offset); any other press in it drops a window
// picked up. Otherwise the newest listed window under the pointer becomes
// active. True when the press lies in a window; false leaves the active
// window as it was.
bool activate_or_drag(Game& g, WindowHit on_window, WindowHit on_drag_strip);

// The dispatchers' activation stage: a press an earlier stage took
// (JXPIGNORE 2) reaches no window and frees JXPIGNORE; any other is settled
// by activate_or_drag, JXPIGNORE becoming 1 inside a window, and a press in
// no window leaves none active.
void settle_window_press(Game& g, WindowHit on_window, WindowHit on_drag_strip);

// A press on window w's title-bar icon: opens the window menu `menu` below
// the icon (marking the press in `tick`, so the same press does not close
// it), or closes it when it is open.
void press_title_icon(Game& g, int w, int menu);

}  // namespace rd

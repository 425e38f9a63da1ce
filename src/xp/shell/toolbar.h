// The XP explorer toolbar and address bar: the lines under the menu bar, the
// logo at its right end, the Back, Forward, Up, Search, Folders and Views
// buttons with their looks, the address box with the window's icon and title
// and the Go button, and the white client area. A toolbar press that the
// desktop dispatcher left pending turns the left pane to the Search Companion
// or the folder tree (or back to the task pane) here.
#pragma once

namespace rd {

struct Game;

// The toolbar row as drawn, relative to the window.
inline constexpr int kToolbarTopXp = 41, kToolbarHeightXp = 28;

// One button's place along the row (drawn x1..x2).
struct ToolbarButtonXp {
    int x1, x2;
};
inline constexpr ToolbarButtonXp kSearchButtonXp = {.x1 = 132, .x2 = 194};
inline constexpr ToolbarButtonXp kFoldersButtonXp = {.x1 = 193, .x2 = 254};

// What JXPClicknavb holds for a pending press on the task pane and on the toolbar.
inline constexpr int kPanePressXp = 1, kToolbarPressXp = 2;

// Draws the toolbar and address bar of the window in `window` when it is an
// explorer window, then carries out or drops a pending toolbar press of the
// active window.
void JXPWTOOL(Game& g);

}  // namespace rd

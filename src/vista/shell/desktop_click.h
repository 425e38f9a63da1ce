// The Vista desktop's left press, settled in eight stages: the entry gate
// (`tick`), the active window's caption buttons and title-bar icon, the
// taskbar band (recorded for the buttons), the Start-menu gate, the command
// bar and navigation pane (recorded for their painters), activating the
// window under the pointer and picking a window up or dropping it by its
// title strip, the pressed window's own handler, and last the deepest open
// menu. A press on an open menu or inside the open Start menu is theirs
// alone: it reaches no window beneath. One on an open menu leaves JXPIGNORE
// at 2 (taken) for the Start rows, which then take no part in it.
#pragma once

namespace rd {

struct Game;

// Which window handles a press that reached it.
enum class WindowHandler {
    None,            // the press only activates
    Dead,            // every press is counted
    WelcomeCenter,
    Folder,
    Panel,           // Control Panel pages, dialogs, full-screen windows, Purble Place
};
WindowHandler window_handler_vista(int w);

void JVIGLOBALCLK(Game& g);

// A right press: in the taskbar band, while a button is there, the buttons
// take it in their next drawing (the one under the pointer opens its window
// menu, a press beside them the taskbar menu); any other does nothing.
void press_right_vista(Game& g);

}  // namespace rd

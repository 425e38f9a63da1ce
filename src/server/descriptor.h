// The server edition's window descriptor table: title, title icon and caption
// buttons of the nine tool windows, and whether a window carries the
// quick-access toolbar. No server window takes a taskbar slot.
#pragma once

namespace rd {

struct Game;

// Fills the WindowDescriptor (and XPTOOLS) for window w, then copies its four
// button codes into W31BTC, W31BTMI, W31BTMA and W31BTAY of window w. A
// number the table does not name keeps the previous title and shows only a
// close box.
void J19WEXT(Game& g, int w);

// The title icon of window w (its frame of J19window_baricon1), or -1.
int server_title_icon(int w);

}  // namespace rd

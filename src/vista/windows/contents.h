// The Vista window contents: each window's client area, drawn by the frame
// painter after the frame, the header and the command bar and before the
// menu-bar labels and the caption buttons. Three painters share the windows
// out; each hands the numbers it does not draw to the next, with `window`
// unchanged.
#pragma once

namespace rd {

struct Game;

// Which of the three painters draws window w: 1, 2 or 3, 0 for a number none
// of them draws (window 9 and numbers past 58).
int contents_painter_vista(int w);
// Whether window w has a face of its own (a window without one stays blank).
bool has_face_vista(int w);

// The client area of the window in `window`: the explorer folders, the
// dialogs and the system pages; every other number goes on to JVICON2. Takes
// the window's number as the frame painter passes it.
void JVICON(Game& g, int w);

// The Control Panel pages, the music folders and the media windows; every
// other number goes on to JVICON3.
void JVICON2(Game& g);

// The Welcome Center, the browser, the Games window, the Recycle Bin, the
// network and the user's folder; nothing for any other number.
void JVICON3(Game& g);

}  // namespace rd

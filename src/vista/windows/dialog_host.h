// The dialog host's face (window 4): the message its variant MULTIP[4]
// shows, with its picture, its words and its buttons on the grey band along
// the foot, or the three difficulty rows of "Select Difficulty". The buttons
// and rows its press handler tests are drawn from that handler's boxes; the
// buttons of the variants that take no press sit at the band's right end.
#pragma once

namespace rd {

struct Game;

void draw_dialog_host_vista(Game& g);

}  // namespace rd

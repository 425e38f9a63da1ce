// The Vista folders that show their items as big tiles (windows 12
// "Pictures", 14 "Music", 26 "Public Music", 27 "Public Pictures", 28
// "Public Videos" with the one folder each holds, named after the window it
// opens, and 29 "Sample Videos" with its three videos), drawn from the
// handlers' item table with the selected and hovered looks, the column
// headers and the details pane.
#pragma once

namespace rd {

struct Game;

void draw_folder_tiles_vista(Game& g);

}  // namespace rd

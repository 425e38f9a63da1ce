// The faces of the Recycle Bin and Network, which hold nothing: they show
// their column headers and "0 items" in the details pane, and nothing in
// them answers the pointer.
#pragma once

namespace rd {

struct Game;

inline constexpr int kRecycleBinVista = 56, kNetworkVista = 57;

void draw_recycle_bin_vista(Game& g);
void draw_network_vista(Game& g);

}  // namespace rd

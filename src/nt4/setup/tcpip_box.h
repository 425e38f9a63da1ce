// The "Microsoft TCP/IP Properties" box of the networking installation (box
// 37): its five property pages, the adapter, the address choice and the
// twelve octet fields, the checks made on them each frame and the small
// dialogs those checks and the box's buttons open (16 to 19).
#pragma once

namespace rd {

struct Game;

// Draws box 37 over step 22 (with any dialog over it) while the run's clock
// is held; the first frame it shows, it takes its first focus.
void paint_tcpip_box(Game& g);

// Closes the box: the clock runs on from the last phase, the page active.
void close_tcpip_box(Game& g);

}  // namespace rd

// The face of "Local Disk (C:) Properties" (window 46): the property sheet
// of drive C: with its six tabs, the selected one (MULTIP[46]) drawn over
// the others, the page of that tab, and OK, Cancel and the always greyed
// Apply. Every control on the pages is a picture of a control.
#pragma once

namespace rd {

struct Game;

void draw_disk_properties_vista(Game& g);

}  // namespace rd

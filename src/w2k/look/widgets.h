// The 2000 look's controls. Its screens are not built yet; what they draw with
// today stands here, on the 95 look's widgets it matches.
#pragma once

namespace rd {

struct Game;

// Sunken field, the 2000 screens' name for the 95 field (J95TXTAREA): the
// same fill codes, the same edges. Leaves black set.
void J2KTXTAREA(Game& g, int x, int y, int w, int h, int fill);

}  // namespace rd

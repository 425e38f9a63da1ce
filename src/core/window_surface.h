// The one off-screen surface that painters clip part of their drawing with:
// each user sizes it anew in every frame before drawing into it.
#pragma once

namespace rd {

struct Game;

// Makes `windowsurface` w x h (created when there is none) and returns its id.
int use_window_surface(Game& g, int w, int h);

}  // namespace rd

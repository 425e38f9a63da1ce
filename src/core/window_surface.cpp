/*
 * Keeps one shared off-screen surface, resizing it while its id is live and creating it otherwise.
 */
#include "core/window_surface.h"

#include "core/game.h"

namespace rd {

int use_window_surface(Game& g, int w, int h) {
    Canvas& c = g.cv;
    if (g.windowsurface > 0 && c.surface_exists(g.windowsurface)) c.surface_resize(g.windowsurface, w, h);
    else g.windowsurface = c.surface_create(w, h);
    return g.windowsurface;
}

}  // namespace rd

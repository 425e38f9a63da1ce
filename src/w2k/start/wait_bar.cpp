#include "w2k/start/wait_bar.h"

#include "core/game.h"

namespace rd {

namespace {

constexpr const char* kBar = "J2000lb1";
constexpr int kStrip = 0, kBlock = 1;
constexpr int kBarW = 411, kBarH = 5;
constexpr int kStep = 8;

}  // namespace

void wait_box_bar(Game& g, int x, int y) {
    Canvas& c = g.cv;
    if (g.windowsurface > 0 && c.surface_exists(g.windowsurface)) c.surface_resize(g.windowsurface, kBarW, kBarH);
    else g.windowsurface = c.surface_create(kBarW, kBarH);

    g.multipurposes += kStep;
    c.set_target(g.windowsurface);
    c.sprite(kBar, kStrip, 0, 0);
    c.sprite(kBar, kBlock, g.multipurposes, 0);
    c.sprite(kBar, kBlock, g.multipurposes - kBarW, 0);
    c.reset_target();
    if (g.multipurposes > kBarW) g.multipurposes = 0;

    c.draw_surface(g.windowsurface, x, y);
}

}  // namespace rd

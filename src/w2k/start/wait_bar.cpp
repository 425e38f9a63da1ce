/*
 * Moves the wait box's bar on by one step per call and composes it off screen before drawing it.
 */
#include "w2k/start/wait_bar.h"

#include "core/game.h"
#include "core/window_surface.h"

namespace rd {

namespace {

constexpr const char* kBar = "J2000lb1";
constexpr int kStrip = 0, kBlock = 1;
constexpr int kBarW = 411, kBarH = 5;
constexpr int kStep = 8;

}  // namespace

void wait_box_bar(Game& g, int x, int y) {
    Canvas& c = g.cv;
    const int surface = use_window_surface(g, kBarW, kBarH);

    g.multipurposes += kStep;
    c.set_target(surface);
    c.sprite(kBar, kStrip, 0, 0);
    c.sprite(kBar, kBlock, g.multipurposes, 0);
    c.sprite(kBar, kBlock, g.multipurposes - kBarW, 0);
    c.reset_target();
    // After 52 steps the block is at 416, past 411, so the next call starts from 8 again.
    if (g.multipurposes > kBarW) g.multipurposes = 0;

    c.draw_surface(surface, x, y);
}

}  // namespace rd

// A Vista machine on its desktop, for the tests of its presses: the edition
// reset with the desktop's level and step, windows opened by the command
// bank, and presses handed to the edition's handlers in the controller's
// order (the dispatcher first, then the Start rows and first-run pages).
#pragma once
#include "core/game.h"
#include "core/default_geometry.h"
#include "core/hit_test.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/fixed_screen_click.h"
#include "vista/shell/vista_reset.h"

namespace rd::test {

struct VistaDesktop : VistaReset {
    void SetUp() override {
        VistaReset::SetUp();
        g.global.level = kDesktopLevelVista;
        g.global._fileloader = kDesktopStepVista;
    }

    void point(int x, int y) {
        g.global._posX = x;
        g.global._posY = y;
    }
    // A left press with the pointer at x, y as the scripts see it.
    void press(int x, int y) {
        point(x, y);
        g.edition->desktop_click(g);
        g.edition->fixed_click(g);
    }
    void right_press(int x, int y) {
        point(x, y);
        g.edition->right_click(g);
    }
    // A press on the point x, y as drawn in window w (the pointer's tip there).
    void press_in(int w, int x, int y) { press(g.W31PX[w] + x, g.W31PY[w] + y - kWindowDrop); }
    void point_in(int w, int x, int y) { point(g.W31PX[w] + x, g.W31PY[w] + y - kWindowDrop); }
    // Opens window w by command n.
    void open(int n) { JVIMCBANK(g, n); }
};

}  // namespace rd::test

// A booted NT 4.0 driven through the frame function, logged on to its plain desktop,
// with helpers to open windows by number, aim at their controls and read what
// was drawn.
#pragma once
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "nt4/desktop/lifecycle.h"
#include "support/harness.h"
#include "support/pixels.h"
#include "support/screen_checks.h"
#include "support/start_nt4.h"

namespace rd::test {

struct DesktopNt4 : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void SetUp() override {
        boot_nt4_desktop(h);
        h.frame();
    }

    // Opens w as a command would, then draws one frame.
    void open(int w) {
        JNT4PROGOPENER(g, w);
        h.frame();
    }
    void open_at(int w, int x, int y, int sx, int sy) {
        g.W31PX[w] = x, g.W31PY[w] = y, g.W31SX[w] = sx, g.W31SY[w] = sy;
        open(w);
    }
    int right(int w) const { return g.W31PX[w] + g.W31SX[w]; }

    std::vector<int> listed() const { return listed_windows(g.PROGACTIVITY); }
    std::vector<int> slots() const { return listed_windows(g.J31pmain); }
    int colour(int x, int y) const { return colour_at(g.cv.screen(), x, y); }
    bool shows(std::string_view sprite, int frame, int x, int y) { return sprite_shows(g, sprite, frame, x, y); }
};

}  // namespace rd::test

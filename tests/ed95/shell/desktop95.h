// A booted 95 desktop driven through the frame function, with helpers to open
// windows, aim at their controls and read what was drawn.
#pragma once
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "ed95/shell/lifecycle.h"
#include "platform/bitmap.h"
#include "support/harness.h"
#include "support/start95.h"
#include "support/screen_checks.h"

namespace rd::test {

struct Desktop95 : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void SetUp() override {
        boot_95_desktop(h);
    }

    // Opens w as a command would, then draws one frame.
    void open(int w) {
        J95PROGOPENER(g, w);
        h.frame();
    }
    void open_at(int w, int x, int y, int sx, int sy) {
        g.W31PX[w] = x, g.W31PY[w] = y, g.W31SX[w] = sx, g.W31SY[w] = sy;
        open(w);
    }
    // Right edge and top of a window.
    int right(int w) const { return g.W31PX[w] + g.W31SX[w]; }
    int top(int w) const { return g.W31PY[w]; }

    std::vector<int> listed() const { return listed_windows(g.PROGACTIVITY); }
    std::vector<int> slots() const { return listed_windows(g.J31pmain); }

    bool shows(std::string_view sprite, int frame, int x, int y, int first_column = 0) {
        return sprite_shows(g, sprite, frame, x, y, first_column);
    }
};

}  // namespace rd::test

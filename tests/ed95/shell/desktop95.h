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

    std::vector<int> listed() const { return head(g.PROGACTIVITY); }
    std::vector<int> slots() const { return head(g.J31pmain); }

    static std::vector<int> head(const WinArray<int>& list) {
        std::vector<int> out;
        for (int i = 0; i < 20 && list[i] != -1; ++i) out.push_back(list[i]);
        return out;
    }

    // Whether frame `frame` of a sprite shows on the screen with its top left
    // at (x, y): every opaque pixel of the frame matches, from column
    // `first_column` on (for a picture whose left edge another one covers).
    bool shows(std::string_view sprite, int frame, int x, int y, int first_column = 0) {
        const Bitmap* pic = g.sprites.frame(sprite, frame, g.fonts);
        if (!pic) return false;
        const Bitmap& screen = g.cv.screen();
        for (int py = 0; py < pic->height(); ++py)
            for (int px = first_column; px < pic->width(); ++px) {
                const uint32_t p = pic->at(px, py);
                if ((p >> 24) == 0) continue;
                if (!screen.contains(x + px, y + py)) return false;
                if ((screen.at(x + px, y + py) & 0xFFFFFFu) != (p & 0xFFFFFFu)) return false;
            }
        return true;
    }
};

}  // namespace rd::test

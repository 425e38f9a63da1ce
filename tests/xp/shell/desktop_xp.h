// A booted XP driven through the frame function, on its desktop, with
// helpers to open windows by number, aim at their controls and read what was
// drawn.
#pragma once
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "support/harness.h"
#include "support/pixels.h"
#include "support/screen_checks.h"
#include "xp/shell/lifecycle.h"

namespace rd::test {

// The one way the XP tests reach the desktop: the installed system's start,
// one frame drawn. Whatever screens come to stand between the start and the
// desktop are passed here.
inline bool reach_xp_desktop(Harness& h) {
    if (!h.start("xp", StartMode::Boot)) return false;
    h.frame();
    return true;
}

struct DesktopXp : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void SetUp() override { ASSERT_TRUE(reach_xp_desktop(h)); }

    // Opens w as a command would, then draws one frame.
    void open(int w) {
        JXPPROGOPENER(g, w);
        h.frame();
    }

    std::vector<int> listed() const { return listed_windows(g.PROGACTIVITY); }
    std::vector<int> slots() const { return listed_windows(g.J31pmain); }
    int colour(int x, int y) const { return colour_at(g.cv.screen(), x, y); }
    // Whether the frame shows as drawn at x, y: about the sprite's origin.
    bool shows(std::string_view sprite, int frame, int x, int y) {
        const SpriteDef* def = g.sprites.find(sprite);
        return def && sprite_shows(g, sprite, frame, x - def->xorig, y - def->yorig);
    }
};

}  // namespace rd::test

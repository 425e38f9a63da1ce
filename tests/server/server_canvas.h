// The server's painters on the server's 800 x 600 screen, drawn one call at a
// time, with the default rectangles in place and a way to read what shows.
#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "server/geometry.h"
#include "support/harness.h"
#include "support/pixels.h"
#include "support/screen_checks.h"

namespace rd::test {

struct ServerCanvas : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void SetUp() override {
        g.cv.resize_screen(800, 600);
        J19PROGRAMS(g);
    }

    int colour(int x, int y) const { return colour_at(g.cv.screen(), x, y); }
    bool shows(std::string_view sprite, int frame, int x, int y) { return sprite_shows(g, sprite, frame, x, y); }
};

}  // namespace rd::test

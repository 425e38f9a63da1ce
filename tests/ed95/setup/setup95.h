// A 95 setup driven through the frame function: presses on the boxes the
// screens are drawn on, frames run until a step comes up.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/screens/boot_record.h"
#include "core/screens/machine_table.h"
#include "ed95/setup/boxes.h"
#include "support/harness.h"

namespace rd::test {

struct Setup95 : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void SetUp() override { ASSERT_TRUE(h.start("95", StartMode::Install)); }

    // A press in the middle of a box, in the raw coordinates the fixed screens test.
    void press(const Rect& b) { h.press((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2); }

    void go(int level, double step, int clock = 0) {
        g.global.level = level;
        g.global._fileloader = step;
        g.global._bios_time = clock;
    }

    // Runs frames until the game stands at level and step; false after `limit` frames.
    bool reach(int level, double step, int limit = 1000) {
        for (int i = 0; i < limit; ++i) {
            if (g.global.level == level && g.global._fileloader == step) return true;
            h.frame();
        }
        return g.global.level == level && g.global._fileloader == step;
    }

    std::string at() const {
        return "level " + std::to_string(g.global.level) + " step " + std::to_string(g.global._fileloader);
    }

    // Whether the boot-manager file, read afresh, holds the 95 setup as done.
    bool installed_on_file() {
        read_boot_record(g);
        return edition_installed(g, edition_index(g.catalogue, "95"));
    }
};

}  // namespace rd::test

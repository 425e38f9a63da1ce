// A Vista machine right after its edition reset, for the tests of its window
// system: the edition is not in the catalogue yet, so its roles are set by
// hand and nothing is drawn but what a test draws itself.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "core/game.h"
#include "core/ops.h"
#include "core/reset.h"
#include "support/harness.h"
#include "support/screen_checks.h"
#include "vista/shell/roles.h"

namespace rd::test {

struct VistaReset : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void SetUp() override {
        g.edition = &kVistaRoles;
        g.ops = kOpsVista;
        resetvar(g, 0);
    }

    std::vector<int> listed() const { return listed_windows(g.PROGACTIVITY); }
    std::vector<int> slots() const { return listed_windows(g.J31pmain); }
    std::vector<int> rect(int w) const { return {g.W31PX[w], g.W31PY[w], g.W31SX[w], g.W31SY[w]}; }
};

}  // namespace rd::test

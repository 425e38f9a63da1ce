// A Vista machine booted onto its desktop through the controller's frames,
// for the tests that play it as a player does.
#pragma once
#include <gtest/gtest.h>

#include "core/game.h"
#include "support/harness.h"
#include "vista/shell/command_bank.h"

namespace rd::test {

struct BootedVista : ::testing::Test {
    Harness h;
    Game& g = h.g;
    void SetUp() override {
        ASSERT_TRUE(h.start("vista", StartMode::Boot));
        h.frames(10);
    }
    // The window a command of the bank opens, drawn.
    void open(int command) {
        JVIMCBANK(g, command);
        h.frame();
    }
};

}  // namespace rd::test

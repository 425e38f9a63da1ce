// Drives the game with random presses, right presses, taps, keys and text
// (any bytes) through every built edition, installed and booted, and through
// the controller's own screens, checking the window lists after every frame.
// RETRODESK_MONKEY_FRAMES sets the frames of a whole run (default 20000);
// RETRODESK_MONKEY_SEED repeats a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/editions.h"
#include "support/harness.h"

namespace rd {
namespace {

long env_number(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return end && *end == '\0' && n > 0 ? n : fallback;
}

// What must hold after every frame, whatever the player did.
std::string broken_invariant(const Game& g) {
    for (const auto* list : {&g.J31pmain, &g.PROGACTIVITY}) {
        const char* name = list == &g.J31pmain ? "J31pmain" : "PROGACTIVITY";
        bool seen_free = false;
        std::vector<bool> listed(kWindows, false);
        for (int i = 0; i < kWindows; ++i) {
            const int w = (*list)[i];
            if (w == -1) {
                seen_free = true;
                continue;
            }
            if (i >= kListCapacity || seen_free) return std::string(name) + " not packed at " + std::to_string(i);
            if (w < 0 || w >= kWindows) return std::string(name) + " holds " + std::to_string(w);
            if (listed[static_cast<size_t>(w)]) return std::string(name) + " lists " + std::to_string(w) + " twice";
            listed[static_cast<size_t>(w)] = true;
        }
    }
    int used = 0;
    while (used < kListCapacity && g.PROGACTIVITY[used] != -1) ++used;
    if (g.JXProgactmax != used) return "JXProgactmax " + std::to_string(g.JXProgactmax) + " for " + std::to_string(used);
    const int a = g.JXPWactive;
    if (a != -1 && (a < 0 || a >= kWindows || g.W31MZ[a] != 0)) return "active window " + std::to_string(a) + " not shown";
    return {};
}

struct Monkey {
    std::mt19937_64 rng;
    explicit Monkey(uint64_t seed) : rng(seed) {}
    int below(int n) { return static_cast<int>(rng() % static_cast<uint64_t>(n)); }

    // One frame of random input for a screen of w x h.
    void act(test::Harness& h, int w, int hgt) {
        const int x = below(w + 20) - 10, y = below(hgt + 20) - 10;
        const int roll = below(100);
        if (roll < 35) h.move(x, y);
        else if (roll < 60) h.press(x, y);
        else if (roll < 66) h.right(x, y);
        else if (roll < 70) h.tap(x, y);
        else if (roll < 75) h.hold(x, y);
        else if (roll < 82) h.key(static_cast<Key>(below(static_cast<int>(Key::CtrlAltDel) + 1)));
        else if (roll < 88) h.type(random_text());
        else h.frame();
    }

    std::string random_text() {
        std::string s;
        const int n = below(12);
        for (int i = 0; i < n; ++i)
            s += below(4) == 0 ? static_cast<char>(below(256)) : static_cast<char>(' ' + below(95));
        return s;
    }
};

struct Target {
    std::string name;  // an edition, or "" for the controller's screens
    StartMode mode;
    int level = 0;     // for the controller's screens: the level shown, 0 as the game starts
};

TEST(Monkey, RandomInputKeepsTheWindowListsSoundInEveryBuiltEdition) {
    const long total = env_number("RETRODESK_MONKEY_FRAMES", 20000);
    const uint64_t seed = static_cast<uint64_t>(env_number("RETRODESK_MONKEY_SEED", static_cast<long>(std::random_device{}() & 0x7fffffff)));
    SCOPED_TRACE("RETRODESK_MONKEY_SEED=" + std::to_string(seed));

    // Level 1 is a controller screen with the overlay up.
    std::vector<Target> targets{{.name = "", .mode = StartMode::Boot}, {.name = "", .mode = StartMode::Boot, .level = 1}};
    for (std::string_view name : kEditionNames)
        if (edition_built(name))
            for (StartMode m : {StartMode::Install, StartMode::Boot}) targets.push_back({std::string(name), m});
    const long per_target = std::max(1L, total / static_cast<long>(targets.size()));

    Monkey monkey(seed);
    for (const Target& t : targets) {
        SCOPED_TRACE("edition " + (t.name.empty() ? std::string("(controller)") : t.name) +
                     (t.mode == StartMode::Install ? " install" : " boot"));
        test::Harness h(seed);
        if (!t.name.empty()) {
            ASSERT_TRUE(h.start(t.name, t.mode));
        }
        if (t.level != 0) h.g.global.level = t.level;
        // Some of the time with the overlay up, so its taps are driven too.
        if (monkey.below(2) == 0) h.g.global.showkb = 1;
        if (monkey.below(2) == 0) h.g.global.showmouse = 1;
        for (long f = 0; f < per_target; ++f) {
            monkey.act(h, h.g.cv.screen().width(), h.g.cv.screen().height());
            const std::string broken = broken_invariant(h.g);
            ASSERT_TRUE(broken.empty()) << broken << " after frame " << f;
        }
    }
}

}  // namespace
}  // namespace rd

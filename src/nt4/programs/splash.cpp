/*
 * Looks a window number up in a small table and draws its picture, with MULTIP as the phase and
 * MULTIP2 as the frame counter, both kept per window between calls.
 */
#include "nt4/programs/splash.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"

namespace rd {

namespace {

struct Splash {
    int w;
    const char* picture;
    int x, y;   // on the screen
    int limit;  // shown limit + 1 frames
};
// clang-format off
constexpr Splash kSplashes[] = {
    {.w = 13, .picture = "JNT4pinballsplash1", .x = 0,   .y = 0,   .limit = 200},  // Pinball
    {.w = 19, .picture = "JNT4imagingsplash1", .x = 209, .y = 158, .limit = 100},  // Imaging
    {.w = 25, .picture = "JNT4wordpadsplash1", .x = 207, .y = 222, .limit = 50},   // WordPad
};
// clang-format on

}  // namespace

bool paint_splash_nt4(Game& g, int w) {
    const auto it = std::find_if(std::begin(kSplashes), std::end(kSplashes), [w](const Splash& s) { return s.w == w; });
    if (it == std::end(kSplashes) || !g.MULTIP[w].equals(0)) return false;
    g.cv.sprite(it->picture, 0, it->x, it->y);
    // With a limit of 50, fifty calls raise the counter to 50; the 51st still draws, then clears
    // the counter and ends the phase.
    if (g.MULTIP2[w].num() < it->limit) {
        g.MULTIP2[w].set(g.MULTIP2[w].num() + 1);
    } else {
        g.MULTIP2[w].set(0.0);
        g.MULTIP[w].set(1.0);
    }
    return true;
}

}  // namespace rd

/*
 * Draws the wait box's banner, status line and running bar at fixed offsets from the window's
 * corner. The line is looked up in a table by the box's variant and the time it has been up.
 */
#include "w2k/start/wait_box.h"

#include "core/game.h"
#include "w2k/frame/descriptor.h"
#include "w2k/start/wait_bar.h"

namespace rd {

namespace {

struct TimedText {
    int variant;
    int from;  // the line shows from this time until the next row's
    std::string_view text;
};

// clang-format off
constexpr TimedText kTexts[] = {
    {kStartingBox2000,     0,   "Starting Windows..."},
    {kStartingBox2000,     150, "Loading your personal settings..."},
    {kStartingBox2000,     250, "Applying your personal settings..."},
    {kShuttingDownBox2000, 0,   "Saving your settings..."},
    {kShuttingDownBox2000, 150, "Windows is shutting down..."},
};
// clang-format on

constexpr int kBannerDx = 4, kBannerDy = 22;
constexpr int kBarDx = 4, kBarDy = 94;
constexpr int kTextDx = 15, kTextDy = 114;
constexpr int kBlack = 0;

}  // namespace

std::string_view wait_box_text(int variant, int t) {
    std::string_view text;
    // The last matching row wins, so a variant's rows must stand in rising order of time: at t =
    // 200 the start-up box passes 0 and 150 but not 250, giving "Loading your personal
    // settings...".
    for (const TimedText& row : kTexts)
        if (row.variant == variant && (t >= row.from || text.empty())) text = row.text;
    return text;
}

void wait_box(Game& g) {
    // The caller must have set window to the wait box's index first.
    const int w = g.window;
    const int x = g.W31PX[w], y = g.W31PY[w];
    g.cv.sprite("J2000logon1", 0, x + kBannerDx, y + kBannerDy);
    g.cv.sprite("J2000lb1", 0, x + kBarDx, y + kBarDy);
    g.cv.set_font("thm7");
    g.cv.set_colour(kBlack);
    g.cv.text(x + kTextDx, y + kTextDy, wait_box_text(static_cast<int>(g.MULTIP[w].num()), g.global._bios_time));
    wait_box_bar(g, x + kBarDx, y + kBarDy);
}

}  // namespace rd

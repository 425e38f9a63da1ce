// Media Center's clock: the game's time as the video-error screen writes it,
// at one place on the screen whatever the window's rectangle.
#include "vista/windows/media_center.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/game.h"
#include "support/harness.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/panel_clicks.h"

namespace rd::test {
namespace {

constexpr Rect kClockPlace = {374, 14, 420, 26};

int channel_min(uint32_t c) { return std::min({int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)}); }

// Which pixels of the place the time's white ink covers (the smoothed
// letters' edges too: the blue screen under them is darker in every channel).
std::vector<bool> ink(const Game& g, const Rect& r) {
    std::vector<bool> out;
    for (int y = r.y1; y < r.y2; ++y)
        for (int x = r.x1; x < r.x2; ++x) out.push_back(channel_min(g.cv.screen().at(x, y)) > 120);
    return out;
}

TEST(VistaMediaCenterFace, TheClockReadsTheGamesTimeAtItsScreenPlace) {
    struct Case {
        int hour, minute;
        const char* shown;
    };
    std::set<std::vector<bool>> looks;
    for (const Case& c : {Case{0, 15, "0:15AM"}, Case{12, 0, "12:00PM"}, Case{19, 5, "7:05PM"}}) {
        Harness h;
        ASSERT_TRUE(h.start("vista", StartMode::Boot));
        h.frames(10);
        h.g.clock.set_fixed(make_date(2007, 1, 30, c.hour, c.minute));
        JVIMCBANK(h.g, 31);
        h.g.MULTIP[kMediaCenterVista].set(kMediaCenterError);
        h.move(240, 200);
        h.frame();
        EXPECT_EQ(media_center_time(h.g), c.shown);
        const std::vector<bool> at_home = ink(h.g, kClockPlace);
        EXPECT_GT(std::count(at_home.begin(), at_home.end(), true), 20) << c.shown << ": written in white";
        h.g.W31PX[kMediaCenterVista] += 6, h.g.W31PY[kMediaCenterVista] += 4;
        h.frame();
        EXPECT_EQ(ink(h.g, kClockPlace), at_home) << c.shown << ": the time stays put when the window moves";
        looks.insert(at_home);
    }
    EXPECT_EQ(looks.size(), 3u) << "each time is written differently";
}

}  // namespace
}  // namespace rd::test

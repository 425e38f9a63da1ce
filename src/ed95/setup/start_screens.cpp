// The 95 start-up and shut-down screens: the text mode's line as the machine
// starts Windows, the clouds with their running colour band while the system
// loads, the clouds again while it shuts down, and the dark screen that says
// the machine may be switched off.
#include <cmath>

#include "core/game.h"
#include "ed95/look/setup_pieces.h"
#include "ed95/setup/painters.h"
#include "ed95/setup/texts.h"
#include "ed95/setup/timing.h"
#include "platform/bitmap.h"

namespace rd {

namespace {

constexpr const char* kClouds = "J95clouds";

// The band at the foot of the start-up screen: a sweep of blues that runs to
// the left while the system loads.
constexpr int kBandTop = 350;
constexpr int kBandHeight = 10;
constexpr int kBandPeriod = 240;  // pixels from one dark blue to the next
constexpr int kBandSpeed = 4;     // pixels a frame
constexpr int kDarkBlue[3] = {0, 16, 120};
constexpr int kLightBlue[3] = {110, 180, 255};

constexpr int kCaptionY = 326;
constexpr int kShutDownTextY = 300;
constexpr int kSafeOrange = make_colour(255, 136, 0);
constexpr int kShadowBlue = make_colour(0, 20, 90);

int band_colour(int x, int clock) {
    const int phase = ((x + clock * kBandSpeed) % kBandPeriod + kBandPeriod) % kBandPeriod;
    const double t = 0.5 - 0.5 * std::cos(2.0 * 3.14159265358979 * phase / kBandPeriod);
    const auto ch = [&](int k) { return static_cast<int>(std::lround(kDarkBlue[k] + (kLightBlue[k] - kDarkBlue[k]) * t)); };
    return make_colour(ch(0), ch(1), ch(2));
}

void shadowed_centre_text(Game& g, int y, std::string_view s, std::string_view font, int colour) {
    g.cv.set_font(font);
    g.cv.set_halign(HAlign::Centre);
    g.cv.text_colour(241, y + 1, s, kShadowBlue);
    g.cv.text_colour(240, y, s, colour);
    g.cv.set_halign(HAlign::Left);
}

}  // namespace

void paint_clouds(Game& g, std::string_view caption) {
    g.cv.sprite(kClouds, 0, 0, 0);
    const int clock = g.global._bios_time;
    for (int x = 0; x < g.cv.width(); x += 2) {
        g.cv.set_colour(band_colour(x, clock));
        g.cv.fill_box(x, kBandTop, 2, kBandHeight);
    }
    if (!caption.empty()) shadowed_centre_text(g, kCaptionY, caption, "sans8b", look95::kWhite);
}

void paint_starting_windows(Game& g) {
    g.cv.clear(look95::kBlack);
    look95::cell_text(g, 0, 0, text95::kStartingWindows);
}

void paint_startup_screen(Game& g) {
    if (g.global._bios_time < kStartingFrames) paint_starting_windows(g);
    else paint_clouds(g);
}

void paint_shut_down_screen(Game& g) {
    if (g.global._bios_time < kShutDownWaitFrames) {
        g.cv.sprite(kClouds, 0, 0, 0);
        shadowed_centre_text(g, kShutDownTextY, text95::kShuttingDown, "sans10b", look95::kWhite);
        return;
    }
    g.cv.clear(look95::kBlack);
    g.cv.set_font("sans20");
    g.cv.set_halign(HAlign::Centre);
    for (size_t i = 0; i < text95::kSafeToTurnOff.size(); ++i)
        g.cv.text_colour(240, 140 + static_cast<int>(i) * 36, text95::kSafeToTurnOff[i], kSafeOrange);
    g.cv.set_halign(HAlign::Left);
}

}  // namespace rd

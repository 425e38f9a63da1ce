/*
 * Turns a frame count into a whole percent, the percent into pixels, and draws the fill over the
 * track.
 */
#include "w2k/setup/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"

namespace rd {

namespace {

constexpr const char* kBar = "J2000bar1";
constexpr int kTrackW = 410, kTrackH = 18;
constexpr int kFillInset = 2, kFillH = 14;
constexpr double kPixelsPerPercent = 4.06;
constexpr long kFull = 100;

}  // namespace

int progress_fill_width(int n, int total) {
    // For n = 50 of 120, 41.67 rounds to 42 percent, and 42 * 4.06 = 170.52 gives 171 px. Testing
    // total first avoids a division by zero.
    const long percent = total > 0 ? std::clamp(std::lround(100.0 * n / total), 0L, kFull) : kFull;
    return static_cast<int>(std::lround(static_cast<double>(percent) * kPixelsPerPercent));
}

void setup_progress_bar(Game& g, int x, int y, int n, int total) {
    g.cv.sprite_stretched(kBar, 0, x, y, kTrackW, kTrackH);
    const int fill = progress_fill_width(n, total);
    // At 0 percent the track stands alone, with no stretch to zero width.
    if (fill > 0) g.cv.sprite_stretched(kBar, 1, x + kFillInset, y + kFillInset, fill, kFillH);
}

}  // namespace rd

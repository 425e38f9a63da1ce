// Plain colour swatches that the window looks stretch into boxes and one-pixel
// lines (J31windows_1: 3.1, 95, NT 4.0 and 2000 all draw with it), and the 95
// title bar (J95dialogtitle1, solid: the 95 look has no gradient) that the
// shared 95 scheme names.
#include <array>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kSwatchSize = 4;
constexpr int kTitleBarW = 8;   // stretched over the title strip
constexpr int kTitleBarH = 16;

// clang-format off
constexpr std::array<int, 11> kWindowSwatches = {
    kBlack,       // 0 dark edge: outer bottom and right of raised boxes, lines
    kNavy,        // 1 selection band and highlight
    kWhite,       // 2 light edge, window and menu background
    kFace,        // 3 face
    kShadow,      // 4 shadow: inner bottom and right of raised boxes
    kInnerLight,  // 5 inner light, scroll-bar track
    kFace,        // 6 grey window fill of the 3.1 look
    kNavy,        // 7 progress-bar fill
    kFace,        // 8 NT 4.0 desktop face
    kNavy,        // 9 NT 4.0 title bar, active
    kShadow,      // 10 NT 4.0 title bar, inactive
};

constexpr std::array<int, 2> kTitleBars = {
    kNavy,    // active
    kShadow,  // inactive
};
// clang-format on

void paint_window_swatch(Canvas& c, int frame) {
    box(c, 0, 0, kSwatchSize, kSwatchSize, kWindowSwatches[static_cast<size_t>(frame)]);
}

void paint_title_bar(Canvas& c, int frame) {
    box(c, 0, 0, kTitleBarW, kTitleBarH, kTitleBars[static_cast<size_t>(frame)]);
}

}  // namespace

void register_window_swatch_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "J31windows_1",    .frames = static_cast<int>(kWindowSwatches.size()),
              .w = kSwatchSize, .h = kSwatchSize, .paint = paint_window_swatch});
    bank.add({.name = "J95dialogtitle1", .frames = static_cast<int>(kTitleBars.size()),
              .w = kTitleBarW, .h = kTitleBarH, .paint = paint_title_bar});
    // clang-format on
}

}  // namespace rd

// The pieces of a 3.1 window frame: the title bar (J31bar1: 0 active navy,
// 1 inactive white), the caption buttons (J31button1: 0 control-menu box,
// 1 minimise, 2 maximise, 3 restore; grey boxes with black arrows, the
// control-menu box with its bar) and the menu check mark (J31chkm1).
#include <array>
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kBarW = 8;  // stretched over the title strip
constexpr int kBarH = 14;
constexpr int kButtonW = 13;
constexpr int kButtonH = 14;

// clang-format off
constexpr std::array<int, 2> kTitleBars = {
    kNavy,   // active
    kWhite,  // inactive
};

// The control-menu box's bar: the space bar that opens the menu from the keys.
constexpr std::string_view kControlBar[] = {
    "KKKKKKKKK",
    "KWWWWWWWKG",
    "KKKKKKKKKG",
    ".GGGGGGGGG",
};
constexpr std::string_view kUpAndDown[] = {
    "...K...",
    "..KKK..",
    ".KKKKK.",
    "KKKKKKK",
    ".......",
    "KKKKKKK",
    ".KKKKK.",
    "..KKK..",
    "...K...",
};

struct CaptionButton31 {
    std::span<const std::string_view> glyph;
    int x, y;     // the glyph's top left in the button
    bool raised;  // the arrows stand on raised boxes, the control bar on a flat face
};

constexpr std::array<CaptionButton31, 4> kCaptionButtons31 = {{
    {.glyph = kControlBar, .x = 2, .y = 5, .raised = false},  // 0 control-menu box
    {.glyph = kDownArrow,  .x = 3, .y = 5, .raised = true},   // 1 minimise
    {.glyph = kUpArrow,    .x = 3, .y = 5, .raised = true},   // 2 maximise
    {.glyph = kUpAndDown,  .x = 3, .y = 2, .raised = true},   // 3 restore
}};
// clang-format on

void paint_title_bar(Canvas& c, int frame) { box(c, 0, 0, kBarW, kBarH, kTitleBars[static_cast<size_t>(frame)]); }

void paint_caption_button(Canvas& c, int frame) {
    const CaptionButton31& b = kCaptionButtons31[static_cast<size_t>(frame)];
    if (b.raised) {
        raised_box(c, 0, 0, kButtonW, kButtonH);
    } else {
        box(c, 0, 0, kButtonW, kButtonH, kFace);
    }
    const Ink inks[] = {{.letter = 'K', .colour = kBlack}, {.letter = 'W', .colour = kWhite}, {.letter = 'G', .colour = kShadow}};
    picture(c, b.x, b.y, b.glyph, inks);
}

// Frame 0 on a plain row, frame 1 on the lit one.
void paint_check_mark(Canvas& c, int frame) { glyph(c, 0, 0, kCheckMark, frame == 0 ? kBlack : kWhite); }

}  // namespace

void register_win31_frame_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "J31bar1",    .frames = static_cast<int>(kTitleBars.size()),        .w = kBarW,    .h = kBarH,    .paint = paint_title_bar});
    bank.add({.name = "J31button1", .frames = static_cast<int>(kCaptionButtons31.size()), .w = kButtonW, .h = kButtonH, .paint = paint_caption_button});
    bank.add({.name = "J31chkm1",   .frames = 2,                                          .w = 7,        .h = 7,        .paint = paint_check_mark});
    // clang-format on
}

}  // namespace rd

// The caption buttons of the 95 and NT 4.0 title bars: raised grey boxes with
// black glyphs; greyed ones carry an embossed glyph, pressed ones are sunken
// with the glyph moved one pixel right and down.
#include <array>
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kButtonW = 16;
constexpr int kButtonH = 14;

// clang-format off
constexpr std::string_view kCloseGlyph[] = {
    "KK....KK",
    ".KK..KK.",
    "..KKKK..",
    "...KK...",
    "..KKKK..",
    ".KK..KK.",
    "KK....KK",
};
constexpr std::string_view kHelpGlyph[] = {
    ".KKKK.",
    "KK..KK",
    "....KK",
    "...KK.",
    "..KK..",
    "..KK..",
    "......",
    "..KK..",
    "..KK..",
};
constexpr std::string_view kMaximiseGlyph[] = {
    "KKKKKKKKK",
    "KKKKKKKKK",
    "K.......K",
    "K.......K",
    "K.......K",
    "K.......K",
    "K.......K",
    "K.......K",
    "KKKKKKKKK",
};
constexpr std::string_view kRestoreGlyph[] = {
    "..KKKKKK",
    "..KKKKKK",
    "..K....K",
    "KKKKKK.K",
    "KKKKKK.K",
    "K....KKK",
    "K....K..",
    "K....K..",
    "KKKKKK..",
};
constexpr std::string_view kMinimiseGlyph[] = {
    "KKKKKK",
    "KKKKKK",
};

enum class Look { Normal, Greyed, Pressed };

struct CaptionButton {
    Rows glyph;
    int x, y;  // the glyph's top left in the button
    Look look;
};

constexpr std::array<CaptionButton, 13> kCaptionButtons = {{
    {.glyph = kCloseGlyph,    .x = 4, .y = 3, .look = Look::Greyed},   // 0 close, greyed
    {.glyph = kCloseGlyph,    .x = 4, .y = 3, .look = Look::Normal},   // 1 close
    {.glyph = kHelpGlyph,     .x = 5, .y = 2, .look = Look::Normal},   // 2 help
    {.glyph = kMaximiseGlyph, .x = 3, .y = 2, .look = Look::Normal},   // 3 maximise
    {.glyph = kRestoreGlyph,  .x = 3, .y = 2, .look = Look::Normal},   // 4 restore
    {.glyph = kMinimiseGlyph, .x = 4, .y = 9, .look = Look::Normal},   // 5 minimise
    {.glyph = kMaximiseGlyph, .x = 3, .y = 2, .look = Look::Greyed},   // 6 maximise, greyed
    {.glyph = kMinimiseGlyph, .x = 4, .y = 9, .look = Look::Greyed},   // 7 minimise, greyed
    {.glyph = kCloseGlyph,    .x = 4, .y = 3, .look = Look::Pressed},  // 8 close, pressed
    {.glyph = kHelpGlyph,     .x = 5, .y = 2, .look = Look::Pressed},  // 9 help, pressed
    {.glyph = kMaximiseGlyph, .x = 3, .y = 2, .look = Look::Pressed},  // 10 maximise, pressed
    {.glyph = kRestoreGlyph,  .x = 3, .y = 2, .look = Look::Pressed},  // 11 restore, pressed
    {.glyph = kMinimiseGlyph, .x = 4, .y = 9, .look = Look::Pressed},  // 12 minimise, pressed
}};
// clang-format on

void paint_caption_button(Canvas& c, int frame) {
    const CaptionButton& b = kCaptionButtons[static_cast<size_t>(frame)];
    switch (b.look) {
        case Look::Normal:
            raised_box(c, 0, 0, kButtonW, kButtonH);
            glyph(c, b.x, b.y, b.glyph, kBlack);
            break;
        case Look::Greyed:
            raised_box(c, 0, 0, kButtonW, kButtonH);
            embossed_glyph(c, b.x, b.y, b.glyph);
            break;
        case Look::Pressed:
            pressed_box(c, 0, 0, kButtonW, kButtonH);
            glyph(c, b.x + 1, b.y + 1, b.glyph, kBlack);
            break;
    }
}

}  // namespace

void register_classic_caption_button_sprites(SpriteBank& bank) {
    bank.add({.name = "J95bbar1",
              .frames = static_cast<int>(kCaptionButtons.size()),
              .w = kButtonW,
              .h = kButtonH,
              .paint = paint_caption_button});
}

}  // namespace rd

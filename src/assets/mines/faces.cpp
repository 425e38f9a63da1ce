// The mine game's face button: the faces (J31minec, 17 x 17: 0 smiling,
// 1 holding its breath while a cell is pressed, 2 lost, 3 won) and the button
// behind them (J31minec2, 26 x 26: 0 raised, 1 pressed).
#include <string_view>

#include "assets/families.h"
#include "assets/mines/mine_bevels.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kFaceSize = 17;
constexpr int kButtonSize = 26;

// clang-format off

constexpr std::string_view kHead[] = {
    "......KKKKK......",
    "....KKYYYYYKK....",
    "...KYYYYYYYYYK...",
    "..KYYYYYYYYYYYK..",
    ".KYYYYYYYYYYYYYK.",
    ".KYYYYYYYYYYYYYK.",
    "KYYYYYYYYYYYYYYYK",
    "KYYYYYYYYYYYYYYYK",
    "KYYYYYYYYYYYYYYYK",
    "KYYYYYYYYYYYYYYYK",
    "KYYYYYYYYYYYYYYYK",
    ".KYYYYYYYYYYYYYK.",
    ".KYYYYYYYYYYYYYK.",
    "..KYYYYYYYYYYYK..",
    "...KYYYYYYYYYK...",
    "....KKYYYYYKK....",
    "......KKKKK......",
};

// Features over the head, one picture per face; '.' keeps the head.
constexpr std::string_view kSmile[] = {
    ".................", ".................", ".................", ".................",
    ".................", ".....KK...KK.....", ".....KK...KK.....", ".................",
    ".................", ".................", ".....K.....K.....", "......K...K......",
    ".......KKK.......", ".................", ".................", ".................",
    ".................",
};
constexpr std::string_view kHoldBreath[] = {
    ".................", ".................", ".................", ".................",
    ".................", ".....KK...KK.....", ".....KK...KK.....", ".................",
    ".................", ".......KKK.......", "......K...K......", "......K...K......",
    ".......KKK.......", ".................", ".................", ".................",
    ".................",
};
constexpr std::string_view kLost[] = {
    ".................", ".................", ".................", ".................",
    ".....K.K.K.K.....", "......K...K......", ".....K.K.K.K.....", ".................",
    ".................", ".................", ".......KKK.......", "......K...K......",
    ".....K.....K.....", ".................", ".................", ".................",
    ".................",
};
constexpr std::string_view kWon[] = {
    ".................", ".................", ".................", ".................",
    "...KKKKKKKKKKK...", "..KKKKKK.KKKKKK..", ".K.KKKK...KKKK.K.", "K...KK.....KK...K",
    ".................", ".................", ".....K.....K.....", "......K...K......",
    ".......KKK.......", ".................", ".................", ".................",
    ".................",
};

constexpr Ink kFaceInks[] = {
    {.letter = 'K', .colour = kBlack},
    {.letter = 'Y', .colour = make_colour(255, 255, 0)},
};

// clang-format on

void paint_face(Canvas& c, int frame) {
    constexpr const std::string_view* kFeatures[] = {kSmile, kHoldBreath, kLost, kWon};
    picture(c, 0, 0, kHead, kFaceInks);
    glyph(c, 0, 0, {kFeatures[frame], kFaceSize}, kBlack);
}

// The button has a grey outer line all round and the 95 bevel inside it;
// pressed, it lies flat and the grey line shows.
void paint_button(Canvas& c, int frame) {
    draw_bevel(c, Rect::sized(0, 0, kButtonSize, kButtonSize),
               frame == 0 ? mines::kFaceButton : mines::kFaceButtonPressed);
}

}  // namespace

void register_mine_face_sprites(SpriteBank& bank) {
    bank.add({.name = "J31minec", .frames = 4, .w = kFaceSize, .h = kFaceSize, .paint = paint_face});
    bank.add({.name = "J31minec2", .frames = 2, .w = kButtonSize, .h = kButtonSize, .paint = paint_button});
}

}  // namespace rd

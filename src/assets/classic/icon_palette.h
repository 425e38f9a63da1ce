// The colours the classic editions' icon pictures are drawn in (95's and NT
// 4.0's alike): the sixteen colours of the 95 icons plus the warm yellows of
// its folders, named, and the letters the pictures are written in.
#pragma once
#include "assets/pixel_art.h"

namespace rd::art {

// Black, white and navy are the 95 scheme's own (pixel_art.h).
// clang-format off
inline constexpr int kLight       = make_colour(192, 192, 192);
inline constexpr int kGrey        = make_colour(128, 128, 128);
inline constexpr int kDark        = make_colour(64, 64, 64);
inline constexpr int kRed         = make_colour(255, 0, 0);
inline constexpr int kMaroon      = make_colour(128, 0, 0);
inline constexpr int kYellow      = make_colour(255, 255, 0);
inline constexpr int kOlive       = make_colour(128, 128, 0);
inline constexpr int kGreen       = make_colour(0, 255, 0);
inline constexpr int kDarkGreen   = make_colour(0, 128, 0);
inline constexpr int kCyan        = make_colour(0, 255, 255);
inline constexpr int kTeal        = make_colour(0, 128, 128);
inline constexpr int kBlue        = make_colour(0, 0, 255);
inline constexpr int kMagenta     = make_colour(255, 0, 255);
inline constexpr int kPurple      = make_colour(128, 0, 128);
inline constexpr int kFolderFace  = make_colour(255, 236, 139);
inline constexpr int kFolderShade = make_colour(204, 163, 51);
inline constexpr int kBrown       = make_colour(128, 64, 0);
inline constexpr int kOrange      = make_colour(255, 128, 0);
inline constexpr int kSkin        = make_colour(255, 204, 153);

inline constexpr Ink kIcon95Inks[] = {
    {.letter = 'K', .colour = kBlack},
    {.letter = 'W', .colour = kWhite},
    {.letter = 'L', .colour = kLight},
    {.letter = 'G', .colour = kGrey},
    {.letter = 'D', .colour = kDark},
    {.letter = 'R', .colour = kRed},
    {.letter = 'r', .colour = kMaroon},
    {.letter = 'Y', .colour = kYellow},
    {.letter = 'y', .colour = kOlive},
    {.letter = 'E', .colour = kGreen},
    {.letter = 'e', .colour = kDarkGreen},
    {.letter = 'C', .colour = kCyan},
    {.letter = 'c', .colour = kTeal},
    {.letter = 'B', .colour = kBlue},
    {.letter = 'b', .colour = kNavy},
    {.letter = 'M', .colour = kMagenta},
    {.letter = 'm', .colour = kPurple},
    {.letter = 'F', .colour = kFolderFace},
    {.letter = 'f', .colour = kFolderShade},
    {.letter = 'N', .colour = kBrown},
    {.letter = 'O', .colour = kOrange},
    {.letter = 'S', .colour = kSkin},
};
// clang-format on

}  // namespace rd::art

// The letters the XP programs' small glyphs and icons are written in.
#pragma once
#include "assets/pixel_art.h"

namespace rd::xp_art {

// clang-format off
inline constexpr art::Ink kGlyphInks[] = {
    {.letter = 'K', .colour = art::kBlack},
    {.letter = 'W', .colour = art::kWhite},
    {.letter = 'G', .colour = make_colour(128, 128, 128)},
    {.letter = 'Y', .colour = make_colour(245, 205, 65)},
    {.letter = 'O', .colour = make_colour(230, 120, 30)},
    {.letter = 'R', .colour = make_colour(220, 40, 40)},
    {.letter = 'B', .colour = make_colour(40, 90, 220)},
    {.letter = 'P', .colour = make_colour(240, 170, 190)},
    {.letter = 'N', .colour = make_colour(145, 95, 45)},
    {.letter = 'E', .colour = make_colour(60, 170, 60)},
    {.letter = 'D', .colour = make_colour(20, 60, 150)},
};
// clang-format on

}  // namespace rd::xp_art

/*
 * Draws the start screen in one pass: black, the flag, then each text of a constant table in its
 * own font and colour. It keeps no state and no time; the phase machine decides how long it stays.
 */
#include "win31/shell/logo_screen.h"

#include <string_view>

#include "core/game.h"
#include "look/scheme31.h"

namespace rd {

namespace {

struct LogoText {
    std::string_view text;
    std::string_view font;
    int x, y;     // x 0: centred
    int colour;
};

constexpr int kScreenW = 480;
constexpr int kFlagX = 62, kFlagY = 112;
// 192 in each of the three colour parts.
constexpr int kLightGrey = 12632256;

// clang-format off
constexpr LogoText kTexts[] = {
    {.text = "Microsoft",     .font = "sans12", .x = 186, .y = 118, .colour = look31::kWhite},
    {.text = "Windows",       .font = "sans25", .x = 184, .y = 134, .colour = look31::kWhite},
    {.text = "Version 3.1",   .font = "sans12", .x = 322, .y = 176, .colour = look31::kWhite},
    {.text = "Copyright (C) 1985-1992 Microsoft Corporation. All Rights Reserved.", .font = "sans7", .x = 0, .y = 318, .colour = kLightGrey},
};
// clang-format on

}  // namespace

void paint_logo_screen_31(Game& g) {
    g.cv.clear(look31::kBlack);
    g.cv.sprite("J31logo", 0, kFlagX, kFlagY);
    g.cv.set_halign(HAlign::Left);
    for (const LogoText& t : kTexts) {
        g.cv.set_font(t.font);
        // The font is set first because the width depends on it. A centred text 300 wide starts at
        // (480 - 300) / 2 = 90.
        const int x = t.x > 0 ? t.x : (kScreenW - g.cv.text_width(t.text)) / 2;
        g.cv.text_colour(x, t.y, t.text, t.colour);
    }
}

}  // namespace rd

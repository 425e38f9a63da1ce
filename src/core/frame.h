// The frame function that both front ends call once per frame: update, input,
// draw. After it, g.cv.screen() holds the picture to show.
#pragma once
#include <string_view>

#include "core/game.h"
#include "platform/input.h"

namespace rd {

constexpr int kFramesPerSecond = 30;
// The caret blinks on this many frames: shown while _gif is at most 10.
constexpr int kCaretCycle = 20;
constexpr int kCaretShownUpTo = 10;

void game_frame(Game& g, const InputFrame& in);

// The shared tooltip: a black-edged box filled 14024703 at x, y, 5 px per
// character plus 7 wide and 13 high, the text in sans7 at x+2, y+2.
void JXPDRWTT(Game& g, int x, int y, std::string_view text);

}  // namespace rd

// The Calculator (window 7) in its standard view: the display showing the
// calculator's entry or result, the memory mark, and the keys in the
// colours of their kinds. Its keys are pictures only: no press reaches them.
#pragma once
#include "platform/rect.h"

namespace rd {

struct Game;

// The display and the memory mark, from the window's corner.
inline constexpr Rect kCalculatorDisplay = Rect::sized(10, 46, 179, 20);
inline constexpr Rect kCalculatorMemoryMark = Rect::sized(10, 72, 27, 21);

void draw_calculator_vista(Game& g);

}  // namespace rd

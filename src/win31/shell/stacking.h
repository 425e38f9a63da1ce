// The order the shown program windows lie in over Program Manager. J31stack
// holds them bottom first and packed: a window is put on top as it is shown or
// activated and taken out as it is hidden, so the topmost is drawn last and
// hit first.
#pragma once

namespace rd {

struct Game;

// Puts program window w on top, taking it out of its old place first.
void raise_31(Game& g, int w);
// Takes w out, the windows above it moving down one place.
void take_out_of_stack_31(Game& g, int w);
// The program window on top, or -1 with none shown.
int topmost_program_31(const Game& g);
// The topmost program window under the pointer (its frame as drawn), or -1.
int program_at_31(const Game& g);
// How many windows the stack holds.
int stacked_31(const Game& g);

}  // namespace rd

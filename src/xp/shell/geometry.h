// The XP windows' default rectangles, set by every XP reset: every window
// closed, where it first opens, and the few sub-states a fresh desktop starts
// with (the About box as "About Notepad", empty sign-in and Run texts).
#pragma once

namespace rd {

struct Game;

void JXPROGRAMS(Game& g);

}  // namespace rd

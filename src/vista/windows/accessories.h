// The accessories' faces, still pictures of each program as it starts:
// Notepad's empty page between its scroll bars (window 49), WordPad's bars
// and ruler over its empty page with the status bar (52), and Paint's tool
// box, colour strip and blank canvas with the status bar (53). Nothing in
// them takes typing or drawing.
#pragma once

namespace rd {

struct Game;

void draw_notepad_vista(Game& g);
void draw_wordpad_vista(Game& g);
void draw_paint_vista(Game& g);

}  // namespace rd

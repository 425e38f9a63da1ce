// The MS-DOS Prompt (window 15): a small toolbar over a black console that
// shows the shared console text, its history cut to the rows that fit. Typing
// into it and running the typed line are the console's; the window composes
// and shows the text.
#pragma once

namespace rd {

struct Game;

// Rows the console shows, normal and maximised.
inline constexpr int kConsoleRows = 18, kConsoleRowsMaximised = 26;

void paint_ms_dos_prompt(Game& g);

}  // namespace rd

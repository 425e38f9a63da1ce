// The 3.1 programs that show a text area inside a sizable frame with still
// scroll bars: Write (window 18) with its document, caret and end mark and
// its page box; Notepad (12) with its document and caret; Terminal (19) with
// its blinking cursor, where typing never shows.
#pragma once

namespace rd {

struct Game;

inline constexpr int kNotepad31 = 12, kWrite31 = 18, kTerminal31 = 19;

// Each draws its window while it is shown, its open menu excepted.
void paint_write31(Game& g);
void paint_notepad31(Game& g);
void paint_terminal31(Game& g);

}  // namespace rd

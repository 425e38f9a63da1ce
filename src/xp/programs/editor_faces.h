// The faces of the XP editors and consoles, which show their documents as
// they stand when the programs start and take no typing: Notepad's empty
// page (window 12), WordPad's toolbars, ruler and page (window 29), the
// Registry Editor's keys (window 21) and the command prompt's console
// (window 22).
#pragma once

namespace rd {

struct Game;

// The console's rows, as the window stands and maximised.
inline constexpr int kConsoleRowsXp = 16, kConsoleRowsMaximisedXp = 23;

void paint_notepad_xp(Game& g);
void paint_wordpad_xp(Game& g);
void paint_registry_editor_xp(Game& g);
void paint_command_prompt_xp(Game& g);

}  // namespace rd

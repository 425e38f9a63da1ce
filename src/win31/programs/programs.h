// The 3.1 programs with faces of their own (Calculator, Clock, Notepad,
// Minesweeper, Write, Terminal, Control Panel, Anti-Virus, Print Manager, PIF Editor, Undelete, Media Player, Sound Recorder, Character Map): which painter draws each window, which
// presses reach it, and what its menu rows do.
#pragma once

namespace rd {

struct Game;

// Draws program window w with its face; false for a window without one
// here (drawn in its plain frame).
bool paint_program31(Game& g, int w);

// A left press inside the client area of w, below its menu bar.
void press_program31(Game& g, int w);
// A right press while w is the active window.
void right_press_program31(Game& g, int w);

// Carries out a chosen row of the active window's open menu (its command, a
// ProgramRow31); the menu is closed by the caller.
void run_program_row31(Game& g, int command);

}  // namespace rd

// The Run box (window 10) and the run-error box (window 31): their contents,
// their press handlers and the parser that knows four program names. The text
// typed into the Run box only ever names one of those programs or is shown
// back; nothing typed runs or opens anything else.
#pragma once
#include <string_view>

namespace rd {

struct Game;

// Opens the program the text names ("calc", "mspaint", "sol", "winmine",
// each also with ".exe", in any case) with the click sound, or the run-error
// box with the critical stop; then closes the Run box.
void JNT4RUNP(Game& g, std::string_view text);

// The contents of windows 10 and 31, drawn from their corners.
void paint_run_box_nt4(Game& g);
void paint_run_error_box_nt4(Game& g);

// The buttons' actions, for a press and for Enter alike: OK runs a non-empty
// text, Cancel closes the Run box, the error box's OK closes it.
void run_box_ok(Game& g);
void run_box_cancel(Game& g);
void run_error_ok(Game& g);

// The presses the desktop dispatcher hands the active Run box or run-error box.
void press_run_box(Game& g);
void press_run_error_box(Game& g);

}  // namespace rd

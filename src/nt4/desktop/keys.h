// The NT 4.0 keys: Enter presses the screen's default button (tabChoise),
// Escape its Cancel, No or close, the next and previous keys move the choice
// within the focused option group or the focus and default button together
// along a row of buttons, and Space ticks the focused check box. Each is one
// ordered chain of screens; the first screen that shows answers, and within
// it the focus picks the action, which is the one a press on that control
// takes. The text-mode setup keeps its own keys.
#pragma once

namespace rd {

struct Game;

void JNT4ENT(Game& g);
void JNT4ESC(Game& g);
void JNT4ADDTAB(Game& g);
void JNT4REDUCETAB(Game& g);
void JNT4SPACE(Game& g);

// Each frame: the Calculator key a key left waiting (global.inputting) is
// pressed once and cleared.
void nt4_calculator_input(Game& g);

}  // namespace rd

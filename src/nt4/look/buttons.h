// NT 4.0's push buttons: the raised button with its pressed look, the default
// button's black frame and the focus dots (JNT4BT), and the phone dialer's
// keypad button with two captions (JNT4BT2). Each draws at screen coordinates
// in the look of the running phase, its captions placed by the classic
// family's rules (family/classic/buttons.h).
//
// Holding the pointer on an enabled button (its drawn box, the pointer's tip
// inside it) draws it pressed and hands it the keyboard focus and Enter
// (tabIndex and tabChoise), before the press is acted on. The default frame
// and the focus dots show only on the active window's buttons.
#pragma once
#include <string_view>

namespace rd {

struct Game;

// Windows whose buttons differ: the calculator's keys (bold, never a focus
// mark) and the object packager's (bold).
inline constexpr int kCalculatorWindowNt4 = 14;
inline constexpr int kPackagerWindowNt4 = 21;

// enabled 1 active, any other value greyed; caption "#" breaks lines; index
// the focus index (-1 none); window the window the button belongs to.
void JNT4BT(Game& g, int x, int y, int enabled, int w, int h, std::string_view caption, int colour, int index,
            int window);

// The keypad button: a small caption (letters) over a big one (digit or sign).
// A greyed keypad button draws nothing; none ever shows the focus dots.
void JNT4BT2(Game& g, int x, int y, int enabled, int w, int h, std::string_view small_caption, int colour,
             int index, int window, std::string_view big_caption);

}  // namespace rd

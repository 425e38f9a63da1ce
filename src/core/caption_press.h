// The presses on a window's caption buttons (close, minimise, maximise), one
// pass over an edition's table of buttons. Which button does what, where it
// answers and whether each test looks at the window active at that moment
// (a close hands the later tests the window that took the focus) or the
// first hit ends the pass is the edition's data.
#pragma once
#include <span>

#include "core/hit_test.h"
#include "core/state/window_table.h"
#include "platform/rect.h"

namespace rd {

struct Game;

struct CaptionPress {
    WinArray<int> WindowTable::*shown;  // W31BTC, W31BTMI or W31BTMA: answers while 1
    Rect box;                           // from the frame's top right corner (PX + SX, PY)
    bool raw = false;                   // tested against the raw pointer, not as drawn
    int drop = kWindowDrop;             // as drawn: how far the pointer is moved down first
    void (*act)(Game& g, int w) = nullptr;
};

struct CaptionPresses {
    std::span<const CaptionPress> buttons;
    bool reread_active = false;  // every button tests the window active after the one before
    bool marks_taken = true;     // a hit sets JXPIGNORE (an edition whose other handlers never read it does not)
};

// JXPIGNORE after a caption button took the press.
inline constexpr int kCaptionPressTaken = 2;

// Tests the buttons in order on the active window; a hit acts on it and (when
// the presses mark it) sets JXPIGNORE to kCaptionPressTaken.
void press_caption_buttons(Game& g, const CaptionPresses& presses);

// The maximise box of a window maximised in place: w fills `maximised`, or
// goes back to the rectangle it had.
void toggle_maximised_in_place(Game& g, const Rect& maximised, int w);

}  // namespace rd

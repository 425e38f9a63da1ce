// The fixed screens: the pages an edition's controller draws at fixed places
// (setup, post-setup and first-run pages, the Start menu's fixed rows), whose
// controls answer the raw pointer. One table of buttons per edition says on
// which level and step (and, where a page is a window, with which window
// active in which sub-state) a box answers and where it leads; one rule says
// where such a control is drawn.
#pragma once
#include <span>

#include "core/hit_test.h"
#include "platform/rect.h"

namespace rd {

struct Game;

// Where a control answered in raw coordinates is drawn: the pointer's tip lies
// kRawControlDrop below global._posY, so the control lies that far below its
// box, and a press with the tip on any pixel of it lands inside the box.
constexpr Rect drawn_place(const Rect& box) { return box.moved(0, kRawControlDrop); }

// A plain move: to the button's step, the step clock at 0. An edition numbers
// its own moves from 1.
inline constexpr int kMoveToStep = 0;
inline constexpr int kAnyWindow = -1;

struct FixedButton {
    int level;
    double step;
    Rect box;                 // raw pointer coordinates, bounds strict
    int move = kMoveToStep;
    double to = 0;            // where a plain move goes
    int deaf_until = -1;      // the button answers once the step clock is past this
    int window = kAnyWindow;  // the window that must be active, with MULTIP `sub_state`
    double sub_state = 0;
};

// Whether b answers now, wherever the pointer is: its level and step, its
// clock, and its window active in its sub-state.
bool fixed_button_answers(const Game& g, const FixedButton& b);

// Carries out b's move, as a press on it does (also a key's way to a button).
void apply_fixed_button(Game& g, const FixedButton& b, void (*own_move)(Game&, const FixedButton&));

// The first button of the current level and step that answers now and whose
// box holds the pointer; null when none does.
const FixedButton* fixed_button_under_pointer(const Game& g, std::span<const FixedButton> buttons);

// Goes to `step` of the current level with the step clock at 0.
void go_to_step(Game& g, double step);

// Presses the button under the pointer: a plain move goes to its step, any
// other move is the edition's `own_move`. False when no button was hit.
bool press_fixed_button(Game& g, std::span<const FixedButton> buttons, void (*own_move)(Game&, const FixedButton&));

}  // namespace rd

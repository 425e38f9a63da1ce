// Input dispatch: the frame's presses, keys and typed text handed to the
// running edition's handlers (or, on the controller's own levels, to the
// controller's screen). The pointer has been copied to global._posX/_posY
// before any of these run.
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/input.h"

namespace rd {

struct Game;

// Left press: the fixed-screen handler and, in the desktop phase, the desktop
// dispatcher, in the edition's order; a drag picked up by the press takes its
// grab offset here.
void dispatch_left_press(Game& g);
// Right press: the edition's right-click handler in the desktop phase.
void dispatch_right_press(Game& g);
// One named key.
void dispatch_key(Game& g, Key k);
// Typed characters, any bytes: to the focused field, or dropped.
void dispatch_text(Game& g, std::string_view utf8);

// Tab: the next focus index, from tabLimit back to 0, which also becomes the
// Enter button. Nothing while the screen has no focusable control.
void tab_focus_next(Game& g);

// A calculator key of a window's key table: the box (relative to the window)
// and the engine's key code, nullptr for a key that does nothing.
struct CalculatorKey {
    int x, y, w, h;
    const char* code;
};

// A calculator key as a window draws it: its place and width (relative to the
// window), caption, caption colour and the engine's key code.
struct CalculatorKeyFace {
    int x, y, w;
    std::string_view caption;
    int colour;
    const char* code;  // nullptr: drawn, but computes nothing ("%")
};

// The press table of a window's drawn keys, all h px high.
template <std::size_t N>
constexpr std::array<CalculatorKey, N> calculator_keys(const CalculatorKeyFace (&faces)[N], int h) {
    std::array<CalculatorKey, N> keys{};
    for (std::size_t i = 0; i < N; ++i) keys[i] = {.x = faces[i].x, .y = faces[i].y, .w = faces[i].w, .h = h, .code = faces[i].code};
    return keys;
}

// For a press that the desktop dispatcher handed to window w (the active
// window, JXPIGNORE 1): calls J31calculator once with the code of the key whose
// drawn box holds the pointer; a press on no key calls nothing.
void press_calculator_key(Game& g, int w, std::span<const CalculatorKey> keys);

}  // namespace rd

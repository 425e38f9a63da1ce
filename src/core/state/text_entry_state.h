// The caret, the focused field and the NT 4.0 keyboard focus.
#pragma once
#include <string>
#include "core/watched.h"

namespace rd {

struct TextEntryGlobals {
    bool operator==(const TextEntryGlobals&) const = default;
    int _writingin = 0;       // field receiving typed text on welcome and first-run pages
};

struct TextEntryState {
    bool operator==(const TextEntryState&) const = default;
    std::string inp = "|";    // caret text appended to console and editor texts
    Watched _gif{0};        // caret blink counter; NT carets show while it is at most 10 (_gif.at_most)
    std::string curdetect;    // text of the focused field as last drawn
    int tabIndex = -1;        // focused control, -1 none
    int tabChoise = -1;       // button that Enter presses, -1 none
    int tabLimit = -1;        // highest focus index of the screen, -1 none
    int tabDefault = -1;      // Enter button while a text field holds the focus
};

}  // namespace rd

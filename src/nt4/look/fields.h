// NT 4.0's text fields: the sunken edit box with its text and, while it has
// the keyboard focus, the blinking caret (JNT4TXTAREA), and one borderless
// part of a field made of parts, such as an address octet (JNT4INPUT). The
// controller types into the focused field's variable; these only show it.
//
// A field with the focus also tells the controller what it shows (curdetect)
// and makes Enter press the screen's default button (tabChoise = tabDefault).
// A password field is handed its stars (password_stars), never the clear
// text, so nothing it writes holds the password.
#pragma once
#include <string_view>

#include "core/typed_fields.h"

namespace rd {

struct Game;

// style fills the box: 1 white, 0 grey, 2 black, 3 dark grey, 4 the selection
// colour, any other value the colour in force. index is the field's focus
// index, window the window it belongs to. The text is not clipped to the box.
void JNT4TXTAREA(Game& g, int x, int y, int w, int h, int style, int index, int window, std::string_view text);

// part is this part's number within the field of focus index index; the part
// whose number is multipurposes2 takes the caret. Its text is grey while
// multipurposes is not 0 (the whole field shown as not editable).
void JNT4INPUT(Game& g, int x, int y, int index, int window, std::string_view text, int part);

}  // namespace rd

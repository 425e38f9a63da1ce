// The pieces the 95 setup and start screens are drawn from: the setup's
// backdrop, dialog frames with their title bars, buttons on the boxes of
// boxes.h, option buttons and check boxes with their labels, fields, progress
// bars, message boxes and the machine's blue text mode. Each call draws once
// and leaves the font and colour it used set.
#pragma once
#include <functional>
#include <span>
#include <string_view>

#include "family/classic/classic.h"
#include "platform/rect.h"

namespace rd {

struct Game;

namespace look95 {

// The text mode's colours, beside the 95 look's own (family/classic/classic.h).
// clang-format off
inline constexpr int kTextBlue   = 11141120;  // the text mode's blue background
inline constexpr int kTextGrey   = 11184810;
inline constexpr int kTextBright = 16777215;
// clang-format on

// Frames of the message-box icons (J95setupicon1).
enum class Icon { None = -1, Information = 0, Exclamation = 1, Disk = 2, Hardware = 3 };

// The setup's blue backdrop with "Windows 95 Setup" in its corner.
void backdrop(Game& g);
// The teal of the 95 desktop, nothing on it.
void teal(Game& g);

// A dialog frame: face, bevel, the active title bar with its title and, when
// asked, the close box in the title bar's right end.
void dialog(Game& g, int x, int y, int w, int h, std::string_view title, bool close_box = false);
// A push button filling b, its caption centred; greyed captions are embossed.
void button(Game& g, const Rect& b, std::string_view caption, bool enabled = true);
// The button Enter would press: the same, inside a black rim along b's edge.
void default_button(Game& g, const Rect& b, std::string_view caption);
// The small black triangle that points at the item under way, its top left at (x, y).
void pointer_mark(Game& g, int x, int y);
// The etched line that divides a wizard's pages from its buttons.
void etched_line(Game& g, int x1, int x2, int y);

// Text in sans7 (or font), "#" breaking lines.
void text(Game& g, int x, int y, std::string_view s, int colour = kBlack, std::string_view font = "sans7");

// How a field that wraps its words lays s out in lines at most `width` wide:
// two or more "#" in a row end a paragraph and keep its empty lines, a single
// "#" is only where a narrower page broke the line and counts as a space, and
// each line takes the words that fit (a word wider than the field stands
// alone). `place` gets each word with its offset along its line and the
// line's number.
using WordWidth = std::function<int(std::string_view word)>;
using PlaceWord = std::function<void(std::string_view word, int dx, int line)>;
void flow_words(std::string_view s, int width, int space, const WordWidth& measure, const PlaceWord& place);
// s drawn in sans7 in black as flow_words lays it out, from (x, y).
void flowed_text(Game& g, int x, int y, int width, std::string_view s);
// A scroll bar's track: the grey-and-white dither of the 95 scroll bars.
void scroll_track(Game& g, const Rect& r);
// An option button (selected or clear) with its label beside it.
void option(Game& g, int x, int y, bool selected, std::string_view label);
// A check box (ticked or clear) with its label beside it.
void check(Game& g, int x, int y, bool ticked, std::string_view label);
// A sunken white field with its text; caret draws the blinking caret after it.
void field(Game& g, int x, int y, int w, int h, std::string_view s, bool caret = false);
// The 95 progress bar: a sunken well filled with navy blocks up to fraction.
void progress(Game& g, int x, int y, int w, int h, double fraction);
// A message box: frame and title, an icon at its left, its text beside it.
void message_box(Game& g, int x, int y, int w, int h, std::string_view title, Icon icon, std::string_view s);

// The machine's text mode in the setup's blue: clears to blue.
void blue_text_screen(Game& g);
// Text at a cell of the 80 x 25 grid.
void cell_text(Game& g, int col, int row, std::string_view s, int colour = kTextGrey);
// A run of cells filled in a colour.
void cell_fill(Game& g, int col, int row, int cols, int colour);
// A text-mode button filling b: grey, its caption in black, centred.
void cell_button(Game& g, const Rect& b, std::string_view caption);

// Fraction of a step of `frames` frames that has passed at the step clock.
double fraction(int clock, int frames);

}  // namespace look95

}  // namespace rd

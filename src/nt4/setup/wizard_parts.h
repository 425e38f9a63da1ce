// What the setup's pages draw with: text, buttons and outlines at places
// inside the window being drawn, the focus set-up, a box over the page, and
// the wizard's separator and Back and Next buttons.
#pragma once
#include <string_view>

namespace rd {

struct Game;

// The top-left corner of the window being drawn.
int win_x(const Game& g);
int win_y(const Game& g);

// Page text; NT 4.0 lays its pages out for lines 15 px apart, which its own
// row of the dialog face gives (95 keeps msans7's natural 13).
void text_in(Game& g, int x, int y, std::string_view s, const char* font = "msans7nt4");
// Text in msans7 ending at x right, in colour.
void right_text_in(Game& g, int right, int y, std::string_view s, int colour);
void button_in(Game& g, int x, int y, int w, std::string_view caption, bool enabled, int index);
void outline_in(Game& g, int x1, int y1, int x2, int y2, int colour);
// A list's vertical scroll bar at (x, y), length px long; its arrows are live
// only while the list scrolls.
void scroll_bar_in(Game& g, int x, int y, int length, bool live);
// An option mark, filled when chosen.
void option_in(Game& g, int x, int y, bool chosen);

// Focus of the active window: its highest index every frame, its first focus
// and default button once, as the step (or the box) begins.
void page_focus(Game& g, int limit, int index, int choice);

// A box over the page: its code, its place, active (or the window `active`
// when one over the box has the focus), drawn by the frame painter;
// afterwards the box is the window being drawn.
void show_box(Game& g, int code, int x, int y, int w, int h, int active = 1);

// A dialog over the page or its box (window 3): its code, its place, active,
// drawn by the frame painter; afterwards the dialog is the window being drawn.
void show_dialog(Game& g, int code, int x, int y, int w, int h);

// A question over the page in window 3 at (x, y), w x h: the notice icon,
// the text, and "Yes" and "No" at buttons_y, "No" the default and focused
// once the clock shows focus_at (the frame the question first appears).
void yes_no_question(Game& g, int code, int x, int y, int w, int h, int icon, std::string_view text, int buttons_y,
                     int focus_at);

// The copy dialog: the current file and overall progress groups, and, while
// copying, the copy list's names and the progress fill.
void copy_dialog(Game& g, bool copying);

// The picture on the left of a wizard page, frame by the part of the setup.
void side_picture(Game& g, int frame);

// A wizard page's heading picture, above its text.
void heading(Game& g, const char* picture);

// The three parts of the setup, from `top` 20 px apart, the current one
// (1..3) in bold behind a small arrow.
void setup_overview(Game& g, int current, int top);

// The separator and the two buttons every wizard page has.
void wizard_frame(Game& g, bool back, int back_index, bool next, int next_index, std::string_view next_caption = "Next >");

}  // namespace rd

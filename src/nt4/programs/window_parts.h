// The pieces the NT 4.0 program windows are drawn from, each placed from the
// corner of the window being drawn (`window`): text, pictures, lines and
// boxes, the etched line under the menu bar, the sunken panes and status
// panes of the 95 look, scroll bars with their greyed arrows (nothing in
// these windows scrolls), the square where two bars meet and the size grip.
#pragma once
#include <string_view>

namespace rd {

struct Game;

namespace nt4_parts {

// The corner of the window being drawn, and its size.
int left(const Game& g);
int top(const Game& g);
int width(const Game& g);
int height(const Game& g);

void text(Game& g, int x, int y, std::string_view s, int colour, const char* font = "msans7");
void picture(Game& g, const char* sprite, int frame, int x, int y);
// A filled box x1..x2, y1..y2 (both ends included) in colour.
void fill(Game& g, int x1, int y1, int x2, int y2, int colour);

// The white line over the grey one a pixel higher, across the window, that
// parts the menu bar from what is under it (y the grey line).
void etched_line(Game& g, int y);
// J95TXTAREA and J95TBAR from the window's corner.
void sunken(Game& g, int x, int y, int w, int h, int fill_code);
void status_pane(Game& g, int x, int y, int w, int h, bool grip);

// Scroll bars: the track length long from (x, y), then the arrows at their
// places (a track may run on under the bar that crosses it).
void vertical_bar(Game& g, int x, int y, int length, int up_y, int down_y);
void horizontal_bar(Game& g, int x, int y, int length, int left_x, int right_x);
// The grey square where a vertical and a horizontal bar meet.
void corner(Game& g, int x, int y);
void grip(Game& g, int x, int y);

}  // namespace nt4_parts

}  // namespace rd

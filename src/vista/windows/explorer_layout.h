// What the explorer-style Vista windows share below and above their items:
// the details pane along the foot with its thumbnail and item count, the
// column headers' labels with the rules between them and, in a list sorted by
// name, the sort column lit with its mark, the look of an item under the
// pointer or selected, and the two-position scroll bar of a scrolled item
// area.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/rect.h"

namespace rd {

struct Game;

// A picture of the details pane: a frame of a sprite, stretched to the pane's
// thumbnail place.
struct PaneThumbnail {
    std::string_view sprite;
    int frame;
};

// The details pane of the window being drawn, with its thumbnail and `text`
// ("3 items"; "#" breaks the line) at its left.
void draw_details_pane(Game& g, PaneThumbnail thumbnail, std::string_view text);
// The same with thumbnail frame `thumbnail` of the pane pictures.
void draw_details_pane(Game& g, int thumbnail, std::string_view count);

// "1 item", "15 items": the details pane's count.
std::string item_count_text(int n);

// The top of the details pane's two lines of text, below the window's top.
int details_pane_text_y(const Game& g);

struct ColumnHeader {
    std::string_view label;
    int x;  // the label's left edge
};
struct ColumnStrip {
    std::span<const ColumnHeader> headers = {};
    std::span<const int> rules = {};  // a 1-px rule at each
    std::span<const int> edged = {};  // a rule with a white line on each side at each
    bool sorted_by_name = false;  // the first column ("Name", from x 107) lit, with the sort mark
};
// The sort column's look (when the strip has one), the rules, then the labels
// at y 78.
void draw_column_headers(Game& g, const ColumnStrip& strip);

// The highlight of an item whose press box is `box` (window offsets, drawn
// `dy` lower in the window being drawn): the selected look, else the hover
// look while the pointer's tip is on it. It is drawn over the box at (x, y)
// of the current target.
void draw_item_look(Game& g, const Rect& box, int dy, int x, int y, bool selected);

// The scroll bar of a two-position item area at the right edge of the window
// being drawn, under the arrows' press boxes of the folder handlers: the
// track, the arrow buttons while the pointer is over the bar, the arrows, and
// a thumb `thumb_h` high at the top or, at `bottom`, the foot of the track.
void draw_folder_scroll_bar(Game& g, int thumb_h, bool bottom);

}  // namespace rd

// The icon view that most 95 explorer windows share: a white field, large icons
// in a grid, their labels, the selection look (tinted icon, blue label box,
// white label), a status bar with fixed texts, and the select-then-open press.
// Each window gives its items as a table; this file draws and presses them.
#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "platform/rect.h"

namespace rd {

struct Game;

// Offsets from the window's origin of the large-icon grid.
inline constexpr int kGridColumnX[] = {20, 97, 174, 251, 328};
inline constexpr int kGridRowY[] = {40, 116, 192, 268};
inline constexpr int kLabelBelowIcon = 37;   // a label's top, from its icon's top
inline constexpr int kLargeIconSize = 32;

// The boxes that presses are compared with, as drawn (the pointer is moved 7 px
// down before the test). Columns and rows of the grid; a cell outside them has
// no hit box.
struct HitSpan {
    int lo, hi;
};
inline constexpr HitSpan kHitColumns[] = {{26, 60}, {103, 135}, {180, 214}, {257, 290}, {335, 366}};
inline constexpr HitSpan kHitRows[] = {{40, 88}, {120, 162}, {192, 238}, {267, 314}};

struct FolderItem {
    int column, row;                 // grid cell, from 0
    int icon;                        // frame of J95newicon1
    std::string_view label;          // "#" breaks lines; leading blanks are part of it
    int label_x;                     // where the label's text starts
    Rect box = {};                   // filled behind the label while selected, from the window's origin
    int command = 0;                 // run by a press on the selected item; 0 none
    std::string_view size = {};      // right pane while selected
    std::string_view size_maximised = {};  // the same while the window is maximised, when longer
    std::string_view selected_text = {};   // left pane while selected, in place of the window's
    bool shortcut = false;           // carries the shortcut arrow
};

// Where a status bar's panes lie. A left width of 0 is one pane across the
// window; a right width of 0 runs the right pane to 4 px from the right edge.
struct StatusPanes {
    int left_width;
    int right_x = 0;
    int right_width = 0;
    int right_text_x = 0;
};
// clang-format off
inline constexpr StatusPanes kTwoPanes       = {.left_width = 123, .right_x = 129, .right_width = 0,  .right_text_x = 133};
inline constexpr StatusPanes kOnePane        = {.left_width = 0};
inline constexpr StatusPanes kFixedRightPane = {.left_width = 123, .right_x = 129, .right_width = 79, .right_text_x = 133};
inline constexpr StatusPanes kWidePanes      = {.left_width = 128, .right_x = 134, .right_width = 0,  .right_text_x = 138};
// clang-format on

// A vertical scroll bar at the field's right edge, with its thumb at the top
// or at the bottom.
enum class ScrollBar { None, AtTop, AtBottom };

struct FolderView {
    std::span<const FolderItem> items = {};
    StatusPanes panes = kTwoPanes;
    std::string_view total_left = {};          // status while nothing is shown selected
    std::string_view total_right = {};
    bool selection = true;                     // false: no tint, black labels, always the totals
    std::string_view selected_left = "1 object(s) selected";
    std::string_view selected_right = {};      // the right pane in the selected state whatever is selected
    ScrollBar scroll = ScrollBar::None;
};

// The item numbered `selected` (from 1), or null when no item has that number.
const FolderItem* item_numbered(const FolderView& v, double selected);

// The drawn hit box of an item, from the window's origin, hit strictly inside
// its corners; none for a cell outside the press grid.
std::optional<Rect> item_hit_box(const FolderItem& item);

// The status bar shows the selected form while the shared flag is set and the
// window is the active one.
bool shows_selected_state(const Game& g, int w);

// The two status texts: the window's totals, or in the selected state what
// the selected item (or the window) shows.
struct StatusTexts {
    std::string_view left, right;
};
StatusTexts folder_status(const Game& g, int w, const FolderView& v);

// The status panes along window w's bottom edge, and their texts (font sans7,
// black; a single pane shows only the left text).
void paint_status_panes(Game& g, int w, const StatusPanes& panes);
void paint_status_texts(Game& g, int w, const StatusPanes& panes, std::string_view left, std::string_view right);

// Draws window w's client area as the view says, once per frame.
void paint_folder_view(Game& g, int w, const FolderView& v);

// One left press in window w: a press on an item selects it, a press on the
// selected item runs its command, anything else clears the selection.
void press_folder_view(Game& g, int w, const FolderView& v);

}  // namespace rd

/*
 * Draws an icon-grid window from a FolderView table and turns presses on it into selections or
 * commands. The selection is held in two places: MULTIP[w] keeps the item's number from 1, with 0
 * for none, and the shared JXPSELECTED flag lets the active window's status bar show it.
 * press_folder_view writes both, and paint_folder_view reads them on its next run, through
 * item_numbered for the tint and folder_status for the texts.
 */
#include "ed95/windows/folders/folder_view.h"

#include <iterator>

#include "core/game.h"
#include "core/hit_test.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"
#include "ed95/shell/command_bank.h"

namespace rd {

namespace {

constexpr const char* kLargeIcons = "J95newicon1";
constexpr const char* kShortcutArrow = "J95shortcut";
constexpr const char* kArrowButtons = "J95ddbutton1";

using namespace look95;

constexpr int kWhiteField = 1;
constexpr double kTintAlpha = 0.4;

// The shortcut arrow sits over the icon's bottom left corner.
constexpr int kShortcutDx = 6, kShortcutDy = 25;

// The vertical scroll bar: arrow frames and the thumb's length.
constexpr int kDownArrow = 0, kUpArrow = 1;
constexpr int kScrollWidth = 12, kThumbLength = 170;

// The grid arrays are indexed without a check, so column must be 0 to 4 and row 0 to 3.
int icon_x(const FolderItem& it) { return kGridColumnX[it.column]; }
int icon_y(const FolderItem& it) { return kGridRowY[it.row]; }

void paint_scroll_bar(Game& g, int w, ScrollBar scroll) {
    const int x = g.W31PX[w] + g.W31SX[w] - 18;
    const int y = g.W31PY[w], h = g.W31SY[w];
    swatch(g, kTrack, x, y + 37, kScrollWidth, h - 59);
    g.cv.sprite(kArrowButtons, kUpArrow, x, y + 37);
    g.cv.sprite(kArrowButtons, kDownArrow, x, y + h - 34);
    // The thumb starts 13 px below the top of the up arrow, or, at the bottom, ends at h - 204 +
    // 170 = h - 34, just where the down arrow begins.
    const int thumb_y = scroll == ScrollBar::AtTop ? y + 50 : y + h - 204;
    J95BT(g, x, thumb_y, 1, kScrollWidth, kThumbLength, "", 0, 0, kBlack);
}

// The selected item's texts for the two panes.
std::string_view selected_left(const FolderView& v, const FolderItem* it) {
    return it && !it->selected_text.empty() ? it->selected_text : v.selected_left;
}

std::string_view selected_right(const Game& g, int w, const FolderView& v, const FolderItem* it) {
    // A text set for the whole window wins over the item's size, even when no item is selected.
    if (!v.selected_right.empty()) return v.selected_right;
    if (!it) return {};
    return g.W31MX[w] == 1 && !it->size_maximised.empty() ? it->size_maximised : it->size;
}

}  // namespace

// Numbers start at 1, so 0 matches nothing and gives null. The result points into the view's own
// table and must not outlive it.
const FolderItem* item_numbered(const FolderView& v, double selected) {
    for (size_t i = 0; i < v.items.size(); ++i)
        if (selected == static_cast<double>(i + 1)) return &v.items[i];
    return nullptr;
}

std::optional<Rect> item_hit_box(const FolderItem& item) {
    if (item.column >= static_cast<int>(std::size(kHitColumns)) || item.row >= static_cast<int>(std::size(kHitRows)))
        return std::nullopt;
    const HitSpan cx = kHitColumns[item.column], cy = kHitRows[item.row];
    return Rect{.x1 = cx.lo, .y1 = cy.lo, .x2 = cx.hi, .y2 = cy.hi};
}

bool shows_selected_state(const Game& g, int w) { return g.JXPSELECTED == 1 && g.JXPWactive == w; }

StatusTexts folder_status(const Game& g, int w, const FolderView& v) {
    // The flag is shared by all windows, so a window that is not active shows its totals even
    // while its MULTIP still names an item.
    if (!v.selection || !shows_selected_state(g, w)) return {.left = v.total_left, .right = v.total_right};
    const FolderItem* selected = item_numbered(v, g.MULTIP[w].num());
    return {.left = selected_left(v, selected), .right = selected_right(g, w, v, selected)};
}

void paint_status_panes(Game& g, int w, const StatusPanes& panes) {
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    if (panes.left_width == 0) {
        J95TBAR(g, x + 4, y + sy - 18, sx - 8, 14, 1);
        return;
    }
    J95TBAR(g, x + 4, y + sy - 18, panes.left_width, 14, 0);
    // With kTwoPanes in a window 400 px wide this gives 400 - 129 - 4 = 267, ending 4 px from the
    // right edge.
    const int right_width = panes.right_width != 0 ? panes.right_width : sx - panes.right_x - 4;
    J95TBAR(g, x + panes.right_x, y + sy - 18, right_width, 14, 1);
}

void paint_status_texts(Game& g, int w, const StatusPanes& panes, std::string_view left, std::string_view right) {
    const int x = g.W31PX[w], y = g.W31PY[w], sy = g.W31SY[w];
    g.cv.set_font("sans7");
    g.cv.set_colour(kBlack);
    g.cv.text(x + 8, y + sy - 16, left);
    if (panes.left_width != 0) g.cv.text(x + panes.right_text_x, y + sy - 16, right);
}

void paint_folder_view(Game& g, int w, const FolderView& v) {
    const int x = g.W31PX[w], y = g.W31PY[w];
    J95TXTAREA(g, x + 4, y + 35, g.W31SX[w] - 8, g.W31SY[w] - 55, kWhiteField);
    // The panes first; their texts go on after the icons.
    paint_status_panes(g, w, v.panes);
    if (v.scroll != ScrollBar::None) paint_scroll_bar(g, w, v.scroll);

    for (const FolderItem& it : v.items) g.cv.sprite(kLargeIcons, it.icon, x + icon_x(it), y + icon_y(it));

    // Unlike the status bar, the tint does not depend on JXPSELECTED or on the active window, so
    // an inactive window keeps its item marked.
    const FolderItem* selected = v.selection ? item_numbered(v, g.MULTIP[w].num()) : nullptr;
    if (selected) {
        g.cv.sprite_ext(kLargeIcons, selected->icon, x + icon_x(*selected), y + icon_y(*selected), 1, 1, 0,
                        g.JXPColoricon, kTintAlpha);
        // The item's box is relative to the window and is moved to the screen here. It is filled
        // before the labels are drawn, so the text lands on top.
        const Rect b = selected->box.moved(x, y);
        g.cv.rect_colour(b.x1, b.y1, b.x2 - 1, b.y2 - 1, g.JXPColoricon);
    }
    for (const FolderItem& it : v.items)
        if (it.shortcut) g.cv.sprite(kShortcutArrow, 0, x + icon_x(it) + kShortcutDx, y + icon_y(it) + kShortcutDy);

    const StatusTexts status = folder_status(g, w, v);
    paint_status_texts(g, w, v.panes, status.left, status.right);

    for (size_t i = 0; i < v.items.size(); ++i) {
        const FolderItem& it = v.items[i];
        if (v.selection) J95WICONSEL(g, static_cast<int>(i + 1));
        else g.cv.set_colour(kBlack);
        g.cv.text(x + it.label_x, y + icon_y(it) + kLabelBelowIcon, it.label);
    }
}

void press_folder_view(Game& g, int w, const FolderView& v) {
    // Cleared first, so that a 1 after the loop means this press made a new selection.
    g.JXPSELECTED = 0;
    const int x = g.W31PX[w], y = g.W31PY[w];
    for (size_t i = 0; i < v.items.size(); ++i) {
        const FolderItem& it = v.items[i];
        const std::optional<Rect> b = item_hit_box(it);
        // Items outside the press grid are skipped and can never be selected by a press.
        if (!b || !hit_drawn(g, x + b->x1, y + b->y1, x + b->x2, y + b->y2)) continue;
        const int k = static_cast<int>(i + 1);
        // With item 3 stored, a press on item 2 stores 2 and sets the flag, and another press on
        // item 2 goes to its command instead.
        if (!g.MULTIP[w].equals(k)) {
            g.MULTIP[w].set(k);
            g.JXPSELECTED = 1;
        } else if (it.command != 0) {
            J95MCBANK(g, it.command);
        }
        break;
    }
    // Reached with 0 after a press on no item, and after one on the selected item unless its
    // command set the flag. Either way the selection is dropped, so opening an item again takes
    // two more presses.
    if (g.JXPSELECTED == 0) g.MULTIP[w].set(0.0);
}

}  // namespace rd

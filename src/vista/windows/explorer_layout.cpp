/*
 * Draws the parts that several folder windows share, placed from the position and size of the
 * window in g.window, which must be set before a call. Parts at the foot are measured up from the
 * bottom edge and the scroll bar from the right edge, so they follow the window's size. Callers
 * supply the texts, columns and boxes; the functions keep nothing between calls.
 */
#include "vista/windows/explorer_layout.h"

#include "core/game.h"
#include "vista/look/widgets.h"
#include "vista/shell/window_boxes.h"
#include "vista/windows/scroll_bar.h"

namespace rd {

namespace {

constexpr int kPaneRule = 12960935, kColumnRule = 14802910, kWhite = 16777215, kBlack = 0;
constexpr int kHeaderTextY = 78, kRuleTop = 72, kRuleBottom = 91;
// The sort column: its lit cell 100 x 19 with an edge line either side, the
// mark over its middle.
constexpr Rect kSortCell = Rect::sized(107, 74, 100, 19);
// The mark's x is the cell's left edge plus half its width: 107 + 50 = 157.
constexpr int kSortCellFrame = 1, kSortEdge = 16374166, kSortMarkX = 157, kSortMarkY = 75;
constexpr int kPaneTextDy = 39;

// The scroll bar's parts, from the window's right edge (x) and its top or
// bottom edge (y).
constexpr int kTrackTop = 93, kTrackFoot = 45, kHoverFoot = 47, kTrackW = 11;
constexpr int kArrowFoot = 56;
constexpr int kThumbTop = 102;

}  // namespace

void draw_details_pane(Game& g, PaneThumbnail thumbnail, std::string_view text) {
    Canvas& c = g.cv;
    const int w = g.window;
    const int px = g.W31PX[w], py = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    c.set_colour(kPaneRule);
    c.rect(px + 3, py + sy - 46, px + sx - 4, py + sy - 45);
    // The band is painted before the thumbnail and the text, which lie on it. It leaves 4 px of
    // the window's frame at the left, right and bottom.
    c.sprite_stretched("JVIexplorer_bottom1", 0, px + 4, py + sy - 44, sx - 8, 40);
    c.sprite_stretched(thumbnail.sprite, thumbnail.frame, px + 5, py + sy - 44, 41, 39);
    c.set_font("sans7");
    c.set_halign(HAlign::Left);
    c.text_colour(px + 59, py + sy - kPaneTextDy, text, kBlack);
}

void draw_details_pane(Game& g, int thumbnail, std::string_view count) {
    // The named fields fit only PaneThumbnail, so this reaches the overload above and does not
    // call itself.
    draw_details_pane(g, {.sprite = "JVIpcspecs1", .frame = thumbnail}, count);
}

std::string item_count_text(int n) { return std::to_string(n) + (n == 1 ? " item" : " items"); }

// Uses the same kPaneTextDy as the pane's own text, so whatever a caller places with it stays
// level with that text. A window 400 high gives 361.
int details_pane_text_y(const Game& g) { return g.W31SY[g.window] - kPaneTextDy; }

void draw_column_headers(Game& g, const ColumnStrip& strip) {
    Canvas& c = g.cv;
    const int px = g.W31PX[g.window], py = g.W31PY[g.window];
    if (strip.sorted_by_name) {
        c.sprite_stretched("JVIexplorer_fdetail1", kSortCellFrame, px + kSortCell.x1, py + kSortCell.y1, kSortCell.w(),
                           kSortCell.h());
        c.rect_colour(px + kSortCell.x1 - 1, py + kSortCell.y1, px + kSortCell.x1 - 1, py + kSortCell.y2 - 1, kSortEdge);
        c.rect_colour(px + kSortCell.x2 - 1, py + kSortCell.y1, px + kSortCell.x2 - 1, py + kSortCell.y2 - 1, kSortEdge);
        c.sprite("JVIorderby1", 0, px + kSortMarkX, py + kSortMarkY);
    }
    // The white lines of every edged divider are laid before any rule, so a white line cannot wipe
    // out a rule beside it. A divider at 206 gets white at 205 and 207 and its rule at 206.
    for (int x : strip.edged) {
        c.rect_colour(px + x - 1, py + kRuleTop, px + x - 1, py + kRuleBottom, kWhite);
        c.rect_colour(px + x + 1, py + kRuleTop, px + x + 1, py + kRuleBottom, kWhite);
    }
    for (int x : strip.rules) c.rect_colour(px + x, py + kRuleTop, px + x, py + kRuleBottom, kColumnRule);
    for (int x : strip.edged) c.rect_colour(px + x, py + kRuleTop, px + x, py + kRuleBottom, kColumnRule);
    c.set_font("sans7");
    c.set_halign(HAlign::Left);
    for (const ColumnHeader& h : strip.headers) c.text_colour(px + h.x, py + kHeaderTextY, h.label, kBlack);
}

// The box gives the highlight's size and the hover test, while x and y say where it is painted.
// Selection wins over hover, and an item with neither gets nothing drawn.
void draw_item_look(Game& g, const Rect& box, int dy, int x, int y, bool selected) {
    const Rect drawn = window_box(g, g.window, box);
    if (selected) JVISEL1(g, x, y, kHighlightSelected, drawn.w(), drawn.h());
    else if (on_window_box(g, g.window, box, dy)) JVISEL1(g, x, y, kHighlightHover, drawn.w(), drawn.h());
}

void draw_folder_scroll_bar(Game& g, int thumb_h, bool bottom) {
    const int w = g.window;
    draw_scroll_track_vista(g, kTrackTop, kHoverFoot, kTrackFoot);
    // At the bottom the thumb's lower end stays kArrowFoot above the window's edge whatever its
    // height: with a window 400 high and a thumb of 100 it starts at 244 and ends at 344.
    const int thumb_y = bottom ? g.W31SY[w] - kArrowFoot - thumb_h : kThumbTop;
    JVISCRL(g, g.W31PX[w] + g.W31SX[w] - 16, g.W31PY[w] + thumb_y, kScrollVerticalThumb, kTrackW, thumb_h);
}

}  // namespace rd

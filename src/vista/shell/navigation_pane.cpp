/*
 * Paints the navigation pane of the window in `window` and carries out a press on its rows. The
 * graphics pass draws the rules, highlights and icons; the labels pass writes the text, then
 * settles the pointer shape and any recorded press. Both find the row through
 * pane_row_under_pointer, so the highlight and the command agree on the same boxes. The press flag
 * JXPClicknavb2 is used up here, in the labels pass, and only for the active window.
 */
#include "vista/shell/navigation_pane.h"

#include <iterator>

#include "core/game.h"
#include "vista/look/widgets.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/window_boxes.h"

namespace rd {

namespace {

// clang-format off
constexpr const char* kIcons = "JVIwindow_baricon1";
constexpr int kEdgeColour = 12960935, kRuleColour = 15329769;
constexpr int kFavoritesColour = 4802889, kFoldersColour = 8388608;
constexpr int kPaneRight = 104, kBottomOff = 5, kRowsTop = 72, kRuleLeft = 4;
constexpr int kHeadingRuleTop = 150, kHeadingRuleBottom = 167, kStripEdgeX = 106, kStripTop = 74, kStripBottom = 91;
constexpr int kRowIconW = 13, kRowIconH = 12, kLabelDy = 3, kIconDy = 2;
constexpr int kFavoriteHighlightW = 98, kFolderHighlightW = 99;
constexpr Rect kFoldersHeading = {4, 150, 103, 167};      // lights while the pointer is on it, as drawn
constexpr Rect kFoldersHeadingLight = Rect::sized(4, 152, 101, 16);
constexpr Rect kTree = {4, 168, 103, 297};                // the tree's arrows show while the pointer is over it
constexpr int kTreeArrowXs[] = {5, 13};
constexpr int kFirstTreeArrowY = 170, kTreeArrowPitch = 14, kTreeRows = 7;
constexpr int kLinkPointer = 3, kNormalPointer = 0;
// clang-format on

Rect row_box(const PaneRow& r) { return {kPaneRowLeft, r.top, kPaneRowRight, r.top + kPaneRowHeight}; }

// Draws nothing unless the row under the pointer lies in first..last. Row 0, no row, falls out
// because both callers start at 1 or above.
void row_highlight(Game& g, int w, int first, int last, int style, int width) {
    const int row = pane_row_under_pointer(g, w);
    if (row < first || row > last) return;
    const PaneRow& r = kPaneRows[row - 1];
    JVISEL1(g, g.W31PX[w] + kPaneRowLeft, g.W31PY[w] + r.top, style, width, kPaneRowHeight);
}

void lines(Game& g, int w, int px, int py) {
    // The edge follows the window's height, while the other rules sit at fixed offsets.
    g.cv.rect_colour(px + kPaneRight, py + kRowsTop, px + kPaneRight, py + g.W31SY[w] - kBottomOff, kEdgeColour);
    g.cv.rect_colour(px + kRuleLeft, py + kHeadingRuleTop, px + kPaneRight, py + kHeadingRuleTop, kRuleColour);
    g.cv.rect_colour(px + kRuleLeft, py + kHeadingRuleBottom, px + kPaneRight, py + kHeadingRuleBottom, kRuleColour);
    g.cv.rect_colour(px + kStripEdgeX, py + kStripTop, px + kStripEdgeX, py + kStripBottom, kRuleColour);
}

void tree_arrows(Game& g, int w, int px, int py) {
    if (!on_window_box(g, w, kTree)) return;
    g.cv.sprite("JVInavi1", 0, px + kTreeArrowXs[0], py + kFirstTreeArrowY);
    // The first arrow stands alone further left; the other six sit one pixel lower than the pitch
    // alone gives, at y 185 for k = 1 down to 255 for k = 6.
    for (int k = 1; k < kTreeRows; ++k)
        g.cv.sprite("JVInavi1", 1, px + kTreeArrowXs[1], py + kFirstTreeArrowY + 1 + kTreeArrowPitch * k);
}

}  // namespace

int pane_row_under_pointer(const Game& g, int w) {
    // Numbered from 1 so that 0 can mean no row; callers subtract 1 to index kPaneRows.
    for (int i = 0; i < static_cast<int>(std::size(kPaneRows)); ++i)
        if (on_window_box(g, w, row_box(kPaneRows[i]))) return i + 1;
    return 0;
}

void paint_navigation_pane_graphics(Game& g) {
    const int w = g.window, px = g.W31PX[w], py = g.W31PY[w];
    lines(g, w, px, py);
    // Highlights go down before the icons, which would otherwise be painted over.
    row_highlight(g, w, 1, kFavoriteRows, kHighlightSelected, kFavoriteHighlightW);
    if (on_window_box(g, w, kFoldersHeading))
        g.cv.sprite_stretched("JVIselbck1", 1, px + kFoldersHeadingLight.x1, py + kFoldersHeadingLight.y1,
                              kFoldersHeadingLight.w(), kFoldersHeadingLight.h());
    g.cv.sprite("JVIwindow_newmore1", 0, px + 48, py + 139);
    g.cv.sprite("JVIwindow_newmore1", 1, px + 92, py + 157);
    row_highlight(g, w, kFavoriteRows + 1, static_cast<int>(std::size(kPaneRows)), kHighlightHover, kFolderHighlightW);
    tree_arrows(g, w, px, py);
    // A negative icon marks a row without a picture.
    for (const PaneRow& r : kPaneRows)
        if (r.icon >= 0) g.cv.sprite_stretched(kIcons, r.icon, px + r.icon_x, py + r.top + kIconDy, kRowIconW, kRowIconH);
}

void paint_navigation_pane_labels(Game& g) {
    const int w = g.window, px = g.W31PX[w], py = g.W31PY[w];
    g.cv.set_font("sans7");
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(px + 14, py + 78, "Favorite Links", kFavoritesColour);
    g.cv.text_colour(px + 14, py + 155, "Folders", kFoldersColour);
    // A row with a null label shows the user's name instead.
    for (const PaneRow& r : kPaneRows)
        g.cv.text_colour(px + r.label_x, py + r.top + kLabelDy, r.label ? r.label : g.global._username, r.colour);
    // Stored even for an inactive window; the pointer shape and the press below belong to the
    // active one alone.
    g.clkopt2 = pane_row_under_pointer(g, w);
    if (g.JXPWactive != w) return;
    g.global._busy = g.clkopt2 > 0 ? kLinkPointer : kNormalPointer;
    if (g.JXPClicknavb2 != 1) return;
    // Cleared before the command runs and even when no row was hit, so one press acts at most once
    // and a miss does not wait for the pointer to reach a row.
    g.JXPClicknavb2 = 0;
    if (g.clkopt2 > 0) JVIMCBANK(g, kPaneRows[g.clkopt2 - 1].command);
}

}  // namespace rd

/*
 * Draws and hit-tests flow buttons from one FlowButton row: the painter turns the row into a
 * single dialog piece, the press test into a box w wide and kDialogButtonHeight high, and the
 * separators add the drawn window's corner to their window-relative coordinates.
 */
#include "ed95/windows/flows/flow_parts.h"

#include "core/game.h"
#include "ed95/look/dialog_parts.h"
#include "ed95/look/setup_pieces.h"

namespace rd {

namespace {

constexpr int kSeparatorLeft = 5, kSeparatorRightInset = 7;

}  // namespace

void paint_flow_button(Game& g, const FlowButton& b, bool enabled) {
    const DialogPiece p = {.kind = enabled ? Piece::Button : Piece::GreyedButton, .x = b.x, .y = b.y, .text = b.caption, .w = b.w};
    paint_pieces(g, {&p, 1});
}

bool flow_button_hit(const Game& g, int w, const FlowButton& b) {
    return on_dialog_box(g, w, b.x, b.y, b.x + b.w, b.y + kDialogButtonHeight);
}

void page_separator(Game& g, int y) {
    page_separator(g, kSeparatorLeft, g.W31SX[g.window] - kSeparatorRightInset, y);
}

void page_separator(Game& g, int x1, int x2, int y) {
    const int ox = g.W31PX[g.window], oy = g.W31PY[g.window];
    look95::etched_line(g, ox + x1, ox + x2, oy + y);
}

}  // namespace rd

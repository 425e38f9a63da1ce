/*
 * Draws the 95 system dialogs from lists of pieces and hit-tests their boxes and tabs.
 * paint_pieces hands each piece to paint_piece, which adds the corner of the window being drawn
 * (`window`) to the piece's offsets and picks the drawing call by kind. The hit tests add the
 * corner of the window passed to them in the same way, so drawing and pressing share one set of
 * offsets.
 */
#include "ed95/look/dialog_parts.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"
#include "look/pieces.h"

namespace rd {

namespace {

using namespace look95;

constexpr int kGreyFill = 0, kWhiteFill = 1;
constexpr int kCaptionDy = 4;
constexpr int kTabsTop = 22;
// A group box's caption sits on the top edge, a little in from the left.
constexpr int kGroupCaptionDx = 8, kGroupCaptionDy = -5, kGroupCaptionPad = 2;

void button(Game& g, int x, int y, int w, std::string_view caption, int enabled) {
    g.cv.set_font(kLook95.body_font);
    // The font is set first because the caption is measured in it. Only the horizontal offset is
    // used; the vertical one is the fixed kCaptionDy.
    const int dx = centred_text(g.cv, w, kDialogButtonHeight, caption).dx;
    J95BT(g, x, y, enabled, w, kDialogButtonHeight, caption, dx, kCaptionDy, kBlack);
}

// The etched outline, its caption standing in a gap of the top edge.
void etched_group(Game& g, int x1, int y1, int x2, int y2, std::string_view caption, bool greyed) {
    etched_box(g.cv, kLook95, x1, y1, x2, y2);
    g.cv.set_font(kLook95.body_font);
    const int tx = x1 + kGroupCaptionDx;
    // Painted after the outline to cut the gap into its top edge. With x1 = 10 and a caption 40 px
    // wide, the text starts at 18 and the gap runs 44 px from 16, leaving 2 px free on either
    // side.
    swatch(g, kFace, tx - kGroupCaptionPad, y1, g.cv.text_width(caption) + 2 * kGroupCaptionPad, 2);
    if (greyed) {
        // No colour is set on this path, as embossed_text sets its own two.
        embossed_text(g, tx, y1 + kGroupCaptionDy, caption);
        return;
    }
    g.cv.set_colour(kBlack);
    g.cv.text(tx, y1 + kGroupCaptionDy, caption);
}

void paint_piece(Game& g, const DialogPiece& p) {
    // Read anew for each piece, so the whole dialog follows the window as it moves.
    const int ox = g.W31PX[g.window], oy = g.W31PY[g.window];
    const int x = ox + p.x, y = oy + p.y;
    switch (p.kind) {
        case Piece::Text:
            g.cv.set_font(kLook95.body_font);
            g.cv.set_colour(kBlack);
            g.cv.text(x, y, p.text);
            break;
        case Piece::Picture: g.cv.sprite(p.text, p.frame, x, y); break;
        case Piece::Stretched: g.cv.sprite_stretched(p.text, p.frame, x, y, p.w, p.h); break;
        case Piece::Button: button(g, x, y, p.w, p.text, 1); break;
        case Piece::GreyedButton: button(g, x, y, p.w, p.text, 0); break;
        case Piece::WhiteField: J95TXTAREA(g, x, y, p.w, p.h, kWhiteFill); break;
        case Piece::GreyField: J95TXTAREA(g, x, y, p.w, p.h, kGreyFill); break;
        // x2 and y2 are offsets from the window's corner like x and y, not a size, so the corner
        // is added to them as well.
        case Piece::EtchedGroup: etched_group(g, x, y, ox + p.x2, oy + p.y2, p.text, false); break;
        case Piece::GreyedGroup: etched_group(g, x, y, ox + p.x2, oy + p.y2, p.text, true); break;
        case Piece::GreyedText:
            g.cv.set_font(kLook95.body_font);
            embossed_text(g, x, y, p.text);
            break;
        case Piece::GreyText:
            g.cv.set_font(kLook95.body_font);
            g.cv.set_colour(kGrey);
            g.cv.text(x, y, p.text);
            break;
        case Piece::Separator: etched_line(g.cv, kLook95, x, y, ox + p.x2, y); break;
    }
}

}  // namespace

void paint_pieces(Game& g, std::span<const DialogPiece> pieces) {
    for (const DialogPiece& p : pieces) paint_piece(g, p);
}

void paint_tab_sheet(Game& g, int x, int y, int w, int h, std::span<const DialogTab> behind, DialogTab shown) {
    const int ox = g.W31PX[g.window], oy = g.W31PY[g.window];
    J95CUAD(g, ox + x, oy + y, w, h);
    // The strip is given the window's corner and not the panel's, so changing x or y moves the
    // panel but leaves the tabs where they are.
    tab_strip(g, ox, oy, kTabsTop, behind, shown);
}

bool on_dialog_box(const Game& g, int w, int x1, int y1, int x2, int y2) {
    const int ox = g.W31PX[w], oy = g.W31PY[w];
    return hit_drawn(g, ox + x1, oy + y1, ox + x2, oy + y2);
}

int tab_pressed(const Game& g, int w, std::span<const Rect> boxes) {
    int hit = -1;
    // Runs through all boxes without stopping, so a later hit overwrites an earlier one: a press
    // inside both box 0 and box 1 gives 1.
    for (size_t t = 0; t < boxes.size(); ++t)
        if (on_dialog_box(g, w, boxes[t].x1, boxes[t].y1, boxes[t].x2, boxes[t].y2)) hit = static_cast<int>(t);
    return hit;
}

}  // namespace rd

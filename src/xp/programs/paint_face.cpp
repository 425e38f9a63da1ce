// The canvas is the paint settings' pixel surface, the one the tools draw
// into; until a tool first touches it the sheet is blank white.
#include "xp/programs/paint_face.h"

#include "assets/paint/paint_layout.h"
#include "core/game.h"
#include "look/bevels.h"
#include "platform/bevel.h"
#include "xp/look/look_xp.h"
#include "xp/programs/paint_canvas.h"

namespace rd {

namespace {

// Tools by their place: two columns, eight rows.
constexpr int kToolRows = 8;
// Tool 0 stands at the left of the fourth row, so a number doesn't give its place by arithmetic.
// The press handler keeps its own table, kTools; both need the same order, or a press would choose
// another tool than the one drawn.
constexpr int kToolAt[kToolRows][2] = {{1, 2}, {3, 4}, {5, 6}, {0, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}};
constexpr int kToolX[] = {7, 25};
constexpr int kToolTop = 42, kToolStep = 18, kToolSize = 18, kGlyphInset = 1;
constexpr int kFirstShapeTool = 12;
constexpr int kOptionX = 11, kOptionTop = 199, kOptionStep = 15, kOptionW = 28, kOptionH = 14;

// The colour box hangs from the window's bottom edge.
constexpr int kRowFromBottom[] = {53, 41};
constexpr int kCellSize = 10;
constexpr int kChosenX = 4, kChosenW = 22;

constexpr int kWorkTop = 38, kWorkLeft = 48, kWorkRightGap = 5, kWorkBottomGap = 58;
constexpr int kWorkGrey = make_colour(128, 128, 128);
constexpr int kHandle = 3;
constexpr int kHandleBlue = make_colour(0, 0, 128);

constexpr int kStatusFromBottom = 22, kStatusH = 18, kStatusTextDy = 4;

// Returns the row and hands back the column through the reference: tool 7 gives row 3, column 1. A
// number missing from the table ends at row 0, column 0, the place of tool 1.
int tool_place(int tool, int& column) {
    for (int r = 0; r < kToolRows; ++r)
        for (int c = 0; c < 2; ++c)
            if (kToolAt[r][c] == tool) {
                column = c;
                return r;
            }
    column = 0;
    return 0;
}

void tool_box(Game& g, int x, int y) {
    const ColourRoles& roles = look_xp::kRoles;
    for (int tool = 0; tool < 16; ++tool) {
        const Rect b = paint_tool_button_xp(tool).moved(x, y);
        const bool chosen = g.paintool == tool;
        // The chosen tool stands pressed in on a white ground.
        Bevel look = chosen ? bevels::pressed(roles) : bevels::raised(roles);
        if (chosen) look.face = look_xp::kWhite;
        draw_bevel(g.cv, b, look);
        g.cv.sprite("JXPpainttool1", tool, b.x1 + kGlyphInset, b.y1 + kGlyphInset);
    }
    // The well spans three option steps, 199 to 244 from the window's top. Drawn before the test
    // below, it stays, empty, while a tool under 12 is chosen.
    const Rect well = {.x1 = x + kOptionX, .y1 = y + kOptionTop, .x2 = x + kOptionX + kOptionW, .y2 = y + kOptionTop + 3 * kOptionStep};
    draw_bevel(g.cv, well, bevels::shallow_well(roles));
    if (g.paintool < kFirstShapeTool) return;
    for (int k = 0; k < 3; ++k) {
        const Rect o = paint_fill_option_xp(k).moved(x, y);
        // The highlight lies under the sprite, so it has to be painted first.
        if (g.paintool2 == k) g.cv.rect_colour(o.x1 + 1, o.y1 + 1, o.x2 - 2, o.y2 - 1, kSelectionBlue);
        g.cv.sprite("JXPpaintopt1", k, o.x1 + 2, o.y1 + 2);
    }
}

void work_area(Game& g, int x, int y, int sx, int sy) {
    g.cv.rect_colour(x + kWorkLeft, y + kWorkTop, x + sx - kWorkRightGap - 1, y + sy - kWorkBottomGap - 1, kWorkGrey);
    const int cx = x + kPaintCanvasX, cy = y + kPaintCanvasY;
    // Painting never creates the surface; that is left to the first press of a drawing tool. The
    // blank sheet subtracts 1 because a rectangle's end pixels are painted too: 241 columns run
    // from cx to cx + 240.
    if (g.cv.surface_exists(g.surface)) g.cv.draw_surface(g.surface, cx, cy);
    else g.cv.rect_colour(cx, cy, cx + kPaintCanvasW - 1, cy + kPaintCanvasH - 1, look_xp::kWhite);
    // The handles that would stretch the sheet: right edge, bottom edge, corner.
    const int right = cx + kPaintCanvasW, bottom = cy + kPaintCanvasH;
    // right and bottom are the first column and row past the sheet, so the handles cover none of
    // the picture. The middle is 181 / 2 = 90, and this one spans rows 89 to 91.
    g.cv.rect_colour(right, cy + kPaintCanvasH / 2 - 1, right + kHandle - 1, cy + kPaintCanvasH / 2 + 1, kHandleBlue);
    g.cv.rect_colour(cx + kPaintCanvasW / 2 - 1, bottom, cx + kPaintCanvasW / 2 + 1, bottom + kHandle - 1, kHandleBlue);
    g.cv.rect_colour(right, bottom, right + kHandle - 1, bottom + kHandle - 1, kHandleBlue);
}

void colour_box(Game& g, int x, int y, int sy) {
    const int top = y + sy - kRowFromBottom[0];
    // The chosen colours: the primary over the secondary.
    g.cv.rect_colour(x + kChosenX, top, x + kChosenX + kChosenW - 1, top + 2 * kCellSize + 1, look_xp::kWhite);
    // The secondary swatch spans 8 to 19 across and the primary 3 to 13, so they overlap; painting
    // this one first leaves the primary whole on top.
    g.cv.rect_colour(x + kChosenX + 8, top + 8, x + kChosenX + 19, top + 18, g.secol);
    g.cv.rect_colour(x + kChosenX + 8, top + 8, x + kChosenX + 19, top + 18, look_xp::kDarkShadow, true);
    g.cv.rect_colour(x + kChosenX + 3, top + 3, x + kChosenX + 13, top + 12, g.pricol);
    g.cv.rect_colour(x + kChosenX + 3, top + 3, x + kChosenX + 13, top + 12, look_xp::kDarkShadow, true);
    for (int row = 0; row < paint_box::kRows; ++row)
        for (int k = 0; k < paint_box::kColumns; ++k) {
            const Rect c = paint_colour_cell_xp(row, k, sy).moved(x, y);
            g.cv.rect_colour(c.x1, c.y1, c.x2 - 1, c.y2 - 1, paint_box::kColours[row][k]);
            g.cv.rect_colour(c.x1, c.y1, c.x2 - 1, c.y2 - 1, look_xp::kShadow, true);
        }
}

void status_bar(Game& g, int x, int y, int sx, int sy) {
    const int top = y + sy - kStatusFromBottom;
    g.cv.rect_colour(x + 4, top, x + sx - 5, top + kStatusH - 1, look_xp::kFace);
    g.cv.rect_colour(x + 4, top, x + sx - 5, top, look_xp::kShadow);
    g.cv.set_font("sans7");
    g.cv.text_colour(x + 8, top + kStatusTextDy, "For Help, click Help Topics on the Help Menu.", look_xp::kBlack);
}

}  // namespace

Rect paint_tool_button_xp(int tool) {
    int column = 0;
    const int row = tool_place(tool, column);
    return Rect::sized(kToolX[column], kToolTop + kToolStep * row, kToolSize, kToolSize);
}

Rect paint_fill_option_xp(int k) { return Rect::sized(kOptionX, kOptionTop + kOptionStep * k, kOptionW, kOptionH); }

// Rows are measured up from the bottom edge, so the cells follow the window's height: at sy 300
// the upper row starts at 247 and the lower at 259.
Rect paint_colour_cell_xp(int row, int k, int sy) {
    return Rect::sized(paint_box::kFirstCellX + paint_box::kCellPitch * k, sy - kRowFromBottom[row], kCellSize, kCellSize);
}

void paint_paint_xp(Game& g) {
    const int w = g.window;
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    // The sheet keeps its size however low the window is, so the work area goes first and the
    // colour box and status bar then cover whatever of it reaches down to them.
    work_area(g, x, y, sx, sy);
    tool_box(g, x, y);
    colour_box(g, x, y, sy);
    status_bar(g, x, y, sx, sy);
}

}  // namespace rd

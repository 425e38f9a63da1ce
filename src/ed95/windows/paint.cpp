#include "ed95/windows/paint.h"

#include "assets/paint/paint_layout.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"
#include "look/pieces.h"

namespace rd {

namespace {

constexpr int kGreyField = 3;

// The status bar's panes, from its top (h - 18): the help text's, the
// pointer position's and the selection size's with the size grip, the last
// two with their pictures one pixel inside.
struct StatusPane {
    int x, w;
    int grip;
    int picture;  // frame of J95paintbar1, -1 none
};

// clang-format off
constexpr StatusPane kStatusPanes[] = {
    {.x = 4,   .w = 191, .grip = 0, .picture = -1},
    {.x = 197, .w = 85,  .grip = 0, .picture = 0},
    {.x = 285, .w = 85,  .grip = 1, .picture = 1},
};
// clang-format on
constexpr int kStatusFromBottom = 18, kStatusHeight = 14;
constexpr int kHelpX = 8, kHelpFromBottom = 16;

// The tool box between its two etched lines, and the sheet in its grey field.
constexpr int kToolBoxX1 = 4, kToolBoxX2 = 44, kToolBoxTop = 34, kToolBoxBottom = 244;
constexpr int kToolColumnX[] = {7, 25};
constexpr int kToolRows = 8, kToolTop = 36, kToolPitch = 18;
constexpr int kToolPicturesX = 6, kToolPicturesY = 36, kToolOptionsX = 9, kToolOptionsY = 184;
constexpr int kFieldX = 44, kFieldY = 35, kFieldW = 326, kFieldH = 212;
constexpr int kSheetX = 46, kSheetY = 37;

void status_bar(Game& g, int x, int y, int h) {
    for (const StatusPane& p : kStatusPanes) {
        J95TBAR(g, x + p.x, y + h - kStatusFromBottom, p.w, kStatusHeight, p.grip);
        if (p.picture >= 0) g.cv.sprite("J95paintbar1", p.picture, x + p.x + 1, y + h - kStatusFromBottom + 1);
    }
}

// No tool is drawn pressed: the program has none chosen.
void tool_box(Game& g, int x, int y) {
    for (int row = 0; row < kToolRows; ++row)
        for (int column_x : kToolColumnX) g.cv.sprite("J95paintbt1", 0, x + column_x, y + kToolTop + row * kToolPitch);
    g.cv.sprite("J95paintool1", 0, x + kToolPicturesX, y + kToolPicturesY);
    g.cv.sprite("J95paintool2", 0, x + kToolOptionsX, y + kToolOptionsY);
}

}  // namespace

void paint_paint(Game& g) {
    const int w = g.window;
    const int x = g.W31PX[w], y = g.W31PY[w], h = g.W31SY[w];

    // The tool box's lines go first: the field's left edge covers their right ends.
    etched_line(g.cv, look95::kLook95, x + kToolBoxX1, y + kToolBoxTop, x + kToolBoxX2, y + kToolBoxTop);
    etched_line(g.cv, look95::kLook95, x + kToolBoxX1, y + kToolBoxBottom, x + kToolBoxX2, y + kToolBoxBottom);
    J95TXTAREA(g, x + kFieldX, y + kFieldY, kFieldW, kFieldH, kGreyField);
    g.cv.sprite("J95paintlienzo1", 0, x + kSheetX, y + kSheetY);

    status_bar(g, x, y, h);
    tool_box(g, x, y);
    g.cv.sprite("JXPpaintcolor1", 0, x + paint_box::kPictureX, y + paint_box::kPictureY);

    g.cv.set_font(look95::kLook95.body_font);
    g.cv.set_colour(look95::kBlack);
    g.cv.text(x + kHelpX, y + h - kHelpFromBottom, "For Help, click Help Topics on the Help Menu.");
}

void right_press_paint(Game& g, int w) {
    for (int row = 0; row < paint_box::kRows; ++row)
        for (int column = 0; column < paint_box::kColumns; ++column) {
            if (!hit_drawn(g, paint_box::cell_box(row, column).moved(g.W31PX[w], g.W31PY[w]))) continue;
            const int colour = paint_box::kColours[row][column];
            // A tap stands for the press of its side; a mouse's right button
            // always chooses the secondary colour.
            if (g.global.touchmode == 1 && g.global.touchclick == 0) g.pricol = colour;
            else g.secol = colour;
            return;
        }
}

}  // namespace rd

#include "ed95/windows/paint.h"

#include "assets/ed95/paint_layout.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "ed95/look/look95.h"
#include "ed95/look/widgets.h"
#include "look/pieces.h"

namespace rd {

namespace {

constexpr int kGreyField = 3;
constexpr int kToolColumnX[] = {7, 25};
constexpr int kToolRows = 8, kToolTop = 36, kToolPitch = 18;
constexpr int kStatusHeight = 14;

void status_bar(Game& g, int x, int y, int h) {
    const int top = y + h - 18;
    J95TBAR(g, x + 4, top, 191, kStatusHeight, 0);
    J95TBAR(g, x + 197, top, 85, kStatusHeight, 0);
    J95TBAR(g, x + 285, top, 85, kStatusHeight, 1);
    g.cv.sprite("J95paintbar1", 0, x + 198, y + h - 17);
    g.cv.sprite("J95paintbar1", 1, x + 286, y + h - 17);
}

// No tool is drawn pressed: the program has none chosen.
void tool_box(Game& g, int x, int y) {
    for (int row = 0; row < kToolRows; ++row)
        for (int column_x : kToolColumnX) g.cv.sprite("J95paintbt1", 0, x + column_x, y + kToolTop + row * kToolPitch);
    g.cv.sprite("J95paintool1", 0, x + 6, y + 36);
    g.cv.sprite("J95paintool2", 0, x + 9, y + 184);
}

}  // namespace

void paint_paint(Game& g) {
    const int w = g.window;
    const int x = g.W31PX[w], y = g.W31PY[w], h = g.W31SY[w];

    etched_line(g.cv, look95::kLook95, x + 4, y + 34, x + 44, y + 34);
    etched_line(g.cv, look95::kLook95, x + 4, y + 244, x + 44, y + 244);

    J95TXTAREA(g, x + 44, y + 35, 326, 212, kGreyField);
    g.cv.sprite("J95paintlienzo1", 0, x + 46, y + 37);

    status_bar(g, x, y, h);
    tool_box(g, x, y);
    g.cv.sprite("JXPpaintcolor1", 0, x + paint_box::kPictureX, y + paint_box::kPictureY);

    g.cv.set_font(look95::kLook95.body_font);
    g.cv.set_colour(look95::kBlack);
    g.cv.text(x + 8, y + h - 16, "For Help, click Help Topics on the Help Menu.");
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

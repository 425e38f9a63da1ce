/*
 * Turns a press in Paint's window into a change of the picture. The pointer's place becomes a
 * canvas pixel, and a press off the sheet or with a tool that draws nothing here ends before the
 * surface is fetched, so it never creates one. The tools draw through the shared g.cv, whose
 * target and colour are switched for the press and set back at the end.
 */
#include "xp/programs/paint_canvas.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "platform/bitmap.h"
#include "xp/programs/paint_fill.h"

namespace rd {

namespace {

constexpr int kPencil = 0, kEraser = 3, kBucket = 4;
constexpr int kWhite = 16777215;
// The eraser's square reaches this far each way from the pixel pressed.
constexpr int kEraserReach = 3;

}  // namespace

int paint_canvas(Game& g) {
    if (!g.cv.surface_exists(g.surface)) {
        g.surface = g.cv.surface_create(kPaintCanvasW, kPaintCanvasH);
        g.cv.surface_bitmap(g.surface)->fill(argb_from_bgr(kWhite));
    }
    return g.surface;
}

void press_paint_canvas(Game& g, int w) {
    const int x = g.global._posX - g.W31PX[w] - kPaintCanvasX;
    const int y = g.global._posY + kWindowDrop - g.W31PY[w] - kPaintCanvasY;
    if (x < 0 || y < 0 || x >= kPaintCanvasW || y >= kPaintCanvasH) return;
    if (g.paintool != kPencil && g.paintool != kEraser && g.paintool != kBucket) return;
    const int canvas = paint_canvas(g);
    const int before = g.cv.colour();
    g.cv.set_target(canvas);
    if (g.paintool == kPencil) {
        g.cv.set_colour(g.pricol);
        g.cv.pixel(x, y);
    } else if (g.paintool == kEraser) {
        g.cv.set_colour(g.secol);
        g.cv.rect(x - kEraserReach, y - kEraserReach, x + kEraserReach, y + kEraserReach);
    } else {
        // JXPFILLPAINT takes its paint from the current drawing colour, so this must come first.
        g.cv.set_colour(g.pricol);
        JXPFILLPAINT(g, x, y, g.cv.surface_getpixel(canvas, x, y));
    }
    g.cv.reset_target();
    g.cv.set_colour(before);
}

}  // namespace rd

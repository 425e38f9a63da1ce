// A plain canvas is one area of up to 240 x 180 pixels: a fill that nested a
// call per pixel would nest that deep, so the pixels still to look at wait on
// a stack of our own. A pixel is painted before its neighbours are pushed,
// and painted pixels no longer match, so every pixel is painted once.
#include "xp/programs/paint_fill.h"

#include <vector>

#include "core/game.h"
#include "platform/bitmap.h"

namespace rd {

namespace {

constexpr int kFirstColumn = 1, kLastColumn = 240, kFirstRow = 1, kLastRow = 180;

struct Pixel {
    int x, y;
};

// The steps the fill may take from (x, y), each kept inside the fill's range.
template <class Visit>
void each_step(int x, int y, Visit visit) {
    if (x > kFirstColumn) visit(x - 1, y);
    if (x < kLastColumn) visit(x + 1, y);
    if (y > kFirstRow) visit(x, y - 1);
    if (y < kLastRow) visit(x, y + 1);
}

}  // namespace

void JXPFILLPAINT(Game& g, int x, int y, int replaced) {
    Bitmap* canvas = g.cv.surface_bitmap(g.surface);
    const int colour = g.cv.colour() & 0xFFFFFF;
    if (canvas == nullptr || colour == (replaced & 0xFFFFFF)) return;
    const uint32_t paint = argb_from_bgr(colour);
    const auto matches = [&](int px, int py) {
        return canvas->contains(px, py) && bgr_from_argb(canvas->at(px, py)) == (replaced & 0xFFFFFF);
    };
    std::vector<Pixel> waiting;
    const auto take = [&](int px, int py) {
        if (!matches(px, py)) return;
        canvas->at(px, py) = paint;
        waiting.push_back({px, py});
    };
    take(x, y);
    if (waiting.empty()) each_step(x, y, take);  // the start's neighbours, whatever its colour
    while (!waiting.empty()) {
        const Pixel p = waiting.back();
        waiting.pop_back();
        each_step(p.x, p.y, take);
    }
}

}  // namespace rd

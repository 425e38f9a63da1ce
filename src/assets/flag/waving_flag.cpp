#include "assets/flag/waving_flag.h"

#include <cmath>

namespace rd::art {

// Four panes, red, green, blue and yellow, each row bent by a wave so the flag
// flutters to the right; small black gaps part the panes.
void waving_flag(Canvas& c, int x0, int y0, int w, int h) {
    constexpr int kPanes[2][2] = {{make_colour(240, 80, 30), make_colour(110, 190, 40)},
                                  {make_colour(30, 120, 235), make_colour(255, 190, 20)}};
    const int half_w = w / 2, half_h = h / 2, gap = w > 30 ? 2 : 1;
    for (int x = 0; x < w; ++x) {
        const int wave = static_cast<int>(std::lround(std::sin(x * 3.14159 / w) * h / 10.0));
        for (int y = 0; y < h; ++y) {
            const int side = x < half_w ? 0 : 1;
            const int part = y < half_h ? 0 : 1;
            if (x >= half_w - gap / 2 && x < half_w + (gap + 1) / 2) continue;
            if (y >= half_h - gap / 2 && y < half_h + (gap + 1) / 2) continue;
            // The panes lean: the left ones a little lower at their left edge.
            const int yy = y - wave + (half_w - x) / 8;
            if (yy < 0 || yy >= h) continue;
            box(c, x0 + x, y0 + yy, 1, 1, kPanes[part][side]);
        }
    }
}

}  // namespace rd::art

/*
 * Paints the browser's inside below the explorer header: tool row, page, status bar, then the icon
 * and texts on top. The window comes from g.window, and the texts go last because the stretched
 * pictures and the status bar's fill would cover them.
 */
#include "vista/windows/browser.h"

#include "core/game.h"

namespace rd {

namespace {

constexpr int kBlack = 0, kStatusFace = 15790320, kStatusRule = 10526624, kPaneLine = 14145495;
// The tool row starts at 50, so 50 + 36 = 86 is where the page begins; it ends at 86 + 237 = 323.
constexpr int kToolRowH = 36, kPageTop = 86, kPageH = 237;

void status_bar(Game& g, int px, int py, int sx, int sy) {
    Canvas& c = g.cv;
    c.rect_colour(px + 4, py + sy - 20, px + sx - 5, py + sy - 5, kStatusFace);
    c.rect_colour(px + 4, py + sy - 21, px + sx - 5, py + sy - 21, kStatusRule);
    c.rect_colour(px + sx - 65, py + sy - 20, px + sx - 65, py + sy - 5, kPaneLine);
    for (int x = sx - 220; x >= sx - 316; x -= 16) c.rect_colour(px + x, py + sy - 20, px + x, py + sy - 5, kPaneLine);
    c.sprite("JVImoremenu1", 0, px + sx - 22, py + sy - 11);
    c.sprite("JVIieonline1", 1, px + sx - 64, py + sy - 19);
    c.sprite("JVIieonline1", 0, px + sx - 217, py + sy - 19);
    c.sprite("JVIwindow_scrollend1", 0, px + sx - 14, py + sy - 14);
}

}  // namespace

void draw_browser_vista(Game& g) {
    Canvas& c = g.cv;
    const int w = g.window;
    const int px = g.W31PX[w], py = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    c.sprite_stretched("JVIietool1", 0, px + 4, py + 50, sx - 8, kToolRowH);
    c.sprite_stretched("JVIiepage1", 0, px + 4, py + kPageTop, sx - 8, kPageH);
    // The page keeps its height in any window, so in one less than 344 high the status bar must be
    // painted over its foot.
    status_bar(g, px, py, sx, sy);
    if (g.XPICOP >= 0) c.sprite("JVIwindow_baricon1", g.XPICOP, px + 70, py + 63);
    c.set_font("sans7");
    c.set_halign(HAlign::Left);
    c.text_colour(px + 88, py + 66, "Website", kBlack);
    c.text_colour(px + 8, py + sy - 14, "Done", kBlack);
    c.text_colour(px + sx - 46, py + sy - 14, "100%", kBlack);
    c.text_colour(px + sx - 198, py + sy - 14, "Internet | Protected Mode: On", kBlack);
}

}  // namespace rd

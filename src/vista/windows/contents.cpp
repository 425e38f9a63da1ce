#include "vista/windows/contents.h"

#include "core/game.h"
#include "vista/shell/folder_clicks.h"
#include "vista/shell/welcome_center_clicks.h"
#include "vista/windows/browser.h"
#include "vista/windows/games.h"
#include "vista/windows/welcome_center.h"

namespace rd {

namespace {

constexpr int kBrowserVista = 54;

// The windows each painter draws, as ranges of numbers.
struct WindowRange {
    int first, last;
    int painter;
};
// clang-format off
constexpr WindowRange kPainterWindows[] = {
    {0, 0, 1}, {2, 8, 1}, {10, 14, 1}, {16, 29, 1},
    {15, 15, 2}, {30, 53, 2},
    {1, 1, 3}, {54, 58, 3},
};
// clang-format on

}  // namespace

int contents_painter_vista(int w) {
    for (const WindowRange& r : kPainterWindows)
        if (w >= r.first && w <= r.last) return r.painter;
    return 0;
}

// The faces come with each window's contents; until then every painter keeps
// its share of the windows blank and passes the rest on.
void JVICON(Game& g, int w) {
    if (contents_painter_vista(w) != 1) JVICON2(g);
}

void JVICON2(Game& g) {
    if (contents_painter_vista(g.window) != 2) JVICON3(g);
}

// The windows drawn so far; the rest of the painter's share stays blank.
void JVICON3(Game& g) {
    if (g.window == kWelcomeCenterVista) draw_welcome_center_vista(g);
    else if (g.window == kBrowserVista) draw_browser_vista(g);
    else if (g.window == kGamesVista) draw_games_vista(g);
}

}  // namespace rd

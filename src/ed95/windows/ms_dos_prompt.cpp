#include "ed95/windows/ms_dos_prompt.h"

#include "core/console.h"
#include "core/game.h"
#include "ed95/look/look95.h"
#include "ed95/look/widgets.h"

namespace rd {

namespace {

constexpr int kWhiteField = 1, kBlackField = 2;
// The console's light grey text.
constexpr int kConsoleText = 12105912;

}  // namespace

void paint_ms_dos_prompt(Game& g) {
    const int w = g.window;
    const int x = g.W31PX[w], y = g.W31PY[w];

    // The toolbar: the font-size box and the buttons.
    J95TXTAREA(g, x + 4, y + 26, 70, 17, kWhiteField);
    g.cv.set_font(look95::kLook95.body_font);
    g.cv.set_colour(look95::kBlack);
    g.cv.text(x + 25, y + 28, "Auto");
    g.cv.sprite("J95ddbutton1", 0, x + 60, y + 27);
    g.cv.sprite("J95msbar1", 0, x + 78, y + 24);

    J95TXTAREA(g, x + 4, y + 47, g.W31SX[w] - 8, g.W31SY[w] - 52, kBlackField);

    // The history is trimmed only while the window is drawn, so a console
    // left minimised keeps all it was given until it shows again.
    g.JXPCMDMSHR = g.W31MX[w] == 0 ? kConsoleRows : kConsoleRowsMaximised;
    if (g.global.sharps > g.JXPCMDMSHR) JXPCMDTXT(g, g.JXPCMDMSHR);
    else g.JXPCMDRAW = g.global.dosp + g.dost + g.inp;

    g.cv.set_font(look95::kLook95.body_font);
    g.cv.set_colour(kConsoleText);
    g.cv.text(x + 5, y + 48, g.JXPCMDRAW);
}

}  // namespace rd

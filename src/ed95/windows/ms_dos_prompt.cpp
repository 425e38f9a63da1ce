#include "ed95/windows/ms_dos_prompt.h"

#include "core/console.h"
#include "core/game.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"

namespace rd {

namespace {

constexpr int kWhiteField = 1, kBlackField = 2;
// The console's light grey text.
constexpr int kConsoleText = 12105912;

// The toolbar: the font-size box with its caption and arrow, then the buttons.
constexpr int kSizeBoxX = 4, kSizeBoxY = 26, kSizeBoxW = 70, kSizeBoxH = 17;
constexpr int kSizeTextX = 25, kSizeTextY = 28, kArrowX = 60, kArrowY = 27;
constexpr int kButtonsX = 78, kButtonsY = 24;
// The console fills the window below the toolbar, 4 px in from each side.
constexpr int kConsoleX = 4, kConsoleY = 47, kConsoleInsetW = 8, kConsoleInsetH = 52;
constexpr int kTextX = 5, kTextY = 48;

}  // namespace

void paint_ms_dos_prompt(Game& g) {
    const int w = g.window;
    const int x = g.W31PX[w], y = g.W31PY[w];

    J95TXTAREA(g, x + kSizeBoxX, y + kSizeBoxY, kSizeBoxW, kSizeBoxH, kWhiteField);
    g.cv.set_font(look95::kLook95.body_font);
    g.cv.set_colour(look95::kBlack);
    g.cv.text(x + kSizeTextX, y + kSizeTextY, "Auto");
    g.cv.sprite("J95ddbutton1", 0, x + kArrowX, y + kArrowY);
    g.cv.sprite("J95msbar1", 0, x + kButtonsX, y + kButtonsY);

    J95TXTAREA(g, x + kConsoleX, y + kConsoleY, g.W31SX[w] - kConsoleInsetW, g.W31SY[w] - kConsoleInsetH, kBlackField);

    // The history is trimmed only while the window is drawn, so a console
    // left minimised keeps all it was given until it shows again.
    compose_console(g, g.W31MX[w] == 0 ? kConsoleRows : kConsoleRowsMaximised);

    g.cv.set_font(look95::kLook95.body_font);
    g.cv.set_colour(kConsoleText);
    g.cv.text(x + kTextX, y + kTextY, g.JXPCMDRAW);
}

}  // namespace rd

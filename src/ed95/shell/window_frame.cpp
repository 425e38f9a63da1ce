#include "ed95/shell/window_frame.h"

#include "core/descriptor_table.h"
#include "core/game.h"
#include "ed95/look/widgets.h"
#include "ed95/shell/descriptor.h"
#include "ed95/shell/menu_bar.h"
#include "ed95/windows/content.h"

namespace rd {

namespace {

constexpr const char* kCaptionButtons = "J95bbar1";
constexpr const char* kSmallIcons = "J95window_baricon1";

// J95bbar1 frames.
constexpr int kCloseGreyed = 0, kCloseButton = 1, kHelpButton = 2, kMaximiseButton = 3, kRestoreButton = 4,
              kMinimiseButton = 5, kMaximiseGreyed = 6, kMinimiseGreyed = 7;

void caption_buttons(Game& g, int w) {
    const int right = g.W31PX[w] + g.W31SX[w];
    const int y = g.W31PY[w] + kCaptionButtonTop;
    const auto button = [&](int frame, int from_right) { g.cv.sprite(kCaptionButtons, frame, right - from_right, y); };

    if (g.XPBUTTONCLOSE == 1) button(kCloseButton, kCloseFromRight);
    if (g.XPBUTTONCLOSE == 0) button(kCloseGreyed, kCloseFromRight);

    if (g.XPBUTTONMAX == 1) button(g.W31MX[w] == 0 ? kMaximiseButton : kRestoreButton, kMaximiseFromRight);
    if (g.XPBUTTONMAX == -1) button(kMaximiseGreyed, kMaximiseFromRight);

    if (g.XPBUTTONMIN == 1) button(kMinimiseButton, kMinimiseFromRight);
    if (g.XPBUTTONMIN == -1) button(kMinimiseGreyed, kMinimiseFromRight);

    // Help sits beside the close box when the window has no other button.
    if (g.XPBUTTONHELP == 1) {
        const bool alone = g.XPBUTTONMAX == 0 && g.XPBUTTONMIN == 0;
        button(kHelpButton, alone ? kMaximiseFromRight : kHelpFromRight);
    }
}

}  // namespace

bool in_splash_state(const Game& g, int w) {
    if (w == 12 || w == 13 || w == 19 || w == 37) return g.MULTIP[w].equals(0);
    return w == 3 && g.MULTIP[3].equals(17);
}

void J95WC(Game& g, int w) {
    g.window = w;
    if (in_splash_state(g, w)) {
        J95CON(g, w);
        return;
    }
    if (g.W31MZ[w] != 0) return;

    const int px = g.W31PX[w], py = g.W31PY[w];
    frame_bevel(g, px, py, g.W31SX[w], g.W31SY[w]);
    J95WEXT(g, w);

    // The descriptor may be rewritten by the contents; keep what this frame needs.
    const int icon = g.XPICOP;
    title_bar(g, px, py, g.W31SX[w], g.XPWNAME, g.JXPWactive == w, icon >= 0);

    caption_buttons(g, w);
    J95WM(g);
    J95CON(g, w);
    if (icon >= 0) g.cv.sprite(kSmallIcons, icon, px + 5, py + 4);
}

void J95WCI(Game& g, int kind, int x, int y, int w, int h, std::string_view title) {
    keep_child_dialog(g, kind, x, y, w, h, title);

    frame_bevel(g, x, y, w, h);
    title_bar(g, x, y, w, title, true);
    close_box(g, x, y, w);
    J95CONC(g, kind);
}

}  // namespace rd

#include "nt4/setup/setup_phase.h"

#include "core/fixed_screen.h"
#include "core/game.h"
#include "nt4/desktop/desktop.h"
#include "nt4/setup/bindings_domain.h"
#include "nt4/setup/components_page.h"
#include "nt4/setup/date_time_page.h"
#include "nt4/setup/display_test_page.h"
#include "nt4/setup/final_pages.h"
#include "nt4/setup/identity_pages.h"
#include "nt4/setup/network_adapters.h"
#include "nt4/setup/network_intro.h"
#include "nt4/setup/opening_pages.h"
#include "nt4/setup/tcpip_properties.h"
#include "family/classic/text_setup/text_setup.h"
#include "nt4/setup/web_server_pages.h"

namespace rd {

namespace {

// clang-format off
constexpr int kRestartFrames = 60;    // the black screen while the machine starts again
constexpr int kInitFrames    = 90;    // "Setup is initializing..."
constexpr int kIconX         = 15;    // the one-line message in window 0: its icon
constexpr int kIconY         = 34;
constexpr int kMessageX      = 55;    //   and its text
constexpr int kMessageY      = 39;
// clang-format on

// The pages' pointer boxes, asked in turn until one answers.
constexpr bool (*kPageClicks[])(Game&) = {
    opening_page_click,
    identity_page_click,
    components_page_click,
    network_intro_click,
    network_adapters_click,
    tcpip_click,
    bindings_domain_click,
    web_server_page_click,
    date_time_page_click,
    display_test_page_click,
    final_page_click,
};

bool on_step(const Game& g, double step) { return g.global.level == kSetupLevelNt4 && g.global._fileloader == step; }

}  // namespace

void enter_nt4_setup(Game& g) {
    g.global._fileloader = 0;
    g.JXPWactive = 0;  // the wizard, once it shows, is the active window
    start_text_setup(g);
}

void nt4_setup_phase(Game& g) {
    if (on_step(g, kSetupRestartStepNt4) && g.global._bios_time > kRestartFrames) go_to_step(g, kSetupInitStepNt4);
    else if (on_step(g, kSetupInitStepNt4) && g.global._bios_time > kInitFrames) {
        go_to_step(g, kSetupCopyStepNt4);
        g.MULTIP[0].set(0.0);
        // The copy dialog's own place: it holds the copy dialog layout.
        g.W31PX[0] = 224, g.W31PY[0] = 190, g.W31SX[0] = 352, g.W31SY[0] = 219;
    } else if (g.global.level == kSetupLevelNt4) {
        web_server_phase(g);
        final_steps_phase(g);
    }
}

void paint_nt4_setup_screen(Game& g) {
    if (text_setup_showing(g)) {
        paint_text_setup(g);
        return;
    }
    if (on_step(g, kSetupRestartStepNt4)) {
        g.cv.clear(0);
        return;
    }
    // The wizard draws its page through its frame.
    paint_nt4_screen(g);
}

void paint_nt4_setup_page(Game& g) {
    if (on_step(g, kSetupInitStepNt4)) {
        g.cv.sprite("JNT4newicon1", 0, g.W31PX[0] + kIconX, g.W31PY[0] + kIconY);
        g.cv.set_font("msans7");
        g.cv.text_colour(g.W31PX[0] + kMessageX, g.W31PY[0] + kMessageY, "Setup is initializing...", 0);
    } else if (g.global.level == kSetupLevelNt4) {
        paint_opening_page(g);
        paint_identity_page(g);
        paint_components_page(g);
        paint_network_intro_page(g);
        paint_network_adapters_page(g);
        paint_tcpip_page(g);
        paint_bindings_domain_page(g);
        paint_web_server_page(g);
        paint_date_time_page(g);
        paint_display_test_page(g);
        paint_final_page(g);
    }
}

void nt4_setup_click(Game& g) {
    if (text_setup_showing(g)) text_setup_click(g);
    else if (g.global.level == kSetupLevelNt4)
        for (bool (*page_click)(Game&) : kPageClicks)
            if (page_click(g)) return;
}

bool nt4_setup_pointer_hidden(const Game& g) { return on_step(g, kSetupRestartStepNt4); }

}  // namespace rd

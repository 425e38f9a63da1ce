// The dialog host's face: every variant shows its own message, and each
// button or row its handler tests lights up exactly where a press acts.
#include "vista/windows/dialog_host.h"

#include <gtest/gtest.h>

#include <set>

#include "core/game.h"
#include "support/harness.h"
#include "vista/booted_vista.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/lifecycle.h"
#include "vista/shell/panel_clicks.h"
#include "vista/shell/window_boxes.h"

namespace rd::test {
namespace {

struct VistaDialogHost : BootedVista {
    // The host in `variant` at its own rectangle, as the opener shows it.
    void open(int variant) {
        g.MULTIP[kDialogHostVista].set(variant);
        JVIPROGOPENER(g, kDialogHostVista);
        h.move(470, 300);
    }
    int client_colours() const {
        std::set<uint32_t> seen;
        const int px = g.W31PX[kDialogHostVista], py = g.W31PY[kDialogHostVista];
        for (int y = py + 23; y < py + g.W31SY[kDialogHostVista] - 5; ++y)
            for (int x = px + 5; x < px + g.W31SX[kDialogHostVista] - 5; ++x) seen.insert(g.cv.screen().at(x, y));
        return static_cast<int>(seen.size());
    }
    uint32_t at(const Rect& r) const { return g.cv.screen().at(r.x1 + 3, r.y1 + 3); }
};

TEST_F(VistaDialogHost, EveryVariantShowsItsMessageAndNoVariantShowsNothing) {
    open(0);
    EXPECT_EQ(client_colours(), 1) << "no variant: the frame's client background only";
    for (int variant = 1; variant <= 7; ++variant) {
        open(variant);
        EXPECT_GT(client_colours(), 8) << "variant " << variant;
    }
}

// Each box of the host's handler, opened as its callers open it.
struct HostBox {
    const char* name;
    int command;
    int variant;
    int k;          // the variant's k-th box
    bool closes;    // a press there closes the host; else it is counted
};
// clang-format off
constexpr HostBox kHostBoxes[] = {
    {"Insert disk (D:): OK",       100, kDialogInsertDisk,      0, true},
    {"Insert disk (E:): OK",       101, kDialogInsertOtherDisk, 0, true},
    {"software rendering: OK",     103, kDialogRendering,       0, true},
    {"Select Difficulty: first",   102, kDialogDifficulty,      0, true},
    {"Select Difficulty: second",  102, kDialogDifficulty,      1, false},
    {"Select Difficulty: third",   102, kDialogDifficulty,      2, false},
};
// clang-format on

TEST_F(VistaDialogHost, EachControlLightsUpJustInsideWhereItsPressActs) {
    for (const HostBox& c : kHostBoxes) {
        SCOPED_TRACE(c.name);
        JVIMCBANK(g, c.command);
        h.move(470, 300);
        const Rect r = window_box(g, kDialogHostVista, panel_box(kDialogHostVista, c.variant, c.k));
        const uint32_t away = at(r);
        h.move(r.x2, r.y1 + 5 - 7);  // the tip on the right edge: outside
        EXPECT_EQ(at(r), away) << "unlit on its edge";
        h.move(r.x2 - 1, r.y1 + 5 - 7);
        EXPECT_NE(at(r), away) << "lit just inside";
        const int dead = g.errorblue;
        h.click(r.x2 - 1, r.y1 + 5);
        h.frame();
        EXPECT_EQ(g.W31MZ[kDialogHostVista] == 1, c.closes);
        EXPECT_EQ(g.errorblue - dead, c.closes ? 0 : 1);
    }
}

}  // namespace
}  // namespace rd::test

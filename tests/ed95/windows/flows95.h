// The 95 desktop with the flows' windows: presses aimed at a button's drawn
// centre, and the window and dialog-host states the flows move through.
#pragma once
#include "../shell/desktop95.h"
#include "ed95/shell/command_bank.h"
#include "ed95/windows/content.h"
#include "ed95/windows/flows/flows.h"
#include "ed95/windows/flows/waiting_variants.h"

namespace rd::test {

inline constexpr int kButtonHeight = 17;

struct Flows95 : Desktop95 {
    // A press with the pointer's tip on the centre of the button drawn at
    // (x, y) from w's corner, bw wide.
    void press_button(int w, int x, int y, int bw) {
        h.click(g.W31PX[w] + x + bw / 2, g.W31PY[w] + y + kButtonHeight / 2);
    }
    // A press with the tip at (dx, dy) from w's corner.
    void click_at(int w, int dx, int dy) { h.click(g.W31PX[w] + dx, g.W31PY[w] + dy); }

    bool is_open(int w) const { return is_listed(g, w); }
    // Window 3 is open and shows `variant`.
    bool host_shows(int variant) const { return is_open(kDialogHost) && g.MULTIP[kDialogHost].equals(variant); }
    int state(int w) const { return g.MULTIP[w].inum(); }

    // Runs frames until the copy window has counted its copy (at most `limit`);
    // the number of frames it took.
    int frames_until_copied(int limit = 200) {
        for (int f = 1; f <= limit; ++f) {
            h.frame();
            if (g.MULTIP[kCopyingFiles].equals(1)) return f;
        }
        return -1;
    }
};

}  // namespace rd::test

// The card game's options dialogs: choices wait in the pending copies, which
// OK applies and clears and Cancel leaves as they are. A new value of the draw
// mode, the timer or the scoring deals anew first, so each of those deals is
// made under the options in force before its own change.
#include "core/engines/engines.h"
#include "core/game.h"

namespace rd {

namespace {

bool is_vegas(int scoring) { return scoring == 2 || scoring == 3; }

void toggle(int& pending, int option) { pending = shown_option(pending, option) == 1 ? 0 : 1; }

void apply(Game& g, int& pending, int& option, bool deals) {
    if (pending == -1) return;
    if (deals && pending != option) JXPNGSOL(g);
    option = pending;
    pending = -1;
}

}  // namespace

int shown_option(int pending, int option) { return pending != -1 ? pending : option; }

void choose_card_option(Game& g, CardOption c) {
    switch (c) {
        case CardOption::DrawOne: g.JXPSOLTMPDCKMO = 1; break;
        case CardOption::DrawThree: g.JXPSOLTMPDCKMO = 0; break;
        case CardOption::Standard: g.JXPSOLTMPSCOREMO = 1; break;
        case CardOption::Vegas: g.JXPSOLTMPSCOREMO = 2; break;
        case CardOption::NoScore: g.JXPSOLTMPSCOREMO = 0; break;
        case CardOption::Timed: toggle(g.JXPSOLTMPTIMEMO, g.JXPSOLTIMEMO); break;
        case CardOption::StatusBar: toggle(g.JXPSOLTMPSTATUSB, g.JXPSOLSTATUSB); break;
        case CardOption::Outline: toggle(g.JXPSOLTMPOUTDRAG, g.JXPSOLOUTDRAG); break;
        case CardOption::KeepScore: {
            // Keeping the score only means something with Vegas scoring.
            const int s = shown_option(g.JXPSOLTMPSCOREMO, g.JXPSOLSCOREMO);
            if (is_vegas(s)) g.JXPSOLTMPSCOREMO = s == 2 ? 3 : 2;
            break;
        }
    }
}

void apply_card_options(Game& g) {
    apply(g, g.JXPSOLTMPDCKMO, g.JXPSOLDCKMO, true);
    apply(g, g.JXPSOLTMPSTATUSB, g.JXPSOLSTATUSB, false);
    apply(g, g.JXPSOLTMPTIMEMO, g.JXPSOLTIMEMO, true);
    apply(g, g.JXPSOLTMPOUTDRAG, g.JXPSOLOUTDRAG, false);
    apply(g, g.JXPSOLTMPSCOREMO, g.JXPSOLSCOREMO, true);
}

void apply_card_back(Game& g) {
    if (g.JXPSOLTMPBCK <= 0) return;
    g.JXPSOLBCK = g.JXPSOLTMPBCK;
    g.JXPSOLTMPBCK = 0;
}

}  // namespace rd

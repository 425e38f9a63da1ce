// The card game's options dialog as every edition has it: what each control
// shows (the pending value where one waits, else the option) and does (it
// only changes pending values), and OK applying them.
#include "core/engines/engines.h"
#include "core/game.h"

namespace rd {

namespace {

int shown_draw(const Game& g) { return shown_option(g.JXPSOLTMPDCKMO, g.JXPSOLDCKMO); }
int shown_scoring(const Game& g) { return shown_option(g.JXPSOLTMPSCOREMO, g.JXPSOLSCOREMO); }
bool is_vegas(int scoring) { return scoring == 2 || scoring == 3; }

void toggle(int& pending, int option) { pending = shown_option(pending, option) == 1 ? 0 : 1; }

// A pending value takes effect and is cleared; the options that change the
// game deal anew first, so that deal is made under the old value.
void apply(Game& g, int& pending, int& option, bool deals) {
    if (pending == -1) return;
    if (deals && pending != option) JXPNGSOL(g);
    option = pending;
    pending = -1;
}

}  // namespace

int shown_option(int pending, int option) { return pending != -1 ? pending : option; }

bool card_option_shown(const Game& g, CardOption c) {
    switch (c) {
        case CardOption::DrawOne: return shown_draw(g) == 1;
        case CardOption::DrawThree: return shown_draw(g) == 0;
        case CardOption::Standard: return shown_scoring(g) == 1;
        case CardOption::Vegas: return is_vegas(shown_scoring(g));
        case CardOption::NoScore: return shown_scoring(g) == 0;
        case CardOption::Timed: return shown_option(g.JXPSOLTMPTIMEMO, g.JXPSOLTIMEMO) == 1;
        case CardOption::StatusBar: return shown_option(g.JXPSOLTMPSTATUSB, g.JXPSOLSTATUSB) == 1;
        case CardOption::Outline: return shown_option(g.JXPSOLTMPOUTDRAG, g.JXPSOLOUTDRAG) == 1;
        case CardOption::KeepScore: return shown_scoring(g) == 3;
    }
    return false;
}

// Keeping the score only means something with Vegas scoring.
bool keep_score_greyed(const Game& g) { return !is_vegas(g.JXPSOLSCOREMO) && !is_vegas(g.JXPSOLTMPSCOREMO); }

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
            const int s = shown_scoring(g);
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

// The card game's status bar and its win run, as every edition shows them:
// the text, the win found on the foundations, and the announcement (with
// its bonus) that waits for the bar to show and leads to a new deal.
#include "core/engines/engines.h"
#include "core/game.h"
#include "core/text_helpers.h"

namespace rd {

namespace {

constexpr int kStandard = 1;
constexpr int kWinBonus = 500;
constexpr int kWinRunFrames = 50;
constexpr int kPlaying = 0, kWon = 1, kAnnounced = 2;
constexpr int kFirstFoundation = 14, kLastFoundation = 17, kKingRow = 13, kKing = 13;

bool scores_vegas(const Game& g) { return g.JXPSOLSCOREMO == 2 || g.JXPSOLSCOREMO == 3; }

}  // namespace

std::string card_status_text(const Game& g) {
    std::string s;
    if (g.JXPSOLSCOREMO == kStandard) s = "Score: " + number_text(g.JXPSOLSCORE);
    else if (scores_vegas(g)) s = "Score: $" + number_text(g.JXPSOLSCORE2);
    if (g.JXPSOLTIMEMO == 1) s += " Time: " + number_text(g.JXPSOLTIME);
    return s;
}

void note_card_win(Game& g, int w) {
    if (!g.MULTIP[w].equals(kPlaying)) return;
    for (int f = kFirstFoundation; f <= kLastFoundation; ++f)
        if (g.JXPSOLF[f][kKingRow] != kKing) return;
    g.MULTIP[w].set(static_cast<double>(kWon));
}

bool card_win_run(Game& g, int w) {
    const bool announced = g.MULTIP[w].equals(kWon);
    if (announced) {
        g.MULTIP2[w].set(1.0);
        g.MULTIP[w].set(static_cast<double>(kAnnounced));
        if (g.JXPSOLSCOREMO == kStandard) g.JXPSOLSCORE += kWinBonus;
        else if (scores_vegas(g)) g.JXPSOLSCORE2 += kWinBonus;
    }
    const double count = g.MULTIP2[w].num();
    if (count >= kWinRunFrames) {
        g.MULTIP2[w].set(0.0);
        g.MULTIP[w].set(static_cast<double>(kPlaying));
        JXPNGSOL(g);
    } else if (count > 0) {
        g.MULTIP2[w].set(count + 1);
    }
    return announced;
}

}  // namespace rd

#include "nt4/programs/mine_game.h"

#include <cmath>

#include "core/engines/engines.h"
#include "core/game.h"

namespace rd {

namespace {

constexpr int kLost = 10, kWon = 20;
constexpr int kLostFace = 2, kWonFace = 3;
// The time counter shows the last three digits, 1000 seconds reading 000.
constexpr double kTimeShown = 1000;

}  // namespace

void paint_mine_game_nt4(Game& g) {
    if (g.minstatus == kLost) g.JmineC = kLostFace;
    if (g.minstatus == kWon) g.JmineC = kWonFace;
    paint_mine_window(g, std::fmod(g.minetime, kTimeShown), g.JmineC2, g.JmineC);
}

void press_mine_game_nt4(Game& g) { JCLKMINE9X(g, kMineGameNt4); }

}  // namespace rd

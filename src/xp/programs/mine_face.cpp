/*
 * Draws the shared mine window with this game's time and the face that fits its state.
 */
#include "xp/programs/mine_face.h"

#include "core/engines/engines.h"
#include "core/game.h"

namespace rd {

namespace {

constexpr int kLost = 10, kWon = 20;
constexpr int kLostFace = 2, kWonFace = 3;

// A lost or won game overrides JmineC, which counts only otherwise.
int face(const Game& g) {
    if (g.minstatus == kLost) return kLostFace;
    if (g.minstatus == kWon) return kWonFace;
    return g.JmineC;
}

}  // namespace

void paint_minesweeper_xp(Game& g) { paint_mine_window(g, g.minetime, g.JmineC2, face(g)); }

}  // namespace rd

// Mine game records. The field arrays are global. values of the machine, so they
// live in MineFieldGlobals, which the state's Globals inherits
// (g.global.mineswep2[x][y]).
#pragma once
#include "core/fixed_array.h"

namespace rd {

// Bound L is at most 10: cells 1..L-1, and the numbering reads the border 0 and L.
constexpr int kMineGrid = 11;
using MineGrid = FixedArray<FixedArray<int, kMineGrid>, kMineGrid>;

struct MineField {
    bool operator==(const MineField&) const = default;
    int JmineL1 = 10;            // field bound in x: cells 1..JmineL1-1 (9 in NT 4.0)
    int JmineL2 = 10;            // field bound in y
    int JMineM = 10;             // number of mines
    int JMMode = 1;              // engine mode: 0 new game, 1 lay the mines
    int minstatus = 0;           // 0 playing, 10 lost, 20 won
    double minetime = 0;         // game time, advanced by the controller
    int JmineC = 0;              // face frame of J31minec: 0 normal, 2 lost, 3 won
    int JmineC2 = 0;             // face button background frame of J31minec2
};

struct MineFieldGlobals {
    bool operator==(const MineFieldGlobals&) const = default;
    MineGrid mineswep{};         // cover: 0 hidden, 1 open, 2 flag, 3 question mark
    MineGrid mineswep2{};        // content: 0 empty, 1..8 count, 9 mine, 10 the opened mine
    int globalb = 10;            // mines left; falls below 0 with more flags than mines
};

}  // namespace rd

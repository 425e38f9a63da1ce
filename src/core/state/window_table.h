// Per-window frame rectangle, shown and maximised flags, saved rectangle,
// caption-button codes and child-dialog kind (window numbers 0..80).
#pragma once
#include "core/fixed_array.h"
#include "core/state/filled.h"

namespace rd {

struct WindowTable {
    bool operator==(const WindowTable&) const = default;
    WinArray<int> W31PX, W31PY, W31SX, W31SY;      // frame position and size
    WinArray<int> W31MZ = win_filled(1);           // 1 closed or minimised, 0 shown
    WinArray<int> W31MX;                           // 1 maximised
    WinArray<int> W31TPX, W31TPY, W31TSX, W31TSY;  // rectangle saved on maximising
    WinArray<int> W31BTC;                          // close: 1 shown, 0 greyed, -1 none
    WinArray<int> W31BTMI, W31BTMA;                // minimise, maximise: 1 shown, -1 greyed, 0 none
    WinArray<int> W31BTAY;                         // help: 1 shown
    WinArray<int> W31WC;                           // child dialog: 0 none, 1 card backs, 2 options
};

}  // namespace rd

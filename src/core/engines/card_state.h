// Card game records: the board of one Klondike deal and the options that
// outlive deals. A card is three numbers (rank 1..13, colour 1 black / 2 red,
// suit 1..4); rank 0 is no card.
#pragma once
#include "core/fixed_array.h"

namespace rd {

// Piles 0..19, rows 0..25; pile 0 and row 0 never hold a card.
constexpr int kCardPiles = 20;
constexpr int kCardRows = 26;
template <class T>
using CardGrid = FixedArray<FixedArray<T, kCardRows>, kCardPiles>;

struct CardGameBoard {
    bool operator==(const CardGameBoard&) const = default;
    CardGrid<int> JXPSOLF{};     // rank, 0 empty
    CardGrid<int> JXPSOLFT{};    // colour: 1 black, 2 red
    CardGrid<int> JXPSOLFT2{};   // suit 1..4
    CardGrid<int> JXPSOLP{};     // piles 8..13: 1 once the face-down card is turned up
    FixedArray<int, 53> JXPDECKTEMP{};  // shuffle table, slots 1..52
    int JXPDECK = -1;            // upper row of the waste window in pile 18, -1 none
    int JXPDECKM = 0;            // lowest JXPDECK of the current pass
    int JXPDECKE = 0;            // 1 just recycled (empty-stock mark)
    int JXPSOLT = 0;             // pile the held cards came from
    int JXPSOLT2 = 0;            // row the held cards came from
    int JXPSOLSCORE = 0;         // standard score, never below 0
    int JXPSOLSCORE2 = 0;        // Vegas score in dollars
    double JXPSOLTIME = 0;       // game time, advanced by the controller
    int JXPSOLBEGIN = 0;         // 1 once play has begun
    int JXPSOLVEGASCLOSE = 3;    // Vegas passes through the stock still allowed
};

struct CardGameOptions {
    bool operator==(const CardGameOptions&) const = default;
    int JXPSOLDCKMO = 0;         // 0 draw three, 1 draw one
    int JXPSOLSCOREMO = 1;       // 1 standard, 2 Vegas, 3 Vegas cumulative, 0 none
    int JXPSOLTIMEMO = 1;        // 1 timed game
    int JXPSOLSTATUSB = 1;       // 1 status bar shown
    int JXPSOLOUTDRAG = 0;       // 1 outline dragging
    int JXPSOLBCK = 3;           // card back, frame 3..14 of J95solcardset1
    // Values chosen in an open options dialog, not yet applied (-1 unchanged).
    int JXPSOLTMPDCKMO = -1;
    int JXPSOLTMPSCOREMO = -1;
    int JXPSOLTMPTIMEMO = -1;
    int JXPSOLTMPSTATUSB = -1;
    int JXPSOLTMPOUTDRAG = -1;
    int JXPSOLTMPBCK = 0;        // back chosen in an open card-back dialog, 0 unchanged
};

}  // namespace rd

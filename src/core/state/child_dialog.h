// A dialog drawn inside a window (card backs, card-game options).
#pragma once
#include <string>

namespace rd {

struct ChildDialog {
    bool operator==(const ChildDialog&) const = default;
    int W31WCSX = 0;
    int W31WCSY = 0;
    std::string W31WCT;       // title
    int winchildX = 0;        // origin, handed from the frame painter to the contents
    int winchildY = 0;
};

}  // namespace rd

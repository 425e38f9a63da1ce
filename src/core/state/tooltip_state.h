// The tooltip that a painter arms for this frame.
#pragma once
#include <string>

namespace rd {

struct TooltipState {
    bool operator==(const TooltipState&) const = default;
    int nvdrwttvar = 0;       // 1 = draw the tooltip this frame
    int nvdrwttpx = 0;
    int nvdrwttpy = 0;
    std::string nvdrwttxt;
};

}  // namespace rd

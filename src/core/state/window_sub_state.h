// Per-window sub-states. An entry holds a number for one window (page, tab,
// variant, frame counter) and a text for another (a Run box's typed line).
#pragma once
#include "core/fixed_array.h"
#include "core/value.h"

namespace rd {

struct WindowSubState {
    bool operator==(const WindowSubState&) const = default;
    WinArray<Value> MULTIP, MULTIP2, MULTIP3;
    WinArray<Value> MULTIPSRCH;                       // XP explorer pane; 95 Inbox Setup busy flag
    WinArray<int> navigatorxp1, navigatorxp2, navigatorxp3;  // XP task-pane sections collapsed
};

}  // namespace rd

// Taskbar slots and the open-window list, both packed from the front, -1 free.
// Only entries 0..19 are used; the compaction reads entry 20.
#pragma once
#include "core/fixed_array.h"
#include "core/state/filled.h"

namespace rd {

constexpr int kListCapacity = 20;

struct WindowLists {
    bool operator==(const WindowLists&) const = default;
    WinArray<int> J31pmain = win_filled(-1);       // taskbar slots (3.1: desktop icons)
    WinArray<int> PROGACTIVITY = win_filled(-1);   // open windows in opening order
    int JXProgactmax = 0;                          // entries of PROGACTIVITY in use
};

}  // namespace rd

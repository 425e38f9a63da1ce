// The pointer as the scripts see it: copied in by the controller every frame.
#pragma once
#include "core/watched.h"

namespace rd {

struct PointerGlobals {
    bool operator==(const PointerGlobals&) const = default;
    Watched _posX{0};      // read by the hit tests (core/hit_test.h) where a box decides
    Watched _posY{0};
    int _busy = 0;            // shape: 0 normal, 1 and 2 busy, 3 link
};

struct PointerState {
    bool operator==(const PointerState&) const = default;
    int clked = 0;            // above 0 while the left button is held
};

}  // namespace rd

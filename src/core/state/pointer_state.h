// The pointer as the scripts see it: copied in by the controller every frame.
#pragma once

namespace rd {

struct PointerGlobals {
    int _posX = 0;
    int _posY = 0;
    int _busy = 0;            // shape: 0 normal, 1 and 2 busy, 3 link
};

struct PointerState {
    int clked = 0;            // above 0 while the left button is held
};

}  // namespace rd

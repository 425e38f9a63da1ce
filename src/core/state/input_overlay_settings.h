// The on-screen mouse panel and keyboard, touch mode, the input settings
// screen and the sound switch.
#pragma once

namespace rd {

struct InputOverlayGlobals {
    bool operator==(const InputOverlayGlobals&) const = default;
    int showmouse = 0;        // mouse panel shown
    int mousepos = 0;         // panel side: 0 left, 1 right
    int showkb = 0;           // on-screen keyboard shown
    int xkb = 0;              // keyboard top left
    int ykb = 210;
    int movekb = 0;           // keyboard being moved
    int kbcaps = 0, kbalt = 0, kbctrl = 0, kbshift = 0;  // lit modifiers
    int kbkey = 0;            // key in use
    int touchmode = 0;        // taps stand for presses
    int touchclick = 0;       // side of a tap: 0 left, 1 right
    int pause = 0;            // input settings screen shown
    int _vismous = 1, _vistouch = 1, _viskey = 1;  // offered inputs
    int clicked = 0;
    int sounds = 1;           // edition sounds on
};

}  // namespace rd

// One frame of input, as the front end hands it to the game. Positions are in the
// logical coordinates of the running screen.
#pragma once
#include <string>
#include <vector>

namespace rd {

enum class Key { Enter, Escape, Space, Next, Previous, Tab, Backspace, CtrlAltDel };

struct InputFrame {
    int x = 0, y = 0;               // pointer position
    bool left_pressed = false;      // went down this frame
    bool left_released = false;     // went up this frame
    bool left_held = false;         // is down
    bool right_pressed = false;
    bool right_released = false;
    bool right_held = false;
    bool tap = false;               // a touch tap at x, y this frame
    std::vector<Key> keys;          // in order of arrival
    std::string text;               // typed text, UTF-8, as it arrived
};

const char* key_name(Key k);
bool key_from_name(const std::string& name, Key& out);  // names as key_name gives them

}  // namespace rd

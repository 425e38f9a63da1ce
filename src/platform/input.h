// One frame of input, as the front end hands it to the game: what the player
// did in that frame, in the order it happened, and where the pointer and the
// buttons are once all of it is taken. Positions are in the logical
// coordinates of the running screen.
#pragma once
#include <string>
#include <vector>

namespace rd {

enum class Key { Enter, Escape, Space, Next, Previous, Tab, Backspace, CtrlAltDel };

enum class Button { Left, Right };

enum class InputKind { Move, Press, Release, Tap, Key, Text };

struct InputEvent {
    InputKind kind = InputKind::Move;
    Button button = Button::Left;   // Press, Release
    int x = 0, y = 0;               // Move, Press, Release, Tap (a touch tap)
    Key key = Key::Enter;           // Key
    std::string text = {};          // Text: typed text, UTF-8, as it arrived
    bool operator==(const InputEvent&) const = default;
};

struct InputFrame {
    int x = 0, y = 0;               // the pointer once the events are taken
    bool left_held = false;         // the buttons once the events are taken
    bool right_held = false;
    std::vector<InputEvent> events; // in order of arrival
};

// The events as the front ends, the overlay and the tests make them.
InputEvent pointer_event(InputKind kind, int x, int y, Button b = Button::Left);  // Move, Press, Release, Tap
InputEvent key_event(Key k);
InputEvent text_event(std::string utf8);

const char* key_name(Key k);
bool key_from_name(const std::string& name, Key& out);  // names as key_name gives them

}  // namespace rd

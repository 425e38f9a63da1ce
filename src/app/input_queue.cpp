#include "app/input_queue.h"

#include <utility>

namespace rd {

void InputQueue::push(Event e) {
    if (e.kind != Kind::Key && e.kind != Kind::Text) {
        tail_x_ = e.x;
        tail_y_ = e.y;
    }
    events_.push_back(std::move(e));
}

void InputQueue::move(int x, int y) { push({.kind = Kind::Move, .x = x, .y = y}); }

void InputQueue::press(Button b, int x, int y) {
    push({.kind = Kind::Press, .button = b, .x = x, .y = y});
}

void InputQueue::release(Button b, int x, int y) {
    push({.kind = Kind::Release, .button = b, .x = x, .y = y});
}

void InputQueue::tap(int x, int y) { push({.kind = Kind::Tap, .x = x, .y = y}); }

void InputQueue::key(Key k) { push({.kind = Kind::Key, .key = k}); }

void InputQueue::text(std::string_view utf8) {
    if (!utf8.empty()) push({.kind = Kind::Text, .text = std::string(utf8)});
}

InputFrame InputQueue::next_frame() {
    InputFrame f;
    f.x = x_;
    f.y = y_;
    f.left_held = left_held_;
    f.right_held = right_held_;
    bool left_changed = false, right_changed = false;
    bool anchored = false;  // a button change or a tap fixed this frame's position

    const auto fits_position = [&](const Event& e) { return !anchored || (e.x == f.x && e.y == f.y); };

    while (!events_.empty()) {
        Event& e = events_.front();
        if (e.kind == Kind::Move) {
            if (!fits_position(e)) break;
            f.x = e.x;
            f.y = e.y;
        } else if (e.kind == Kind::Press || e.kind == Kind::Release) {
            const bool left = e.button == Button::Left;
            bool& changed = left ? left_changed : right_changed;
            bool& held = left ? f.left_held : f.right_held;
            if (changed || !fits_position(e)) break;
            const bool down = e.kind == Kind::Press;
            f.x = e.x;
            f.y = e.y;
            if (held != down) {  // a press of a held button or a stray release changes nothing
                held = down;
                (left ? (down ? f.left_pressed : f.left_released)
                      : (down ? f.right_pressed : f.right_released)) = true;
                changed = true;
                anchored = true;
            }
        } else if (e.kind == Kind::Tap) {
            if (f.tap || !fits_position(e)) break;
            f.tap = true;
            f.x = e.x;
            f.y = e.y;
            anchored = true;
        } else if (e.kind == Kind::Key) {
            f.keys.push_back(e.key);
        } else {
            f.text += e.text;
        }
        events_.pop_front();
    }

    x_ = f.x;
    y_ = f.y;
    left_held_ = f.left_held;
    right_held_ = f.right_held;
    return f;
}

}  // namespace rd

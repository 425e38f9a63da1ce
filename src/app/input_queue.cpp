#include "app/input_queue.h"

#include <utility>

namespace rd {

void InputQueue::push(InputEvent e) {
    if (e.kind != InputKind::Key && e.kind != InputKind::Text) {
        tail_x_ = e.x;
        tail_y_ = e.y;
    }
    events_.push_back(std::move(e));
}

void InputQueue::move(int x, int y) { push(pointer_event(InputKind::Move, x, y)); }

void InputQueue::press(Button b, int x, int y) { push(pointer_event(InputKind::Press, x, y, b)); }

void InputQueue::release(Button b, int x, int y) { push(pointer_event(InputKind::Release, x, y, b)); }

void InputQueue::tap(int x, int y) { push(pointer_event(InputKind::Tap, x, y)); }

void InputQueue::key(Key k) { push(key_event(k)); }

void InputQueue::text(std::string_view utf8) {
    if (!utf8.empty()) push(text_event(std::string(utf8)));
}

InputFrame InputQueue::next_frame() {
    InputFrame f;
    f.x = x_;
    f.y = y_;
    f.left_held = left_held_;
    f.right_held = right_held_;
    bool left_changed = false, right_changed = false, tapped = false;
    bool anchored = false;  // a button change or a tap fixed this frame's position

    const auto fits_position = [&](const InputEvent& e) { return !anchored || (e.x == f.x && e.y == f.y); };

    while (!events_.empty()) {
        InputEvent& e = events_.front();
        if (e.kind == InputKind::Move) {
            if (!fits_position(e)) break;
            f.x = e.x;
            f.y = e.y;
        } else if (e.kind == InputKind::Press || e.kind == InputKind::Release) {
            const bool left = e.button == Button::Left;
            bool& changed = left ? left_changed : right_changed;
            bool& held = left ? f.left_held : f.right_held;
            if (changed || !fits_position(e)) {
                // The keys and text typed right behind a release that must wait
                // belong to the press before it: a click on a field and the
                // typing after it share the press's frame, in their order.
                if (e.kind == InputKind::Release)
                    for (auto it = events_.begin() + 1;
                         it != events_.end() && (it->kind == InputKind::Key || it->kind == InputKind::Text);)
                        f.events.push_back(std::move(*it)), it = events_.erase(it);
                break;
            }
            const bool down = e.kind == InputKind::Press;
            f.x = e.x;
            f.y = e.y;
            if (held == down) {
                // A press of a held button or a stray release changes nothing but the place.
                e = pointer_event(InputKind::Move, e.x, e.y);
            } else {
                held = down;
                changed = true;
                anchored = true;
            }
        } else if (e.kind == InputKind::Tap) {
            if (tapped || !fits_position(e)) break;
            f.x = e.x;
            f.y = e.y;
            tapped = true;
            anchored = true;
        }
        f.events.push_back(std::move(e));
        events_.pop_front();
    }

    x_ = f.x;
    y_ = f.y;
    left_held_ = f.left_held;
    right_held_ = f.right_held;
    return f;
}

}  // namespace rd

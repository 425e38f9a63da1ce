#include "app/input_queue.h"

#include <cstdint>
#include <utility>

namespace rd {

void InputQueue::push(InputEvent e) {
    if (e.kind != InputKind::Key && e.kind != InputKind::Text) {
        tail_x_ = e.x;
        tail_y_ = e.y;
    }
    events_.push_back({.event = std::move(e)});
}

void InputQueue::move(int x, int y) { push(pointer_event(InputKind::Move, x, y)); }

void InputQueue::glide(int x1, int y1, int x2, int y2, int steps) {
    if (steps <= 0) return;
    push(pointer_event(InputKind::Move, x2, y2));
    Queued& q = events_.back();
    q.steps = steps;
    q.from_x = x1;
    q.from_y = y1;
}

InputEvent InputQueue::glide_step(const Queued& q) {
    if (q.steps == 1) return q.event;
    const auto along = [&](int from, int to) {
        const int64_t span = int64_t{to} - from, last = q.steps - 1;
        // Rounded to the nearest pixel, halves away from the start.
        const int64_t moved = (2 * span * q.step + (span < 0 ? -last : last)) / (2 * last);
        return static_cast<int>(from + moved);
    };
    return pointer_event(InputKind::Move, along(q.from_x, q.event.x), along(q.from_y, q.event.y));
}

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
        Queued& q = events_.front();
        if (q.steps > 0) {
            // A glide's step starts a frame and ends it.
            if (!f.events.empty()) break;
            InputEvent step = glide_step(q);
            f.x = step.x;
            f.y = step.y;
            f.events.push_back(std::move(step));
            if (++q.step == q.steps) events_.pop_front();
            break;
        }
        InputEvent& e = q.event;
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
                         it != events_.end() && it->steps == 0 &&
                         (it->event.kind == InputKind::Key || it->event.kind == InputKind::Text);)
                        f.events.push_back(std::move(it->event)), it = events_.erase(it);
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

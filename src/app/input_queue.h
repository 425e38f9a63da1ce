// Turns a stream of pointer, touch, key and text events into one InputFrame per
// game frame. Both front ends feed it: the window with the machine's events,
// the headless runner with its script. A frame hands its events on in the
// order they arrived, keys and typed text interleaved as they came.
//
// A frame takes queued events in order and stops before an event that would be
// a second change of the same button in that frame, a second tap, or a pointer
// move away from where a button changed or a tap landed in that frame. The
// rest waits for the following frames; only keys and typed text right behind a
// release that waits go on with the frame, after the press they follow. So a
// press and its release never share a frame, and every press is seen at the
// place it happened.
#pragma once
#include <deque>
#include <string>
#include <string_view>
#include "platform/input.h"

namespace rd {

class InputQueue {
public:
    void move(int x, int y);
    void press(Button b, int x, int y);
    void release(Button b, int x, int y);
    void tap(int x, int y);
    void key(Key k);
    void text(std::string_view utf8);

    // The input of the next frame; held buttons and the position carry over.
    InputFrame next_frame();

    bool empty() const { return events_.empty(); }
    // Where the pointer is once every queued event has been taken.
    int queued_x() const { return tail_x_; }
    int queued_y() const { return tail_y_; }

private:
    void push(InputEvent e);

    std::deque<InputEvent> events_;
    int x_ = 0, y_ = 0;            // as of the last frame taken
    bool left_held_ = false, right_held_ = false;
    int tail_x_ = 0, tail_y_ = 0;
};

}  // namespace rd

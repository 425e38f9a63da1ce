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
// place it happened. A glide is a path of moves, each step a frame of its own:
// the pointer moves on every frame.
#pragma once
#include <deque>
#include <string>
#include <string_view>
#include "platform/input.h"

namespace rd {

class InputQueue {
public:
    void move(int x, int y);
    // The pointer from x1,y1 to x2,y2 in a straight line over the next `steps`
    // frames (at x1,y1 in the first, at x2,y2 in the last), one step a frame.
    void glide(int x1, int y1, int x2, int y2, int steps);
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
    // An event, or a glide: its steps still to come, ending at the event's place.
    struct Queued {
        InputEvent event;
        int steps = 0;            // of a glide; 0 for an event
        int step = 0;             // the glide's next
        int from_x = 0, from_y = 0;
    };
    void push(InputEvent e);
    static InputEvent glide_step(const Queued& q);

    std::deque<Queued> events_;
    int x_ = 0, y_ = 0;            // as of the last frame taken
    bool left_held_ = false, right_held_ = false;
    int tail_x_ = 0, tail_y_ = 0;
};

}  // namespace rd

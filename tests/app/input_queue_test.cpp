/*
 * These tests pin down how queued input is cut into frames. Each one queues presses, moves, keys,
 * text or glides, then takes frames with next_frame() and compares the events, the pointer's place
 * and the held buttons. Taking a frame uses up its events, so the order of the next_frame() calls
 * is part of what is checked. The place and the held state carry over from one frame to the next.
 */
#include "app/input_queue.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace rd {
namespace {

using Events = std::vector<InputEvent>;

// The builders share their names with the queue's methods but only make the expected events. The
// button defaults to Left, so a test names it only when it is Right.
InputEvent press(int x, int y, Button b = Button::Left) { return pointer_event(InputKind::Press, x, y, b); }
InputEvent release(int x, int y, Button b = Button::Left) { return pointer_event(InputKind::Release, x, y, b); }
InputEvent move(int x, int y) { return pointer_event(InputKind::Move, x, y); }
InputEvent tap(int x, int y) { return pointer_event(InputKind::Tap, x, y); }

TEST(InputQueue, PressAndReleaseTakeOneFrameEach) {
    InputQueue q;
    q.press(Button::Left, 10, 20);
    q.release(Button::Left, 10, 20);

    // A press and its release are kept apart because left_held has one value per frame: with both
    // in one frame it could not show the button down and then up.
    const InputFrame a = q.next_frame();
    EXPECT_EQ(a.events, Events{press(10, 20)});
    EXPECT_TRUE(a.left_held);
    EXPECT_EQ(a.x, 10);
    EXPECT_EQ(a.y, 20);

    const InputFrame b = q.next_frame();
    EXPECT_EQ(b.events, Events{release(10, 20)});
    EXPECT_FALSE(b.left_held);

    // With nothing left to hand out, a frame still comes back: no events, and the pointer where
    // the release left it.
    const InputFrame c = q.next_frame();
    EXPECT_TRUE(c.events.empty());
    EXPECT_FALSE(c.left_held);
    EXPECT_EQ(c.x, 10);
    EXPECT_TRUE(q.empty());
}

// A click on a field and the text typed after it, before one frame runs:
// the text goes with the press, the release waits alone.
TEST(InputQueue, TypingBehindAWaitingReleaseGoesWithThePress) {
    InputQueue q;
    q.press(Button::Left, 394, 349);
    q.release(Button::Left, 394, 349);
    q.text("168");
    q.key(Key::Tab);
    // This press cannot pass the waiting release, so it opens the third frame. The first holds the
    // press, "168" and Tab, the second the release alone.
    q.press(Button::Left, 394, 349);
    q.text("x");  // behind a press, not a release: it waits for its press
    EXPECT_EQ(q.next_frame().events, (Events{press(394, 349), text_event("168"), key_event(Key::Tab)}));
    EXPECT_EQ(q.next_frame().events, Events{release(394, 349)});
    EXPECT_EQ(q.next_frame().events, (Events{press(394, 349), text_event("x")}));
}

TEST(InputQueue, AGlideMovesThePointerOneStepAFrame) {
    struct Case {
        // The steps count frames with both ends included, so 3 steps from 0 to 10 give 0, 5 and
        // 10. The places must number the same as the steps, or the check for an empty queue after
        // the loop fails.
        int x1, y1, x2, y2, steps;
        std::vector<std::pair<int, int>> places;  // the pointer in each frame
    };
    // A step's place is its share of the way, rounded. From 0 to 1 in 4 steps the exact places are
    // 0, 1/3, 2/3 and 1, which become 0, 0, 1 and 1.
    const Case cases[] = {
        {0, 0, 10, 4, 3, {{0, 0}, {5, 2}, {10, 4}}},
        {10, 4, 0, 0, 3, {{10, 4}, {5, 2}, {0, 0}}},        // backwards, the same places
        {0, 0, 3, -3, 4, {{0, 0}, {1, -1}, {2, -2}, {3, -3}}},
        {0, 0, 1, 0, 4, {{0, 0}, {0, 0}, {1, 0}, {1, 0}}},  // rounded to the nearest pixel
        {7, 7, 9, 9, 1, {{9, 9}}},                          // one frame: at the end
        {2, 3, 2, 3, 2, {{2, 3}, {2, 3}}},
    };
    for (const Case& c : cases) {
        InputQueue q;
        q.glide(c.x1, c.y1, c.x2, c.y2, c.steps);
        // Read before any frame is taken: the queued place is already the glide's end, while the
        // frames still have to walk there.
        EXPECT_EQ(q.queued_x(), c.x2);
        EXPECT_EQ(q.queued_y(), c.y2);
        for (const auto& [x, y] : c.places) {
            const InputFrame f = q.next_frame();
            EXPECT_EQ(f.events, Events{move(x, y)}) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
            EXPECT_EQ(f.x, x);
            EXPECT_EQ(f.y, y);
        }
        EXPECT_TRUE(q.empty());
        EXPECT_TRUE(q.next_frame().events.empty());
    }
}

TEST(InputQueue, AGlideStepsInFramesOfItsOwnBetweenWhatCameBeforeAndAfter) {
    InputQueue q;
    q.press(Button::Left, 1, 1);
    q.release(Button::Left, 1, 1);
    q.glide(0, 0, 2, 0, 3);
    // Unlike text typed straight after a release, this Tab does not join the first press: the
    // glide stands between them. It shares no frame with either glide's steps.
    q.key(Key::Tab);
    q.glide(5, 5, 5, 6, 2);
    q.press(Button::Left, 8, 8);

    EXPECT_EQ(q.next_frame().events, Events{press(1, 1)});
    EXPECT_EQ(q.next_frame().events, Events{release(1, 1)});
    EXPECT_EQ(q.next_frame().events, Events{move(0, 0)});
    EXPECT_EQ(q.next_frame().events, Events{move(1, 0)});
    EXPECT_EQ(q.next_frame().events, Events{move(2, 0)});
    EXPECT_EQ(q.next_frame().events, Events{key_event(Key::Tab)});
    EXPECT_EQ(q.next_frame().events, Events{move(5, 5)});
    EXPECT_EQ(q.next_frame().events, Events{move(5, 6)});
    const InputFrame last = q.next_frame();
    EXPECT_EQ(last.events, Events{press(8, 8)});
    EXPECT_TRUE(last.left_held);
}

TEST(InputQueue, AButtonHeldStaysHeldThroughAGlide) {
    InputQueue q;
    q.press(Button::Left, 3, 3);
    q.glide(3, 3, 9, 3, 3);
    q.release(Button::Left, 9, 3);
    EXPECT_TRUE(q.next_frame().left_held);
    // The press has a frame of its own at 3, and the glide starts there again in the next one.
    // Three steps from 3 to 9 give 3, 6 and 9.
    for (int x : {3, 6, 9}) {
        const InputFrame f = q.next_frame();
        EXPECT_TRUE(f.left_held) << x;
        EXPECT_EQ(f.x, x);
    }
    const InputFrame up = q.next_frame();
    EXPECT_EQ(up.events, Events{release(9, 3)});
    EXPECT_FALSE(up.left_held);
}

TEST(InputQueue, APressIsSeenWhereItHappened) {
    InputQueue q;
    q.move(1, 1);
    q.move(2, 2);
    q.press(Button::Left, 5, 5);
    q.move(9, 9);  // the pointer went on moving in the same frame
    q.key(Key::Tab);

    // A frame has a single pointer place, so it must stop at the press: moves before it may share
    // its frame, but the move to (9, 9) would make the click appear there and is put off to the
    // next.
    const InputFrame a = q.next_frame();
    EXPECT_EQ(a.events, (Events{move(1, 1), move(2, 2), press(5, 5)}));  // keys keep their place behind the move
    EXPECT_EQ(a.x, 5);
    EXPECT_EQ(a.y, 5);

    const InputFrame b = q.next_frame();
    EXPECT_EQ(b.events, (Events{move(9, 9), key_event(Key::Tab)}));
    EXPECT_TRUE(b.left_held);
    EXPECT_EQ(b.x, 9);
}

TEST(InputQueue, DragHoldsUntilRelease) {
    InputQueue q;
    q.press(Button::Left, 0, 0);
    q.next_frame();
    q.move(3, 0);
    q.move(6, 0);
    // Moves with no press between them share a frame. Both stay in its events, and its place is
    // that of the last, 6.
    const InputFrame moved = q.next_frame();
    EXPECT_TRUE(moved.left_held);
    EXPECT_EQ(moved.x, 6);
    q.release(Button::Left, 6, 0);
    EXPECT_EQ(q.next_frame().events, Events{release(6, 0)});
}

TEST(InputQueue, ButtonsKeysAndTextShareAFrameInTheirOrder) {
    InputQueue q;
    q.press(Button::Left, 4, 4);
    q.key(Key::Enter);
    q.press(Button::Right, 4, 4);
    q.text("ab");
    q.key(Key::Escape);
    q.text("c");
    // Presses of two different buttons at one place need no frame break, so both held flags are
    // set at once. The two texts stay separate events because Escape came between them.
    const InputFrame a = q.next_frame();
    EXPECT_TRUE(a.left_held);
    EXPECT_TRUE(a.right_held);
    EXPECT_EQ(a.events, (Events{press(4, 4), key_event(Key::Enter), press(4, 4, Button::Right), text_event("ab"),
                                key_event(Key::Escape), text_event("c")}));
}

TEST(InputQueue, StrayChangesOnlyMoveThePointer) {
    InputQueue q;
    // A release of a button that is not down, or a press of one that is, changes no held state.
    // Its place still counts, so it comes out as a move.
    q.release(Button::Left, 1, 1);  // never pressed
    EXPECT_EQ(q.next_frame().events, Events{move(1, 1)});
    q.press(Button::Right, 1, 1);
    q.next_frame();
    q.press(Button::Right, 2, 1);  // already held
    const InputFrame b = q.next_frame();
    EXPECT_EQ(b.events, Events{move(2, 1)});
    EXPECT_TRUE(b.right_held);
}

TEST(InputQueue, TapsGetAFrameEach) {
    InputQueue q;
    // Two equal taps are not merged: each comes out in its own frame, and the frame's place is the
    // tap's.
    q.tap(7, 8);
    q.tap(7, 8);
    const InputFrame a = q.next_frame();
    EXPECT_EQ(a.events, Events{tap(7, 8)});
    EXPECT_EQ(a.x, 7);
    EXPECT_EQ(q.next_frame().events, Events{tap(7, 8)});
    EXPECT_TRUE(q.next_frame().events.empty());
}

}  // namespace
}  // namespace rd

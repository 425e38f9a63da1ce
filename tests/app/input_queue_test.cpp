#include "app/input_queue.h"

#include <gtest/gtest.h>

namespace rd {
namespace {

TEST(InputQueue, PressAndReleaseTakeOneFrameEach) {
    InputQueue q;
    q.press(Button::Left, 10, 20);
    q.release(Button::Left, 10, 20);

    const InputFrame a = q.next_frame();
    EXPECT_TRUE(a.left_pressed);
    EXPECT_TRUE(a.left_held);
    EXPECT_FALSE(a.left_released);
    EXPECT_EQ(a.x, 10);
    EXPECT_EQ(a.y, 20);

    const InputFrame b = q.next_frame();
    EXPECT_FALSE(b.left_pressed);
    EXPECT_FALSE(b.left_held);
    EXPECT_TRUE(b.left_released);

    const InputFrame c = q.next_frame();
    EXPECT_FALSE(c.left_pressed || c.left_released || c.left_held);
    EXPECT_EQ(c.x, 10);
    EXPECT_TRUE(q.empty());
}

TEST(InputQueue, APressIsSeenWhereItHappened) {
    InputQueue q;
    q.move(1, 1);
    q.move(2, 2);
    q.press(Button::Left, 5, 5);
    q.move(9, 9);  // the pointer went on moving in the same frame
    q.key(Key::Tab);

    const InputFrame a = q.next_frame();
    EXPECT_TRUE(a.left_pressed);
    EXPECT_EQ(a.x, 5);
    EXPECT_EQ(a.y, 5);
    EXPECT_TRUE(a.keys.empty());  // keys keep their place behind the move

    const InputFrame b = q.next_frame();
    EXPECT_FALSE(b.left_pressed);
    EXPECT_TRUE(b.left_held);
    EXPECT_EQ(b.x, 9);
    ASSERT_EQ(b.keys.size(), 1u);
    EXPECT_EQ(b.keys[0], Key::Tab);
}

TEST(InputQueue, DragHoldsUntilRelease) {
    InputQueue q;
    q.press(Button::Left, 0, 0);
    q.next_frame();
    q.move(3, 0);
    q.move(6, 0);
    const InputFrame moved = q.next_frame();
    EXPECT_TRUE(moved.left_held);
    EXPECT_EQ(moved.x, 6);
    q.release(Button::Left, 6, 0);
    EXPECT_TRUE(q.next_frame().left_released);
}

TEST(InputQueue, BothButtonsAndKeysShareAFrame) {
    InputQueue q;
    q.press(Button::Left, 4, 4);
    q.press(Button::Right, 4, 4);
    q.key(Key::Enter);
    q.text("ab");
    q.key(Key::Escape);
    q.text("c");
    const InputFrame a = q.next_frame();
    EXPECT_TRUE(a.left_pressed);
    EXPECT_TRUE(a.right_pressed);
    EXPECT_EQ(a.keys, (std::vector<Key>{Key::Enter, Key::Escape}));
    EXPECT_EQ(a.text, "abc");
}

TEST(InputQueue, StrayChangesChangeNothing) {
    InputQueue q;
    q.release(Button::Left, 1, 1);  // never pressed
    const InputFrame a = q.next_frame();
    EXPECT_FALSE(a.left_released);
    q.press(Button::Right, 1, 1);
    q.next_frame();
    q.press(Button::Right, 1, 1);  // already held
    const InputFrame b = q.next_frame();
    EXPECT_FALSE(b.right_pressed);
    EXPECT_TRUE(b.right_held);
}

TEST(InputQueue, TapsGetAFrameEach) {
    InputQueue q;
    q.tap(7, 8);
    q.tap(7, 8);
    const InputFrame a = q.next_frame();
    EXPECT_TRUE(a.tap);
    EXPECT_EQ(a.x, 7);
    EXPECT_TRUE(q.next_frame().tap);
    EXPECT_FALSE(q.next_frame().tap);
}

}  // namespace
}  // namespace rd

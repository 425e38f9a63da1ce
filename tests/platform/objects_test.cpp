/*
 * Exercises the object world, the room list and the number prompt without a window. Probe objects
 * write each hook call to a log, so comparing the log checks both which hooks ran and in what
 * order. Creation is logged as well, which is why tests clear the log between spawning and the
 * calls they examine. The drawing tests use a small canvas and read its pixels back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/objects.h"
#include "support/pixels.h"

namespace rd {
namespace {

// Records what happens to it in a shared log.
class Probe : public Object {
public:
    // Keeps a reference to the log. Tests declare the log before the world, so it outlives the
    // probes that write to it.
    Probe(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void on_create() override { log_.push_back(name_ + ":create"); }
    void on_step() override { log_.push_back(name_ + ":step"); }
    void on_draw(Canvas&) override { log_.push_back(name_ + ":draw"); }
    void on_alarm(int i) override { log_.push_back(name_ + ":alarm" + std::to_string(i)); }
    void on_press(int, int) override { log_.push_back(name_ + ":press"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class Other : public Object {};

TEST(ObjectWorld, AlarmsFireWhenTheyRunOutThenStepsRun) {
    std::vector<std::string> log;
    ObjectWorld w;
    auto& p = w.spawn<Probe>(log, "p");
    EXPECT_EQ(log, std::vector<std::string>{"p:create"});
    // A value of 2 runs out in the second step and fires before that step's on_step. The alarm
    // then reads -1 and stays silent in the third step.
    p.alarm[1] = 2;
    log.clear();
    w.step();
    EXPECT_EQ(log, std::vector<std::string>{"p:step"});
    log.clear();
    w.step();
    EXPECT_EQ(log, (std::vector<std::string>{"p:alarm1", "p:step"}));
    EXPECT_EQ(p.alarm[1], -1);
    log.clear();
    w.step();
    EXPECT_EQ(log, std::vector<std::string>{"p:step"});
}

// Greater depths are drawn first and so end up underneath. Equal depths keep their creation order,
// as with a and c.
TEST(ObjectWorld, DrawsByDepthThenCreationOrder) {
    std::vector<std::string> log;
    ObjectWorld w;
    w.spawn<Probe>(log, "a").depth = 0;
    w.spawn<Probe>(log, "b").depth = 10;
    w.spawn<Probe>(log, "c").depth = 0;
    w.spawn<Probe>(log, "d").depth = -5;
    log.clear();
    SpriteBank sprites;
    FontTable fonts;
    Canvas cv(sprites, fonts, 4, 4);
    w.draw(cv);
    EXPECT_EQ(log, (std::vector<std::string>{"b:draw", "a:draw", "c:draw", "d:draw"}));
}

TEST(ObjectWorld, PressGoesToTheTopmostObjectUnderThePointer) {
    std::vector<std::string> log;
    ObjectWorld w;
    auto& low = w.spawn<Probe>(log, "low");
    // The box covers 10 to 29 both ways, so (29, 29) hits and (30, 30) misses. The box of "high"
    // covers 15 to 19 and wins at (16, 16) through its lower depth.
    low.x = 10, low.y = 10, low.box_w = 20, low.box_h = 20, low.depth = 5;
    auto& high = w.spawn<Probe>(log, "high");
    high.x = 15, high.y = 15, high.box_w = 5, high.box_h = 5, high.depth = 0;
    w.spawn<Probe>(log, "boxless");
    log.clear();
    EXPECT_TRUE(w.press(16, 16));
    EXPECT_TRUE(w.press(11, 11));
    EXPECT_TRUE(w.press(29, 29));
    EXPECT_FALSE(w.press(30, 30));  // the box ends before x + w
    EXPECT_FALSE(w.press(9, 15));
    EXPECT_EQ(log, (std::vector<std::string>{"high:press", "low:press", "low:press"}));
}

TEST(ObjectWorld, DestroyedObjectsLeaveAfterTheStep) {
    std::vector<std::string> log;
    ObjectWorld w;
    auto& a = w.spawn<Probe>(log, "a");
    w.spawn<Other>();
    EXPECT_EQ(w.count(), 2u);
    EXPECT_EQ(w.count_of<Probe>(), 1u);
    // Counts and lookups leave the object out at once, before any step has run.
    a.destroy();
    EXPECT_EQ(w.count(), 1u);
    EXPECT_EQ(w.first_of<Probe>(), nullptr);
    w.step();
    EXPECT_EQ(w.count(), 1u);
    EXPECT_NE(w.first_of<Other>(), nullptr);
    w.clear();
    EXPECT_EQ(w.count(), 0u);
}

void paint_dot(Canvas& c, int) { c.clear(16777215); }

TEST(ObjectWorld, ObjectsWithAPictureDrawItAndAnimate) {
    SpriteBank sprites;
    sprites.add({.name = "dot", .frames = 4, .w = 1, .h = 1, .paint = paint_dot});
    FontTable fonts;
    Canvas cv(sprites, fonts, 4, 4);
    cv.clear(0);
    ObjectWorld w;
    // Other overrides no hooks, so the picture comes from the base class's own drawing.
    auto& o = w.spawn<Other>();
    o.sprite = "dot";
    o.x = 2, o.y = 1;
    // Half a frame per step: the frame number still reads 0 after one step and becomes 1 after the
    // second.
    o.image_speed = 0.5;
    w.draw(cv);
    EXPECT_EQ(test::colour_at(cv.screen(), 2, 1), 16777215);
    w.step();
    EXPECT_EQ(o.frame, 0);
    w.step();
    EXPECT_EQ(o.frame, 1);
    o.frame = 3;  // set from outside: the animation follows it
    w.step();
    w.step();
    // The number runs on past the last of the 4 frames instead of returning to 0; drawing wraps
    // it, so 4 shows frame 0.
    EXPECT_EQ(o.frame, 4);
}

TEST(Rooms, GoToChecksTheIndex) {
    Rooms r;
    EXPECT_EQ(r.add({.name = "first", .view = {}}), 0);
    EXPECT_EQ(r.add({.name = "main", .height = 360, .view = {}}), 1);
    EXPECT_TRUE(r.next());
    EXPECT_EQ(r.current().name, "main");
    // At the last room next() refuses, and a refused move leaves the current room unchanged, as
    // index() shows below.
    EXPECT_FALSE(r.next());
    EXPECT_FALSE(r.go_to(-1));
    EXPECT_EQ(r.index(), 1);
    EXPECT_TRUE(r.go_to(0));
    EXPECT_EQ(r.count(), 2);
}

TEST(IntPrompt, TakesDigitsAndALeadingMinusOnly) {
    IntPrompt p;
    p.open("Value?", "12");
    EXPECT_TRUE(p.is_open());
    // Typing appends to the initial "12". Letters, spaces and signs are dropped, and so is the
    // minus, because it is not at the start.
    p.type("3a-4 5%s%n");
    EXPECT_EQ(p.text(), "12345");
    p.backspace();
    p.backspace();
    p.backspace();
    p.backspace();
    p.backspace();
    p.backspace();  // past empty is harmless
    p.type("-7-");
    EXPECT_EQ(p.text(), "-7");
    std::optional<long> out;
    // There is nothing to take while the prompt is still open; accept closes it and makes the
    // result ready.
    EXPECT_FALSE(p.take_result(out));
    p.accept();
    EXPECT_FALSE(p.is_open());
    ASSERT_TRUE(p.take_result(out));
    EXPECT_EQ(out, -7);
    EXPECT_FALSE(p.take_result(out));  // reported once
}

TEST(IntPrompt, NotANumberAndCancelGiveNothing) {
    struct Case {
        const char* typed;
        bool cancel;
    };
    // clang-format off
    const Case cases[] = {
        {.typed = "",             .cancel = false},
        {.typed = "-",            .cancel = false},
        {.typed = "99999999999",  .cancel = false},
        {.typed = "42",           .cancel = true},
    };
    // clang-format on
    for (const auto& c : cases) {
        IntPrompt p;
        p.open("Value?", "");
        p.type(c.typed);
        if (c.cancel)
            p.cancel();
        else
            p.accept();
        // Starts with a value so that one left untouched is noticed. A cancelled or unreadable
        // entry still counts as an answer, but one without a number.
        std::optional<long> out = 5;
        ASSERT_TRUE(p.take_result(out)) << c.typed;
        // Eleven nines fit a long of 8 bytes but not one of 4, so the expected result depends on
        // the platform.
        if (std::string(c.typed) == "99999999999" && sizeof(long) > 4)
            EXPECT_EQ(out, 99999999999L);
        else
            EXPECT_FALSE(out.has_value()) << c.typed;
    }
}

TEST(IntPrompt, KeepsWhatFitsAndDrawsAGreyBoxOnlyWhileOpen) {
    IntPrompt p;
    p.open("How many?", "");
    // Far more digits than fit; the extra ones are dropped while typing, so the text stays at 11
    // characters or fewer.
    p.type(std::string(100, '9'));
    EXPECT_LE(p.text().size(), 11u);
    SpriteBank sprites;
    FontTable fonts;
    Canvas cv(sprites, fonts, 480, 360);
    cv.clear(0);
    p.draw(cv);
    EXPECT_EQ(test::colour_at(cv.screen(), 240, 160), 12632256);  // the face, in the middle
    EXPECT_GT(test::count_colour(cv.screen(), 16777215), 100);     // the field
    // The corner keeps its black, so the box does not cover the whole screen.
    EXPECT_EQ(test::colour_at(cv.screen(), 0, 0), 0);
    p.cancel();
    cv.clear(0);
    p.draw(cv);
    EXPECT_TRUE(test::box_of_pixels_unlike(cv.screen(), 0).empty());
}

}  // namespace
}  // namespace rd

/*
 * Runs the game frame by frame and checks on which frame short-lived objects change and remove
 * themselves. The start-up test builds its own Game, because it measures the frames before the
 * main room is entered; the SmallObjects tests begin from a harness started anew on the recording
 * edition. They spawn an object or provoke it with a press, advance a known number of frames, then
 * read its alpha or the object count. Frame counts add up within a test, so one more or one fewer
 * frame call shifts the later expectations.
 */
#include "core/small_objects.h"

#include <gtest/gtest.h>

#include "core/frame.h"
#include "core/screens.h"
#include "core/screens/machine_table.h"
#include "platform/sprites.h"
#include "support/harness.h"
#include "support/recording_edition.h"
#include "support/scratch_folder.h"
#include "xp/roles.h"

namespace rd {
namespace {

struct SmallObjects : ::testing::Test {
    test::Harness h;
    void SetUp() override { h.start(test::kRecordingEdition, StartMode::Boot); }
};

TEST(StartUp, RoomsAreSizedAndTheMainRoomEnteredAfterTenFrames) {
    // Declared before the game, so the folder outlives the Game that is pointed at it.
    const test::ScratchFolder dir;
    Game g(7);
    g.files.set_dir(dir.path());
    InputFrame none;
    int frames = 0;
    // The limit of 100 turns a start that never reaches the room into a failed count instead of an
    // endless loop.
    while (!in_main_room(g) && frames < 100) {
        game_frame(g, none);
        ++frames;
    }
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(g.rooms.at(kMainRoom).height, 360);
    for (int i = 1; i < g.rooms.count(); ++i) {
        EXPECT_TRUE(g.rooms.at(i).view.enabled);
        EXPECT_EQ(g.rooms.at(i).view.w, 480);
        EXPECT_EQ(g.rooms.at(i).view.h, 420);
    }
    EXPECT_EQ(g.global.level, kLevelPowerOn);
}

TEST_F(SmallObjects, FadeOutLightensInFiveStepsAndEndsAfterFiftyFrames) {
    spawn_fade_out(h.g);
    FadeOut* f = h.g.objects.first_of<FadeOut>();
    ASSERT_NE(f, nullptr);
    // clang-format off
    struct Step { int frame; double alpha; };
    constexpr Step kSteps[] = {{1, 1.0}, {9, 1.0}, {10, 0.8}, {19, 0.8}, {20, 0.6}, {30, 0.4}, {40, 0.2}, {49, 0.2}};
    // clang-format on
    int at = 0;
    // The table holds frames since the spawn, so each pass runs the difference: 1, 8, 1, 9 and so
    // on, 49 in total. The single frame after the loop is the fiftieth.
    for (const Step s : kSteps) {
        h.frames(s.frame - at);
        at = s.frame;
        ASSERT_EQ(h.g.objects.count_of<FadeOut>(), 1u) << s.frame;
        EXPECT_DOUBLE_EQ(h.g.objects.first_of<FadeOut>()->alpha, s.alpha) << s.frame;
    }
    h.frame();
    EXPECT_EQ(h.g.objects.count_of<FadeOut>(), 0u);
}

TEST_F(SmallObjects, FadeInDarkensUntilOpaqueAndEndsOnlyInAQualifyingPhase) {
    Game& g = h.g;
    g.global.level = 7;
    spawn_fade_in(g);
    h.frame();
    EXPECT_DOUBLE_EQ(g.objects.first_of<FadeIn>()->alpha, 0.2);  // fade 48
    h.frames(4);                                                   // fade 40
    EXPECT_DOUBLE_EQ(g.objects.first_of<FadeIn>()->alpha, 0.4);
    h.frames(200);
    ASSERT_EQ(g.objects.count_of<FadeIn>(), 1u);  // stays opaque through the setup
    EXPECT_DOUBLE_EQ(g.objects.first_of<FadeIn>()->alpha, 1.0);
    g.global.level = 9, g.global._fileloader = 2;  // a step of XP's welcome, but another edition runs
    h.frame();
    EXPECT_EQ(g.objects.count_of<FadeIn>(), 1u);
    // Swapping the edition pointer alone, with level and _fileloader left at 9 and 2, is enough
    // for the next frame to end the fade.
    g.edition = &kXpRoles;
    h.frame();
    EXPECT_EQ(g.objects.count_of<FadeIn>(), 0u);
}

TEST_F(SmallObjects, FadeInAtTheDesktopEndsOnItsTwentiethFrame) {
    Game& g = h.g;
    g.global.level = 10, g.global._fileloader = 3;
    spawn_fade_in(g);
    h.frames(19);
    EXPECT_EQ(g.objects.count_of<FadeIn>(), 1u);
    h.frame();
    EXPECT_EQ(g.objects.count_of<FadeIn>(), 0u);
}

TEST_F(SmallObjects, LoopingFadeAlternatesItsFramesAndEndsAtLevelTen) {
    Game& g = h.g;
    g.global.level = 9;
    spawn_misc_fading(g);
    spawn_misc_text(g);
    MiscFading* f = g.objects.first_of<MiscFading>();
    int frames = 0;
    while (f->sum == 0 && frames < 1000) h.frame(), ++frames;
    // 142 steps of 0.007 take off 0.994 and leave alpha just above 0; the 143rd makes it 1.001.
    EXPECT_EQ(frames, 143);  // the first frame at 0 or below: 1 / 0.007 rounded up
    EXPECT_EQ(wrap_frame(f->frame, 2), 1);
    while (f->sum != 3 && frames < 2000) h.frame(), ++frames;
    EXPECT_EQ(wrap_frame(f->frame, 2), 0);
    EXPECT_LE(f->alpha, 0.2 + 1e-9);
    g.global.level = 10;
    h.frame();
    EXPECT_EQ(g.objects.count_of<MiscFading>(), 0u);
    EXPECT_EQ(g.objects.count_of<MiscText>(), 0u);
}

TEST_F(SmallObjects, EveryPressLeavesItsOwnClickMarkForTenFrames) {
    Game& g = h.g;
    h.press(100, 100);
    h.press(200, 150);
    h.right(50, 50);
    EXPECT_EQ(g.objects.count_of<ClickMark>(), 3u);
    ClickMark* first = g.objects.first_of<ClickMark>();
    EXPECT_EQ(first->sprite, "newm1");
    EXPECT_EQ(first->y, 107);  // at the pointer's visible tip
    h.frames(8);               // the first mark's tenth frame
    EXPECT_EQ(g.objects.count_of<ClickMark>(), 3u);
    EXPECT_NEAR(first->alpha, 0.0, 1e-9);
    EXPECT_NEAR(first->xscale, 1.1, 1e-9);
    h.frame();
    EXPECT_EQ(g.objects.count_of<ClickMark>(), 2u);
    // The other two marks were made after the first and outlast it by at most these two frames.
    // The pointer first must not be read any more, as its mark is gone.
    h.frames(2);
    EXPECT_EQ(g.objects.count_of<ClickMark>(), 0u);
}

}  // namespace
}  // namespace rd

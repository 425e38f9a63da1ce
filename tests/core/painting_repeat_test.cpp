// A frame whose painters would paint what they painted last time paints
// nothing: the test edition's screen painter below reads the pointer in one of
// the ways painters do, and the frames that follow a still one show whether it
// ran again. Where it did not, the screen must be what painting would show.
#include "core/painting_repeat.h"

#include <gtest/gtest.h>

#include <ostream>

#include "core/frame.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "support/harness.h"
#include "support/pixels.h"
#include "support/recording_edition.h"

namespace rd {
namespace {

int paintings = 0;
enum class Read { Box, Whole, Caret, Random, Surface, SharedSurface };
Read read_now = Read::Box;

constexpr Rect kBox{100, 100, 200, 200};

// Two painters sharing one surface, each sizing it and drawing on it anew
// before showing it; the first lights a box on it while the pointer is in kBox.
void paint_through_shared_surface(Game& g) {
    Canvas& c = g.cv;
    if (!c.surface_exists(1)) c.surface_create(1, 1);
    c.surface_resize(1, 30, 30);
    c.set_target(1);
    c.clear(65280);
    if (hit_raw(g, kBox)) c.fill_box(5, 5, 10, 10);
    c.reset_target();
    c.draw_surface(1, 20, 20);
    c.surface_resize(1, 10, 10);
    c.set_target(1);
    c.clear(0);
    c.reset_target();
    c.draw_surface(1, 60, 20);
}

// White, with a box lit while the pointer is inside it, or a mark at the pointer,
// or a mark while the caret is lit, or a mark at a random place.
void paint_screen(Game& g) {
    ++paintings;
    Canvas& c = g.cv;
    c.clear(16777215);
    c.set_colour(255);
    switch (read_now) {
        case Read::Box:
            if (hit_raw(g, kBox)) c.fill_box(kBox.x1, kBox.y1, kBox.w(), kBox.h());
            break;
        case Read::Whole: c.fill_box(g.global._posX, 20, 4, 4); break;
        case Read::Caret:
            if (g._gif.at_most(kCaretShownUpTo)) c.fill_box(20, 20, 4, 4);
            break;
        case Read::Random: c.fill_box(g.rng.uniform_rounded(0, 300), 20, 4, 4); break;
        case Read::Surface: c.draw_surface(1, 20, 20); break;
        case Read::SharedSurface: paint_through_shared_surface(g); break;
    }
}

struct RepeatCase {
    const char* what;
    Read read;
    int x2, y2;    // the pointer goes from 150,150 to here
    bool painted;  // the painter ran again
};

// clang-format off
const RepeatCase kRepeatCases[] = {
    {"moved inside the box it tests",    Read::Box,    160, 170, false},
    {"moved outside the box it tests",   Read::Box,    250, 150, true},
    {"moved along its edge, outside",    Read::Box,    200, 150, true},
    {"moved, where it reads the place",  Read::Whole,  151, 150, true},
    {"not moved, where it draws at random", Read::Random, 150, 150, true},
    {"moved inside the box it tests on a shared surface",  Read::SharedSurface, 160, 170, false},
    {"moved outside the box it tests on a shared surface", Read::SharedSurface, 250, 150, true},
};
// clang-format on

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.what; }

class PaintingRepeated : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(PaintingRepeated, OnlyWhereEveryReadAnswersAsBefore) {
    const RepeatCase& c = GetParam();
    read_now = c.read;
    test::Harness h, whole;
    EditionRoles r = test::kRecordingEdition;
    r.paint_screen = paint_screen;
    h.start(r, StartMode::Boot);
    whole.start(r, StartMode::Boot);
    for (test::Harness* game : {&h, &whole}) {
        game->g.global._vismous = 0;
        game->move(150, 150);
        game->frames(3);  // still: the next painting may be taken again
    }
    paintings = 0;
    h.move(c.x2, c.y2);
    EXPECT_EQ(paintings > 0, c.painted) << c.what;
    whole.g.cv.redraw_whole();
    whole.move(c.x2, c.y2);
    EXPECT_TRUE(test::same_pixels(h.g.cv.screen(), whole.g.cv.screen())) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, PaintingRepeated, ::testing::ValuesIn(kRepeatCases));

// The caret's counter moves on every frame: a painter that asks only whether it
// is lit paints again only where the answer turns.
TEST(PaintingRepeated, ACaretTestedByItsBoundPaintsWhereItTurns) {
    read_now = Read::Caret;
    test::Harness h;
    EditionRoles r = test::kRecordingEdition;
    r.paint_screen = paint_screen;
    h.start(r, StartMode::Boot);
    h.g.global._vismous = 0;
    h.frames(kCaretCycle);
    paintings = 0;
    h.frames(kCaretCycle);
    // A turn on and a turn off, and the frames after each turn that note the
    // painting anew.
    EXPECT_GT(paintings, 0);
    EXPECT_LT(paintings, kCaretCycle / 2);
}

// A press may draw on a surface between frames (the Paint canvas): the
// painting that shows the surface is not taken again.
TEST(PaintingRepeated, NotOverASurfaceDrawnOnSinceItBegan) {
    read_now = Read::Surface;
    test::Harness h;
    EditionRoles r = test::kRecordingEdition;
    r.paint_screen = paint_screen;
    h.start(r, StartMode::Boot);
    h.g.global._vismous = 0;
    ASSERT_EQ(h.g.cv.surface_create(4, 4), 1);
    h.g.cv.surface_bitmap(1)->fill(argb_from_bgr(0));
    h.frames(3);
    h.g.cv.surface_bitmap(1)->fill(argb_from_bgr(255));
    h.frames(1);
    EXPECT_EQ(test::colour_at(h.g.cv.screen(), 21, 21), 255);
}

}  // namespace
}  // namespace rd

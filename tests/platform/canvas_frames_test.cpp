// Frames of the screen (begin_frame .. end_frame) are put on the screen only
// where their calls differ from the last frame's: whatever happens between and
// within them, the screen ends as the same calls drawn at once leave it.
#include <gtest/gtest.h>

#include "platform/canvas.h"

namespace rd {
namespace {

constexpr int kRed = make_colour(255, 0, 0);
constexpr int kBlue = make_colour(0, 0, 255);
constexpr int kWhite = 16777215;

// A frame's calls: a white screen, a red box, a translucent blue bar over it
// (shown darker if drawn twice), and a text whose place moves with `step`.
void draw_frame(Canvas& c, int step) {
    c.clear(kWhite);
    c.set_alpha(1);
    c.set_colour(kRed);
    c.fill_box(4, 4, 30, 20);
    c.set_alpha(0.5);
    c.set_colour(kBlue);
    c.fill_box(0, 10, 60, 6);
    c.set_alpha(1);
    c.set_colour(0);
    c.text(2 + step % 3, 26, "Hello");
}

struct FrameCase {
    const char* name;
    // Done on both canvases at the end of frame 2 (inside the frame on the kept one).
    void (*within)(Canvas& c);
    // Done on both canvases between frames 1 and 2.
    void (*between)(Canvas& c);
};

void nothing(Canvas&) {}

const FrameCase kFrameCases[] = {
    {"NothingElse", nothing, nothing},
    // A call outside a frame leaves pixels the last frame's calls do not know.
    {"DrawnOnBetweenFrames", nothing, [](Canvas& c) { c.rect_colour(0, 0, 63, 47, kBlue); }},
    // The screen changes size within the frame (as a text screen begins).
    {"ResizedWithinTheFrame", [](Canvas& c) { c.resize_screen(80, 40); }, nothing},
    // More calls than a frame notes: a picture drawn pixel by pixel.
    {"ManyCallsWithinTheFrame",
     [](Canvas& c) {
         c.set_colour(kBlue);
         for (int y = 0; y < 48; ++y)
             for (int x = y % 2; x < 64; x += 2)
                 for (int again = 0; again < 12; ++again) c.pixel(x, y);
     },
     nothing},
    // A picture from outside the calls.
    {"BlittedWithinTheFrame",
     [](Canvas& c) {
         Bitmap b(5, 5, 0x80FF0000u);
         c.blit(b, 20, 8);
     },
     nothing},
};

class CanvasFrames : public ::testing::TestWithParam<FrameCase> {
protected:
    SpriteBank sprites;
    FontTable fonts;
    Canvas kept{sprites, fonts, 64, 48}, at_once{sprites, fonts, 64, 48};
};

TEST_P(CanvasFrames, TheScreenEndsAsTheCallsDrawnAtOnce) {
    const FrameCase& c = GetParam();
    for (int step = 0; step < 4; ++step) {
        if (step == 2) {
            c.between(kept);
            c.between(at_once);
        }
        kept.begin_frame();
        draw_frame(kept, step);
        if (step == 2) c.within(kept);
        kept.end_frame();
        draw_frame(at_once, step);
        if (step == 2) c.within(at_once);
        ASSERT_EQ(kept.screen().width(), at_once.screen().width());
        ASSERT_EQ(kept.screen().height(), at_once.screen().height());
        int unlike = 0;
        for (int y = 0; y < kept.screen().height(); ++y)
            for (int x = 0; x < kept.screen().width(); ++x) unlike += kept.screen().at(x, y) != at_once.screen().at(x, y);
        EXPECT_EQ(unlike, 0) << "frame " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasFrames, ::testing::ValuesIn(kFrameCases),
                         [](const ::testing::TestParamInfo<FrameCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace rd

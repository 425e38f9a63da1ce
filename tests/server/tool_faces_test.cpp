// The tools' faces drawn in place: the same pixels as their pictures, cut to
// their size, with the canvas's state left as it was.
#include "assets/server/tool_faces.h"

#include "server/server_canvas.h"

namespace rd::test {
namespace {

using ServerToolFaces = ServerCanvas;

constexpr int kBackground = 0x123456;

// Goes through every frame of every face and compares the whole screen, so a stray pixel anywhere
// counts, not only one near the picture.
TEST_F(ServerToolFaces, EachFaceDrawnInPlaceIsItsPictureAndNoMore) {
    constexpr const char* kFaces[] = {"J19we1", "J19pw1",  "J19tsk1",    "J19ise1",    "J19ise2", "J19adt1",
                                      "J19cp1", "J19rm1", "J19multip1", "J19multip2", "J19ev1"};
    // Away from the corner and unequal, so a face that ignores its position or swaps x and y does
    // not match.
    constexpr int x = 3, y = 5;
    const Bitmap& screen = g.cv.screen();
    for (const char* name : kFaces)
        for (int frame = 0; frame < g.cv.sprite_frames(name); ++frame) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(frame));
            g.cv.clear(kBackground);
            // Colour, font and alignment are set to values the checks after the call look for
            // again; a face that changes one to write its text has to put it back.
            g.cv.set_colour(77);
            g.cv.set_font("sans7");
            g.cv.set_halign(HAlign::Right);
            ASSERT_TRUE(draw_tool_face(g.cv, name, frame, x, y));
            EXPECT_EQ(g.cv.colour(), 77);
            EXPECT_EQ(g.cv.font(), "sans7");
            EXPECT_EQ(g.cv.halign(), HAlign::Right);
            const Bitmap& pic = *g.sprites.frame(name, frame, g.fonts);
            int wrong = 0;
            for (int sy = 0; sy < screen.height(); ++sy)
                for (int sx = 0; sx < screen.width(); ++sx) {
                    const bool inside = sx >= x && sy >= y && sx < x + pic.width() && sy < y + pic.height();
                    // Inside the picture's size the screen must equal the picture, shifted by (x,
                    // y); everywhere else the background must remain.
                    const int want = inside ? colour_at(pic, sx - x, sy - y) : kBackground;
                    wrong += colour_at(screen, sx, sy) != want;
                }
            EXPECT_EQ(wrong, 0);
        }
}

TEST_F(ServerToolFaces, AnotherNameDrawsNothing) {
    g.cv.clear(kBackground);
    // A sprite name that is not a tool's face returns false, and all 480000 pixels keep the
    // background.
    EXPECT_FALSE(draw_tool_face(g.cv, "J19button1", 0, 0, 0));
    EXPECT_EQ(count_colour_in(g.cv.screen(), kBackground, 0, 0, 800, 600), 800 * 600);
}

}  // namespace
}  // namespace rd::test

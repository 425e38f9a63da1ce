// The Vista text box and push button on a bare screen: their colours and
// soft corners, the hover bounds, the centred caption and what each leaves
// set for the text drawn after it.
#include "vista/look/widgets.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "support/harness.h"
#include "support/pixels.h"

namespace rd::test {
namespace {

// None of the colours expected below equals this green, so a pixel that still has it was not drawn
// on. It also reads the same with red and blue swapped.
constexpr int kBackground = 0x00FF00;

// No edition is started: the widgets draw straight onto a cleared canvas. g is bound to h.g, so h
// has to be declared before it.
struct VistaWidgets : ::testing::Test {
    Harness h;
    Game& g = h.g;
    void SetUp() override { g.cv.clear(kBackground); }
    int at(int x, int y) const { return colour_at(g.cv.screen(), x, y); }
};

TEST_F(VistaWidgets, TextBoxStylesFillTheBoxAndSoftenTheCorners) {
    struct Case { int style, fill; };
    for (const Case& c : {Case{1, 16380652}, Case{2, 16777215}, Case{3, 13296080}}) {
        // Cleared for each style, so that a pixel left by the one before cannot satisfy a check.
        g.cv.clear(kBackground);
        JVITXTAREA(g, 20, 20, 40, 16, c.style);
        EXPECT_EQ(at(30, 28), c.fill) << c.style;
        EXPECT_EQ(at(30, 20), 6183251) << c.style;    // top edge
        // The box starts at row 20 and is 16 high, so 35 is its last row and 36 the first one past
        // it. Likewise 60 is the first column past the width of 40.
        EXPECT_EQ(at(30, 35), 12563625) << c.style;   // bottom edge drawn again, softer
        EXPECT_EQ(at(19, 19), 12563625) << c.style;   // the top corners' dots
        EXPECT_EQ(at(58, 20), 12563625) << c.style;
        EXPECT_EQ(at(19, 35), 14207677) << c.style;   // the bottom corners' dots
        EXPECT_EQ(at(20, 34), 14207677) << c.style;
        EXPECT_EQ(at(60, 28), kBackground) << c.style;  // nothing past the box's width
        EXPECT_EQ(at(30, 36), kBackground) << c.style;
        // The colour left set is that of the bottom corners' dots.
        EXPECT_EQ(g.cv.colour(), 14207677) << c.style;
    }
    // The numbers on either side of the valid styles 1 to 3 leave the screen untouched.
    for (int style : {0, 4}) {
        g.cv.clear(kBackground);
        JVITXTAREA(g, 20, 20, 40, 16, style);
        EXPECT_TRUE(box_of_pixels_unlike(g.cv.screen(), kBackground).empty()) << style;
    }
}

// Exclusive bounds make 101 and 159 the outermost x that glow, and 94 and 109 the outermost y. The
// pointer box sits seven rows above the drawn button, which covers rows 100 to 116: a pointer at y
// 94 is above the drawing and glows, one at 110 is on it and does not. State 0 keeps one outline
// colour wherever the pointer is.
TEST_F(VistaWidgets, ButtonsGlowUnderThePointerWithinExclusiveBoundsAndGreyedOnesNever) {
    // The button at 100, 100, 60x17: the pointer box is x 100..160, y 93..110, both exclusive.
    struct Case { int state, px, py; int outline; };
    // clang-format off
    const Case cases[] = {
        {1, 130, 100, 11632444},
        {1, 101, 94,  11632444},
        {1, 159, 109, 11632444},
        {1, 100, 100, 7368816},   // on the left edge: outside
        {1, 130, 93,  7368816},   // on the line y - 7: outside
        {1, 160, 100, 7368816},
        {1, 130, 110, 7368816},
        {2, 130, 100, 11632444},
        {0, 130, 100, 11907757},
        {0, 10,  10,  11907757},
    };
    // clang-format on
    for (const Case& c : cases) {
        g.cv.clear(kBackground);
        g.global._posX = c.px, g.global._posY = c.py;
        JVIBT(g, 100, 100, c.state, 60, 17, "OK", 21, 4, 0);
        EXPECT_EQ(at(130, 100), c.outline) << c.state << " at " << c.px << "," << c.py;
        EXPECT_EQ(at(100, 100), kBackground) << "the corner pixel stays out";
    }
}

TEST_F(VistaWidgets, TheCaptionIsCentredWhateverItsOffsetsAndShiftedByTheShield) {
    // text_width and text_height measure in the current font, so the font the button draws with is
    // set before them.
    g.cv.set_font(kVistaDialogFont);
    for (std::string_view caption : {"OK", "Cancel", "Two#lines"}) {
        const int w = g.cv.text_width(caption), hgt = g.cv.text_height(caption);
        // The button's middle less half the text, halves rounded up: for a text 20 wide, 100 + 31
        // - 10 gives a left of 121. The offsets 13 and 4 passed to JVIBT have no part in it.
        const int left = 100 + half_rounded(61) - half_rounded(w), top = 50 + half_rounded(23) - half_rounded(hgt);
        for (int state : {1, 2}) {
            g.cv.clear(kBackground);
            // An x of 0 keeps the pointer off the button.
            g.global._posX = 0;
            JVIBT(g, 100, 50, state, 61, 23, caption, 13, 4, 255);
            // The smallest box around the pixels in the caption's colour, 255. The scan covers the
            // button's own 61 by 23 pixels, so ink outside it is not counted.
            const PixelBox ink = [&] {
                PixelBox b;
                for (int y = 50; y < 73; ++y)
                    for (int x = 100; x < 161; ++x)
                        if (at(x, y) == 255) {
                            b.x1 = std::min(b.x1, x), b.x2 = std::max(b.x2, x);
                            b.y1 = std::min(b.y1, y), b.y2 = std::max(b.y2, y);
                        }
                return b;
            }();
            ASSERT_FALSE(ink.empty()) << caption;
            // State 2 draws the shield, which moves the caption 16 pixels to the right.
            const int shift = state == 2 ? 16 : 0;
            EXPECT_GE(ink.x1, left + shift) << caption << "/" << state;
            // Two pixels of slack, because a first letter need not start at the very edge of its
            // measured width.
            EXPECT_LE(ink.x1, left + shift + 2) << caption << "/" << state;
            EXPECT_LE(ink.x2, left + shift + w) << caption << "/" << state;
            EXPECT_GE(ink.y1, top) << caption << "/" << state;
            EXPECT_LE(ink.y2, top + hgt) << caption << "/" << state;
        }
    }
}

TEST_F(VistaWidgets, AButtonLeavesItsFontAndTheCaptionColourSet) {
    // A different font is set first, so that the check below proves the button changed it.
    g.cv.set_font("sans7");
    JVIBT(g, 10, 10, 1, 60, 17, "OK", 0, 0, 255);
    EXPECT_EQ(g.cv.colour(), 255);
    EXPECT_EQ(g.cv.font(), kVistaDialogFont);
    // Greyed, the button ignores the caption colour of 255 it is given and leaves its own grey,
    // 8421504, set.
    JVIBT(g, 10, 10, 0, 60, 17, "OK", 0, 0, 255);
    EXPECT_EQ(g.cv.colour(), 8421504);
}

TEST_F(VistaWidgets, ScrollPartsAndHighlightsLeaveTheirColourAndFont) {
    // kind_or_style goes to JVISCRL as a kind when scroll is true and to JVISEL1 as a style
    // otherwise. The pointer at 105, 70 lies on the part, drawn from 100, 50 at 11 by 60; at 0, 0
    // it is off it.
    struct Case { const char* what; int kind_or_style; bool scroll; int px, py; int colour; };
    // clang-format off
    const Case cases[] = {
        {"vertical thumb",                1, true,  0,   0,  15198183},
        {"vertical thumb, pointer on it", 1, true,  105, 70, 16378050},
        {"horizontal thumb",              2, true,  0,   0,  15198183},
        {"arrow face",                    3, true,  0,   0,  12829635},
        {"arrow face, pointer on it",     3, true,  105, 70, 12819817},
        {"hover highlight",               0, false, 0,   0,  16511968},
        {"selected highlight",            1, false, 0,   0,  16575686},
        {"glass highlight",               2, false, 0,   0,  16777215},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Starting from a font that is not sans7 tells the two outcomes apart: scroll parts switch
        // the font, highlights leave it alone.
        g.cv.set_font("segoeui9");
        g.global._posX = c.px, g.global._posY = c.py;
        if (c.scroll) JVISCRL(g, 100, 50, c.kind_or_style, 11, 60);
        else JVISEL1(g, 100, 50, c.kind_or_style, 11, 60);
        EXPECT_EQ(g.cv.colour(), c.colour) << c.what;
        EXPECT_EQ(g.cv.font(), c.scroll ? "sans7" : "segoeui9") << c.what;
    }
}

TEST_F(VistaWidgets, ThumbsCarryTheirGripInTheMiddleAndFacesNone) {
    JVISCRL(g, 100, 50, 1, 11, 60);  // the grip's back from 104, 75 to 109, 83
    const PixelBox thumb_grip = box_of_pixels_unlike(g.cv.screen(), kBackground);
    EXPECT_EQ(thumb_grip.x1, 100);
    EXPECT_EQ(at(104, 75), at(104, 77)) << "ridges repeat every two rows";
    EXPECT_NE(at(104, 75), at(104, 76));
    EXPECT_EQ(at(104, 84), at(104, 90)) << "no ridge below the grip";
    g.cv.clear(kBackground);
    JVISCRL(g, 100, 50, 3, 11, 10);
    // Rows 53 to 56 of one column share a colour, where an arrow would break the run.
    for (int y = 53; y < 57; ++y) EXPECT_EQ(at(103, y), at(103, 53)) << "a plain face, no arrow";
}

// One number below and one above each valid range: kinds 1 to 3, styles 0 to 2. Nothing is cleared
// in between, so the single check at the end covers all four calls.
TEST_F(VistaWidgets, OtherKindsAndStylesDrawNothing) {
    JVISCRL(g, 100, 50, 0, 11, 60);
    JVISCRL(g, 100, 50, 4, 11, 60);
    JVISEL1(g, 100, 50, -1, 40, 20);
    JVISEL1(g, 100, 50, 3, 40, 20);
    EXPECT_TRUE(box_of_pixels_unlike(g.cv.screen(), kBackground).empty());
}

TEST_F(VistaWidgets, TheGlassHighlightCutsItsCornersByTwoPixels) {
    JVISEL1(g, 100, 50, 2, 40, 20);
    EXPECT_EQ(at(101, 50), kBackground);
    EXPECT_EQ(at(100, 51), kBackground);
    // Along the top row 100 and 101 stay background and 102 is the first edge pixel; the left
    // column does the same downwards.
    EXPECT_EQ(at(102, 50), 0);
    EXPECT_EQ(at(100, 52), 0);
    EXPECT_EQ(at(110, 51), 16777215);  // the white line within the edge
    EXPECT_NE(at(139, 60), kBackground);  // the right edge, under the glass's last column
    EXPECT_EQ(at(140, 60), kBackground);
}

// Halves go up, not away from zero: 3 gives 2, but -3 gives -1, since -1.5 rounds up to -1.
TEST(VistaHalfPixels, HalvesRoundAHalfPixelUp) {
    struct Case { int n, half; };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{17, 9}, Case{-1, 0}, Case{-3, -1}})
        EXPECT_EQ(half_rounded(c.n), c.half) << c.n;
}

}  // namespace
}  // namespace rd::test

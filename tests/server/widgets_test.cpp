// The server look's push button and progress bar.
#include "server/widgets.h"

#include "server/server_canvas.h"

namespace rd::test {
namespace {

using ServerWidgets = ServerCanvas;

// The button covers columns 100 to 179 and rows 100 to 123.
constexpr int kX = 100, kY = 100, kW = 80, kH = 24;

// The hot area is not quite the drawn one: it starts six rows above the button, at pointer row 94,
// and leaves out the left edge, so column 100 itself is still cold.
TEST_F(ServerWidgets, ButtonLooksByStyleAndPointer) {
    struct Case {
        const char* what;
        int style;
        int px, py;   // the pointer
        int fill;     // the fill just inside the outline
    };
    // clang-format off
    const Case cases[] = {
        {"enabled",                 1, 0,       0,            16514043},
        {"enabled, hot",            1, kX + 40, kY + 5,       16710903},
        {"hot's top edge",          1, kX + 40, kY - 7,       16514043},
        {"hot's first row",         1, kX + 40, kY - 6,       16710903},
        {"hot's left edge",         1, kX,      kY + 5,       16514043},
        {"disabled ignores it",     0, kX + 40, kY + 5,       16579836},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The button reads the pointer while it is drawn, so this has to come before the call.
        g.global._posX = c.px, g.global._posY = c.py;
        g.cv.clear(0);
        J19BT(g, kX, kY, c.style, kW, kH, "OK", 0);
        EXPECT_EQ(colour(kX + 2, kY + 2), c.fill);
    }
}

TEST_F(ServerWidgets, ADisabledCaptionIsGreyWhateverColourIsGiven) {
    constexpr int kRedInk = 255;
    J19BT(g, kX, kY, 0, kW, kH, "Finish", kRedInk);
    EXPECT_EQ(count_colour_in(g.cv.screen(), kRedInk, kX, kY, kX + kW, kY + kH), 0);
    // The disabled caption's own grey, used in place of the colour passed in.
    EXPECT_GT(count_colour_in(g.cv.screen(), 8421504, kX, kY, kX + kW, kY + kH), 0);
    g.cv.clear(0);
    J19BT(g, kX, kY, 1, kW, kH, "Finish", kRedInk);
    EXPECT_GT(count_colour_in(g.cv.screen(), kRedInk, kX, kY, kX + kW, kY + kH), 0);
}

TEST_F(ServerWidgets, TheShieldStandsBeforeTheCaptionOfStyleTwo) {
    // The caption must be measured in the font the button writes it in, or the place worked out
    // below is off.
    g.cv.set_font("segoeui9");
    // Half the width is rounded up before it is taken from the middle: captions 39 and 40 pixels
    // wide both start at 140 - 20 = 120, which puts the shield at 112.
    const int tx = kX + kW / 2 - (g.cv.text_width("Install") + 1) / 2;
    const int ty = kY + kH / 2 - (g.cv.text_height("Install") + 1) / 2;
    for (int style : {1, 2}) {
        SCOPED_TRACE(style);
        g.cv.clear(0);
        J19BT(g, kX, kY, style, kW, kH, "Install", 0);
        EXPECT_EQ(shows("JVIwindow_baricon1", 14, tx - 8, ty), style == 2);
    }
}

TEST_F(ServerWidgets, ProgressBarFillsItsGivenWidth) {
    constexpr int kGreen = 2208256, kEmpty = 15198183;
    struct Case {
        int filled;
        int green_to;  // the last green column, -1 none
    };
    // A fill of n ends at column kX + 1 + n, so 1 reaches 102 and 50 reaches 151. Zero or less
    // draws no green at all, not even in the first column inside the outline.
    const Case cases[] = {{-5, -1}, {0, -1}, {1, kX + 2}, {50, kX + 51}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filled);
        g.cv.clear(0);
        J19IBAR(g, kX, kY, 200, 20, c.filled);
        EXPECT_EQ(colour(kX, kY), 12435133);
        if (c.green_to < 0) {
            EXPECT_EQ(colour(kX + 1, kY + 10), kEmpty);
        } else {
            EXPECT_EQ(colour(c.green_to, kY + 10), kGreen);
            EXPECT_EQ(colour(c.green_to + 1, kY + 10), kEmpty);
        }
    }
}

}  // namespace
}  // namespace rd::test

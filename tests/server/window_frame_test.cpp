// The server frame painter: the caption cells lit under the pointer with
// strict bounds at the 9 px drop on any window, the glyphs by code, the
// title's place and shade, the ribbon tabs, and the ISE's splash drawn
// without a frame.
#include "server/window_frame.h"

#include "server/server_canvas.h"

namespace rd::test {
namespace {

using ServerFrame = ServerCanvas;

constexpr int kRed = 2167023, kLightGrey = 15198183, kWhite = 16777215;
constexpr const char* kGlyphs = "J19button1";

// Task Manager (2) at 218, 118, 365 wide: its cells' right edges from x+SX.
constexpr int kW = 2, kX = 218, kY = 118, kRight = 218 + 365;

TEST_F(ServerFrame, CaptionCellsLightWithStrictBoundsOnAnyWindow) {
    struct Case {
        const char* what;
        int active;      // JXPWactive while drawing
        int px, py;      // the pointer
        int probe_x;     // a pixel of the cell clear of its glyph
        int lit;         // its colour then
    };
    // clang-format off
    const Case cases[] = {
        {"close, inactive window",  -1, kRight - 47,  kY,      kRight - 44,  kRed},
        {"close, active window",    kW, kRight - 10,  kY,      kRight - 44,  kRed},
        {"close, left edge",        kW, kRight - 48,  kY,      kRight - 44,  kWhite},
        {"close, right edge",       kW, kRight - 3,   kY,      kRight - 44,  kWhite},
        {"close, last x inside",    kW, kRight - 4,   kY,      kRight - 44,  kRed},
        {"close, top edge",         kW, kRight - 20,  kY - 8,  kRight - 44,  kWhite},
        {"close, first y inside",   kW, kRight - 20,  kY - 7,  kRight - 44,  kRed},
        {"close, bottom edge",      kW, kRight - 20,  kY + 13, kRight - 44,  kWhite},
        {"close, last y inside",    kW, kRight - 20,  kY + 12, kRight - 44,  kRed},
        {"greyed maximise",         kW, kRight - 60,  kY,      kRight - 90,  kLightGrey},
        {"minimise",                kW, kRight - 100, kY,      kRight - 135, kLightGrey},
        {"left of the cells",       kW, kRight - 139, kY,      kRight - 135, kWhite},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.JXPWactive = c.active;
        g.global._posX = c.px, g.global._posY = c.py;
        g.cv.clear(0);
        J19WC(g, kW);
        EXPECT_EQ(colour(c.probe_x, kY + 3), c.lit);
    }
}

TEST_F(ServerFrame, TheMessageBoxLightsItsEmptyCellsAndDrawsNoGlyphThere) {
    const int right = g.W31PX[7] + g.W31SX[7], y = g.W31PY[7];
    for (int px : {right - 70, right - 115}) {
        g.global._posX = px, g.global._posY = y;
        g.cv.clear(0);
        J19WC(g, 7);
        EXPECT_EQ(colour(px, y + 10), kLightGrey) << px;
    }
    EXPECT_TRUE(shows(kGlyphs, 5, right - 32, y + 5));
}

TEST_F(ServerFrame, GlyphsByTheWindowsCodes) {
    struct Case {
        const char* what;
        int w;
        bool on_close;
        int close_frame, min_frame, max_frame;  // -1 none drawn
    };
    // clang-format off
    const Case cases[] = {
        {"a tool",                    2, false, 5, 3,  1},
        {"a tool, close under it",    2, true,  8, 3,  1},
        {"the message box",           7, false, 5, -1, -1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int right = g.W31PX[c.w] + g.W31SX[c.w], y = g.W31PY[c.w];
        g.global._posX = c.on_close ? right - 10 : 0, g.global._posY = c.on_close ? y : 0;
        g.cv.clear(kWhite);
        J19WC(g, c.w);
        EXPECT_TRUE(shows(kGlyphs, c.close_frame, right - 32, y + 5));
        for (int frame : {1, 2, 3, 4}) {
            EXPECT_EQ(shows(kGlyphs, frame, right - 123, y + 5), frame == c.min_frame) << frame;
            EXPECT_EQ(shows(kGlyphs, frame, right - 78, y + 5), frame == c.max_frame) << frame;
        }
    }
}

TEST_F(ServerFrame, TitleShadeAndPlace) {
    struct Case {
        int w, active;
        int dx;  // where the title starts
    };
    const Case cases[] = {{0, 0, 111}, {2, 2, 30}, {7, -1, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        g.JXPWactive = c.active;
        g.cv.clear(0);
        J19WC(g, c.w);
        const int x = g.W31PX[c.w], y = g.W31PY[c.w];
        const int ink = c.active == c.w ? 0 : 11381421;
        // Some pixel of the title's first letters has its ink; none just left of it.
        EXPECT_GT(count_colour_in(g.cv.screen(), ink, x + c.dx, y + 7, x + c.dx + 8, y + 20), 0);
        EXPECT_EQ(count_colour_in(g.cv.screen(), ink, x + c.dx - 4, y + 7, x + c.dx - 1, y + 20), 0);
    }
}

TEST_F(ServerFrame, RibbonTabsOnlyOnFileExplorerAndAdministrativeTools) {
    constexpr int kTabLine = 14605278;
    for (int w = 0; w <= 8; ++w) {
        SCOPED_TRACE(w);
        g.MULTIP2[3].set(1.0);  // the ISE past its splash, so it has a frame
        g.cv.clear(0);
        J19WC(g, w);
        const int x = g.W31PX[w], y = g.W31PY[w];
        const bool ribbon = w == 0 || w == 4;
        const int line_dy = w == 0 ? 54 : 45;
        EXPECT_EQ(colour(x + 300, y + line_dy) == kTabLine, ribbon);
    }
}

TEST_F(ServerFrame, TheIseSplashIsDrawnWithoutAFrameEvenWhileHidden) {
    for (int hidden : {0, 1}) {
        SCOPED_TRACE(hidden);
        g.W31MZ[3] = hidden;
        g.MULTIP[3].set(0.0);
        g.cv.clear(kWhite);
        J19WC(g, 3);
        // The splash's own colour up to its corner, where a frame would have its outline.
        constexpr int kSplash = 1 | 36 << 8 | 86 << 16;
        EXPECT_EQ(colour(g.W31PX[3], g.W31PY[3]), kSplash);
        EXPECT_EQ(colour(g.W31PX[3] + 200, g.W31PY[3] + 10), kSplash);
        EXPECT_TRUE(g.MULTIP[3].equals(1));
    }
    // A hidden window past the splash draws nothing and its counter stands.
    g.MULTIP2[3].set(1.0);
    g.cv.clear(kWhite);
    J19WC(g, 3);
    EXPECT_TRUE(g.MULTIP[3].equals(1));
    EXPECT_EQ(count_colour(g.cv.screen(), kWhite), 800 * 600);
}

}  // namespace
}  // namespace rd::test

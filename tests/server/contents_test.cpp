// The server tools' client areas: PowerShell's and the ISE's timers by draw,
// the Remote Desktop name with its caret, and the message box by variant.
#include "server/contents.h"

#include "server/server_canvas.h"
#include "server/window_frame.h"

namespace rd::test {
namespace {

using ServerContents = ServerCanvas;

void draws(Game& g, int w, int n) {
    for (int i = 0; i < n; ++i) J19WC(g, w);
}

TEST_F(ServerContents, PowerShellShowsItsPromptFromTheHundredthDraw) {
    const int x = g.W31PX[1] + 1, y = g.W31PY[1] + 31;
    draws(g, 1, 99);
    EXPECT_TRUE(shows("J19pw1", 0, x, y));
    draws(g, 1, 1);
    EXPECT_TRUE(shows("J19pw1", 1, x, y));
    draws(g, 1, 20);
    EXPECT_TRUE(g.MULTIP[1].equals(100));
    // Hidden, the counter stands; shown again, the prompt is there at once.
    g.W31MZ[1] = 1;
    draws(g, 1, 5);
    EXPECT_TRUE(g.MULTIP[1].equals(100));
}

TEST_F(ServerContents, TheIseSplashTextsPointerAndWorkingWindowByDraw) {
    struct Step {
        int draws;       // in all, from the start
        int busy;
        int state;       // MULTIP2[3]
        int px, sx;      // its rectangle
    };
    // clang-format off
    const Step steps[] = {
        {1,   1, 0, 190, 420},
        {99,  1, 0, 190, 420},
        {100, 2, 0, 190, 420},
        {299, 2, 0, 190, 420},
        {300, 0, 1, 47,  706},
        {301, 0, 1, 47,  706},
    };
    // clang-format on
    int done = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.draws);
        draws(g, 3, s.draws - done);
        done = s.draws;
        EXPECT_EQ(g.global._busy, s.busy);
        EXPECT_TRUE(g.MULTIP2[3].equals(s.state));
        EXPECT_EQ(g.W31PX[3], s.px);
        EXPECT_EQ(g.W31SX[3], s.sx);
    }
    EXPECT_EQ(g.W31PY[3], 62);
    EXPECT_EQ(g.W31SY[3], 476);
    // The working window: frame 0 for 99 draws, then 1.
    const int x = 47 + 1, y = 62 + 31;
    draws(g, 3, 98);
    EXPECT_TRUE(shows("J19ise2", 0, x, y));
    draws(g, 3, 1);
    EXPECT_TRUE(shows("J19ise2", 1, x, y));
}

TEST_F(ServerContents, TheSplashTextChangesAtTheHundredthDraw) {
    // The white text sits on the splash's dark picture at y+124; the two
    // texts differ, so the row's white pixels differ.
    auto white_in_text_row = [&] {
        const int x = g.W31PX[3], y = g.W31PY[3] + 124;
        return count_colour_in(g.cv.screen(), 16777215, x, y, x + g.W31SX[3], y + 14);
    };
    draws(g, 3, 99);
    const int starting = white_in_text_row();
    draws(g, 3, 1);
    const int loading = white_in_text_row();
    EXPECT_GT(starting, 0);
    EXPECT_GT(loading, 0);
    EXPECT_NE(starting, loading);
}

TEST_F(ServerContents, RemoteDesktopNameCoverAndCaret) {
    const int x = g.W31PX[6], y = g.W31PY[6];
    g._gif = 0;
    g.cv.clear(0);
    J19WC(g, 6);
    EXPECT_TRUE(shows("xpcursortext", 0, x + 85, y + 116));  // empty: the caret alone at x+85
    g.MULTIP[6].set("pc1");
    g.cv.clear(0);
    J19WC(g, 6);
    g.cv.set_font("segoeui9");
    const int name_w = g.cv.text_width("pc1");
    EXPECT_TRUE(shows("xpcursortext", 0, x + 87 + name_w - 2, y + 116));
    EXPECT_EQ(colour(x + 240, y + 125), 16777215);  // the cover's right end
    EXPECT_GT(count_colour_in(g.cv.screen(), 0, x + 87, y + 114, x + 87 + name_w, y + 128), 0);
    // The caret blinks off past 10.
    g._gif = 11;
    g.cv.clear(0);
    J19WC(g, 6);
    EXPECT_FALSE(shows("xpcursortext", 0, x + 87 + name_w - 2, y + 116));
}

TEST_F(ServerContents, TheMessageBoxTakesItsVariantsRectangleOnEveryDraw) {
    struct Case {
        int variant;
        int px, sx;
        const char* picture;
    };
    const Case cases[] = {{0, 152, 496, "J19multip1"}, {1, 121, 558, "J19multip2"}};
    g.MULTIP[6].set("pc1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        g.MULTIP[7].set(static_cast<double>(c.variant));
        J19WC(g, 7);
        EXPECT_EQ(g.W31PX[7], c.px);
        EXPECT_EQ(g.W31PY[7], 226);
        EXPECT_EQ(g.W31SX[7], c.sx);
        EXPECT_EQ(g.W31SY[7], 146);
        g.cv.clear(0);
        J19WC(g, 7);
        // Variant 1 writes its three lines over the picture; the picture's
        // bottom band stays as it is in both.
        EXPECT_TRUE(sprite_shows(g, c.picture, 0, c.px + 1, 226 + 23, 0) || c.variant == 1);
        EXPECT_EQ(colour(c.px + 2, 226 + 23 + 110), colour_at(*g.sprites.frame(c.picture, 0, g.fonts), 1, 110));
        const int ink = count_colour_in(g.cv.screen(), 0, c.px + 54, 226 + 68, c.px + c.sx - 2, 226 + 92);  // its second and third lines
        EXPECT_EQ(ink > 0, c.variant == 1);
    }
}

}  // namespace
}  // namespace rd::test

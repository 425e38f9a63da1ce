// The Vista frame painter on a blank screen after the reset, with stand-in
// pictures of one colour a frame: which caption-box look shows where the
// pointer rests, which boxes a window has, and where the header's parts go.
#include "vista/shell/window_frame.h"

#include "support/pixels.h"
#include "vista/shell/lifecycle.h"
#include "vista/shell/vista_reset.h"
#include "vista/windows/contents.h"

namespace rd::test {
namespace {

constexpr int kComputer = 0, kUac = 3, kRun = 6, kCalculator = 7, kWizard = 8, kBrowser = 54, kGames = 55, kNotepad = 49;
constexpr int kBlank = 1315860;

// Frame k of a stand-in is painted in this colour, no two alike.
constexpr int stand_in(int sheet, int frame) { return make_colour(20 + frame * 3, 40 + sheet * 50, 200); }

template <int Sheet>
void paint_stand_in(Canvas& c, int frame) {
    c.clear(stand_in(Sheet, frame));
}

struct VistaFrame : VistaReset {
    void SetUp() override {
        VistaReset::SetUp();
        g.sprites.add({.name = "JVIwindow_button1", .frames = 14, .w = kVistaCaptionW, .h = kVistaCaptionH, .paint = paint_stand_in<0>});
        g.sprites.add({.name = "JVIwindow_baricon1", .frames = 60, .w = 16, .h = 16, .paint = paint_stand_in<1>});
        g.sprites.add({.name = "JVIexplorer_fdetail1", .frames = 1, .w = 4, .h = 19, .paint = paint_stand_in<2>});
    }
    // Opens w at x, y, draws every open window on a blank screen with the
    // pointer at px, py.
    void open_at(int w, int x, int y) {
        JVIPROGOPENER(g, w);
        g.W31PX[w] = x, g.W31PY[w] = y;
    }
    void draw(int px, int py) {
        g.global._posX = px, g.global._posY = py;
        g.cv.clear(kBlank);
        for (int i = 0; i < g.JXProgactmax; ++i) JVIWC(g, g.PROGACTIVITY[i]);
    }
    // Window w alone at the screen's corner after a fresh reset, the pointer
    // away from it.
    void draw_alone(int w) {
        SetUp();
        open_at(w, 0, 0);
        draw(0, 300);
    }
    int at(int x, int y) const { return colour_at(g.cv.screen(), x, y); }
    // The look the box d pixels in from window w's right edge shows.
    int box_look(int w, int dx) const {
        const int c = at(g.W31PX[w] + g.W31SX[w] - dx + 14, g.W31PY[w] + 12);
        for (int f = 0; f < 14; ++f)
            if (c == stand_in(0, f)) return f;
        return -1;
    }
};

TEST_F(VistaFrame, TheCloseBoxGlowsOnlyInsideItsBoxTenPixelsUp) {
    open_at(kNotepad, 100, 100);
    const int sx = g.W31SX[kNotepad];
    struct Case {
        int x, y;  // the pointer, from the window's corner
        int look;
    };
    const Case cases[] = {
        {sx - 31, -4, 8}, {sx - 5, 9, 8},     // just inside two corners
        {sx - 32, 0, 3},  {sx - 4, 0, 3},     // on the left and right bounds
        {sx - 20, -5, 3}, {sx - 20, 10, 3},   // on the top and bottom bounds
    };
    for (const Case& c : cases) {
        draw(100 + c.x, 100 + c.y);
        EXPECT_EQ(box_look(kNotepad, kVistaCloseDx), c.look) << c.x << "," << c.y;
    }
}

TEST_F(VistaFrame, EachBoxShowsItsLookActiveInactiveAndUnderThePointer) {
    struct Case {
        const char* what;
        int window;
        bool maximised, active, under;
        int dx, look;  // -1: no box there
    };
    const Case cases[] = {
        {"close", kNotepad, false, true, false, kVistaCloseDx, 3},
        {"close, another window active", kNotepad, false, false, false, kVistaCloseDx, 13},
        {"close glows on an inactive window", kNotepad, false, false, true, kVistaCloseDx, 8},
        {"maximise", kNotepad, false, true, false, kVistaMaxDx, 1},
        {"maximise, inactive, glowing", kNotepad, false, false, true, kVistaMaxDx, 6},
        {"restore", kNotepad, true, true, false, kVistaMaxDx, 2},
        {"restore, inactive", kNotepad, true, false, false, kVistaMaxDx, 11},
        {"restore glowing", kNotepad, true, true, true, kVistaMaxDx, 7},
        {"minimise", kNotepad, false, true, false, kVistaMinDx, 0},
        {"minimise, inactive, glowing", kNotepad, false, false, true, kVistaMinDx, 5},
        {"greyed maximise: no glow", kCalculator, false, true, true, kVistaMaxDx, 4},
        {"greyed maximise, inactive", kCalculator, false, false, true, kVistaMaxDx, 12},
        {"a dialog has no maximise box", kRun, false, true, false, kVistaMaxDx, -1},
        {"nor a minimise box", kRun, false, true, false, kVistaMinDx, -1},
        {"but its close box", kRun, false, true, false, kVistaCloseDx, 3},
    };
    for (const Case& c : cases) {
        SetUp();
        open_at(c.window, 60, 60);
        if (c.maximised) {
            JVIPROGCLOSER(g, c.window, kMaximise);
        }
        if (!c.active) g.JXPWactive = -1;
        const int px = g.W31PX[c.window], py = g.W31PY[c.window];
        draw(c.under ? px + g.W31SX[c.window] - c.dx + 14 : 0, c.under ? py + 2 : 300);
        EXPECT_EQ(box_look(c.window, c.dx), c.look) << c.what;
    }
}

TEST_F(VistaFrame, AHiddenWindowDrawsNothingAndAnyWindowSetsWindow) {
    open_at(kNotepad, 60, 60);
    JVIPROGCLOSER(g, kNotepad, kMinimise);
    g.window = -1;
    draw(0, 0);
    EXPECT_EQ(g.window, kNotepad);
    for (int y = 0; y < 360; y += 7)
        for (int x = 0; x < 480; x += 7) ASSERT_EQ(at(x, y), kBlank) << x << "," << y;
    JVIWC(g, 59);  // no such window: nothing drawn
    EXPECT_EQ(at(100, 100), kBlank);
}

TEST_F(VistaFrame, IconsAndTitlesGoWhereEachFrameKeepsThem) {
    // A plain frame's icon at 5, 4; the browser's in its title bar and its
    // page's in the address box; the wizard's beside its back button.
    struct Case {
        const char* what;
        int window;
        int x, y;  // the icon's top left in the window
        int frame;
    };
    const Case cases[] = {
        {"Run's icon in its title bar", kRun, 5, 4, 24},
        {"Computer's in its address box", kComputer, 80, 26, 0},
        {"the browser's in its title bar", kBrowser, 5, 4, 53},
        {"the browser's page in its address box", kBrowser, 80, 26, 54},
        {"the wizard's beside its back button", kWizard, 41, 26, 28},
    };
    for (const Case& c : cases) {
        draw_alone(c.window);
        EXPECT_EQ(at(c.x + 8, c.y + 8), stand_in(1, c.frame)) << c.what;
    }
    // A window without an icon has none in its title bar.
    draw_alone(kUac);
    EXPECT_NE(at(13, 12), stand_in(1, 0));
}

TEST_F(VistaFrame, TheColumnStripStartsRightOfThePaneOrAtTheEdge) {
    struct Case {
        const char* what;
        int window;
        int first, last;  // the strip's first and last columns in the window
    };
    for (const Case& c : {Case{"a folder with its pane", kComputer, 107, 480 - 5},
                          Case{"Games, without a pane", kGames, 4, 480 - 124}}) {
        // Its foot row, below the labels and the rules the contents draw on it.
        constexpr int kFoot = 92;
        draw_alone(c.window);
        EXPECT_NE(at(c.first - 1, kFoot), stand_in(2, 0)) << c.what;
        EXPECT_EQ(at(c.first, kFoot), stand_in(2, 0)) << c.what;
        EXPECT_EQ(at(c.last, kFoot), stand_in(2, 0)) << c.what;
        EXPECT_NE(at(c.last + 1, kFoot), stand_in(2, 0)) << c.what;
    }
    // The wizard has neither strip nor command bar.
    draw_alone(kWizard);
    EXPECT_NE(at(200, 80), stand_in(2, 0));
}

TEST(VistaContents, EachWindowHasOnePainterInTheChain) {
    struct Case {
        int window, painter;
    };
    const Case cases[] = {{-1, 0}, {0, 1}, {1, 3}, {2, 1}, {8, 1}, {9, 0}, {10, 1}, {14, 1}, {15, 2}, {16, 1},
                          {29, 1}, {30, 2}, {53, 2}, {54, 3}, {58, 3}, {59, 0}};
    for (const Case& c : cases) EXPECT_EQ(contents_painter_vista(c.window), c.painter) << c.window;
}

}  // namespace
}  // namespace rd::test

// The XP games', Calculator's and Paint's faces against the boxes their
// press handlers test: every drawn control's visible centre lies inside its
// box (the boxes as the handlers give them, from the window's corner), and
// what is shown follows the state: the display, the chosen tool, the canvas.
#include <string_view>

#include "core/engines/engines.h"
#include "core/window_lifecycle.h"
#include "xp/programs/calculator_face.h"
#include "xp/programs/card_face.h"
#include "xp/programs/paint_canvas.h"
#include "xp/programs/paint_face.h"
#include "xp/shell/desktop_xp.h"

namespace rd::test {
namespace {

constexpr int kMines = 7, kCalculator = 9, kSolitaire = 11, kPaint = 17;

bool centre_inside(const Rect& drawn, const Rect& box) {
    const int cx2 = drawn.x1 + drawn.x2, cy2 = drawn.y1 + drawn.y2;  // twice the centre
    return 2 * box.x1 < cx2 && cx2 < 2 * box.x2 && 2 * box.y1 < cy2 && cy2 < 2 * box.y2;
}

struct KeyBox {
    std::string_view caption;
    Rect box;
};
constexpr Rect key_box(int x1, int y1) { return {.x1 = x1, .y1 = y1, .x2 = x1 + 26, .y2 = y1 + 20}; }
// The calculator's boxes as its handler tests them; the top row's bottom edge
// is a pixel higher for the pointer's tip.
// clang-format off
constexpr KeyBox kKeyBoxes[] = {
    {"C",  {144, 66, 190, 86}}, {"CE", {93, 66, 139, 86}}, {"Backspace", {42, 66, 88, 86}},
    {"sqrt", key_box(164, 93)},  {"/", key_box(133, 93)},  {"9", key_box(102, 93)},  {"8", key_box(71, 93)},  {"7", key_box(40, 93)},  {"MC", key_box(9, 93)},
    {"%",    key_box(164, 117)}, {"*", key_box(133, 117)}, {"6", key_box(102, 117)}, {"5", key_box(71, 117)}, {"4", key_box(40, 117)}, {"MR", key_box(9, 117)},
    {"1/x",  key_box(164, 141)}, {"-", key_box(133, 141)}, {"3", key_box(102, 141)}, {"2", key_box(71, 141)}, {"1", key_box(40, 141)}, {"MS", key_box(9, 141)},
    {"=",    key_box(164, 165)}, {"+", key_box(133, 165)}, {".", key_box(102, 165)}, {"+/-", key_box(71, 165)}, {"0", key_box(40, 165)}, {"M+", key_box(9, 165)},
};
// clang-format on

TEST(GameFacesXp, EveryCalculatorKeyStandsOnItsBox) {
    for (const KeyBox& k : kKeyBoxes) {
        SCOPED_TRACE(std::string(k.caption));
        bool drawn = false;
        for (const CalculatorKeyXp& d : calculator_keys_xp())
            if (d.caption == k.caption) {
                drawn = true;
                EXPECT_TRUE(centre_inside(d.box, k.box));
            }
        EXPECT_TRUE(drawn);
    }
}

// Paint's tools by their place in the handler's table: row, left, right.
constexpr int kToolRows[8][2] = {{1, 2}, {3, 4}, {5, 6}, {0, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}};

TEST(GameFacesXp, EveryPaintToolOptionAndColourStandsOnItsBox) {
    for (int row = 0; row < 8; ++row)
        for (int side = 0; side < 2; ++side) {
            const int x1 = side == 0 ? 7 : 25, y1 = 42 + 18 * row;
            const Rect box = {x1, y1, x1 + 19, y1 + 19};
            EXPECT_TRUE(centre_inside(paint_tool_button_xp(kToolRows[row][side]), box)) << "tool " << kToolRows[row][side];
        }
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(centre_inside(paint_fill_option_xp(k), {11, 199 + 15 * k, 39, 213 + 15 * k})) << k;
    for (int sy : {309, 349})
        for (int k = 0; k < 14; ++k) {
            EXPECT_TRUE(centre_inside(paint_colour_cell_xp(0, k, sy), {28 + 12 * k, sy - 53, 37 + 12 * k, sy - 44})) << k;
            EXPECT_TRUE(centre_inside(paint_colour_cell_xp(1, k, sy), {28 + 12 * k, sy - 41, 37 + 12 * k, sy - 32})) << k;
        }
}

struct GameFacesDesktop : DesktopXp {
    void place(int w) {
        g.W31PX[w] = 10, g.W31PY[w] = 5;
        open(w);
    }
};

// The card handler finds the stock, the foundations and the columns' cards
// in these boxes; the first card of each column after a deal shows at its top
// left corner, the stock's back at its own.
TEST_F(GameFacesDesktop, TheCardsLieInTheBoxesTheHandlerSearches) {
    place(kSolitaire);
    const int x = g.W31PX[kSolitaire], y = g.W31PY[kSolitaire];
    // A full stock looks three cards thick, its top back two pixels in.
    EXPECT_TRUE(shows("J95solcardset1", g.JXPSOLBCK, x + 14, y + 44)) << "stock at 12..65";
    for (int d = 1; d <= 7; ++d) {
        const int h = 2 * (d - 1);
        const char* faces[] = {"JXPsolcardb1", "JXPsolcardb2", "JXPsolcardr1", "JXPsolcardr2"};
        const int suit = g.JXPSOLFT2[d][1], rank = g.JXPSOLF[d][1];
        EXPECT_TRUE(shows(faces[suit - 1], rank - 1, x + 12 + 61 * (d - 1), y + 122 + h)) << "column " << d;
        EXPECT_EQ(card_row_top_xp(g, d, 2), 122 + h + 10);
    }
    for (int f = 14; f <= 17; ++f)
        EXPECT_TRUE(shows("J95solcardset1", 2, x + 195 + 61 * (17 - f), y + 42)) << "foundation " << f;
}

TEST_F(GameFacesDesktop, TheWasteFansItsCardsOverTheirBoxes) {
    place(kSolitaire);
    JXPSOLDCK(g);
    h.frame();
    const int x = g.W31PX[kSolitaire], y = g.W31PY[kSolitaire];
    const char* faces[] = {"JXPsolcardb1", "JXPsolcardb2", "JXPsolcardr1", "JXPsolcardr2"};
    // The playable card, row JXPDECK - 2, on top at the right of 72..146 x 44..118.
    const int top = g.JXPDECK - 2;
    EXPECT_TRUE(shows(faces[g.JXPSOLFT2[18][top] - 1], g.JXPSOLF[18][top] - 1, x + 92, y + 44));
}

TEST_F(GameFacesDesktop, TheCalculatorShowsItsDisplayAndMemoryMark) {
    place(kCalculator);
    const auto inked = [&](int x1, int x2, int y1, int y2) {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                if (colour(g.W31PX[kCalculator] + x, g.W31PY[kCalculator] + y) == 0) return true;
        return false;
    };
    EXPECT_FALSE(inked(10, 35, 67, 85)) << "no memory, no M";
    g.calcM = "5";
    g.calcdigit = "12345";
    h.frame();
    EXPECT_TRUE(inked(10, 35, 67, 85)) << "the M";
    EXPECT_TRUE(inked(150, 186, 40, 58)) << "the digits at the display's right";
}

TEST_F(GameFacesDesktop, PaintShowsTheChosenToolPressedIn) {
    place(kPaint);
    const Rect pencil = paint_tool_button_xp(0).moved(g.W31PX[kPaint], g.W31PY[kPaint]);
    const Rect brush = paint_tool_button_xp(7).moved(g.W31PX[kPaint], g.W31PY[kPaint]);
    EXPECT_EQ(colour(pencil.x1 + 2, pencil.y1 + 2), 16777215);  // tool 0 is chosen at the start
    g.paintool = 7;
    h.frame();
    EXPECT_NE(colour(pencil.x1 + 2, pencil.y1 + 2), 16777215);
    EXPECT_EQ(colour(brush.x1 + 2, brush.y1 + 2), 16777215);
}

TEST_F(GameFacesDesktop, PaintsCanvasKeepsItsPictureAcrossFramesAndMinimising) {
    place(kPaint);
    g.surface = g.cv.surface_create(kPaintCanvasW, kPaintCanvasH);
    g.cv.set_target(g.surface);
    g.cv.clear(16777215);
    g.cv.set_colour(255);
    g.cv.rect(10, 20, 30, 40);
    g.cv.reset_target();
    const int x = g.W31PX[kPaint] + kPaintCanvasX, y = g.W31PY[kPaint] + kPaintCanvasY;
    h.frames(3);
    EXPECT_EQ(colour(x + 20, y + 30), 255);
    EXPECT_EQ(colour(x + 50, y + 30), 16777215);
    JXPPROGCLOSER(g, kPaint, kMinimise);
    h.frames(3);
    EXPECT_NE(colour(x + 20, y + 30), 255);
    JXPPROGCLOSER(g, kPaint, kRestore);
    h.frames(2);
    EXPECT_EQ(colour(x + 20, y + 30), 255);
}

// The win run counts the frames Solitaire is shown: minimised, it waits.
TEST_F(GameFacesDesktop, SolitairesWinRunStandsStillWhileMinimised) {
    place(kSolitaire);
    for (int f = 14; f <= 17; ++f) g.JXPSOLF[f][13] = 13;
    h.frames(5);
    const double shown = g.MULTIP2[kSolitaire].num();
    EXPECT_GT(shown, 1);
    JXPPROGCLOSER(g, kSolitaire, kMinimise);
    h.frames(60);
    EXPECT_EQ(g.MULTIP2[kSolitaire].num(), shown);
    JXPPROGCLOSER(g, kSolitaire, kRestore);
    h.frames(60);
    EXPECT_TRUE(g.MULTIP2[kSolitaire].equals(0)) << "the run ended in a new deal";
    EXPECT_EQ(g.JXPSOLF[14][13], 0);
}

TEST_F(GameFacesDesktop, MinesweepersFaceShowsHowTheGameStands) {
    place(kMines);
    const int centre = g.W31PX[kMines] + (g.W31SX[kMines] + 1) / 2;
    struct Case {
        int status, face;
    };
    for (const Case c : {Case{0, 0}, Case{10, 2}, Case{20, 3}}) {
        g.minstatus = c.status;
        h.frame();
        EXPECT_TRUE(shows("J31minec", c.face, centre - 8, g.W31PY[kMines] + 58)) << c.status;
    }
}

}  // namespace
}  // namespace rd::test

// The bucket fill on small canvases, and on the whole 240 x 180 area on a
// thread whose stack is far too small for a fill that nests a call per pixel.
#include "xp/programs/paint_fill.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "support/pixels.h"

namespace rd::test {
namespace {

// Draws a canvas from rows of text, runs the bucket fill on it and turns the result back into text
// to compare. The fill is told where to start and which colour to replace; the colour it paints
// with is the one set on the canvas beforehand. The last test runs it on a thread of its own, to
// limit the stack.
constexpr int kWhite = 16777215, kBlack = 0, kRed = 255;

// A canvas drawn from rows of text: '.' white, '#' red.
struct FillCanvas {
    Game g{1};
    // The first row sets the width, so there must be at least one row and the others must be as
    // long. Colours are converted on the way in because the bitmap holds ARGB, while the tests
    // write them with red in the low byte.
    explicit FillCanvas(const std::vector<std::string>& rows) {
        g.surface = g.cv.surface_create(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (int y = 0; y < static_cast<int>(rows.size()); ++y)
            for (int x = 0; x < static_cast<int>(rows[0].size()); ++x)
                bitmap().at(x, y) = argb_from_bgr(rows[y][x] == '#' ? kRed : kWhite);
    }
    Bitmap& bitmap() { return *g.cv.surface_bitmap(g.surface); }
    void fill(int x, int y, int replaced, int colour = kBlack) {
        g.cv.set_colour(colour);
        JXPFILLPAINT(g, x, y, replaced);
    }
    // The canvas back as text: '.' white, '#' red, 'x' black.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (int y = 0; y < bitmap().height(); ++y) {
            std::string row;
            for (int x = 0; x < bitmap().width(); ++x) {
                const int c = colour_at(bitmap(), x, y);
                // Any colour but white and red reads as 'x'.
                row += c == kWhite ? '.' : c == kRed ? '#' : 'x';
            }
            out.push_back(row);
        }
        return out;
    }
};

TEST(PaintFill, FillsTheAreaJoinedToTheStartPixel) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        int x, y, replaced;
        std::vector<std::string> after;
    };
    // The fill steps to the four direct neighbours, never diagonally, which is why a gap at a
    // corner holds it. It doesn't step left into column 0 or up into row 0. A start in column 0 is
    // painted all the same, and its step down paints 0, 2 as well.
    const Case cases[] = {
        {"the whole canvas but column 0 and row 0",
         {"......", "......", "......"}, 2, 1, kWhite,
         {"......", ".xxxxx", ".xxxxx"}},
        {"a closed outline stops it",
         {"........", ".#####..", ".#...#..", ".#####..", "........"}, 3, 2, kWhite,
         {"........", ".#####..", ".#xxx#..", ".#####..", "........"}},
        {"a one-pixel gap in an edge lets it through",
         {"........", ".#####..", ".#......", ".#####..", "........"}, 3, 2, kWhite,
         {"........", ".#####xx", ".#xxxxxx", ".#####xx", ".xxxxxxx"}},
        {"a gap at a corner only does not",
         {".......", "..###..", ".#...#.", ".#...#.", "..###..", "......."}, 3, 2, kWhite,
         {".......", "..###..", ".#xxx#.", ".#xxx#.", "..###..", "......."}},
        {"a start of another colour keeps it, its neighbours fill",
         {"...#...", "...#...", "...#...", "...#..."}, 3, 2, kWhite,
         {"...#...", ".xx#xxx", ".xx#xxx", ".xx#xxx"}},
        {"a start in column 0 is painted, with all its steps reach",
         {"...", "...", "..."}, 0, 1, kWhite,
         {"...", "xxx", "xxx"}},
    };
    for (const Case& c : cases) {
        FillCanvas canvas(c.before);
        canvas.fill(c.x, c.y, c.replaced);
        EXPECT_EQ(canvas.rows(), c.after) << c.what;
    }
}

// When the new colour equals the one replaced, a painted pixel still looks unpainted, and a fill
// without this check could go round for ever.
TEST(PaintFill, TheColourItReplacesEndsItAtOnce) {
    const std::vector<std::string> picture = {".....", ".###.", "....."};
    FillCanvas canvas(picture);
    canvas.fill(2, 1, kRed, kRed);
    EXPECT_EQ(canvas.rows(), picture);
    canvas.fill(3, 2, kWhite, kWhite);
    EXPECT_EQ(canvas.rows(), picture);
}

// 64 KiB of stack: a fill nesting a call for each of 43,200 pixels needs
// megabytes.
void* fill_whole_area(void* arg) {
    FillCanvas& canvas = *static_cast<FillCanvas*>(arg);
    canvas.fill(120, 90, kWhite);
    return nullptr;
}

TEST(PaintFill, TheWhole240By180AreaFillsOnASmallStack) {
    // One column and one row more than the area to be filled, since column 0 and row 0 stay white.
    FillCanvas canvas(std::vector<std::string>(181, std::string(241, '.')));
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // For 43,200 pixels this leaves about one and a half bytes each, far less than a call needs.
    pthread_attr_setstacksize(&attr, 64 * 1024);
    pthread_t thread;
    // Stops the test here on failure, as there would be no thread to join.
    ASSERT_EQ(pthread_create(&thread, &attr, fill_whole_area, &canvas), 0);
    // The thread works on a canvas that belongs to this function, so it must have ended before the
    // pixels are counted and the canvas goes away.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    EXPECT_EQ(count_colour(canvas.bitmap(), kBlack), 240 * 180);
    EXPECT_EQ(colour_at(canvas.bitmap(), 0, 90), kWhite);
    EXPECT_EQ(colour_at(canvas.bitmap(), 120, 0), kWhite);
}

}  // namespace
}  // namespace rd::test

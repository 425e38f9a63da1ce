/*
 * Paints a fixed InkBall board from constant tables; beyond the window's place it reads no game
 * state. Places in the tables are offsets from the window's top left corner, which the draw
 * function adds. The pieces go first, since their two backgrounds lie under the holes and the
 * middle blocks, and the border and counts follow on top.
 */
#include "vista/windows/inkball.h"

#include <string_view>

#include "core/game.h"

namespace rd {

namespace {

// clang-format off
constexpr int kCell = 15, kBoardX = 4, kBoardY = 76;
constexpr int kWallBlock = 1;

// One side of the border: cells first..last of 15 px from (x, y) along dx, dy.
struct BorderRun {
    int x, y;
    int dx, dy;
    int first, last;
};
// The board is 17 cells a side, 0 to 16: 4 + 15 * 16 = 244 and 76 + 15 * 16 = 316. Two runs stop
// at cell 13 and two start at cell 3, which keeps the wall clear of the hole pictures in the
// bottom left and top right corners.
constexpr BorderRun kBorder[] = {
    {kBoardX, kBoardY,  1, 0, 0, 13},   // top row
    {kBoardX, kBoardY,  0, 1, 0, 13},   // left column
    {kBoardX, 316,      1, 0, 3, 16},   // bottom row
    {244,     kBoardY,  0, 1, 3, 16},   // right column
};
struct Placed {
    const char* sprite;
    int frame;
    int x, y;
};
constexpr Placed kPieces[] = {
    {"JVIinkbck1",  0, 4,   40},
    {"JVIinkbck0",  0, kBoardX, kBoardY},
    {"JVIinkcuad0", 1, 124, 196},
    {"JVIinkcuad0", 2, 139, 211},
    {"JVIinkcuad0", 1, 154, 226},
    {"JVIinkhole0", 0, 4,   301},
    {"JVIinkhole0", 1, 229, 76},
};
struct Count {
    std::string_view text;
    int colour;
    int x;
};
constexpr Count kCounts[] = {
    {"0", 16777215, 161}, {"5000", 4570472, 179}, {"0", 0, 213}, {"000", 16777215, 237},
};
constexpr int kCountY = 54;
// clang-format on

}  // namespace

void draw_inkball_vista(Game& g) {
    Canvas& c = g.cv;
    const int w = g.window;
    const int px = g.W31PX[w], py = g.W31PY[w];
    for (const Placed& p : kPieces) c.sprite(p.sprite, p.frame, px + p.x, py + p.y);
    for (const BorderRun& run : kBorder)
        for (int k = run.first; k <= run.last; ++k)
            c.sprite("JVIinkcuad0", kWallBlock, px + run.x + kCell * k * run.dx, py + run.y + kCell * k * run.dy);
    c.set_font("sans7b");
    c.set_halign(HAlign::Left);
    for (const Count& count : kCounts) c.text_colour(px + count.x, py + kCountY, count.text, count.colour);
}

}  // namespace rd

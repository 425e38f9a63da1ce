#include "ed95/shell/geometry.h"

#include <iterator>

#include "core/game.h"

namespace rd {

namespace {

// Windows first..last share one rectangle.
struct GeometryRow {
    int first, last;
    int x, y, w, h;
};

// Window 31 has no row: the command that opens it gives it its rectangle.
// clang-format off
constexpr GeometryRow kDefaultGeometry[] = {
    {.first = 0,  .last = 0,  .x = 49,  .y = 34,  .w = 360, .h = 249},
    {.first = 1,  .last = 1,  .x = 16,  .y = 1,   .w = 310, .h = 337},
    {.first = 2,  .last = 2,  .x = 33,  .y = 34,  .w = 240, .h = 201},
    {.first = 3,  .last = 3,  .x = 50,  .y = 79,  .w = 285, .h = 89},
    {.first = 4,  .last = 4,  .x = 33,  .y = 34,  .w = 190, .h = 150},
    {.first = 5,  .last = 5,  .x = 33,  .y = 1,   .w = 390, .h = 347},
    {.first = 6,  .last = 6,  .x = 33,  .y = 34,  .w = 240, .h = 201},
    {.first = 7,  .last = 7,  .x = 33,  .y = 22,  .w = 349, .h = 281},
    {.first = 8,  .last = 8,  .x = 0,   .y = 0,   .w = 480, .h = 339},
    {.first = 9,  .last = 9,  .x = 4,   .y = 214, .w = 260, .h = 122},
    {.first = 10, .last = 10, .x = 66,  .y = 0,   .w = 303, .h = 337},
    {.first = 11, .last = 12, .x = 62,  .y = 31,  .w = 212, .h = 220},
    {.first = 13, .last = 13, .x = 79,  .y = 58,  .w = 465, .h = 320},
    {.first = 14, .last = 14, .x = 16,  .y = 16,  .w = 208, .h = 197},
    {.first = 15, .last = 15, .x = 0,   .y = 0,   .w = 369, .h = 259},
    {.first = 16, .last = 16, .x = 0,   .y = 0,   .w = 297, .h = 275},
    {.first = 17, .last = 17, .x = 0,   .y = 0,   .w = 374, .h = 301},
    {.first = 18, .last = 18, .x = 22,  .y = 18,  .w = 361, .h = 253},
    {.first = 19, .last = 19, .x = 47,  .y = 102, .w = 361, .h = 253},
    {.first = 20, .last = 20, .x = 20,  .y = 19,  .w = 441, .h = 323},
    {.first = 21, .last = 21, .x = 81,  .y = 87,  .w = 318, .h = 186},
    {.first = 22, .last = 22, .x = 109, .y = 105, .w = 261, .h = 151},
    {.first = 23, .last = 23, .x = 33,  .y = 34,  .w = 360, .h = 261},
    {.first = 24, .last = 24, .x = 0,   .y = 10,  .w = 480, .h = 320},
    {.first = 25, .last = 25, .x = 33,  .y = 34,  .w = 240, .h = 207},
    {.first = 26, .last = 26, .x = 33,  .y = 33,  .w = 412, .h = 210},
    {.first = 27, .last = 27, .x = 65,  .y = 20,  .w = 370, .h = 299},
    {.first = 28, .last = 28, .x = 55,  .y = 20,  .w = 380, .h = 279},
    {.first = 29, .last = 29, .x = 33,  .y = 34,  .w = 250, .h = 293},
    {.first = 30, .last = 30, .x = 33,  .y = 2,   .w = 376, .h = 330},
    {.first = 32, .last = 32, .x = 20,  .y = 1,   .w = 443, .h = 325},
    {.first = 33, .last = 33, .x = 50,  .y = 1,   .w = 170, .h = 251},  // holds the 9 x 9 field in its frame
    {.first = 34, .last = 34, .x = 50,  .y = 1,   .w = 346, .h = 236},  // its pages reach x + 336, y + 227
    {.first = 35, .last = 37, .x = 0,   .y = 10,  .w = 480, .h = 320},
    {.first = 39, .last = 39, .x = 20,  .y = 19,  .w = 391, .h = 300},
    {.first = 41, .last = 41, .x = 62,  .y = 31,  .w = 212, .h = 220},
    {.first = 42, .last = 42, .x = 33,  .y = 34,  .w = 240, .h = 201},
    {.first = 43, .last = 47, .x = 62,  .y = 31,  .w = 212, .h = 220},
    {.first = 48, .last = 48, .x = 62,  .y = 31,  .w = 240, .h = 201},
    {.first = 49, .last = 54, .x = 62,  .y = 31,  .w = 212, .h = 201},
    {.first = 55, .last = 55, .x = 33,  .y = 1,   .w = 309, .h = 264},
    {.first = 56, .last = 56, .x = 33,  .y = 1,   .w = 309, .h = 342},
    {.first = 57, .last = 57, .x = 33,  .y = 0,   .w = 400, .h = 340},
    {.first = 58, .last = 58, .x = 0,   .y = 0,   .w = 398, .h = 118},
    {.first = 59, .last = 59, .x = 0,   .y = 0,   .w = 304, .h = 203},
    {.first = 60, .last = 60, .x = 34,  .y = 34,  .w = 297, .h = 270},
    {.first = 61, .last = 61, .x = 25,  .y = 25,  .w = 330, .h = 177},
    {.first = 62, .last = 62, .x = 2,   .y = 35,  .w = 258, .h = 300},
    {.first = 63, .last = 63, .x = 2,   .y = 35,  .w = 272, .h = 98},
    {.first = 64, .last = 64, .x = 0,   .y = 0,   .w = 393, .h = 290},
};
// clang-format on
static_assert(std::size(kDefaultGeometry) == 50);

}  // namespace

void J95PROGRAMS(Game& g) {
    for (const GeometryRow& r : kDefaultGeometry) {
        for (int w = r.first; w <= r.last; ++w) {
            g.W31PX[w] = r.x;
            g.W31PY[w] = r.y;
            g.W31SX[w] = r.w;
            g.W31SY[w] = r.h;
            g.W31MZ[w] = 0;
        }
    }
    g.MULTIP[3].set(15.0);
    g.MULTIP[8].set(3.0);
}

}  // namespace rd

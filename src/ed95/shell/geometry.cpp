/*
 * Gives the 95 windows their starting rectangles from one constant table and then sets the
 * sub-state of two of them. A row covers an inclusive range of window numbers, so windows that
 * start alike share a row, and its box is written as left, top, width and height. J95PROGRAMS
 * hands the whole table to the shared apply_default_geometry and writes MULTIP itself, because the
 * rows hold rectangles only. The compile-time row count makes an added or dropped row a deliberate
 * change.
 */
#include "ed95/shell/geometry.h"

#include <iterator>

#include "core/default_geometry.h"
#include "core/game.h"

namespace rd {

namespace {

// Window 31 has no row: the command that opens it gives it its rectangle.
// clang-format off
constexpr GeometryRow kDefaultGeometry[] = {
    {.first = 0,  .last = 0,  .box = Rect::sized(49,  34,  360, 249)},
    {.first = 1,  .last = 1,  .box = Rect::sized(16,  1,   310, 337)},
    {.first = 2,  .last = 2,  .box = Rect::sized(33,  34,  240, 201)},
    {.first = 3,  .last = 3,  .box = Rect::sized(50,  79,  285, 89)},
    {.first = 4,  .last = 4,  .box = Rect::sized(33,  34,  190, 150)},
    {.first = 5,  .last = 5,  .box = Rect::sized(33,  1,   390, 347)},
    {.first = 6,  .last = 6,  .box = Rect::sized(33,  34,  240, 201)},
    {.first = 7,  .last = 7,  .box = Rect::sized(33,  22,  349, 281)},
    {.first = 8,  .last = 8,  .box = Rect::sized(0,   0,   480, 339)},
    {.first = 9,  .last = 9,  .box = Rect::sized(4,   214, 260, 122)},
    {.first = 10, .last = 10, .box = Rect::sized(66,  0,   303, 337)},
    {.first = 11, .last = 12, .box = Rect::sized(62,  31,  212, 220)},
    {.first = 13, .last = 13, .box = Rect::sized(79,  58,  465, 320)},
    {.first = 14, .last = 14, .box = Rect::sized(16,  16,  208, 197)},
    {.first = 15, .last = 15, .box = Rect::sized(0,   0,   369, 259)},
    {.first = 16, .last = 16, .box = Rect::sized(0,   0,   297, 275)},
    {.first = 17, .last = 17, .box = Rect::sized(0,   0,   374, 301)},
    {.first = 18, .last = 18, .box = Rect::sized(22,  18,  361, 253)},
    {.first = 19, .last = 19, .box = Rect::sized(47,  102, 361, 253)},
    {.first = 20, .last = 20, .box = Rect::sized(20,  19,  441, 323)},
    {.first = 21, .last = 21, .box = Rect::sized(81,  87,  318, 186)},
    {.first = 22, .last = 22, .box = Rect::sized(109, 105, 261, 151)},
    {.first = 23, .last = 23, .box = Rect::sized(33,  34,  360, 261)},
    {.first = 24, .last = 24, .box = Rect::sized(0,   10,  480, 320)},
    {.first = 25, .last = 25, .box = Rect::sized(33,  34,  240, 207)},
    {.first = 26, .last = 26, .box = Rect::sized(33,  33,  412, 210)},
    {.first = 27, .last = 27, .box = Rect::sized(65,  20,  370, 299)},
    {.first = 28, .last = 28, .box = Rect::sized(55,  20,  380, 279)},
    {.first = 29, .last = 29, .box = Rect::sized(33,  34,  250, 293)},
    {.first = 30, .last = 30, .box = Rect::sized(33,  2,   376, 330)},
    {.first = 32, .last = 32, .box = Rect::sized(20,  1,   443, 325)},
    {.first = 33, .last = 33, .box = Rect::sized(50,  1,   170, 251)},  // holds the 9 x 9 field in its frame
    {.first = 34, .last = 34, .box = Rect::sized(50,  1,   346, 236)},  // its pages reach x + 336, y + 227
    {.first = 35, .last = 37, .box = Rect::sized(0,   10,  480, 320)},
    {.first = 39, .last = 39, .box = Rect::sized(20,  19,  391, 300)},
    {.first = 41, .last = 41, .box = Rect::sized(62,  31,  212, 220)},
    {.first = 42, .last = 42, .box = Rect::sized(33,  34,  240, 201)},
    {.first = 43, .last = 47, .box = Rect::sized(62,  31,  212, 220)},
    {.first = 48, .last = 48, .box = Rect::sized(62,  31,  240, 201)},
    {.first = 49, .last = 54, .box = Rect::sized(62,  31,  212, 201)},
    {.first = 55, .last = 55, .box = Rect::sized(33,  1,   309, 264)},
    {.first = 56, .last = 56, .box = Rect::sized(33,  1,   309, 342)},
    {.first = 57, .last = 57, .box = Rect::sized(33,  0,   400, 340)},
    {.first = 58, .last = 58, .box = Rect::sized(0,   0,   398, 118)},
    {.first = 59, .last = 59, .box = Rect::sized(0,   0,   304, 203)},
    {.first = 60, .last = 60, .box = Rect::sized(34,  34,  297, 270)},
    {.first = 61, .last = 61, .box = Rect::sized(25,  25,  330, 177)},
    {.first = 62, .last = 62, .box = Rect::sized(2,   35,  258, 300)},
    {.first = 63, .last = 63, .box = Rect::sized(2,   35,  272, 98)},
    {.first = 64, .last = 64, .box = Rect::sized(0,   0,   393, 290)},
};
// clang-format on
static_assert(std::size(kDefaultGeometry) == 50);

}  // namespace

// Running this again puts windows 3 and 8 back to their default sub-states whatever they were
// showing, so it belongs to a reset and not to the opening of a single window.
void J95PROGRAMS(Game& g) {
    // Window 12, for example, falls in the row 11 to 12 and its box is left 62, top 31, 212 wide
    // and 220 high, so it ends at x 274 and y 251. Numbers 38 and 40 have no row either, like 31,
    // so the table offers no rectangle for them.
    apply_default_geometry(g, kDefaultGeometry, 0);
    // J95WEXT lets a window's look follow its MULTIP, so the sub-state has to be in place before
    // the window is described.
    g.MULTIP[3].set(15.0);
    g.MULTIP[8].set(3.0);
}

}  // namespace rd

#include "win31/shell/first_layout.h"

#include "core/default_geometry.h"
#include "core/game.h"
#include "win31/windows/window_operations.h"
#include "win31/windows/window_table.h"

namespace rd {

namespace {

struct GroupSize31 {
    int w, h;
};

// Each group a size that holds its icon grid; Accessories tall enough for
// its third row's captions.
// clang-format off
constexpr GroupSize31 kFirstGroupSizes31[] = {
    /* 1 Main         */ {.w = 330, .h = 150},
    /* 2 Accessories  */ {.w = 340, .h = 214},
    /* 3 Games        */ {.w = 200, .h = 92},
    /* 4 StartUp      */ {.w = 200, .h = 92},
    /* 5 Applications */ {.w = 330, .h = 150},
};
// clang-format on
static_assert(std::size(kFirstGroupSizes31) == kLastGroup31 - kFirstGroup31 + 1);

constexpr int kFirstGroupOpen31 = 1;  // Main

}  // namespace

void show_first_desktop_31(Game& g) {
    place_window(g, kProgramManager31, kProgramManagerRestored31);
    g.W31MZ[kProgramManager31] = 0;
    g.W31MX[kProgramManager31] = 0;
    for (int w = kFirstGroup31; w <= kLastGroup31; ++w) {
        const GroupSize31& s = kFirstGroupSizes31[w - kFirstGroup31];
        g.W31SX[w] = s.w;
        g.W31SY[w] = s.h;
        g.W31MX[w] = 0;
        g.W31MZ[w] = w == kFirstGroupOpen31 ? 0 : 1;
    }
    lay_out_groups31(g);
    g.J31winac = kFirstGroupOpen31;
}

}  // namespace rd

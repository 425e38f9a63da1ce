// Where the pointer is left out: a screen the edition says shows no pointer
// hides it while the tip lies on the screen, and shows it in the band below,
// where the input settings are reached.
#include "core/pointer.h"

#include <gtest/gtest.h>

#include <ostream>

#include "core/editions.h"
#include "support/harness.h"
#include "support/pixels.h"
#include "support/recording_edition.h"

namespace rd {
namespace {

struct PointerCase {
    const char* what;
    bool screen_without_pointer;
    int y;  // the pointer's y; its tip lies 7 px lower
    bool drawn;
};

// clang-format off
const PointerCase kPointerCases[] = {
    {.what = "on a screen with a pointer",               .screen_without_pointer = false, .y = 100, .drawn = true},
    {.what = "on a screen without one",                  .screen_without_pointer = true,  .y = 100, .drawn = false},
    {.what = "on its last row",                          .screen_without_pointer = true,  .y = 352, .drawn = false},
    {.what = "in the band below a screen without one",   .screen_without_pointer = true,  .y = 353, .drawn = true},
};
// clang-format on

void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.what; }

class PointerShown : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerShown, OnlyWhereTheScreenHasOne) {
    const PointerCase& c = GetParam();
    test::Harness h;
    EditionRoles r = test::kRecordingEdition;
    if (c.screen_without_pointer) r.pointer_hidden = [](const Game&) { return true; };
    h.start(r, StartMode::Boot);
    h.g.global._vismous = 0;  // no settings button in the band
    constexpr int kX = 100;
    h.move(kX, c.y);
    const Bitmap with_tip_here = h.g.cv.screen();
    h.move(kX + 200, 20);  // the pointer elsewhere: what lies under the tip
    const int tip = c.y + kPointerTipDrop;
    int marked = 0;
    for (int y = tip; y < tip + 12 && y < with_tip_here.height(); ++y)
        for (int x = kX; x < kX + 8; ++x)
            marked += test::colour_at(with_tip_here, x, y) != test::colour_at(h.g.cv.screen(), x, y);
    EXPECT_EQ(marked > 0, c.drawn) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerShown, ::testing::ValuesIn(kPointerCases));

}  // namespace
}  // namespace rd

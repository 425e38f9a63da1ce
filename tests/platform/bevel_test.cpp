// The bevel primitive on a tiny canvas: every pixel of each shape, read as
// letters for the colour roles, so a misplaced corner shows where it is.
#include "platform/bevel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "look/bevels.h"
#include "platform/canvas.h"
#include "support/pixels.h"

namespace rd {
namespace {

// Colours that tell the roles apart at a glance.
// clang-format off
constexpr ColourRoles kRoles = {
    .highlight   = make_colour(255, 255, 255),
    .light       = make_colour(200, 200, 200),
    .face        = make_colour(150, 150, 150),
    .shadow      = make_colour(100, 100, 100),
    .dark_shadow = make_colour(0, 0, 0),
};
// clang-format on
constexpr int kFill = make_colour(0, 0, 255);
constexpr int kBackdrop = make_colour(255, 0, 0);

char letter(int colour) {
    if (colour == kRoles.highlight) return 'H';
    if (colour == kRoles.light) return 'L';
    if (colour == kRoles.face) return 'F';
    if (colour == kRoles.shadow) return 'S';
    if (colour == kRoles.dark_shadow) return 'D';
    if (colour == kFill) return 'X';
    if (colour == kBackdrop) return '.';
    return '?';
}

struct Shape {
    const char* name;
    Bevel bevel;
    std::vector<std::string> rows;  // the 6 x 5 box drawn at (1, 1) on an 8 x 7 canvas
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class BevelShapes : public ::testing::TestWithParam<Shape> {
protected:
    SpriteBank sprites;
    FontTable fonts;
    Canvas cv{sprites, fonts, 8, 7};

    std::vector<std::string> drawn() {
        std::vector<std::string> rows;
        for (int y = 0; y < cv.height(); ++y) {
            std::string row;
            for (int x = 0; x < cv.width(); ++x) row += letter(test::colour_at(cv.screen(), x, y));
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_P(BevelShapes, EachEdgeTakesItsRole) {
    cv.clear(kBackdrop);
    draw_bevel(cv, Rect::sized(1, 1, 6, 5), GetParam().bevel);
    EXPECT_EQ(drawn(), GetParam().rows);
}

// A frame notes a bevel as one call: kept between frames, moved, see-through
// and clipped, it shows what its fills drawn at once show.
TEST_P(BevelShapes, AFrameShowsItAsItsFillsDrawnAtOnce) {
    Canvas at_once{sprites, fonts, 8, 7};
    for (int step = 0; step < 4; ++step) {
        const Rect box = Rect::sized(step % 2, 1, 6, 5);
        const auto draw = [&](Canvas& c) {
            c.clear(kBackdrop);
            c.set_alpha(step >= 2 ? 0.5 : 1.0);
            if (step == 3) c.push_clip(Rect{0, 0, 5, 4});
            draw_bevel(c, box, GetParam().bevel);
            if (step == 3) c.pop_clip();
            c.set_alpha(1.0);
        };
        cv.begin_frame();
        draw(cv);
        cv.end_frame();
        draw(at_once);
        EXPECT_TRUE(test::same_pixels(cv.screen(), at_once.screen())) << "step " << step;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Shapes, BevelShapes, ::testing::Values(
    // The dark edges run the whole length and own the two mixed corners.
    Shape{"raised", bevels::raised(kRoles), {
        "........",
        ".HHHHHD.",
        ".HLLLSD.",
        ".HLFFSD.",
        ".HSSSSD.",
        ".DDDDDD.",
        "........"}},
    // Pushed in: each edge has its opposite's colour, the light edges now own the corners.
    Shape{"pressed", bevels::pressed(kRoles), {
        "........",
        ".DDDDDH.",
        ".DSSSLH.",
        ".DSFFLH.",
        ".DLLLLH.",
        ".HHHHHH.",
        "........"}},
    Shape{"sunken field", bevels::sunken_field(kRoles, kFill), {
        "........",
        ".SSSSSH.",
        ".SDDDFH.",
        ".SDXXFH.",
        ".SFFFFH.",
        ".HHHHHH.",
        "........"}},
    // A tab has no bottom: its left edges run down to the box's last row.
    Shape{"tab", bevels::tab(kRoles), {
        "........",
        ".HHHHHD.",
        ".HLLLSD.",
        ".HLFFSD.",
        ".HLFFSD.",
        ".HLFFFD.",
        "........"}},
    // The ridge round a hot button: no face, and its light owns the corners.
    Shape{"ridge", bevels::ridge(kRoles), {
        "........",
        ".HHHHHH.",
        ".H....S.",
        ".H....S.",
        ".H....S.",
        ".HSSSSS.",
        "........"}},
    // A well whose mixed corners belong to neither edge: they keep the face.
    Shape{"corners of the face", Bevel{.face = kRoles.face, .rings = {{{kRoles.shadow, kRoles.highlight}}},
                                       .corners = BevelCorners::Face}, {
        "........",
        ".SSSSSF.",
        ".SFFFFH.",
        ".SFFFFH.",
        ".SFFFFH.",
        ".FHHHHH.",
        "........"}},
    // Three rings fill a box too small for them: the rings that fit are drawn.
    Shape{"three rings", Bevel{.rings = {{{kRoles.highlight, kRoles.shadow},
                                          {kRoles.light, kRoles.dark_shadow},
                                          {kRoles.face, kFill}}}}, {
        "........",
        ".HHHHHS.",
        ".HLLLDS.",
        ".HLFXDS.",
        ".HDDDDS.",
        ".SSSSSS.",
        "........"}}),
    [](const ::testing::TestParamInfo<Shape>& info) {
        std::string name = info.param.name;
        for (char& ch : name) if (ch == ' ') ch = '_';
        return name;
    });
// clang-format on

TEST(Bevel, LeavesTheColourInForceAndDrawsNothingForAnEmptyBox) {
    SpriteBank sprites;
    FontTable fonts;
    Canvas cv{sprites, fonts, 4, 4};
    cv.clear(kBackdrop);
    cv.set_colour(kFill);
    draw_bevel(cv, Rect::sized(0, 0, 4, 4), bevels::raised(kRoles));
    EXPECT_EQ(cv.colour(), kFill);
    cv.clear(kBackdrop);
    draw_bevel(cv, Rect::sized(1, 1, 0, 3), bevels::raised(kRoles));
    EXPECT_EQ(test::count_colour(cv.screen(), kBackdrop), 16);
}

}  // namespace
}  // namespace rd

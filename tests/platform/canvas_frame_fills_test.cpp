// The short ways through a sprite frame: a frame of one opaque colour is drawn
// as a fill, one of only opaque and clear pixels as opaque runs. Each is checked
// pixel by pixel on tiny canvases, against pictures written out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "support/pixels.h"

namespace rd {
namespace {

constexpr int kRed = make_colour(255, 0, 0);
constexpr int kGreen = make_colour(0, 255, 0);
constexpr int kBlue = make_colour(0, 0, 255);
constexpr int kWhite = 16777215;
constexpr int kGrey = make_colour(128, 128, 128);  // the background of every picture

// One letter a colour: the pictures below are drawn with these.
char letter_of(int colour) {
    switch (colour) {
        case kRed: return 'r';
        case kGreen: return 'g';
        case kBlue: return 'b';
        case kWhite: return 'w';
        case kGrey: return '.';
        case make_colour(192, 64, 64): return 'R';    // red at half over grey
        case make_colour(64, 64, 192): return 'B';    // blue at half over grey
        case make_colour(64, 192, 64): return 'G';    // green at half over grey
        case make_colour(128, 0, 0): return 'm';      // red tinted by half red
        default: return '?';
    }
}

std::vector<std::string> picture(const Bitmap& b) {
    std::vector<std::string> rows;
    for (int y = 0; y < b.height(); ++y) {
        std::string row;
        for (int x = 0; x < b.width(); ++x) row += letter_of(test::colour_at(b, x, y));
        rows.push_back(row);
    }
    return rows;
}

// 4x4 of red: the window looks' swatches are of this kind.
void paint_red(Canvas& c, int) { c.clear(kRed); }

// 3x2: red, clear, blue / clear, green, green.
void paint_holes(Canvas& c, int) {
    c.rect_colour(0, 0, 0, 0, kRed);
    c.rect_colour(2, 0, 2, 0, kBlue);
    c.rect_colour(1, 1, 2, 1, kGreen);
}

// 2x3, every pixel its own: r g / b w / g r.
void paint_six(Canvas& c, int) {
    c.rect_colour(0, 0, 0, 0, kRed);
    c.rect_colour(1, 0, 1, 0, kGreen);
    c.rect_colour(0, 1, 0, 1, kBlue);
    c.rect_colour(1, 1, 1, 1, kWhite);
    c.rect_colour(0, 2, 0, 2, kGreen);
    c.rect_colour(1, 2, 1, 2, kRed);
}

// 3x2 of partly transparent pixels: red at half, blue, clear / white at a
// quarter, green at half, red.
void paint_faint(Canvas& c, int) {
    c.rect_colour(1, 0, 1, 0, kBlue);
    c.rect_colour(2, 1, 2, 1, kRed);
    c.set_alpha(0.5);
    c.rect_colour(0, 0, 0, 0, kRed);
    c.rect_colour(1, 1, 1, 1, kGreen);
    c.set_alpha(0.25);
    c.rect_colour(0, 1, 0, 1, kWhite);
}

// A sprite stretched over a box, and what the canvas shows then.
struct StretchCase {
    const char* sprite;
    int x, y, w, h;
    int blend;
    double alpha;
    std::vector<std::string> want = {};
};

class FrameFills : public ::testing::Test {
protected:
    SpriteBank sprites;
    FontTable fonts;
    Canvas cv{sprites, fonts, 8, 5};
    void SetUp() override {
        sprites.add({.name = "red", .frames = 1, .w = 4, .h = 4, .paint = paint_red});
        sprites.add({.name = "red_mid", .frames = 1, .w = 4, .h = 4, .xorig = 2, .yorig = 2, .paint = paint_red});
        sprites.add({.name = "holes", .frames = 1, .w = 3, .h = 2, .paint = paint_holes});
        sprites.add({.name = "faint", .frames = 1, .w = 3, .h = 2, .xorig = 1, .yorig = 1, .paint = paint_faint});
        sprites.add({.name = "six", .frames = 1, .w = 2, .h = 3, .xorig = 1, .yorig = 0, .paint = paint_six});
        cv.clear(kGrey);
    }
    const SpriteFrame& built(const char* name) {
        const SpriteDef* def = nullptr;
        return *sprites.built(name, 0, fonts, def);
    }
};

TEST_F(FrameFills, EachFrameIsSortedWhenTheBankPaintsIt) {
    const SpriteFrame& red = built("red");
    EXPECT_EQ(red.fill, FrameFill::Uniform);
    EXPECT_EQ(red.colour, argb_from_bgr(kRed));
    const SpriteFrame& holes = built("holes");
    ASSERT_EQ(holes.fill, FrameFill::Spans);
    ASSERT_EQ(holes.row_start, (std::vector<uint32_t>{0, 2, 3}));
    EXPECT_EQ(holes.runs[0].x1, 0);
    EXPECT_EQ(holes.runs[0].x2, 1);
    EXPECT_EQ(holes.runs[1].x1, 2);
    EXPECT_EQ(holes.runs[1].x2, 3);
    EXPECT_EQ(holes.runs[2].x1, 1);
    EXPECT_EQ(holes.runs[2].x2, 3);
    EXPECT_EQ(built("six").fill, FrameFill::Spans);  // opaque, of many colours

    Bitmap clear(3, 2, 0);
    const SpriteFrame empty = classify_frame(clear);
    EXPECT_EQ(empty.fill, FrameFill::Spans);
    EXPECT_TRUE(empty.runs.empty());
    Bitmap faint(2, 2, 0x80FF0000u);  // one colour, but not opaque: blended
    EXPECT_EQ(classify_frame(faint).fill, FrameFill::Blended);
    Bitmap mixed(2, 1, 0xFF0000FFu);
    mixed.at(1, 0) = 0x40FFFFFFu;
    EXPECT_EQ(classify_frame(mixed).fill, FrameFill::Blended);
}

TEST_F(FrameFills, AOneColourFrameStretchedIsAFillOfTheBox) {
    // clang-format off
    const std::vector<StretchCase> cases = {
        {.sprite = "red",     .x = 1,  .y = 1, .w = 3,  .h = 2, .blend = kWhite, .alpha = 1.0,
         .want = {"........", ".rrr....", ".rrr....", "........", "........"}},
        {.sprite = "red",     .x = 6,  .y = 0, .w = 1,  .h = 5, .blend = kWhite, .alpha = 1.0,
         .want = {"......r.", "......r.", "......r.", "......r.", "......r."}},
        {.sprite = "red",     .x = -3, .y = 3, .w = 40, .h = 9, .blend = kWhite, .alpha = 0.5,
         .want = {"........", "........", "........", "RRRRRRRR", "RRRRRRRR"}},
        {.sprite = "red",     .x = 0,  .y = 0, .w = 2,  .h = 1, .blend = make_colour(128, 0, 0), .alpha = 1.0,
         .want = {"mm......", "........", "........", "........", "........"}},
        // The origin scales with the picture: 2 of 4 over 6 puts the box 3 left.
        {.sprite = "red_mid", .x = 4,  .y = 2, .w = 6,  .h = 2, .blend = kWhite, .alpha = 1.0,
         .want = {"........", ".rrrrrr.", ".rrrrrr.", "........", "........"}},
    };
    // clang-format on
    for (const StretchCase& c : cases) {
        cv.clear(kGrey);
        cv.sprite_stretched(c.sprite, 0, c.x, c.y, c.w, c.h, c.blend, c.alpha);
        EXPECT_EQ(picture(cv.screen()), c.want) << c.sprite << " at " << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
}

TEST_F(FrameFills, AOneColourFrameDrawnAsItIsIsAFillToo) {
    cv.sprite("red_mid", 0, 1, 3);
    EXPECT_EQ(picture(cv.screen()), (std::vector<std::string>{"........", "rrr.....", "rrr.....", "rrr.....",
                                                              "rrr....."}));
    cv.clear(kGrey);
    cv.sprite_part("red", 0, 2, 1, 5, 2, 6, 0);  // the part reaching past the frame keeps to it
    EXPECT_EQ(picture(cv.screen()), (std::vector<std::string>{"......rr", "......rr", "........", "........",
                                                              "........"}));
}

TEST_F(FrameFills, OpaqueRunsLeaveTheClearPixelsAlone) {
    struct Case {
        const char* what;
        void (*draw)(Canvas& c);
        std::vector<std::string> want;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {.what = "as it is",      .draw = [](Canvas& c) { c.sprite("holes", 0, 1, 1); },
         .want = {"........", ".r.b....", "..gg....", "........", "........"}},
        {.what = "cut at the left edge", .draw = [](Canvas& c) { c.sprite("holes", 0, -1, 0); },
         .want = {".b......", "gg......", "........", "........", "........"}},
        {.what = "doubled",       .draw = [](Canvas& c) { c.sprite_stretched("holes", 0, 1, 0, 6, 4); },
         .want = {".rr..bb.", ".rr..bb.", "...gggg.", "...gggg.", "........"}},
        {.what = "halved across", .draw = [](Canvas& c) { c.sprite_stretched("holes", 0, 0, 0, 2, 2); },
         .want = {"rb......", ".g......", "........", "........", "........"}},
        {.what = "at half",       .draw = [](Canvas& c) { c.sprite_ext("holes", 0, 0, 0, 1, 1, 0, kWhite, 0.5); },
         .want = {"R.B.....", ".GG.....", "........", "........", "........"}},
        {.what = "doubled at half", .draw = [](Canvas& c) { c.sprite_stretched("holes", 0, 2, 1, 6, 2, kWhite, 0.5); },
         .want = {"........", "..RR..BB", "....GGGG", "........", "........"}},
        {.what = "a part",        .draw = [](Canvas& c) { c.sprite_part("holes", 0, 1, 0, 2, 2, 5, 3); },
         .want = {"........", "........", "........", "......b.", ".....gg."}},
    };
    // clang-format on
    for (const Case& c : cases) {
        cv.clear(kGrey);
        c.draw(cv);
        EXPECT_EQ(picture(cv.screen()), c.want) << c.what;
    }
}

// A picture stretched to one size frame after frame is stretched once and kept:
// the first draw stretches it as it goes, the second makes the kept picture,
// the third draws the kept one. All three put the same pixels, cut at the
// edges, with the origin, alpha and blend.
TEST_F(FrameFills, APictureStretchedToOneSizeAgainShowsTheSamePixels) {
    // clang-format off
    const std::vector<StretchCase> cases = {
        {.sprite = "holes", .x = 1,  .y = 0,  .w = 6, .h = 4, .blend = kWhite,                 .alpha = 1.0},
        {.sprite = "holes", .x = 2,  .y = 1,  .w = 7, .h = 3, .blend = kWhite,                 .alpha = 0.5},
        {.sprite = "holes", .x = -2, .y = -1, .w = 5, .h = 5, .blend = make_colour(128, 0, 0), .alpha = 1.0},
        {.sprite = "six",   .x = 3,  .y = 1,  .w = 5, .h = 4, .blend = kWhite,                 .alpha = 0.5},
        {.sprite = "faint", .x = 0,  .y = 0,  .w = 7, .h = 5, .blend = kWhite,                 .alpha = 0.7},
        {.sprite = "faint", .x = 4,  .y = 2,  .w = 9, .h = 2, .blend = kBlue,                  .alpha = 1.0},
    };
    // clang-format on
    for (const StretchCase& c : cases) {
        std::vector<std::vector<std::string>> shown;
        for (int time = 0; time < 3; ++time) {
            cv.clear(kGrey);
            cv.sprite_stretched(c.sprite, 0, c.x, c.y, c.w, c.h, c.blend, c.alpha);
            shown.push_back(picture(cv.screen()));
        }
        EXPECT_EQ(shown[1], shown[0]) << c.sprite << " " << c.w << "x" << c.h;
        EXPECT_EQ(shown[2], shown[0]) << c.sprite << " " << c.w << "x" << c.h;
    }
}

TEST_F(FrameFills, AQuarterTurnStandsThePictureOnItsOrigin) {
    // Counter-clockwise as seen: the top row becomes the left column, read
    // upwards; the origin (1, 0) lands on x, y.
    cv.sprite_ext("six", 0, 3, 3, 1, 1, 90, kWhite, 1);
    EXPECT_EQ(picture(cv.screen()), (std::vector<std::string>{"........", "........", "...gwr..", "...rbg..",
                                                              "........"}));
    cv.clear(kGrey);
    cv.sprite_ext("six", 0, 3, 3, 1, 1, -270, kWhite, 0.5);
    EXPECT_EQ(picture(cv.screen()), (std::vector<std::string>{"........", "........", "...G?R..", "...RBG..",
                                                              "........"}));
}

TEST_F(FrameFills, ANameIsFoundAgainWhenItsTextChangesAtTheSameAddress) {
    std::string name = "holes";
    cv.sprite(name, 0, 0, 0);
    name.assign("red__");  // same length, same buffer, another sprite
    EXPECT_EQ(sprites.frame(name, 0, fonts), nullptr);
    name.assign("holes");
    const std::string other = "red";
    EXPECT_EQ(sprites.frame(other, 0, fonts), &built("red").pixels);
    EXPECT_EQ(sprites.frame(name, 0, fonts), &built("holes").pixels);
}

}  // namespace
}  // namespace rd

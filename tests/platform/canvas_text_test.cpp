#include <gtest/gtest.h>

#include <string>

#include "platform/canvas.h"
#include "support/pixels.h"

namespace rd {
namespace {

using test::box_of_pixels_unlike;
using test::PixelBox;

constexpr int kWhite = 16777215;

class CanvasText : public ::testing::Test {
protected:
    SpriteBank sprites;
    FontTable fonts;
    Canvas cv{sprites, fonts, 640, 140};
    void SetUp() override {
        cv.clear(kWhite);
        cv.set_colour(0);
    }
    PixelBox drawn(int x, int y, const std::string& s, HAlign a = HAlign::Left) {
        cv.clear(kWhite);
        cv.set_halign(a);
        cv.text(x, y, s);
        return box_of_pixels_unlike(cv.screen(), kWhite);
    }
};

TEST_F(CanvasText, EveryGameFontIsKnownAndMeasures) {
    for (const auto& spec : FontTable::specs()) {
        EXPECT_TRUE(fonts.has(spec.name));
        cv.set_font(spec.name);
        EXPECT_GT(cv.text_width("Ab"), 0) << spec.name;
        EXPECT_GT(cv.text_height("Ab"), 0) << spec.name;
    }
    EXPECT_FALSE(fonts.has("wingdings"));
    cv.set_font("wingdings");  // unknown names fall back, never crash
    EXPECT_GT(cv.text_width("Ab"), 0);
}

TEST_F(CanvasText, LitPixelsLieInsideTheMeasuredBox) {
    // No descenders or left-hanging letters here: those may reach past the box
    // by a pixel, as they did on the period system.
    const char* texts[] = {"Hello", "WINDOWS 95", "Line one#and the second, longer#3", "Caf\xC3\xA9 100%"};
    for (const auto& spec : FontTable::specs()) {
        cv.set_font(spec.name);
        const int slack = std::max(3, cv.text_height("A") / 6);  // a big letter's right bearing
        for (const char* s : texts) {
            const PixelBox b = drawn(10, 5, s);
            ASSERT_FALSE(b.empty()) << spec.name << " " << s;
            const int w = cv.text_width(s), h = cv.text_height(s);
            EXPECT_GE(b.x1, 10) << spec.name << " " << s;
            EXPECT_LE(b.x2, 10 + w - 1) << spec.name << " " << s;
            EXPECT_GE(b.y1, 5) << spec.name << " " << s;
            EXPECT_LE(b.y2, 5 + h - 1) << spec.name << " " << s;
            // And the box is not much bigger than the ink.
            EXPECT_LE(10 + w - 1 - b.x2, slack) << spec.name << " " << s;
        }
    }
}

TEST_F(CanvasText, HashBreaksLinesAndBackslashHashIsALiteral) {
    cv.set_font("sans7");
    const int line = cv.text_height("A");
    EXPECT_EQ(cv.text_height("A#B"), 2 * line);
    EXPECT_EQ(cv.text_height("A#B#"), 3 * line);
    EXPECT_EQ(cv.text_height("A\\#B"), line);
    EXPECT_EQ(cv.text_width("A\\#B"), cv.text_width("A") + cv.text_width("\\#") + cv.text_width("B"));
    EXPECT_EQ(cv.text_width("\\#"), cv.text_width("\\##"));
    EXPECT_GT(cv.text_width("\\#"), 0);
    // Width is the widest line.
    EXPECT_EQ(cv.text_width("ab#abcdef#abc"), cv.text_width("abcdef"));
    // The second line starts one line height below the first.
    const PixelBox one = drawn(10, 5, "I");
    const PixelBox two = drawn(10, 5, "#I");
    EXPECT_EQ(two.y1 - one.y1, line);
    EXPECT_EQ(two.x1, one.x1);
}

TEST_F(CanvasText, AlignmentAppliesToEachLine) {
    cv.set_font("sans8");
    const int w = cv.text_width("WWWW");
    const PixelBox left = drawn(100, 5, "WWWW");
    const PixelBox right = drawn(100, 5, "WWWW", HAlign::Right);
    const PixelBox centre = drawn(100, 5, "WWWW", HAlign::Centre);
    EXPECT_EQ(right.x1 - left.x1, -w);
    EXPECT_EQ(centre.x1 - left.x1, -(w / 2));
    // A short line under a long one: right-aligned lines share their right end.
    cv.clear(kWhite);
    cv.set_halign(HAlign::Right);
    cv.text(150, 5, "W#WWW");
    const Bitmap& b = cv.screen();
    int first_line_right = -1, second_line_right = -1;
    const int line = cv.text_height("W");
    for (int y = 5; y < 5 + line; ++y)
        for (int x = 0; x < b.width(); ++x)
            if (test::colour_at(b, x, y) != kWhite) first_line_right = std::max(first_line_right, x);
    for (int y = 5 + line; y < 5 + 2 * line; ++y)
        for (int x = 0; x < b.width(); ++x)
            if (test::colour_at(b, x, y) != kWhite) second_line_right = std::max(second_line_right, x);
    EXPECT_EQ(first_line_right, second_line_right);
    EXPECT_LT(first_line_right, 150);
}

TEST_F(CanvasText, ColourAlphaAndClipping) {
    cv.set_font("sans8b");
    cv.text_colour(5, 5, "X", make_colour(255, 0, 0));
    EXPECT_GT(test::count_colour(cv.screen(), make_colour(255, 0, 0)), 0);
    EXPECT_EQ(cv.colour(), 0);
    cv.clear(kWhite);
    cv.set_alpha(0);
    cv.text(5, 5, "X");
    EXPECT_TRUE(box_of_pixels_unlike(cv.screen(), kWhite).empty());
    cv.set_alpha(1);
    cv.text(-20, -5, "Clipped at every edge, far past the right one as well");
    cv.text(190, 75, "WWW#WWW");
    SUCCEED();
}

// A line is laid out once and drawn from then on as the pixels its glyphs ink
// together: the same pixels as its letters drawn one by one at their pens,
// where letters overlap and where a clip cuts through them.
TEST_F(CanvasText, ALineShowsThePixelsOfItsLettersDrawnOneByOne) {
    const std::string text = "fjWy/T_AVff|ij";
    for (const auto& spec : FontTable::specs()) {
        cv.set_font(spec.name);
        cv.set_halign(HAlign::Left);
        cv.push_clip(Rect{0, 12, 120, 140});
        for (int time = 0; time < 2; ++time) {  // laid out, then as laid out
            cv.clear(kWhite);
            cv.text(3, 10, text);
            const Bitmap whole = cv.screen();
            cv.clear(kWhite);
            for (size_t i = 0; i < text.size(); ++i)
                cv.text(3 + cv.text_width(text.substr(0, i)), 10, text.substr(i, 1));
            EXPECT_TRUE(test::same_pixels(cv.screen(), whole)) << spec.name;
        }
        cv.pop_clip();
    }
}

TEST_F(CanvasText, NewTextInTheSameStringIsDrawnAnew) {
    cv.set_font("sans7");
    std::string s = "AAAA";
    cv.text(5, 5, s);
    s.assign("BBBB");  // the same buffer
    cv.clear(kWhite);
    cv.text(5, 5, s);
    const Bitmap reused = cv.screen();
    cv.clear(kWhite);
    cv.text(5, 5, std::string("BBBB"));
    EXPECT_TRUE(test::same_pixels(cv.screen(), reused));
}

TEST_F(CanvasText, MalformedUtf8DrawsWithoutOverrunning) {
    cv.set_font("sans7");
    const std::string bad[] = {"\xC3", "\xE2\x82", "\xFF\xFEz", "a\xF0\x9F\x98", std::string("a\0b", 3)};
    for (const auto& s : bad) {
        cv.text(2, 2, s);
        EXPECT_GE(cv.text_width(s), 0);
    }
}

}  // namespace
}  // namespace rd

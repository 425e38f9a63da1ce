#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/canvas.h"
#include "support/pixels.h"

namespace rd {
namespace {

constexpr int kWhite = 16777215;

// clang-format off
const FontSpec kMissing{.name = "gone",  .file = "/nonexistent/face.ttf",                    .pixel_size = 12, .bold = false, .mono = true, .line_height = 0};
const FontSpec kStrike {.name = "strk",  .file = "/usr/share/wine/fonts/ms_sans_serif.ttf", .pixel_size = 14, .bold = false, .mono = true, .line_height = 0};
// clang-format on

int ink_after_drawing(FontTable& fonts, const char* font, const char* text) {
    SpriteBank sprites;
    Canvas cv(sprites, fonts, 120, 40);
    cv.clear(kWhite);
    cv.set_colour(0);
    cv.set_font(font);
    cv.text(2, 2, text);
    return 120 * 40 - test::count_colour(cv.screen(), kWhite);
}

TEST(Fonts, AMissingFaceFallsBackToDejaVu) {
    FontTable fonts({kMissing});
    Font& f = fonts.get("gone");
    EXPECT_GT(f.glyph(U'W').advance, 0);
    EXPECT_GT(f.line_height(), 0);
    EXPECT_GT(ink_after_drawing(fonts, "gone", "Hello"), 0);
}

TEST(Fonts, WithNoFaceAtAllTextMeasuresButDrawsNothing) {
    FontTable fonts({kMissing}, "/nonexistent/a.ttf", "/nonexistent/b.ttf");
    SpriteBank sprites;
    Canvas cv(sprites, fonts, 10, 10);
    cv.set_font("gone");
    EXPECT_EQ(cv.text_width("abcd"), 4 * 6);
    EXPECT_EQ(cv.text_height("a#b"), 2 * 12);
    EXPECT_EQ(ink_after_drawing(fonts, "gone", "Hello"), 0);
    // Even an empty table answers.
    FontTable none(std::vector<FontSpec>{});
    EXPECT_GT(none.get("sans7").glyph(U'a').advance, 0);
}

// Characters a period face lacks are drawn from the stand-in face: in every
// face of the game each shows ink of its own, not the face's sign for a
// missing character (what a character no face has, U+4E2D, gets).
TEST(Fonts, WhatAPeriodFaceLacksTheStandInDraws) {
    FontTable fonts;
    SpriteBank sprites;
    const auto drawn = [&](const char* font, const char* text) {
        Canvas cv(sprites, fonts, 40, 40);
        cv.clear(kWhite);
        cv.set_colour(0);
        cv.set_font(font);
        cv.text(2, 2, text);
        return cv.screen();
    };
    for (const FontSpec& spec : FontTable::specs()) {
        const Bitmap missing = drawn(spec.name, "\xe4\xb8\xad");
        for (const char* text : {"\xc5\x81", "\xce\xa9", "\xc5\x9c", "\xd0\x96"}) {  // Ł Ω Ŝ Ж
            const Bitmap shown = drawn(spec.name, text);
            EXPECT_LT(test::count_colour(shown, kWhite), 40 * 40) << spec.name << " " << text;
            EXPECT_FALSE(test::same_pixels(shown, missing)) << spec.name << " " << text;
        }
    }
    EXPECT_TRUE(fonts.draws(U'\u0141'));
    EXPECT_FALSE(fonts.draws(U'\u4E2D'));  // no face of the game has it
    EXPECT_FALSE(fonts.draws(U'\u0007'));
}

TEST(Fonts, BitmapFacesTakeTheirNearestStrike) {
    FontTable fonts({kStrike});
    EXPECT_EQ(fonts.get("strk").line_height(), 13);
    EXPECT_EQ(fonts.get("strk").ascent(), 11);
    EXPECT_EQ(&fonts.get("unknown"), &fonts.get("strk"));  // unknown names: the first font
}

TEST(Fonts, MetricsTheLayoutsDependOn) {
    FontTable fonts;
    SpriteBank sprites;
    Canvas cv(sprites, fonts, 10, 10);
    // A tooltip is 5 px per character plus 7 wide and 13 high, its sans7 text at +2.
    cv.set_font("sans7");
    const char* title = "Internet Explorer";
    EXPECT_LE(cv.text_width(title), 5 * 17 + 7 - 4);
    EXPECT_EQ(cv.text_height("a#b"), 20);  // sans7 lines lie 10 px apart
    EXPECT_LE(fonts.get("sans7").ascent(), 9);
    // Title text in sans8b at +4 stays inside an 18 px title bar.
    cv.set_font("sans8b");
    EXPECT_LE(4 + cv.text_height("A"), 18);
    // Bold is wider than regular.
    cv.set_font("msans7");
    const int regular = cv.text_width("Bold");
    cv.set_font("msans7b");
    EXPECT_GT(cv.text_width("Bold"), regular);
}

TEST(Fonts, GlyphsAreCachedPerFont) {
    FontTable fonts;
    Font& f = fonts.get("sans7");
    EXPECT_EQ(&f.glyph(U'a'), &f.glyph(U'a'));
    EXPECT_EQ(&f.glyph(U'\u00E9'), &f.glyph(U'\u00E9'));
    EXPECT_EQ(&fonts.get("sans7"), &f);
}

// Several sizes of one face read one mapping of its file, not one each.
TEST(Fonts, AFaceFileIsMappedOnceForAllItsSizes) {
    constexpr const char* kFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
    const auto mappings = [&] {
        std::ifstream maps("/proc/self/maps");
        int n = 0;
        for (std::string line; std::getline(maps, line);) n += line.find(kFile) != std::string::npos;
        return n;
    };
    const int before = mappings();
    {
        const auto sized = [&](const char* name, int px) {
            return FontSpec{.name = name, .file = kFile, .pixel_size = px, .bold = false, .mono = true, .line_height = 0};
        };
        FontTable fonts({sized("a", 13), sized("b", 16), sized("c", 20)});
        for (const char* name : {"a", "b", "c"}) EXPECT_GT(fonts.get(name).glyph(U'W').w, 0) << name;
        EXPECT_EQ(mappings(), before + 1);
    }
    EXPECT_EQ(mappings(), before) << "let go with the table";
}

}  // namespace
}  // namespace rd

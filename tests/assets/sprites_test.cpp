// The generated pictures: every frame paints inside its frame and shows
// something, the frames of a control differ, the swatches have their colours,
// and the pointer's hot spot lies on its shape.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/sprites.h"

namespace rd {
namespace {

TEST(AssetsSpriteNames, NoTwoFamiliesPaintTheSameName) {
    std::map<std::string, int> families_naming;
    for (SpriteFamily family : sprite_families()) {
        SpriteBank bank;
        family(bank);
        for (const std::string& name : bank.names()) ++families_naming[name];
    }
    for (const auto& [name, count] : families_naming) EXPECT_EQ(count, 1) << name;
}

class AssetsSprites : public ::testing::Test {
protected:
    AssetsSprites() { register_all_sprites(bank); }

    const Bitmap& frame(const std::string& name, int f) {
        const Bitmap* b = bank.frame(name, f, fonts);
        EXPECT_NE(b, nullptr) << name;
        return *b;
    }

    static bool same_pixels(const Bitmap& a, const Bitmap& b) {
        if (a.width() != b.width() || a.height() != b.height()) return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.at(x, y) != b.at(x, y)) return false;
        return true;
    }

    // Pixels painted beyond the frame on a canvas grown by (grow_w, grow_h), or
    // 0 when the painter spans that canvas to its far edge.
    int overrun(const SpriteDef& def, int f, int grow_w, int grow_h) {
        Canvas big(bank, fonts, def.w + grow_w, def.h + grow_h);
        big.clear_transparent();
        def.paint(big, f);
        const Bitmap& b = big.screen();
        const auto painted = [&](int x, int y) { return (b.at(x, y) >> 24) != 0; };
        int outside = 0;
        bool far_edge = false;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                if (!painted(x, y)) continue;
                if (x >= def.w || y >= def.h) ++outside;
                if ((grow_w > 0 && x == b.width() - 1) || (grow_h > 0 && y == b.height() - 1)) far_edge = true;
            }
        return far_edge ? 0 : outside;
    }

    SpriteBank bank;
    FontTable fonts;
};

TEST_F(AssetsSprites, EveryFrameStaysInsideItsFrameAndShowsSomething) {
    constexpr int kMargin = 32;
    for (const std::string& name : bank.names()) {
        const SpriteDef& def = *bank.find(name);
        for (int f = 0; f < def.frames; ++f) {
            const Bitmap& cached = frame(name, f);
            bool visible = false;
            for (int y = 0; y < def.h && !visible; ++y)
                for (int x = 0; x < def.w && !visible; ++x) visible = (cached.at(x, y) >> 24) != 0;
            EXPECT_TRUE(visible) << name << " frame " << f << " is blank";

            // Painted again on a canvas much wider (then much taller) than the
            // frame, a painter that draws at fixed places leaves the extra room
            // untouched. A painter that spans its canvas along that axis (clear,
            // lines to the canvas's width) reaches the far edge there instead and
            // cannot overrun a frame of the right size along it.
            EXPECT_EQ(overrun(def, f, kMargin, 0), 0) << name << " frame " << f << " paints right of its " << def.w
                                                      << "-px width";
            EXPECT_EQ(overrun(def, f, 0, kMargin), 0) << name << " frame " << f << " paints below its " << def.h
                                                      << "-px height";
        }
    }
}

TEST_F(AssetsSprites, FramesOfControlsAndMarksAllDiffer) {
    const std::vector<std::string> kDistinct = {
        "J95bbar1",     "J95chkbox1",      "J95chkbox2", "J95ddbutton1", "J95ddbutton2",
        "J95ddbutton3", "J95dialogtitle1", "JXPMMI1",    std::string(kPointerSprite),
        "J2000titlebar1", "J2000ntwbar1", "J2000stickers1", "J2000logo1", "J2000installingicon1", "J2000bar1", "J2000devices1", "J2000lb1",
    };
    for (const std::string& name : kDistinct) {
        ASSERT_TRUE(bank.has(name)) << name;
        const int n = bank.find(name)->frames;
        EXPECT_GT(n, 1) << name;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                EXPECT_FALSE(same_pixels(frame(name, a), frame(name, b))) << name << " frames " << a << " and " << b;
    }
}

TEST_F(AssetsSprites, SizesMatchTheirPlacesOnScreen) {
    struct Size {
        const char* name;
        int frames, w, h;
    };
    // clang-format off
    const Size kSizes[] = {
        {.name = "J95bbar1",      .frames = 13, .w = 16, .h = 14},  // caption buttons: 16 wide, 14 in an 18-px title bar
        {.name = "J95chkbox1",    .frames = 4,  .w = 13, .h = 13},
        {.name = "J95chkbox2",    .frames = 4,  .w = 13, .h = 13},
        {.name = "J95ddbutton1",  .frames = 4,  .w = 12, .h = 12},  // the width of a scroll-bar track
        {.name = "J95ddbutton2",  .frames = 2,  .w = 12, .h = 12},
        {.name = "J95ddbutton3",  .frames = 4,  .w = 12, .h = 12},
        {.name = "J95statusend1", .frames = 1,  .w = 12, .h = 12},  // inside a 14-px status pane at w-13, h-13
        {.name = "JXPMMI1",       .frames = 6,  .w = 12, .h = 13},
        {.name = "J95moremenu1",  .frames = 1,  .w = 4,  .h = 7},
    };
    // clang-format on
    for (const Size& s : kSizes) {
        const SpriteDef* def = bank.find(s.name);
        ASSERT_NE(def, nullptr) << s.name;
        EXPECT_EQ(def->frames, s.frames) << s.name;
        EXPECT_EQ(def->w, s.w) << s.name;
        EXPECT_EQ(def->h, s.h) << s.name;
    }
}

TEST_F(AssetsSprites, TheBareArrowIsTheMenuCascadeArrowWithoutItsRoom) {
    const Bitmap& bare = frame("J95moremenu1", 0);
    const Bitmap& cascade = frame("JXPMMI1", 0);
    constexpr int kCascadeX = 3, kCascadeY = 3;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            EXPECT_EQ(bare.at(x, y), cascade.at(x + kCascadeX, y + kCascadeY)) << x << "," << y;
    EXPECT_NE(bare.at(0, 3) >> 24, 0u);  // the arrow's point row reaches across
    EXPECT_NE(bare.at(3, 3) >> 24, 0u);
    EXPECT_EQ(bare.at(3, 0) >> 24, 0u);
}

TEST_F(AssetsSprites, SwatchesHaveTheBevelColours) {
    struct Swatch {
        const char* name;
        int frame;
        int colour;
    };
    // clang-format off
    const Swatch kSwatches[] = {
        {.name = "J31windows_1",    .frame = 0,  .colour = make_colour(0, 0, 0)},
        {.name = "J31windows_1",    .frame = 2,  .colour = make_colour(255, 255, 255)},
        {.name = "J31windows_1",    .frame = 3,  .colour = make_colour(192, 192, 192)},
        {.name = "J31windows_1",    .frame = 4,  .colour = make_colour(128, 128, 128)},
        {.name = "J31windows_1",    .frame = 5,  .colour = make_colour(223, 223, 223)},
        {.name = "J31windows_1",    .frame = 13, .colour = make_colour(255, 255, 255)},  // wraps to 2 of 11
        {.name = "J95dialogtitle1", .frame = 0,  .colour = make_colour(0, 0, 128)},
        {.name = "J95dialogtitle1", .frame = 1,  .colour = make_colour(128, 128, 128)},
    };
    // clang-format on
    for (const Swatch& s : kSwatches) {
        const Bitmap& b = frame(s.name, s.frame);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                ASSERT_EQ(b.at(x, y), argb_from_bgr(s.colour)) << s.name << " frame " << s.frame << " at " << x << "," << y;
    }
}

TEST_F(AssetsSprites, PointerHotSpotLiesOnEveryShapeAndAtTheArrowsTip) {
    const SpriteDef& def = *bank.find(kPointerSprite);
    const int ox = def.xorig, oy = def.yorig;
    for (int f = 0; f < def.frames; ++f)
        EXPECT_NE(frame(std::string(kPointerSprite), f).at(ox, oy) >> 24, 0u) << "frame " << f;

    // The arrow starts at its tip: nothing above it or to its left.
    const Bitmap& arrow = frame(std::string(kPointerSprite), 0);
    EXPECT_EQ(arrow.at(ox, oy), argb_from_bgr(0));
    for (int y = 0; y < arrow.height(); ++y)
        for (int x = 0; x < arrow.width(); ++x)
            if (y < oy || x < ox) {
                EXPECT_EQ(arrow.at(x, y) >> 24, 0u) << x << "," << y;
            }
}

// Every picture of the game, upright and turned, dropped from the cache for its
// budget and painted again, shows the same pixels: painters depend on nothing
// but their frame.
TEST_F(AssetsSprites, EveryPictureDroppedAndPaintedAgainShowsTheSamePixels) {
    const auto every_picture = [&] {
        std::vector<Bitmap> out;
        for (const std::string& name : bank.names()) {
            const SpriteDef* def = nullptr;
            for (int f = 0; f < bank.find(name)->frames; ++f) {
                out.push_back(bank.built(name, f, fonts, def)->pixels);
                out.push_back(bank.turned(name, f, fonts, def)->pixels);
            }
        }
        return out;
    };
    const std::vector<Bitmap> first = every_picture();
    bank.set_budget(0);
    bank.keep_within_budget();
    bank.keep_within_budget();
    ASSERT_EQ(bank.bytes_kept(), 0U);
    const std::vector<Bitmap> again = every_picture();
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_TRUE(same_pixels(again[i], first[i])) << "picture " << i;
}

}  // namespace
}  // namespace rd

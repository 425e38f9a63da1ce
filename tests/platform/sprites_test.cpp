// The sprite bank's cache: what it keeps between frames stays within its byte
// budget, dropping the pictures used longest ago, and keeps a frame's
// stretched copies by their size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/sprites.h"

namespace rd {
namespace {

int paints = 0;  // frames painted, by every test's painter

void paint_counted(Canvas& c, int frame) {
    ++paints;
    c.rect_colour(0, 0, frame % 10, 9, make_colour(10 * frame, 0, 200));
}

void add_tiles(SpriteBank& bank, int frames) {
    bank.add({.name = "tiles", .frames = frames, .w = 10, .h = 10, .xorig = 0, .yorig = 0, .paint = paint_counted});
}

class SpriteBudget : public ::testing::Test {
protected:
    static constexpr int kFrames = 6;
    SpriteBudget() {
        paints = 0;
        add_tiles(bank, kFrames);
    }
    // Each frame of the list shown in a frame of its own.
    void show_in_turn(const std::vector<int>& frames) {
        for (int f : frames) {
            bank.frame("tiles", f, fonts);
            bank.keep_within_budget();
        }
    }
    size_t one_picture() {
        SpriteBank alone;
        add_tiles(alone, 1);
        alone.frame("tiles", 0, fonts);
        --paints;  // not one of the bank's under test
        return alone.bytes_kept();
    }
    SpriteBank bank;
    FontTable fonts;
};

// With room for three pictures, three shown in turn are all kept; a fourth
// drops the oldest down to three quarters of the budget, and the pictures
// dropped are painted again when next shown.
TEST_F(SpriteBudget, TheOldestPicturesGoWhenTheBankHoldsMoreThanItsBudget) {
    const size_t picture = one_picture();
    bank.set_budget(3 * picture);
    show_in_turn({0, 1, 2});
    EXPECT_EQ(bank.bytes_kept(), 3 * picture);
    show_in_turn({0, 1, 2});
    EXPECT_EQ(paints, 3) << "within the budget nothing is painted again";
    show_in_turn({3});
    EXPECT_EQ(bank.bytes_kept(), 2 * picture);
    show_in_turn({2});
    EXPECT_EQ(paints, 4) << "the picture shown last before the fourth stays";
    show_in_turn({0});
    EXPECT_EQ(paints, 5) << "the oldest went";
}

// The pictures a frame uses stay until the frame after it, even past the budget.
TEST_F(SpriteBudget, TheFramesPicturesStayPastABudgetTooSmallForThem) {
    bank.set_budget(0);
    for (int f = 0; f < kFrames; ++f) bank.frame("tiles", f, fonts);
    bank.keep_within_budget();
    EXPECT_EQ(bank.bytes_kept(), kFrames * one_picture());
    bank.keep_within_budget();
    EXPECT_EQ(bank.bytes_kept(), 0U);
}

// Stretched copies are kept by size, up to a few sizes of a frame: a size is
// stretched on its second ask while it is among the last sizes asked.
TEST_F(SpriteBudget, StretchedCopiesAreKeptBySize) {
    struct Case {
        const char* what;
        int sizes;    // asked in turn, each as wide as its number plus one
        int rounds;
        int kept_on_last_round;
    };
    const int most = static_cast<int>(SpriteBank::kStretchSizes);
    const std::vector<Case> cases = {
        {.what = "one size", .sizes = 1, .rounds = 3, .kept_on_last_round = 1},
        {.what = "two sizes in turn", .sizes = 2, .rounds = 2, .kept_on_last_round = 2},
        {.what = "as many sizes as kept", .sizes = most, .rounds = 2, .kept_on_last_round = most},
        {.what = "one size more than kept", .sizes = most + 1, .rounds = 3, .kept_on_last_round = 0},
    };
    for (const Case& c : cases) {
        SpriteBank stretching;
        add_tiles(stretching, 1);
        int kept = 0;
        for (int round = 0; round < c.rounds; ++round) {
            kept = 0;
            for (int s = 0; s < c.sizes; ++s) {
                kept += stretching.stretched("tiles", 0, s + 11, 7, fonts) != nullptr;
                stretching.keep_within_budget();
            }
        }
        EXPECT_EQ(kept, c.kept_on_last_round) << c.what;
    }
}

// A stretched copy dropped for the budget is stretched again from the frame.
TEST_F(SpriteBudget, AStretchedCopyDroppedAndMadeAgainShowsTheSamePixels) {
    std::vector<Bitmap> first;
    for (int f = 0; f < kFrames; ++f) {
        bank.stretched("tiles", f, 23, 5, fonts);
        first.push_back(bank.stretched("tiles", f, 23, 5, fonts)->pixels);
    }
    bank.set_budget(0);
    bank.keep_within_budget();
    bank.keep_within_budget();
    ASSERT_EQ(bank.bytes_kept(), 0U);
    for (int f = 0; f < kFrames; ++f) {
        const SpriteFrame* again = bank.stretched("tiles", f, 23, 5, fonts);
        ASSERT_NE(again, nullptr) << "the size is still remembered";
        EXPECT_EQ(again->pixels.width(), first[f].width());
        EXPECT_EQ(again->pixels.height(), first[f].height());
        EXPECT_TRUE(std::equal(again->pixels.data(), again->pixels.data() + 23 * 5, first[f].data())) << f;
    }
}

}  // namespace
}  // namespace rd

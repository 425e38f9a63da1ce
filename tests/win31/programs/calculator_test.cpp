/*
 * Plays the calculator by pressing its keys where the keypad table places them, then compares the
 * display, the memory and the clipboard. SetUp opens the window at 136, 75, and the press
 * positions are built on that origin. Copy and paste are called directly and meet in calcclpbrd.
 */
#include "win31/programs/calculator.h"

#include <gtest/gtest.h>

#include <string>

#include "assets/win31/calculator_keypad.h"
#include "core/game.h"
#include "core/pointer.h"
#include "core/reset.h"
#include "win31/windows/window_operations.h"

namespace rd {
namespace {

struct Win31Calculator : ::testing::Test {
    Game g{1};
    void SetUp() override {
        resetvar(g, 0);
        exec_J31(g, 2, 8);  // at 136, 75
    }
    // Takes the place of the pointer's tip; the stored position is kPointerTipDrop higher.
    void tip_at(int x, int y) {
        g.global._posX = x;
        g.global._posY = y - kPointerTipDrop;
    }
    // A press with the tip in the middle of the key with this caption.
    void press(std::string_view caption) {
        for (const keypad31::Key& k : keypad31::kKeys) {
            if (k.caption != caption) continue;
            tip_at(136 + keypad31::kPictureX + k.x + k.w / 2, 75 + keypad31::kPictureY + k.y + keypad31::kKeyH / 2);
            press_calculator31(g);
            return;
        }
        // A caption missing from the key table fails the test, instead of passing for a key that
        // did nothing.
        FAIL() << caption;
    }
    // Display, memory and clipboard in one string, so a single comparison catches a change to any
    // of them.
    std::string state() const { return g.calcdigit + "|" + g.calcM + "|" + g.calcclpbrd; }
};

TEST_F(Win31Calculator, KeysComputeWhereTheyAreDrawnAndCopyTakesTheDisplay) {
    for (const char* key : {"2", "+", "3", "="}) press(key);
    EXPECT_EQ(g.calcdigit, "5");
    press("MS");
    EXPECT_EQ(g.calcM, "5");
    copy_display31(g);
    EXPECT_EQ(g.calcclpbrd, "5");
    press("C");
    EXPECT_EQ(g.calcdigit, "0");
}

TEST_F(Win31Calculator, PressesBetweenKeysAndOnThePerCentKeyChangeNothing) {
    // Puts something other than the starting 0 on the display, so that a stray press that cleared
    // it would be noticed.
    press("7");
    const std::string before = state();
    const int x = 136 + keypad31::kPictureX, y = 75 + keypad31::kPictureY;
    // clang-format off
    constexpr struct { int dx, dy; } kMisses[] = {
        {36, 38},    // between MC and 7
        {62, 38},    // between 7 and 8
        {50, 48},    // between the rows of 7 and 4
        {20, 12},    // above MC, beside Back
        {140, 12},   // the memory mark's well
        {2, 2},      // the keypad's corner
    };
    // clang-format on
    for (const auto& m : kMisses) {
        tip_at(x + m.dx, y + m.dy);
        press_calculator31(g);
        EXPECT_EQ(state(), before) << m.dx << ", " << m.dy;
    }
    press("%");
    EXPECT_EQ(state(), before);
}

TEST_F(Win31Calculator, PasteFeedsANumberKeyByKeyAndLeavesOtherTextUnpasted) {
    // clang-format off
    constexpr struct { const char* clipboard; const char* display; } kCases[] = {
        {"12.5",                   "12.5"},
        {"-3",                     "-3"},
        {"Cannot divide by zero.", "0"},
        {"",                       "0"},
        {"1.2.3",                  "0"},
        {"4e5",                    "0"},
        {"-",                      "0"},
    };
    // clang-format on
    for (const auto& c : kCases) {
        // Gives each case a display of 0, and has to come before the clipboard is set because the
        // reset empties it.
        resetvar(g, 0);
        g.calcclpbrd = c.clipboard;
        paste_number31(g);
        // Text that is not a number is refused whole: "1.2.3" leaves 0, not the "1.2" its first
        // keys would give.
        EXPECT_EQ(g.calcdigit, c.display) << c.clipboard;
        EXPECT_EQ(g.calcclpbrd, c.clipboard);
    }
}

TEST_F(Win31Calculator, TheDivisionMessageCopiedPastesNothing) {
    for (const char* key : {"4", "/", "0", "="}) press(key);
    copy_display31(g);
    // Clears the message off the display first, so the 0 below shows that the paste added nothing.
    press("C");
    paste_number31(g);
    EXPECT_EQ(g.calcdigit, "0");
}

}  // namespace
}  // namespace rd

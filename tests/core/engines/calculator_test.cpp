/*
 * Feeds key sequences to the calculator and compares the text left in calcdigit with the expected
 * display. One path hands key names straight to J31calculator, while the other clicks a pad of
 * keys through the harness, so that press_calculator_key has to find the key under the pointer.
 * Both tables are split into keys by keys_of. The calculator's state lives in Game, so each table
 * row starts with a new one, while the last two tests let state build up from key to key.
 */
#include <gtest/gtest.h>
#include <array>
#include <sstream>
#include <string>
#include <vector>
#include "core/dispatch.h"
#include "core/engines/engines.h"
#include "core/game.h"
#include "support/harness.h"
#include "support/recording_edition.h"

namespace rd {
namespace {

// Splits on whitespace, so names of several characters such as "SQRT" or "1/x" stay whole, and an
// empty sequence gives no keys, which shows the untouched display.
std::vector<std::string> keys_of(const std::string& sequence) {
    std::istringstream in(sequence);
    std::vector<std::string> keys;
    for (std::string k; in >> k;) keys.push_back(k);
    return keys;
}

// clang-format off
struct CalcCase { const char* keys; const char* display; };
// Results show as whole numbers when they are whole and otherwise with two decimals, while a typed
// entry keeps its own text: "7 / 2 =" gives 3.50 but "1 . 5 ." stays 1.5. After an error the next
// key only clears the message, so "5 / 0 = 4 4" shows 4, not 44. Typing stops at 13 digits. MS
// ends the entry: in "5 MS 5 M+ MR" the second 5 stands alone and memory becomes 10, where 55
// would have made it 60.
constexpr CalcCase kCases[] = {
    {.keys = "",                          .display = "0"},
    {.keys = "1 2 + 3 =",                 .display = "15"},
    {.keys = "1 2 + 3 = =",               .display = "15"},
    {.keys = "7 / 2 =",                   .display = "3.50"},
    {.keys = "1 / 3 =",                   .display = "0.33"},
    {.keys = "0 / 5 =",                   .display = "0"},
    {.keys = "5 / 0 =",                   .display = "Cannot divide by zero."},
    {.keys = "5 / 0 = 4",                 .display = "0"},
    {.keys = "5 / 0 = 4 4",               .display = "4"},
    {.keys = "9 - 4 =",                   .display = "5"},
    {.keys = "0 + 5 6 =",                 .display = "56"},
    {.keys = "5 + 3 = C 2 =",             .display = "2"},
    {.keys = "6 * 7 =",                   .display = "42"},
    {.keys = "2 +",                       .display = "2"},
    {.keys = "2 + 3 CE 4 =",              .display = "6"},
    {.keys = "1 2 3 BACK",                .display = "12"},
    {.keys = "7 BACK",                    .display = "0"},
    {.keys = "1 . BACK . 5",              .display = "15"},
    {.keys = "1 . 5 .",                   .display = "1.5"},
    {.keys = ". 5",                       .display = "0.5"},
    {.keys = "9 SQRT",                    .display = "3"},
    {.keys = "2 SQRT",                    .display = "1.41"},
    {.keys = "4 1/x",                     .display = "0.25"},
    {.keys = "0 1/x",                     .display = "Cannot divide by zero."},
    {.keys = "0 1/x 7",                   .display = "0"},
    {.keys = "4 +/- SQRT",                .display = "Invalid input for function."},
    {.keys = "4 +/- SQRT 1 2",            .display = "2"},
    {.keys = "5 +/-",                     .display = "-5"},
    {.keys = "5 . +/-",                   .display = "-5"},
    {.keys = ". 5 +/-",                   .display = "-0.50"},
    {.keys = "0 +/-",                     .display = "0"},
    {.keys = "5 MS CE MR",                .display = "5"},
    {.keys = "5 MS 5 M+ MR",              .display = "10"},
    {.keys = "5 MS MC MR",                .display = "0"},
    {.keys = "8 MS 2 =",                  .display = "2"},
    {.keys = "1 2 3 4 5 6 7 8 9 0 1 2 3", .display = "1234567890123"},
    {.keys = "1 2 3 4 5 6 7 8 9 0 1 2 3 4", .display = "1234567890123"},
    {.keys = "1 2 3 4 5 6 7 8 9 0 1 2 3 .", .display = "1234567890123."},
    {.keys = "1 2 3 4 5 6 7 8 9 0 1 2 3 + 2", .display = "2"},
    {.keys = "1 2 3 4 5 6 7 8 9 0 1 2 3 + 2 =", .display = "1234567890125"},
    {.keys = "9 9 9 9 9 9 9 9 9 * 9 9 9 9 9 9 9 9 9 =", .display = "1.00e+18"},
};
// clang-format on

TEST(Calculator, KeySequencesAndTheirDisplays) {
    for (const CalcCase& c : kCases) {
        Game g(1);
        for (const std::string& key : keys_of(c.keys)) J31calculator(g, key);
        EXPECT_EQ(g.calcdigit, c.display) << c.keys;
    }
}

// The calculator as a window hands it its keys: every key of the engine on a
// pad of window 14, pressed with the pointer's tip on its centre.
constexpr const char* kPadCodes[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "+", "-", "*",
                                     "/", "=", "C", "CE", "BACK", "MC", "MR", "MS", "M+", "SQRT", "1/x", "+/-"};
// The 26 keys fill two rows, 14 and then 12. "=" has index 15, hence column 1 of row 1 at offset
// (30, 20), and its click lands at (20 + 30 + 15, 40 + 20 + 10) = (65, 70).
constexpr int kPadWindow = 14, kPadX = 20, kPadY = 40, kKeyW = 30, kKeyH = 20, kKeysPerRow = 14;
constexpr auto kPad = [] {
    std::array<CalculatorKey, std::size(kPadCodes)> pad{};
    for (size_t i = 0; i < pad.size(); ++i)
        pad[i] = {.x = static_cast<int>(i % kKeysPerRow) * kKeyW, .y = static_cast<int>(i / kKeysPerRow) * kKeyH,
                  .w = kKeyW, .h = kKeyH, .code = kPadCodes[i]};
    return pad;
}();

// A code missing from the pad is reported as a failure, so a mistyped table row cannot pass by
// having its key skipped.
void press_pad_key(test::Harness& h, const std::string& code) {
    for (const CalculatorKey& k : kPad)
        if (code == k.code) return h.click(kPadX + k.x + k.w / 2, kPadY + k.y + k.h / 2);
    ADD_FAILURE() << "no key " << code;
}

// A pocket calculator's arithmetic: each entry has its own point, an operator
// after a second operand carries out the pending operation, and a digit after
// a result begins a new entry.
// clang-format off
constexpr CalcCase kPocketCases[] = {
    {.keys = "1 . 5 + 2 . 5 =",   .display = "4"},
    {.keys = "1 . 5 + 2 . 2 =",   .display = "3.70"},
    {.keys = "3 + . 4 =",         .display = "3.40"},
    {.keys = ". 5 + . 5 =",       .display = "1"},
    {.keys = "2 + 3 + 4 =",       .display = "9"},
    {.keys = "2 + 3 +",           .display = "5"},
    {.keys = "2 * 3 + 4 =",       .display = "10"},
    {.keys = "9 - 4 - 2 =",       .display = "3"},
    {.keys = "2 + 3 + - 4 =",     .display = "1"},
    {.keys = "8 / 0 +",           .display = "Cannot divide by zero."},
    {.keys = "8 / 0 + 4",         .display = "0"},
    {.keys = "5 = 7",             .display = "7"},
    {.keys = "5 . = 7",           .display = "7"},
    {.keys = "2 + 3 = 1",         .display = "1"},
    {.keys = "2 + 3 = 1 + 1 =",   .display = "2"},
    {.keys = "2 + 3 = . 5",       .display = "0.5"},
    {.keys = "2 SQRT 1",          .display = "1"},
    {.keys = "4 1/x 5 6",         .display = "56"},
};
// clang-format on

TEST(Calculator, WorksAsAPocketCalculatorThroughTheWindowsKeys) {
    EditionRoles roles = test::kRecordingEdition;
    // Stands in for a window's click handler: the harness only delivers a pointer click, and the
    // handler turns it into a key.
    roles.desktop_click = [](Game& g) { press_calculator_key(g, kPadWindow, kPad); };
    // "2 * 3 + 4 =" gives 10 because + first carries out 2 * 3 = 6. In "2 + 3 + - 4 =" the second
    // + yields 5, then - merely replaces the waiting operator, so the result is 5 - 4 = 1.
    for (const CalcCase& c : kPocketCases) {
        test::Harness h;
        h.start(roles, StartMode::Boot);
        // Must be the same origin that press_pad_key adds to its coordinates, or the clicks miss
        // their keys.
        h.g.W31PX[kPadWindow] = kPadX, h.g.W31PY[kPadWindow] = kPadY;
        for (const std::string& key : keys_of(c.keys)) press_pad_key(h, key);
        h.frame();
        EXPECT_EQ(h.g.calcdigit, c.display) << c.keys;
    }
}

// Follows the fields behind the display, above all that the point flag travels with the number
// into memory and back.
TEST(Calculator, PendingOperandAndMemoryTexts) {
    Game g(1);
    for (const char* k : {"4", ".", "5", "MS"}) J31calculator(g, k);
    EXPECT_EQ(g.calcM, "4.5");
    EXPECT_EQ(g.calcMdot, 1);
    EXPECT_EQ(g.calctemp, "4.5");
    J31calculator(g, "C");
    J31calculator(g, "7");  // an entry being typed, which the memory replaces
    J31calculator(g, "MR");
    EXPECT_EQ(g.calcdigit, "4.5");
    EXPECT_EQ(g.calcdot, 1);
    J31calculator(g, ".");  // the point came back with the memory
    EXPECT_EQ(g.calcdigit, "4.5");
    // Adds the displayed 4.5 to the stored 4.5. The sum is whole, so the text is "9" without
    // decimals.
    J31calculator(g, "M+");
    EXPECT_EQ(g.calcM, "9");
    J31calculator(g, "*");
    EXPECT_EQ(g.calcop, "*");
    // An operator sets calcwrite to 0 and the first digit of the second operand sets it to 1,
    // which tells a waiting operator from one that has its operand.
    EXPECT_EQ(g.calcwrite, 0);
    J31calculator(g, "2");
    EXPECT_EQ(g.calcwrite, 1);
    J31calculator(g, "=");
    // M+ changed the memory but not the display, so the product is 4.5 * 2 = 9; had the memory's 9
    // been the operand, it would be 18.
    EXPECT_EQ(g.calcdigit, "9");
    EXPECT_EQ(g.calctemp, "");
}

// 9999999999999 squared is just under 1e26 and shows rounded in exponent form.
TEST(Calculator, VeryLargeResultsStayShort) {
    Game g(1);
    for (const char* k : {"9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "MS", "*", "MR", "="})
        J31calculator(g, k);
    EXPECT_EQ(g.calcdigit, "1.00e+26");
    J31calculator(g, "SQRT");
    // The root is taken from the rounded text, giving 1e13; the exact product would have led back
    // to 9999999999999. A result may thus have 14 digits, one more than can be typed.
    EXPECT_EQ(g.calcdigit, "10000000000000");
}

}  // namespace
}  // namespace rd

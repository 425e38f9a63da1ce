// The NT 4.0 Calculator by its keys: each press with the tip on a key's
// middle sends that key to the engine (which shows a result that is not
// whole with two decimals), "%" and the gaps send nothing, and Enter's "="
// left for the controller is pressed on the engine.
#include "nt4/programs/calculator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "nt4/desktop/desktop_nt4.h"
#include "nt4/look/buttons.h"

namespace rd::test {
namespace {

struct KeyPlace {
    int x, y, w;
};
// The keys' drawn boxes from the window's corner, 28 px high.
const std::map<std::string, KeyPlace> kKeys = {
    {"Back", {107, 93, 49}}, {"CE", {160, 93, 49}}, {"C", {213, 93, 49}},
    {"MC", {14, 127, 36}},   {"7", {66, 127, 36}},  {"8", {106, 127, 36}}, {"9", {146, 127, 36}}, {"/", {186, 127, 36}}, {"sqrt", {226, 127, 36}},
    {"MR", {14, 161, 36}},   {"4", {66, 161, 36}},  {"5", {106, 161, 36}}, {"6", {146, 161, 36}}, {"*", {186, 161, 36}}, {"%", {226, 161, 36}},
    {"MS", {14, 195, 36}},   {"1", {66, 195, 36}},  {"2", {106, 195, 36}}, {"3", {146, 195, 36}}, {"-", {186, 195, 36}}, {"1/x", {226, 195, 36}},
    {"M+", {14, 229, 36}},   {"0", {66, 229, 36}},  {"+/-", {106, 229, 36}}, {".", {146, 229, 36}}, {"+", {186, 229, 36}}, {"=", {226, 229, 36}},
};

struct CalculatorNt4 : DesktopNt4 {
    void SetUp() override {
        DesktopNt4::SetUp();
        open(kCalculatorWindowNt4);
    }
    void keys(const std::vector<std::string>& presses) {
        for (const std::string& k : presses) {
            const KeyPlace& p = kKeys.at(k);
            h.click(g.W31PX[kCalculatorWindowNt4] + p.x + p.w / 2, g.W31PY[kCalculatorWindowNt4] + p.y + 14);
        }
    }
};

TEST_F(CalculatorNt4, KeysPressedOnTheirMiddlesReachTheEngine) {
    struct Case {
        std::vector<std::string> presses;
        const char* display;
    };
    const std::vector<Case> cases = {
        {{"1", "2", "+", "3", "="}, "15"},
        {{"9", "*", "8", "="}, "72"},
        {{"7", "/", "2", "="}, "3.50"},
        {{"4", "5", "Back"}, "4"},
        {{"5", "CE"}, "0"},
        {{"1", "6", "sqrt"}, "4"},
        {{"4", "1/x"}, "0.25"},
        {{"3", "+/-"}, "-3"},
        {{"2", "%"}, "2"},
        {{"1", ".", "5", "-", "2", "="}, "-0.50"},
        {{"8", "MS", "C", "MR"}, "8"},
        {{"3", "MS", "M+", "C", "MR"}, "6"},
        {{"3", "MS", "MC", "MR"}, "0"},
        {{"0"}, "0"}, {{"1"}, "1"}, {{"2"}, "2"}, {{"3"}, "3"}, {{"4"}, "4"},
        {{"5"}, "5"}, {{"6"}, "6"}, {{"7"}, "7"}, {{"8"}, "8"}, {{"9"}, "9"},
    };
    for (const Case& c : cases) {
        keys({"C"});
        keys(c.presses);
        EXPECT_EQ(g.calcdigit, c.display) << c.presses.size();
    }
}

TEST_F(CalculatorNt4, TheMemoryShowsItsMarkAndTheBoxesBesideTheKeysAnswerNothing) {
    keys({"C", "6", "MS"});
    EXPECT_EQ(g.calcM, "6");
    const int x = g.W31PX[kCalculatorWindowNt4], y = g.W31PY[kCalculatorWindowNt4];
    h.click(x + 30, y + 105);  // the memory box
    h.click(x + 150, y + 72);  // the display
    h.click(x + 58, y + 140);  // between MC and 7
    EXPECT_EQ(g.calcdigit, "6");
    int black = 0;
    for (int dx = 0; dx < 12; ++dx)
        for (int dy = 0; dy < 14; ++dy) black += colour(x + 27 + dx, y + 98 + dy) == 0 ? 1 : 0;
    EXPECT_GT(black, 5) << "the M";
}

TEST_F(CalculatorNt4, AnEqualsLeftForTheControllerIsPressedAndCleared) {
    keys({"C", "2", "+", "5"});
    g.global.inputting = "=";
    h.frame();
    EXPECT_EQ(g.calcdigit, "7");
    EXPECT_EQ(g.global.inputting, "");
}

}  // namespace
}  // namespace rd::test

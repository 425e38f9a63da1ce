// The Calculator's keys, pressed at their places in the window, computing
// through the engine.
#include "xp/programs/calculator_clicks.h"

#include <string>
#include <string_view>
#include <vector>

#include "program_window.h"

namespace rd::test {
namespace {

// Looks up a key by its label, puts the pointer on that key's middle, calls the press handler and
// compares the text left in g.calcdigit. The fixture opens the window first, since the handler
// gets only the window number and takes the place from what aim() set. One test goes in through
// h.click instead, with desktop coordinates.
constexpr int kW = 9;

struct KeyPlace {
    std::string_view name;
    int x, y;
};

// The middle of each key, from the window's corner.
// clang-format off
constexpr KeyPlace kKeys[] = {
    {"C", 167, 76},  {"CE", 116, 76}, {"BACK", 65, 76},
    {"/", 146, 103}, {"9", 115, 103}, {"8", 84, 103},  {"7", 53, 103}, {"MC", 22, 103},
    {"*", 146, 127}, {"6", 115, 127}, {"5", 84, 127},  {"4", 53, 127}, {"MR", 22, 127},
    {"-", 146, 151}, {"3", 115, 151}, {"2", 84, 151},  {"1", 53, 151}, {"MS", 22, 151},
    {"=", 177, 175}, {"+", 146, 175}, {".", 115, 175}, {"0", 53, 175}, {"M+", 22, 175},
    // drawn, passing nothing
    {"sqrt", 177, 103}, {"%", 177, 127}, {"1/x", 177, 151}, {"+/-", 84, 175},
};
// clang-format on

const KeyPlace& key(std::string_view name) {
    // An unknown label fails the test without stopping it. The first entry, C, is returned only so
    // that the reference stays valid.
    for (const KeyPlace& k : kKeys)
        if (k.name == name) return k;
    ADD_FAILURE() << "no key " << name;
    return kKeys[0];
}

struct CalculatorClicks : ProgramWindowXp {
    void SetUp() override {
        ProgramWindowXp::SetUp();
        open(kW);
    }
    void press_at(int x, int y) {
        aim(kW, x, y);
        press_calculator_xp(g, kW);
    }
    // The leading C stops one case's display and pending operation from reaching the next. It
    // doesn't empty the memory, as 7 MS C MR shows, so the memory cases begin by storing with MS.
    std::string run(const std::vector<std::string>& presses) {
        press_at(key("C").x, key("C").y);
        for (const std::string& k : presses) press_at(key(k).x, key(k).y);
        return g.calcdigit;
    }
};

TEST_F(CalculatorClicks, EveryKeyReachesTheEngine) {
    struct Case {
        std::vector<std::string> presses;
        const char* display;
    };
    // CE drops only the entry being typed: 5 + 3 CE 2 still adds 2 to the 5. Whole results show no
    // decimals, while 1.5 + 1 shows two.
    const Case cases[] = {
        {{"7", "+", "8", "="}, "15"},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}, "1234567890"},
        {{"1", ".", "5", "+", "1", "="}, "2.50"},
        {{"8", "/", "2", "="}, "4"},
        {{"3", "*", "4", "="}, "12"},
        {{"9", "-", "3", "="}, "6"},
        {{"1", "2", "BACK"}, "1"},
        {{"5", "+", "3", "CE", "2", "="}, "7"},
        {{"5", "C"}, "0"},
        {{"7", "MS", "C", "MR"}, "7"},
        {{"7", "MS", "2", "M+", "C", "MR"}, "9"},
        {{"7", "MS", "MC", "MR"}, "0"},
        {{"4", "sqrt", "%", "1/x", "+/-"}, "4"},
    };
    for (const Case& c : cases) {
        std::string keys_pressed;
        for (const std::string& k : c.presses) keys_pressed += k + " ";
        EXPECT_EQ(run(c.presses), c.display) << keys_pressed;
    }
}

TEST_F(CalculatorClicks, PressesBesideTheKeysHitNothing) {
    struct Case {
        const char* what;
        int x, y;
    };
    const Case cases[] = {
        {"the gap between the right column and /", 161, 103},
        {"between two rows", 53, 115},
        {"the top row's bottom, 8 up", 167, 86},
        {"left of the keys", 8, 103},
        {"the display", 100, 50},
    };
    // The sum is left unfinished so that a stray key would change it: if the press between the
    // rows counted as a 4, the result would be 4 + 24 = 28, not 6.
    for (const Case& c : cases) {
        run({"4", "+", "2"});
        press_at(c.x, c.y);
        press_at(key("=").x, key("=").y);
        EXPECT_EQ(g.calcdigit, "6") << c.what;
    }
    run({"4"});
    press_at(167, 85);
    EXPECT_EQ(g.calcdigit, "0") << "the top row's last line is still C";
}

// Through the frame: the desktop's dispatcher hands a press on the active
// Calculator to its keys.
TEST_F(CalculatorClicks, ThePlayersPressesReachTheKeys) {
    for (const char* k : {"C", "7", "+", "8", "="}) h.click(g.W31PX[kW] + key(k).x, g.W31PY[kW] + key(k).y);
    EXPECT_EQ(g.calcdigit, "15");
}

}  // namespace
}  // namespace rd::test

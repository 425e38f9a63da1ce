// The buttons of the 95 fixed screens are drawn under the pointer's tip that
// hits the boxes the press handler tests (a press with the tip on a button's
// visible middle takes it, one just outside its visible edges does not), and
// the text typed on the name page shows in its field.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/pointer.h"
#include "ed95/setup/fixed_click.h"
#include "platform/bitmap.h"
#include "setup95.h"

namespace rd {
namespace {

using namespace box95;
using test::Setup95;

struct Screen {
    int level;
    double step;
    std::vector<Rect> buttons;
};

uint32_t pixel(const Game& g, int x, int y) { return g.cv.screen().at(x, y) & 0xFFFFFFu; }

TEST_F(Setup95, ButtonsAreDrawnUnderTheTipThatHitsThem) {
    const Screen screens[] = {
        {.level = 4, .step = 2, .buttons = {kLicenceYes, kLicenceNo}},
        {.level = 4, .step = 4, .buttons = {kWizardBack, kWizardNext, kWizardCancel}},
        {.level = 4, .step = 11, .buttons = {kWizardBack, kWizardNext, kWizardCancel}},
        {.level = 4, .step = kEmptyNameStep95, .buttons = {kNameMessageOk}},
        {.level = 4, .step = kExitSetupStep95, .buttons = {kExitSetup, kResume}},
        {.level = 5, .step = 0, .buttons = {kSkip}},
        {.level = 5, .step = 2, .buttons = {kFinishedLeft, kFinishedRight}},
        {.level = 5, .step = 3, .buttons = {kRestartOk}},
        {.level = 5, .step = 7, .buttons = {kTimeZoneClose}},
        {.level = 5, .step = 8, .buttons = {kSetupDoneOk}},
        {.level = 9, .step = 3, .buttons = {kInsertDiskOk}},
        {.level = 9, .step = 4, .buttons = {kCopyOk, kCopyCancel, kCopySkipFile}},
        {.level = 9, .step = 11, .buttons = {kPrinterFinish}},
        {.level = 9, .step = 14, .buttons = {kReadyOk}},
    };
    h.move(470, 2);  // the pointer out of the way
    for (const Screen& s : screens) {
        SCOPED_TRACE("level " + std::to_string(s.level) + " step " + std::to_string(s.step));
        go(s.level, s.step, 10);
        g.global._fileloader2 = 7;  // the page behind the Exit Setup box
        h.frame();
        for (const Rect& box : s.buttons) {
            const Rect b = box.moved(0, kPointerTipDrop);
            EXPECT_EQ(pixel(g, b.x1, b.y1), 0xFFFFFFu) << "outer light at the top left " << b.x1 << "," << b.y1;
            EXPECT_EQ(pixel(g, b.x2 - 1, b.y2 - 1), 0u) << "dark edge at the bottom right";
        }
    }
}

// One control of each kind the fixed screens draw: where it shows on the
// screen (its outer edges, inclusive) and what a press on it does.
struct TipCase {
    const char* what;
    int level;
    double step;
    int clock;
    Rect shown;  // x1, y1 the top left pixel, x2, y2 one past the bottom right
    uint32_t top_left, bottom_right;  // the colours of those corner pixels
    double to;   // the step a press on it leads to
};

// clang-format off
const TipCase kTipCases[] = {
    {.what = "push button: the wizard's Cancel", .level = 4, .step = 4, .clock = 10,
     .shown = {.x1 = 364, .y1 = 287, .x2 = 421, .y2 = 303},
     .top_left = 0xFFFFFF, .bottom_right = 0x000000, .to = kExitSetupStep95},
    {.what = "text-mode button: Continue",      .level = 4, .step = 0, .clock = 200,
     .shown = {.x1 = 253, .y1 = 233, .x2 = 308, .y2 = 249},
     .top_left = 0xAAAAAA, .bottom_right = 0xAAAAAA, .to = 1},
    {.what = "title-bar close box: Add Printer", .level = 9, .step = 11, .clock = 10,
     .shown = {.x1 = 461, .y1 = 85,  .x2 = 477, .y2 = 99},
     .top_left = 0xFFFFFF, .bottom_right = 0x000000, .to = 12},
};
// clang-format on

void PrintTo(const TipCase& c, std::ostream* os) { *os << c.what; }

class FixedScreenTip : public Setup95, public ::testing::WithParamInterface<TipCase> {};

TEST_P(FixedScreenTip, APressOnTheVisibleMiddleHitsAndOneJustOutsideMisses) {
    const TipCase& c = GetParam();
    const Rect& r = c.shown;
    const int mx = (r.x1 + r.x2) / 2, my = (r.y1 + r.y2) / 2;
    go(c.level, c.step, c.clock);
    h.move(0, 0);
    EXPECT_EQ(pixel(g, r.x1, r.y1), c.top_left);
    EXPECT_EQ(pixel(g, r.x2 - 1, r.y2 - 1), c.bottom_right);
    const int outside[][2] = {{r.x1 - 1, my}, {r.x2, my}, {mx, r.y1 - 1}, {mx, r.y2}};
    for (const auto& p : outside) {
        go(c.level, c.step, c.clock);
        h.click(p[0], p[1]);
        EXPECT_EQ(g.global._fileloader, c.step) << "tip at " << p[0] << "," << p[1];
    }
    go(c.level, c.step, c.clock);
    h.click(mx, my);
    EXPECT_EQ(g.global._fileloader, c.to);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FixedScreenTip, ::testing::ValuesIn(kTipCases));

TEST_F(Setup95, TheTypedNameShowsInItsField) {
    go(kSetupLevel95, kNameStep95, 10);
    h.frame();
    const Bitmap before = g.cv.screen();
    h.type("WWWW");
    EXPECT_EQ(g.global._username, "WWWW");
    int changed = 0;
    // The field: from the page's left, under the "Name:" label.
    for (int y = 140; y < 156; ++y)
        for (int x = 186; x < 240; ++x) changed += (before.at(x, y) != g.cv.screen().at(x, y));
    EXPECT_GT(changed, 20);
}

}  // namespace
}  // namespace rd

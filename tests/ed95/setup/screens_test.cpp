// The buttons of the 95 fixed screens are drawn under the pointer's tip that
// hits the boxes the press handler tests (a press with the tip on a button's
// visible middle takes it, one just outside its visible edges does not), and
// the text typed on the name page shows in its field.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/fixed_screen.h"
#include "core/pointer.h"
#include "core/screens/text_mode.h"
#include "ed95/setup/fixed_click.h"
#include "ed95/setup/timing.h"
#include "platform/bitmap.h"
#include "setup95.h"

namespace rd {
namespace {

using namespace box95;
using test::Setup95;

struct Shown {
    Rect box;
    bool is_default = false;  // ringed in black, the button Enter would press
};

struct Screen {
    int level;
    double step;
    std::vector<Shown> buttons;
};

uint32_t pixel(const Game& g, int x, int y) { return g.cv.screen().at(x, y) & 0xFFFFFFu; }

constexpr uint32_t kFace = 0xC0C0C0;

TEST_F(Setup95, ButtonsAreDrawnUnderTheTipThatHitsThem) {
    const Screen screens[] = {
        {.level = 4, .step = 2, .buttons = {{kLicenceYes, true}, {kLicenceNo}}},
        {.level = 4, .step = 4, .buttons = {{kWizardBack}, {kWizardNext, true}, {kWizardCancel}}},
        {.level = 4, .step = 11, .buttons = {{kWizardBack}, {kWizardNext}, {kWizardCancel}}},
        {.level = 4, .step = kEmptyNameStep95, .buttons = {{kNameMessageOk, true}}},
        {.level = 4, .step = kExitSetupStep95, .buttons = {{kExitSetup}, {kResume, true}}},
        {.level = 5, .step = 0, .buttons = {{kSkip}}},
        {.level = 5, .step = 2, .buttons = {{kFinishedLeft}, {kFinishedRight, true}}},
        {.level = 5, .step = 3, .buttons = {{kRestartOk, true}}},
        {.level = 5, .step = 7, .buttons = {{kTimeZoneClose, true}}},
        {.level = 5, .step = 8, .buttons = {{kSetupDoneOk, true}}},
        {.level = 9, .step = 3, .buttons = {{kInsertDiskOk, true}}},
        {.level = 9, .step = 4, .buttons = {{kCopyOk, true}, {kCopyCancel}, {kCopySkipFile}}},
        {.level = 9, .step = 11, .buttons = {{kPrinterFinish, true}}},
        {.level = 9, .step = 14, .buttons = {{kReadyOk, true}}},
    };
    h.move(470, 2);  // the pointer out of the way
    for (const Screen& s : screens) {
        SCOPED_TRACE("level " + std::to_string(s.level) + " step " + std::to_string(s.step));
        go(s.level, s.step, 10);
        g.global._fileloader2 = 7;  // the page behind the Exit Setup box
        h.frame();
        for (const Shown& button : s.buttons) {
            const Rect b = button.box.moved(0, kPointerTipDrop);
            // A default button's bevel stands one pixel inside its black rim.
            const int in = button.is_default ? 1 : 0;
            if (button.is_default) {
                EXPECT_EQ(pixel(g, b.x1, b.y1), 0u) << "black rim at the top left " << b.x1 << "," << b.y1;
                EXPECT_EQ(pixel(g, b.x2 - 1, b.y1), 0u) << "black rim at the top right";
                EXPECT_EQ(pixel(g, b.x1, b.y2 - 1), 0u) << "black rim at the bottom left";
            }
            EXPECT_EQ(pixel(g, b.x1 + in, b.y1 + in), 0xFFFFFFu)
                << "outer light at the top left " << b.x1 << "," << b.y1;
            EXPECT_EQ(pixel(g, b.x2 - 1 - in, b.y2 - 1 - in), 0u) << "dark edge at the bottom right";
        }
    }
}

// A message box's text keeps clear of the buttons under it and of its right
// border: the face shows alone in a band over each button (a little wider
// than the button) and along the border's inside.
struct MessageCase {
    int level;
    double step;
    Rect shown;  // the box as drawn
    std::vector<Rect> buttons;
};

TEST_F(Setup95, MessageTextStandsClearOfItsButtonsAndBorder) {
    constexpr int kOverButtons = 5, kInsideBorder = 8;
    constexpr int kBevel = 2, kTitleBottom = 3 + 16;
    // clang-format off
    const MessageCase boxes[] = {
        {.level = 4, .step = kEmptyNameStep95, .shown = {.x1 = 130, .y1 = 137, .x2 = 362, .y2 = 227}, .buttons = {kNameMessageOk}},
        {.level = 4, .step = kExitSetupStep95, .shown = {.x1 =  90, .y1 = 119, .x2 = 390, .y2 = 237}, .buttons = {kExitSetup, kResume}},
        {.level = 5, .step = 1,                .shown = {.x1 =  96, .y1 = 157, .x2 = 416, .y2 = 275}, .buttons = {kFinishedLeft, kFinishedRight}},
        {.level = 5, .step = 3,                .shown = {.x1 = 112, .y1 = 117, .x2 = 372, .y2 = 227}, .buttons = {kRestartOk}},
        {.level = 5, .step = 8,                .shown = {.x1 = 116, .y1 = 125, .x2 = 376, .y2 = 225}, .buttons = {kSetupDoneOk}},
        {.level = 9, .step = 3,                .shown = {.x1 = 112, .y1 = 147, .x2 = 372, .y2 = 240}, .buttons = {kInsertDiskOk}},
        {.level = 9, .step = 14,               .shown = {.x1 = 114, .y1 = 157, .x2 = 374, .y2 = 260}, .buttons = {kReadyOk}},
    };
    // clang-format on
    h.move(2, 2);  // the pointer out of the way
    for (const MessageCase& m : boxes) {
        SCOPED_TRACE("level " + std::to_string(m.level) + " step " + std::to_string(m.step));
        go(m.level, m.step, 10);
        g.global._fileloader2 = 7;
        h.frame();
        const Rect& d = m.shown;
        ASSERT_EQ(pixel(g, d.x2 - 1, d.y2 - 1), 0u) << "the box's dark edge where the case says";
        int over = 0, inside = 0;
        for (const Rect& box : m.buttons) {
            const Rect b = drawn_place(box);
            for (int y = b.y1 - kOverButtons; y < b.y1; ++y)
                for (int x = b.x1 - kOverButtons; x < b.x2 + kOverButtons; ++x) over += pixel(g, x, y) != kFace;
        }
        for (int y = d.y1 + kTitleBottom; y < d.y2 - kBevel; ++y)
            for (int x = d.x2 - kBevel - kInsideBorder; x < d.x2 - kBevel; ++x) inside += pixel(g, x, y) != kFace;
        EXPECT_EQ(over, 0) << "pixels of something else just over the buttons";
        EXPECT_EQ(inside, 0) << "pixels of something else just inside the right border";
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
    {.what = "default push button: the licence's Yes", .level = 4, .step = 2, .clock = 10,
     .shown = {.x1 = 309, .y1 = 270, .x2 = 366, .y2 = 287},
     .top_left = 0x000000, .bottom_right = 0x000000, .to = 3},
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

// The licence's field: its words wrap where the scroll bar begins, and the
// bar's track between the thumb and the lower arrow is the 95's
// grey-and-white dither.
TEST_F(Setup95, TheLicenceWrapsAtItsFieldAndItsTrackIsDithered) {
    constexpr int kFieldX = 52, kFieldY = 107, kFieldW = 376, kFieldH = 110;
    constexpr int kBarX = kFieldX + kFieldW - 14, kThumbBottom = kFieldY + 30, kLowerArrow = kFieldY + kFieldH - 14;
    h.move(2, 2);  // the pointer out of the way
    go(kSetupLevel95, 2, 10);
    h.frame();
    int ink_far_right = 0, ink_by_the_bar = 0;
    for (int y = kFieldY + 2; y < kFieldY + kFieldH - 2; ++y) {
        for (int x = kFieldX + 290; x < kBarX - 4; ++x) ink_far_right += pixel(g, x, y) == 0;
        for (int x = kBarX - 3; x < kBarX; ++x) ink_by_the_bar += pixel(g, x, y) != 0xFFFFFFu;
    }
    EXPECT_GT(ink_far_right, 0) << "the lines break well before the field's width";
    EXPECT_EQ(ink_by_the_bar, 0) << "the text runs up to the scroll bar";
    for (int y = kThumbBottom; y < kLowerArrow - 1; ++y)
        for (int x = kBarX; x < kBarX + 11; ++x) {
            const uint32_t p = pixel(g, x, y);
            ASSERT_TRUE(p == 0xFFFFFFu || p == kFace) << x << "," << y;
            ASSERT_NE(p, pixel(g, x + 1, y)) << "neighbours along a row differ at " << x << "," << y;
            ASSERT_EQ(p, pixel(g, x + 1, y + 1)) << "diagonal neighbours match at " << x << "," << y;
        }
}

// The screens the machine showed without a pointer (its text mode with
// nothing of its own to press, black moments) show none; the others, and the
// text-mode screens that wait for a press on their buttons, show it.
struct PointerScreen {
    const char* what;
    int level;
    double step;
    int clock;
    bool pointer;
    double behind = 7;  // the page behind the Exit Setup box
};

// clang-format off
const PointerScreen kPointerScreens[] = {
    {.what = "Setup initialising",           .level = 4,  .step = 0,                .clock = 10,  .pointer = false},
    {.what = "the routine check's buttons",  .level = 4,  .step = 0,                .clock = 200, .pointer = true},
    {.what = "the disk check",               .level = 4,  .step = 1,                .clock = 60,  .pointer = false},
    {.what = "the wizard being prepared",    .level = 4,  .step = 1,                .clock = 200, .pointer = true},
    {.what = "a wizard page",                .level = 4,  .step = 4,                .clock = 10,  .pointer = true},
    {.what = "Exit Setup in the text mode",  .level = 4,  .step = kExitSetupStep95, .clock = 10,  .pointer = true, .behind = 0},
    {.what = "the first restart, black",     .level = 5,  .step = 4,                .clock = 10,  .pointer = false},
    {.what = "the first restart's text",     .level = 5,  .step = 4,                .clock = 100, .pointer = false},
    {.what = "the first start's clouds",     .level = 5,  .step = 5,                .clock = 10,  .pointer = true},
    {.what = "the last restart, black",      .level = 5,  .step = kRestartStep95,   .clock = 10,  .pointer = false},
    {.what = "the last restart's text",      .level = 5,  .step = kRestartStep95,   .clock = 50,  .pointer = false},
    {.what = "Starting Windows 95...",       .level = 10, .step = kStartupStep95,   .clock = 5,   .pointer = false},
    {.what = "the start-up clouds",          .level = 10, .step = kStartupStep95,   .clock = 100, .pointer = true},
    {.what = "the shut-down clouds",         .level = 10, .step = kShutDownStep95,  .clock = 10,  .pointer = true},
    {.what = "safe to turn off",             .level = 10, .step = kShutDownStep95,  .clock = 200, .pointer = false},
};
// clang-format on

void PrintTo(const PointerScreen& c, std::ostream* os) { *os << c.what; }

class PointerOnScreen : public Setup95, public ::testing::WithParamInterface<PointerScreen> {};

TEST_P(PointerOnScreen, ShowsWhereTheMachineShowedIt) {
    const PointerScreen& c = GetParam();
    constexpr int kX = 300, kY = 150;
    const auto shown_with_pointer_at = [&](int x, int y) {
        go(c.level, c.step, c.clock);
        g.global._fileloader2 = c.behind;
        h.move(x, y);
        return g.cv.screen();
    };
    const Bitmap here = shown_with_pointer_at(kX, kY);
    const Bitmap elsewhere = shown_with_pointer_at(60, 300);
    int marked = 0;
    for (int y = kY + kPointerTipDrop; y < kY + kPointerTipDrop + 12; ++y)
        for (int x = kX; x < kX + 8; ++x) marked += here.at(x, y) != elsewhere.at(x, y);
    EXPECT_EQ(marked > 0, c.pointer);
}

INSTANTIATE_TEST_SUITE_P(Screens, PointerOnScreen, ::testing::ValuesIn(kPointerScreens));

// Every start of the machine shows the text mode's "Starting Windows 95..."
// alone on black before the clouds: the installed system's start-up, and the
// two restarts of the setup after their black moment.
TEST_F(Setup95, EveryStartSaysStartingWindows95BeforeTheClouds) {
    struct Start {
        int level;
        double step;
        int first, last;  // the clock's stretch that shows the line
    };
    const Start starts[] = {
        {.level = 10, .step = kStartupStep95, .first = 0, .last = kStartingFrames - 1},
        {.level = 5, .step = 4, .first = kRestartBlackFrames, .last = kRestartBlackFrames + kStartingFrames - 1},
        {.level = 5, .step = kRestartStep95, .first = kRestartBlackFrames, .last = kRestartBlackFrames + kStartingFrames - 1},
    };
    // The line as the text mode writes it in the top row, alone on black.
    g.cv.clear(0);
    text_at(g, 0, 0, "Starting Windows 95...");
    const Bitmap line = g.cv.screen();
    const auto shows_the_line_alone = [&] {
        for (int y = 0; y < 350; ++y)
            for (int x = 0; x < 400; ++x)  // left of the skip button
                if (pixel(g, x, y) != (line.at(x, y) & 0xFFFFFFu)) return false;
        return true;
    };
    h.move(470, 5);
    for (const Start& s : starts) {
        SCOPED_TRACE("level " + std::to_string(s.level) + " step " + std::to_string(s.step));
        for (int clock : {s.first - 1, s.first, s.last, s.last + 1}) {
            if (clock < 0) continue;
            go(s.level, s.step, clock - 1);
            h.frame();  // the clock moves on before the screen is drawn
            EXPECT_EQ(shows_the_line_alone(), clock >= s.first && clock <= s.last) << "clock " << clock;
        }
    }
}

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

TEST_F(Setup95, AWideNameStaysInItsFieldShowingItsEnd) {
    // The field's box on the screen: from the page's left, under the "Name:" label.
    const Rect box = Rect::sized(182, 145, 228, 18);
    go(kSetupLevel95, kNameStep95, 10);
    h.frame();
    const Bitmap empty = g.cv.screen();
    for (const char wide : {'W', 'M'}) {
        SCOPED_TRACE(std::string(1, wide));
        g.global._username = std::string(40, wide);
        h.frame();
        const Bitmap& now = g.cv.screen();
        int outside = 0, near_end = 0;
        for (int y = box.y1 - 4; y < box.y2 + 4; ++y)
            for (int x = box.x1; x < now.width(); ++x) {
                const bool changed = empty.at(x, y) != now.at(x, y);
                if (!box.holds(x, y)) outside += changed;
                else if (x >= box.x2 - 20) near_end += changed;
            }
        EXPECT_EQ(outside, 0);
        EXPECT_GT(near_end, 0);  // scrolled: the name's end is in sight
    }
}

}  // namespace
}  // namespace rd

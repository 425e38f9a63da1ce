// The buttons of the 95 fixed screens are drawn exactly on the boxes the
// press handler tests, and the text typed on the name page shows in its field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    std::vector<ScreenBox> buttons;
};

uint32_t pixel(const Game& g, int x, int y) { return g.cv.screen().at(x, y) & 0xFFFFFFu; }

TEST_F(Setup95, ButtonsAreDrawnOnTheBoxesTheyAnswerIn) {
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
        for (const ScreenBox& b : s.buttons) {
            EXPECT_EQ(pixel(g, b.x1, b.y1), 0xFFFFFFu) << "outer light at the box's top left " << b.x1 << "," << b.y1;
            EXPECT_EQ(pixel(g, b.x2 - 1, b.y2 - 1), 0u) << "dark edge at the box's bottom right";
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

}  // namespace
}  // namespace rd

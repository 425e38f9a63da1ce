// The machine from power-on to a running edition and back: the self-test, the
// boot manager and its countdown, the setup chooser, loading, restart and
// power-off, driven through the frame function as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/bootfile.h"
#include "core/reset.h"
#include "core/screens/boot_record.h"
#include "core/screens/machine.h"
#include "core/screens/machine_screens.h"
#include "core/screens/machine_table.h"
#include "core/screens/text_mode.h"
#include "support/harness.h"

namespace rd {
namespace {

// Looked up by name, so no test depends on an edition's position in the catalogue.
const int kXp = edition_index(edition_catalogue(), "xp");
const int kVista = edition_index(edition_catalogue(), "vista");

// Two separate objects, though made alike: the tests tell which edition is running by comparing
// addresses.
const EditionRoles kXpStandIn = test::stand_in_edition();
const EditionRoles kVistaStandIn = test::stand_in_edition();

// Writes all kBootSlots fields in order, with 0 for a slot the map does not name. The cast to int
// matters, since std::to_string on a double would write 1 as 1.000000. A key outside the range is
// ignored.
std::string boot_line(const std::map<int, double>& slots) {
    std::string line;
    for (int k = 0; k < kBootSlots; ++k) {
        const auto it = slots.find(k);
        line += (it == slots.end() ? std::string("0") : std::to_string(static_cast<int>(it->second))) + "/";
    }
    return line;
}

class MachineFlow : public ::testing::Test {
protected:
    // Both editions are registered before a test body runs, so a file that marks them as installed
    // gets them offered by the boot manager.
    MachineFlow() {
        h.editions.set("xp", &kXpStandIn);
        h.editions.set("vista", &kVistaStandIn);
    }

    // The machine switched on again, with this file in its working folder.
    void power_on_with(const std::string& line) {
        // The file is written first, so the start that follows finds it.
        h.g.files.write(kBootFileName, line);
        power_on(h.g);
    }
    // The extra frame steps past the end of the self-test, onto the screen that comes after it.
    void through_self_test() { h.frames(kPowerOnFrames + 1); }

    // Reads the file again before looking, so the answer is what was saved. This also replaces the
    // values datos held in memory.
    double file_slot(int k) {
        read_boot_record(h.g);
        return h.g.global.datos[k];
    }
    int level() const { return h.g.global.level; }

    // In the chooser: the highlight moved onto an edition's medium, then Enter.
    void choose_medium(int edition) {
        // Expects a chooser just opened, with the highlight on the first medium: a medium at
        // position 2 takes two presses of Next and then Enter. If the edition is not offered, the
        // assertion leaves this helper only and the calling test goes on.
        const std::vector<int> media = offered_setup_media(h.g);
        const auto at = std::find(media.begin(), media.end(), edition);
        ASSERT_NE(at, media.end());
        for (auto i = media.begin(); i != at; ++i) h.key(Key::Next);
        h.key(Key::Enter);
    }

    // The pointer's tip on the middle of a boot manager row.
    void click_boot_row(int row) { h.click(text_x(20), text_y(3 + row) + kTextCellH / 2); }

    // GoogleTest builds a new fixture for each test, so no file or setting carries over from one
    // to another.
    test::Harness h;
};

TEST_F(MachineFlow, GameStartsAtTheSelfTest) {
    EXPECT_EQ(level(), kLevelPowerOn);
    EXPECT_EQ(h.g.cv.screen().width(), 480);  // the 480x420 view of the 480x360 screen
    EXPECT_EQ(h.g.cv.screen().height(), 420);
}

// The two checks stand on either side of the change, five frames before the end of the self-test
// and five after it. Merely starting the machine must not create the file.
TEST_F(MachineFlow, WithoutAFileTheSelfTestLeadsToTheChooserAndWritesNothing) {
    power_on(h.g);
    h.frames(kPowerOnFrames - 5);
    EXPECT_EQ(level(), kLevelPowerOn);
    h.frames(10);
    EXPECT_EQ(level(), kLevelChooser);
    EXPECT_FALSE(h.g.files.exists(kBootFileName));
}

TEST_F(MachineFlow, APressOrEnterSkipsTheSelfTest) {
    power_on_with(boot_line({{installed_slot(kXp), 1}}));
    h.frame();
    h.press(200, 200);
    EXPECT_EQ(level(), kLevelBootManager);

    // The file from the first half is still there, so this second start also has an edition to
    // offer and Enter leads to the same screen.
    power_on(h.g);
    h.frame();
    h.key(Key::Enter);
    EXPECT_EQ(level(), kLevelBootManager);
}

TEST_F(MachineFlow, CountdownBootsTheEditionStartedLast) {
    // The last edition is stored as its index plus one, which leaves 0 to mean that none has been
    // started.
    power_on_with(boot_line({{installed_slot(kXp), 1}, {installed_slot(kVista), 1}, {kLastEditionSlot, kVista + 1}}));
    through_self_test();
    ASSERT_EQ(level(), kLevelBootManager);
    EXPECT_EQ(h.g.multipurposes, 1);  // rows: XP, Vista, install

    // Nothing is pressed, so the countdown alone has to start Vista, the highlighted row 1,
    // although XP stands above it.
    h.frames(kCountdownFrames - 5);
    EXPECT_EQ(level(), kLevelBootManager);
    h.frames(10);
    EXPECT_EQ(level(), kLevelLoading);
    h.frames(kLoadingFrames + 1);
    EXPECT_EQ(h.g.edition, &kVistaStandIn);
    // An edition that boots begins at level 10, while one started from its setup medium begins at
    // level 7.
    EXPECT_EQ(level(), 10);
    EXPECT_EQ(h.g.global._fileloader, 3);
}

// No last edition is stored, so the highlight starts on XP in row 0. After Next the test waits
// well beyond the countdown, and the manager must still be there. Going back and pressing Enter
// starts XP and records it as the last edition.
TEST_F(MachineFlow, MovingTheHighlightStopsTheCountdownAndEnterChooses) {
    power_on_with(boot_line({{installed_slot(kXp), 1}, {installed_slot(kVista), 1}}));
    through_self_test();
    h.key(Key::Next);
    h.frames(kCountdownFrames + 30);
    EXPECT_EQ(level(), kLevelBootManager);
    EXPECT_EQ(h.g.multipurposes, 1);

    h.key(Key::Previous);
    h.key(Key::Enter);
    h.frames(kLoadingFrames + 1);
    EXPECT_EQ(h.g.edition, &kXpStandIn);
    EXPECT_EQ(file_slot(kLastEditionSlot), kXp + 1);
}

// With XP alone installed, row 0 is XP and row 1 is the install row. Pointing at a row stops the
// countdown as the keys do, and the press then opens the chooser.
TEST_F(MachineFlow, ThePointerHighlightsARowAndAPressChoosesIt) {
    power_on_with(boot_line({{installed_slot(kXp), 1}}));
    through_self_test();
    h.move(text_x(20), text_y(4) + kTextCellH / 2 - 7);  // onto the install row
    EXPECT_EQ(h.g.multipurposes, 1);
    h.frames(kCountdownFrames + 30);
    EXPECT_EQ(level(), kLevelBootManager);

    click_boot_row(1);
    EXPECT_EQ(level(), kLevelChooser);
}

TEST_F(MachineFlow, ChoosingASetupMediumStartsThatEditionsSetup) {
    power_on(h.g);
    through_self_test();
    ASSERT_EQ(level(), kLevelChooser);
    choose_medium(kVista);
    h.frames(kLoadingFrames + 1);
    EXPECT_EQ(h.g.edition, &kVistaStandIn);
    EXPECT_EQ(level(), 7);
}

TEST_F(MachineFlow, CompletingASetupMakesTheBootManagerOfferIt) {
    power_on(h.g);
    through_self_test();
    choose_medium(kXp);
    h.frames(kLoadingFrames + 1);
    ASSERT_EQ(h.g.edition, &kXpStandIn);
    complete_setup(h.g);
    EXPECT_EQ(file_slot(installed_slot(kXp)), 1);

    reiniciar(h.g);
    // Covers the restart screen and then the whole self-test, with a few frames over so that the
    // boot manager is already up.
    h.frames(kRestartFrames + 2 + kPowerOnFrames + 1);
    EXPECT_EQ(level(), kLevelBootManager);
    // No key is pressed: the countdown runs out and the loader follows. Level 10 then shows that
    // XP boots and does not go back into its setup.
    h.frames(kCountdownFrames + kLoadingFrames + 2);
    EXPECT_EQ(h.g.edition, &kXpStandIn);
    EXPECT_EQ(level(), 10);
}

// complete_setup is never called here, so XP's slot stays 0 and the restart has no edition to
// offer but leads to the chooser.
TEST_F(MachineFlow, ARestartDuringSetupLeavesTheEditionUninstalled) {
    power_on(h.g);
    through_self_test();
    choose_medium(kXp);
    h.frames(kLoadingFrames + 1);
    ASSERT_EQ(level(), 7);

    reiniciar(h.g);
    h.frame();
    EXPECT_EQ(level(), kLevelRestart);
    h.frames(kRestartFrames + 2 + kPowerOnFrames + 1);
    EXPECT_EQ(level(), kLevelChooser);
    EXPECT_EQ(file_slot(installed_slot(kXp)), 0);
}

// Starting Vista stores it as the last edition, which is why row 1 and not row 0 is highlighted
// after the restart.
TEST_F(MachineFlow, ARestartComesBackToTheSameEditionHighlighted) {
    power_on_with(boot_line({{installed_slot(kXp), 1}, {installed_slot(kVista), 1}}));
    through_self_test();
    h.key(Key::Next);
    h.key(Key::Enter);
    h.frames(kLoadingFrames + 1);
    ASSERT_EQ(h.g.edition, &kVistaStandIn);

    reiniciar(h.g);
    h.frames(kRestartFrames - 5);
    EXPECT_EQ(level(), kLevelRestart);
    h.frames(10);
    EXPECT_EQ(level(), kLevelPowerOn);
    through_self_test();
    ASSERT_EQ(level(), kLevelBootManager);
    EXPECT_EQ(h.g.multipurposes, 1);
}

TEST_F(MachineFlow, PowerOffStaysDarkUntilAPressAfterThePictureCollapsed) {
    power_on_with(boot_line({{installed_slot(kXp), 1}}));
    through_self_test();
    h.key(Key::Enter);
    h.frames(kLoadingFrames + 1);
    // The first press comes straight after this call and must be ignored. Only the one made 300
    // frames later switches the machine on again.
    power_off(h.g);
    h.press(100, 100);
    EXPECT_EQ(level(), kLevelPowerOff);
    h.frames(300);
    EXPECT_EQ(level(), kLevelPowerOff);
    EXPECT_EQ(h.g.cv.screen().width(), 480);
    h.press(100, 100);
    EXPECT_EQ(level(), kLevelPowerOn);
}

// Without an installed edition the boot manager would have nothing to start, so Escape stays in
// the chooser. The second half switches the same machine on with XP installed, and Escape then has
// a screen to return to.
TEST_F(MachineFlow, EscapeInTheChooserGoesBackOnlyWhenAnEditionIsInstalled) {
    power_on(h.g);
    through_self_test();
    h.key(Key::Escape);
    EXPECT_EQ(level(), kLevelChooser);

    power_on_with(boot_line({{installed_slot(kXp), 1}}));
    through_self_test();
    click_boot_row(1);
    ASSERT_EQ(level(), kLevelChooser);
    h.key(Key::Escape);
    EXPECT_EQ(level(), kLevelBootManager);
}

}  // namespace
}  // namespace rd

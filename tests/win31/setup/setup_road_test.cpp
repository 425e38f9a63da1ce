// The 3.1 setup played by frames as a new user plays it: the text-mode
// screens by Enter, the name box, the copying box and the end box's Reboot.
#include <gtest/gtest.h>

#include "core/editions.h"
#include "core/game.h"
#include "core/reset.h"
#include "core/screens/boot_record.h"
#include "support/harness.h"
#include "win31/setup/setup_phase.h"

namespace rd {
namespace {

// Continue and Reboot stand at one place, the middle of the boxes' bottoms.
constexpr int kButtonX = 240, kButtonY = 219;
// The number of frames the counter needs to get from 0 to its end.
constexpr int kCopyFrames = kCopyEnd31 / kCopyPerFrame31;

// h is declared before g because g refers to the Game inside it, and members are set up in the
// order they are declared.
struct Setup31 : ::testing::Test {
    test::Harness h;
    Game& g = h.g;
    void SetUp() override { ASSERT_TRUE(h.start("31", StartMode::Install)); }
    int step() const { return static_cast<int>(g.global._fileloader); }
    // Reads the boot record again before each answer, so the result rests on what has been
    // recorded by then.
    bool installed() {
        read_boot_record(g);
        return edition_installed(g, edition_index(g.catalogue, "31"));
    }
    // One Enter leaves the welcome screen and the other the method screen.
    void to_name_box() {
        h.key(Key::Enter);
        h.key(Key::Enter);
        ASSERT_EQ(step(), kNameStep31);
    }
};

TEST_F(Setup31, TextScreensGoOnByEnterAloneAndShowNoPointer) {
    ASSERT_EQ(g.global.level, kSetupLevel31);
    EXPECT_EQ(step(), kWelcomeStep31);
    // The pointer stays hidden through the text screens and comes back with the name box.
    EXPECT_TRUE(g.edition->pointer_hidden(g));
    h.type("c");          // Custom Setup is only shown
    h.key(Key::Escape);
    h.click(kButtonX, kButtonY);
    EXPECT_EQ(step(), kWelcomeStep31);
    h.key(Key::Enter);
    EXPECT_EQ(step(), kMethodStep31);
    h.type("c");
    EXPECT_EQ(step(), kMethodStep31);
    h.key(Key::Enter);
    EXPECT_EQ(step(), kNameStep31);
    EXPECT_FALSE(g.edition->pointer_hidden(g));
    EXPECT_EQ(g.J31mactive, kSetupBox31);
}

TEST_F(Setup31, ContinueWaitsForANameThatFits) {
    to_name_box();
    h.click(kButtonX, kButtonY);
    h.key(Key::Enter);
    EXPECT_EQ(step(), kNameStep31);  // greyed while the name is empty
    // Types five characters too many; the name keeps the first kSetupNameChars31 of them.
    h.type(std::string(kSetupNameChars31 + 5, 'W'));
    EXPECT_EQ(g.global._username, std::string(kSetupNameChars31, 'W'));
    // The button reaches less than 40 pixels to the left of its middle, so this press misses.
    h.click(kButtonX - 40, kButtonY);  // beside Continue
    EXPECT_EQ(step(), kNameStep31);
    h.click(kButtonX, kButtonY);
    EXPECT_EQ(step(), kCopyStep31);
}

TEST_F(Setup31, CopyingRunsThroughTheWholeListThenRebootInstalls) {
    to_name_box();
    h.type("Ann");
    h.key(Key::Enter);
    ASSERT_EQ(step(), kCopyStep31);
    EXPECT_EQ(copy_counter31(g), 0);
    h.frames(kCopyFrames / 2);
    EXPECT_EQ(step(), kCopyStep31);
    EXPECT_GT(copy_counter31(g), 0);
    EXPECT_LT(copy_counter31(g), kCopyEnd31);
    // Halving drops a remainder, and the extra frame makes up for it. For 101 frames the two runs
    // are 50 + 51 = 101; for 100 they are 50 + 51, one more than needed.
    h.frames(kCopyFrames / 2 + 1);
    EXPECT_EQ(step(), kDoneStep31);
    // Copying to the end records nothing; the installation appears only after the press on Reboot.
    EXPECT_FALSE(installed());
    h.click(kButtonX - 40, kButtonY);  // beside Reboot
    EXPECT_EQ(step(), kDoneStep31);
    h.click(kButtonX, kButtonY);
    EXPECT_TRUE(installed());
    EXPECT_NE(g.global.level, kSetupLevel31);
}

TEST_F(Setup31, ARestartBeforeRebootLeavesThreeOneUninstalled) {
    for (int at : {kNameStep31, kCopyStep31, kDoneStep31}) {
        SCOPED_TRACE(at);
        // Begins the setup again for each stopping point, so the steps of the pass before do not
        // count.
        ASSERT_TRUE(h.start("31", StartMode::Install));
        if (at >= kNameStep31) to_name_box();
        // The conditions build on one another: the later the stopping point, the more of the road
        // is played, which relies on the step numbers rising in that order.
        if (at >= kCopyStep31) {
            h.type("Ann");
            h.key(Key::Enter);
        }
        if (at >= kDoneStep31) h.frames(kCopyFrames + 1);
        ASSERT_EQ(step(), at);
        // Restarts at the chosen step and lets two frames pass before the record is read.
        reiniciar(g);
        h.frames(2);
        EXPECT_FALSE(installed());
    }
}

}  // namespace
}  // namespace rd

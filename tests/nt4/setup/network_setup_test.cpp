// The networking part of the NT 4.0 setup as a player goes through it, by
// pointer on the drawn controls: each network choice and server type from
// the networking introduction to the configuring box, the TCP/IP octet
// checks, the backup domain controller's refusal and the way back from it,
// and the step clock held under a question.
#include <gtest/gtest.h>

#include <string>

#include "nt4/setup/bindings_domain.h"
#include "nt4/setup/network_adapters.h"
#include "nt4/setup/step_clock.h"
#include "nt4/setup/tcpip_properties.h"
#include "core/pointer.h"
#include "support/harness.h"
#include "support/screen_checks.h"

namespace rd::test {

namespace {

// The drawn centres of the controls, on the screen (wizard at 143, 121).
// clang-format off
constexpr int kNextX = 404, kBackX = 329, kWizardButtonY = 453;
constexpr int kSearchX = 342, kSearchY = 229;
constexpr int kContinueX = 613, kContinueY = 273;
constexpr int kDhcpYesX = 376, kDhcpNoX = 420, kDhcpAnswerY = 337;
constexpr int kClientYesX = 376, kClientAnswerY = 347;
constexpr int kErrorOkX = 400, kErrorOkY = 330;
constexpr int kCheckOkX = 399, kCheckOkY = 330;       // dialogs 16 and 18
constexpr int kBoxOkX = 377, kBoxOkY = 509;
// JNT4IP numbers the octets as row * 4 + part, with row 0 the address and row 1 the mask. Part 0
// of row 1, pressed at (355, 384), is therefore JNT4IP[4].
constexpr int kOctetY[] = {352, 384, 415};
constexpr int kOctetX[] = {355, 386, 417, 448};
// clang-format on

struct NetworkSetup : ::testing::Test {
    // The harness has to be declared before g: members are initialised in declaration order, and g
    // is a reference into h.
    Harness h;
    Game& g = h.g;

    // A fatal failure here keeps the test body from running, so no test goes on with a game that
    // did not start.
    void SetUp() override { ASSERT_TRUE(h.start("nt4", StartMode::Install)); }

    // Puts the game straight on a step without playing the pages before it. Phase, clock, page
    // choices and window count go back to 0, so a box left open by an earlier case in the same
    // test does not reach the next one. Values a test wants to differ have to be set after this
    // call, or they are overwritten.
    void at(double step, int server_type) {
        g.JNT4DType = server_type;
        g.global._fileloader = step;
        g.global._bios_time = 0;
        g.MULTIP[0].set(0.0);
        g.multipurposes = 0, g.multipurposes2 = 0, g.multipurposes3 = 0;
        g.JXPWactive = 0;
        // The control constants are screen positions that hold for a wizard at (143, 121). Next at
        // (404, 453) is (261, 332) inside the window, so another origin here would make the
        // presses miss.
        g.W31PX[0] = 143, g.W31PY[0] = 121, g.W31SX[0] = 514, g.W31SY[0] = 358;
        h.frames(2);
    }
    void next() { h.click(kNextX, kWizardButtonY); }
    void back() { h.click(kBackX, kWizardButtonY); }
    double step() const { return g.global._fileloader; }

    // From the introduction to the participation page.
    void to_participation(int server_type) {
        // The asserts in this helper and the ones below leave only the helper when they fail; the
        // calling test still runs its next line.
        at(13, server_type);
        next();
        ASSERT_EQ(g.multipurposes, 1) << "box 10 stands over the page";
        // Steps 13 and 14 go on by the clock, without another press: step 14 is reached within 302
        // frames and step 15 within 72 more.
        h.frames(302);
        ASSERT_EQ(step(), 14);
        h.frames(72);
        ASSERT_EQ(step(), 15);
    }
    // From the participation page over the adapter pages to step 22.
    void to_installation() {
        next();
        ASSERT_EQ(step(), 16);
        next();
        ASSERT_EQ(step(), 17);
        // Next does not leave step 17 before a search has found an adapter, so the search is
        // pressed and given 52 frames. The four presses after it walk 17 to 21, one step each.
        h.click(kSearchX, kSearchY);
        h.frames(52);
        ASSERT_EQ(g.multipurposes, kAdapterOneFound);
        for (double s : {18.0, 19.0, 20.0, 21.0}) {
            next();
            ASSERT_EQ(step(), s);
        }
        // The cable box of step 21 comes up after a wait of about 150 frames, and Continue is a
        // button of that box. A press before then would find no box to answer.
        h.frames(152);
        h.click(kContinueX, kContinueY);
        h.frames(1);
        ASSERT_EQ(step(), 22);
    }
    // Step 22 up to its DHCP question, answered.
    void answer_dhcp(bool yes) {
        // The question appears after a short run of the clock. The answer is kept in JNT4INET, 1
        // for DHCP and 2 for a fixed address, and later pages go by that value.
        h.frames(17);
        ASSERT_EQ(g.MULTIP[3].inum(), kDhcpQuestion);
        h.click(yes ? kDhcpYesX : kDhcpNoX, kDhcpAnswerY);
        ASSERT_EQ(g.JNT4INET, yes ? 1 : 2);
    }
    // Runs step 22 on from its first phase until `phase` or step 23.
    void run_until_phase(int phase) {
        // The limit of 4000 frames turns a step that never ends into a failed check in the caller
        // instead of an endless loop. Callers pass -1 when no phase is to stop the run and only
        // the move to step 23 counts.
        for (int i = 0; i < 4000 && step() == 22 && g.MULTIP[0].inum() != phase; ++i) h.frames(1);
    }
    void type_octet(int row, int part, const std::string& text) {
        h.click(kOctetX[part], kOctetY[row]);
        // The press comes first because typed text goes to the octet that has the focus. The frame
        // after the typing lets the box react before the caller looks at it.
        h.type(text);
        h.frames(1);
    }
};

TEST_F(NetworkSetup, AStandAloneServerOffTheNetworkGoesStraightToTheEnd) {
    to_participation(2);
    EXPECT_EQ(g.multipurposes, 1) << "opens taking part";
    // On this page multipurposes is 1 for taking part and 0 for staying off the network. Next
    // reads it: with 0 a stand-alone server jumps from step 15 to step 26, past the adapter,
    // protocol and domain pages.
    h.click(343, 294);  // the ticked wired box: do not connect
    EXPECT_EQ(g.multipurposes, 0);
    next();
    EXPECT_EQ(step(), 26);
    EXPECT_EQ(g.JNT4II, 1);
    EXPECT_EQ(g.JNT4INET, 0);
    // The path is put together from the drive letter and the directory while step 26 runs, so both
    // are set before the frame: "C" and "WINNT" give C:\WINNT\System32\inetsrv.
    g.JNT4hddlet = "C";
    g.JNT4hddDir = "WINNT";
    h.frames(1);
    EXPECT_EQ(g.JNT4IDir, "C:\\WINNT\\System32\\inetsrv");
    next();  // Finish
    EXPECT_EQ(step(), 27);
    h.frames(903);
    EXPECT_EQ(step(), 35) << "no web server off the network: on to the date and time";
}

TEST_F(NetworkSetup, APrimaryControllerWithDhcpNamesItsDomain) {
    to_participation(0);
    EXPECT_EQ(g.JNT4INET, 1);
    to_installation();
    answer_dhcp(true);
    // With DHCP there is no address box to stop at, so step 22 runs through to step 23 by itself.
    run_until_phase(-1);
    EXPECT_EQ(step(), 23);
    EXPECT_EQ(g.global._bios_paused, 0) << "DHCP never holds the clock";
    next();
    EXPECT_EQ(step(), 24);
    next();
    h.frames(302);
    EXPECT_EQ(step(), 25);
    h.frames(17);
    EXPECT_EQ(g.MULTIP[3].inum(), kDhcpClientDialog);
    h.click(kClientYesX, kClientAnswerY);
    h.frames(2);
    // An emptied name makes Next open the error box. Its OK writes "DOMAIN" into the field, which
    // is why the second press of Next passes without any typing.
    g.global._userdomain = "";
    next();
    EXPECT_EQ(g.multipurposes, kNameMissing);
    h.frames(2);
    h.click(kErrorOkX, kErrorOkY);
    EXPECT_EQ(g.global._userdomain, "DOMAIN");
    h.frames(2);
    next();
    EXPECT_EQ(step(), 26);
}

TEST_F(NetworkSetup, AFixedAddressIsCheckedOctetByOctetWhileTheClockWaits) {
    to_participation(0);
    to_installation();
    answer_dhcp(false);
    run_until_phase(kTcpIpPhaseBox);
    h.frames(2);
    ASSERT_EQ(g.MULTIP[1].inum(), kTcpIpBox);
    EXPECT_EQ(g.tabIndex, 1) << "the box takes its first focus as it opens";
    EXPECT_EQ(g.tabChoise, 7);
    // While the address box waits, frames still run but the step clock must not, or step 22 would
    // go on behind the box. The time is therefore compared before and after 200 frames.
    const int held = g.global._bios_time;
    h.frames(200);
    EXPECT_EQ(g.global._bios_time, held) << "the clock waits for the box";

    // The first octet of the address may not be 0. The dialog opens from the typing alone, with no
    // press on OK, and closing it replaces the 0 by 1.
    type_octet(0, 0, "0");
    EXPECT_EQ(g.MULTIP[3].inum(), kBadOctetDialog);
    EXPECT_EQ(g.JNT4vip, 0);
    h.click(kCheckOkX, kCheckOkY);
    EXPECT_EQ(g.JNT4IP[0], "1");
    type_octet(1, 0, "0");  // a mask may start with 0
    EXPECT_EQ(g.JNT4vip2, 0);
    // Values above 255 are cut to the limit when the dialog closes, so 300 becomes 255. JNT4vip2
    // holds the kind of complaint and was still 0 after the mask's 0.
    type_octet(0, 1, "300");
    EXPECT_EQ(g.JNT4vip2, kOctetAbove255);
    h.click(kCheckOkX, kCheckOkY);
    EXPECT_EQ(g.JNT4IP[1], "255");
    h.frames(1);
    // OK is refused while the address is incomplete: octets 2 and 3 have not been typed yet. Once
    // they hold 7 and 9 the same press closes the box and lets the clock run.
    h.click(kBoxOkX, kBoxOkY);  // two address octets still empty
    h.frames(1);
    EXPECT_EQ(g.MULTIP[3].inum(), kNoAddressDialog);
    h.click(kCheckOkX, kCheckOkY);
    type_octet(0, 2, "7");
    type_octet(0, 3, "9");
    h.click(kBoxOkX, kBoxOkY);
    EXPECT_EQ(g.global._bios_paused, 0);
    EXPECT_EQ(g.JNT4INET, 2);
    run_until_phase(-1);
    EXPECT_EQ(step(), 23);
    // The result shows both corrections next to the typed values: 0 became 1, 300 became 255, and
    // 7 and 9 stayed as they were.
    EXPECT_EQ(g.JNT4IP[0] + "." + g.JNT4IP[1] + "." + g.JNT4IP[2] + "." + g.JNT4IP[3], "1.255.7.9");
}

// Two octets are bad at once here, 1 and 10. The return value says that there is a bad one and
// JNT4vipt says which; 10 is reported first, and 1 comes up after 10 has been corrected.
TEST_F(NetworkSetup, TheHighestBadOctetIsNamedFirst) {
    g.JNT4IP[1] = "256";
    g.JNT4IP[10] = "999";
    ASSERT_TRUE(find_bad_octet(g));
    EXPECT_EQ(g.JNT4vipt, 10);
    g.JNT4IP[10] = "1";
    ASSERT_TRUE(find_bad_octet(g));
    EXPECT_EQ(g.JNT4vipt, 1);
    g.JNT4IP[1] = "x";  // not a number: read as 0, which the second octet may be
    EXPECT_FALSE(find_bad_octet(g));
}

TEST_F(NetworkSetup, ABackupControllerIsRefusedAndCanChooseAnotherType) {
    at(25, 1);
    // With DHCP chosen, step 25 raises its client dialog over the page. A fixed address, 2, leaves
    // the domain page itself to take the presses.
    g.JNT4INET = 2;
    g.global._userdomain = "CORP";
    h.frames(2);
    next();
    EXPECT_EQ(g.multipurposes, kControllerNotFound);
    h.frames(2);
    h.click(kErrorOkX, kErrorOkY);
    // Unlike the box for a missing name, this one changes nothing when it closes: step and name
    // stay, so Next would be refused again. The way out is Back to the server types at step 9.
    EXPECT_EQ(step(), 25) << "the refusal stays";
    EXPECT_EQ(g.global._userdomain, "CORP");
    h.frames(2);
    // Back does not retrace each step. It goes from 23 to 20, past the timed steps 22 and 21, and
    // from 15 to 9, past the steps 10 to 14 that lead into the networking part.
    for (double s : {24.0, 23.0, 20.0, 19.0, 18.0, 17.0, 16.0, 15.0, 9.0}) {
        back();
        h.frames(1);
        ASSERT_EQ(step(), s);
    }
    EXPECT_EQ(g.multipurposes, 1) << "the backup controller still chosen";
    h.click(360, 242);  // "Primary Domain Controller"
    h.frames(1);
    next();
    EXPECT_EQ(step(), 10);
    EXPECT_EQ(g.JNT4DType, 0);
}

// Server type 1 gets from step 15 back to step 9, as the walk back above shows. For the types 0
// and 2 the same press must leave the step alone.
TEST_F(NetworkSetup, OnlyABackupControllerHasBackOnTheParticipationPage) {
    for (int type : {0, 2}) {
        at(15, type);
        back();
        EXPECT_EQ(step(), 15) << type;
    }
}

// One row of the table below: what the domain page is given, and the step and box that Next must
// lead to.
struct DomainCase {
    int server_type;
    int choice;  // stand-alone: 0 workgroup, 1 domain
    const char* domain;
    const char* workgroup;
    double to_step;
    // 0 stands for no box expected.
    int box;
};

// A primary controller passes with a name, while a backup controller is refused even with one,
// because no controller answers. For both the workgroup does not count. A stand-alone server is
// judged by the field it chose: with domain "CORP" and an empty workgroup it fails when the
// workgroup is chosen, and with the two the other way round it passes.
TEST_F(NetworkSetup, TheDomainPageAnswersByServerTypeAndName) {
    // clang-format off
    const DomainCase cases[] = {
        {.server_type = 0, .choice = 0, .domain = "CORP", .workgroup = "",   .to_step = 26, .box = 0},
        {.server_type = 0, .choice = 0, .domain = "",     .workgroup = "",   .to_step = 25, .box = kBadDomainBox},
        {.server_type = 1, .choice = 0, .domain = "CORP", .workgroup = "",   .to_step = 25, .box = kNoControllerBox},
        {.server_type = 1, .choice = 0, .domain = "",     .workgroup = "",   .to_step = 25, .box = kBadDomainBox},
        {.server_type = 2, .choice = 1, .domain = "CORP", .workgroup = "WG", .to_step = 25, .box = kNoControllerBox},
        {.server_type = 2, .choice = 1, .domain = "",     .workgroup = "WG", .to_step = 25, .box = kBadDomainBox},
        {.server_type = 2, .choice = 0, .domain = "",     .workgroup = "WG", .to_step = 26, .box = 0},
        {.server_type = 2, .choice = 0, .domain = "CORP", .workgroup = "",   .to_step = 25, .box = kBadWorkgroupBox},
    };
    // clang-format on
    for (const DomainCase& c : cases) {
        at(25, c.server_type);
        g.JNT4INET = 2;
        g.global._userdomain = c.domain;
        g.JNT4workgroup = c.workgroup;
        h.frames(1);
        // The page takes its choice from the focus, 1 for the workgroup and 2 for the domain.
        // Setting multipurposes2 instead would not do, and the frame that follows is needed for
        // the page to read the focus before Next is pressed.
        g.tabIndex = c.choice == 1 ? 2 : 1;  // the focus chooses
        h.frames(1);
        next();
        h.frames(1);
        EXPECT_EQ(step(), c.to_step) << c.server_type << " " << c.domain << " " << c.workgroup;
        // Rows without a box are settled by the step alone; MULTIP[1] is not looked at for them.
        if (c.box != 0) {
            EXPECT_EQ(g.MULTIP[1].inum(), c.box) << c.server_type << " " << c.domain;
        }
    }
}

TEST_F(NetworkSetup, TheOverviewPagesStandUnderTheirHeading) {
    for (const double s : {13.0, 26.0}) {
        at(s, 0);
        // With the wizard at (143, 121) the heading is expected at (294, 156).
        EXPECT_TRUE(sprite_shows(g, "JNT4setuptxt1", 0, g.W31PX[0] + 151, g.W31PY[0] + 35)) << s;
    }
}

TEST_F(NetworkSetup, TheDomainErrorBoxShowsTheStopSign) {
    at(25, 0);
    g.JNT4INET = 2;
    g.global._userdomain = "";
    h.frames(1);
    next();
    h.frames(1);
    ASSERT_EQ(g.MULTIP[1].inum(), kBadDomainBox);
    // The box is window 1 and the wizard window 0, so the sign's offset of (13, 33) counts from
    // the box's own corner.
    EXPECT_TRUE(sprite_shows(g, "J2000devices1", 6, g.W31PX[1] + 13, g.W31PY[1] + 33));
}

TEST_F(NetworkSetup, TheBackupControllersPasswordIsTypedIntoItsField) {
    at(25, 1);
    g.JNT4INET = 2;
    h.frames(2);
    // The focus is put on the password field directly, so this checks the typing and not the press
    // that would select the field.
    g.tabIndex = 3;
    h.type("secret");
    h.frames(1);
    EXPECT_EQ(g.JNT4backuppass, "secret");
}

// A clock stopped at time 0 must still count as held, so a stored time of 0 cannot be used to mean
// that nothing is held. The second half holds at 200 and expects exactly 200 after the release:
// the 30 frames spent waiting are not added afterwards.
TEST_F(NetworkSetup, AClockHeldInItsFirstFrameStaysHeld) {
    g.global._bios_time = 0;
    hold_step_clock(g);
    EXPECT_TRUE(step_clock_held(g));
    h.frames(30);
    EXPECT_EQ(g.global._bios_time, 0);
    release_step_clock(g);
    EXPECT_FALSE(step_clock_held(g));
    g.global._bios_time = 200;
    hold_step_clock(g);
    h.frames(30);
    release_step_clock(g);
    EXPECT_EQ(g.global._bios_time, 200);
}

TEST_F(NetworkSetup, TheAdapterSearchRunsTwiceAndThenIsGone) {
    at(17, 0);
    // The adapter's check box is ticked by hand, so the missing search is what keeps Next from
    // leaving the page.
    g.multipurposes3 = 1;
    h.frames(1);
    next();
    EXPECT_EQ(step(), 17) << "Next waits for a search";
    h.click(kSearchX, kSearchY);
    h.frames(30);
    // A search needs about 50 frames. After the second press the count starts over: 60 frames in
    // all leave it still searching, and it ends 55 frames after that press.
    h.click(kSearchX, kSearchY);  // the greyed button starts the wait again
    h.frames(30);
    EXPECT_EQ(g.multipurposes, kAdapterFirstSearch);
    h.frames(25);
    EXPECT_EQ(g.multipurposes, kAdapterOneFound);
    h.click(kSearchX, kSearchY);
    // The second search takes longer, about 100 frames, and finds nothing more.
    h.frames(102);
    EXPECT_EQ(g.multipurposes, kAdapterNoMore);
    h.click(303, 279);  // the adapter's check box: unticked, Next greyed
    EXPECT_EQ(g.multipurposes3, 0);
    next();
    EXPECT_EQ(step(), 17);
}

// JXPWactive follows the windows stacked on the page: 1 for the cable box, 2 with its help, 3 with
// the printer error over the help. Closing one gives the presses back to the window directly
// beneath it.
TEST_F(NetworkSetup, TheCableBoxHelpShowsItsDefinitionsAndPrinterError) {
    at(21, 0);
    h.frames(152);
    h.click(613, 335);  // Help
    h.frames(2);
    EXPECT_EQ(g.multipurposes, kCableBoxHelp);
    EXPECT_EQ(g.JXPWactive, 2);
    h.click(300, 203);  // the first term
    EXPECT_EQ(g.MULTIP[2].inum(), 1);
    h.click(430, 99);  // the print button
    h.frames(2);
    EXPECT_EQ(g.JXPWactive, 3);
    h.click(399, 332);  // the printer error's OK
    h.frames(2);
    EXPECT_EQ(g.JXPWactive, 2);
    h.click(549, 57);  // the help's close button
    h.frames(2);
    EXPECT_EQ(g.multipurposes, kCableBoxAlone);
    EXPECT_EQ(g.JXPWactive, 1);
}

// A press with the pointer's tip on a drawn control of a page, and what the
// page then holds.
struct ControlPress {
    double step;
    // These two are loaded into multipurposes and multipurposes2, whose meaning changes with the
    // step. At step 13 a choice of 1 is the box over the page, which is why Back does nothing
    // there; at step 15 it is a stand-alone server taking part.
    int server_type, choice, choice2;
    int x, y;
    double to_step;
    int to_choice, to_choice2;
};

// Some rows expect no change, which guards the places where a press must be ignored. At step 15
// the press at (400, 356) sets the second choice for a stand-alone server that takes part, and
// does nothing for one that does not.
TEST_F(NetworkSetup, EveryDrawnControlAnswersItsPress) {
    // clang-format off
    const ControlPress presses[] = {
        // the introduction's Back; the participation rows of both forms
        {.step = 13, .server_type = 0, .choice = 0, .choice2 = 0, .x = kBackX, .y = kWizardButtonY, .to_step = 12, .to_choice = 0, .to_choice2 = 0},
        {.step = 13, .server_type = 0, .choice = 1, .choice2 = 0, .x = kBackX, .y = kWizardButtonY, .to_step = 13, .to_choice = 1, .to_choice2 = 0},
        {.step = 15, .server_type = 0, .choice = 0, .choice2 = 0, .x = 400, .y = 356, .to_step = 15, .to_choice = 0, .to_choice2 = 1},
        {.step = 15, .server_type = 0, .choice = 0, .choice2 = 0, .x = 343, .y = 294, .to_step = 15, .to_choice = 0, .to_choice2 = 0},
        {.step = 15, .server_type = 2, .choice = 0, .choice2 = 0, .x = 350, .y = 254, .to_step = 15, .to_choice = 1, .to_choice2 = 0},
        {.step = 15, .server_type = 2, .choice = 1, .choice2 = 1, .x = 350, .y = 224, .to_step = 15, .to_choice = 0, .to_choice2 = 1},
        {.step = 15, .server_type = 2, .choice = 0, .choice2 = 0, .x = 400, .y = 356, .to_step = 15, .to_choice = 0, .to_choice2 = 0},
        {.step = 15, .server_type = 2, .choice = 1, .choice2 = 0, .x = 400, .y = 356, .to_step = 15, .to_choice = 1, .to_choice2 = 1},
        // the web server's box (not its title) and Back
        {.step = 16, .server_type = 0, .choice = 0, .choice2 = 0, .x = 343, .y = 257, .to_step = 16, .to_choice = 1, .to_choice2 = 0},
        {.step = 16, .server_type = 0, .choice = 0, .choice2 = 0, .x = 420, .y = 257, .to_step = 16, .to_choice = 0, .to_choice2 = 0},
        {.step = 16, .server_type = 0, .choice = 1, .choice2 = 0, .x = kBackX, .y = kWizardButtonY, .to_step = 15, .to_choice = 0, .to_choice2 = 0},
        // the adapter's row; the lists' Back
        {.step = 17, .server_type = 0, .choice = 2, .choice2 = 0, .x = 450, .y = 276, .to_step = 17, .to_choice = 2, .to_choice2 = 1},
        {.step = 17, .server_type = 0, .choice = 1, .choice2 = 0, .x = kBackX, .y = kWizardButtonY, .to_step = 16, .to_choice = 0, .to_choice2 = 0},
        {.step = 18, .server_type = 0, .choice = 0, .choice2 = 0, .x = kBackX, .y = kWizardButtonY, .to_step = 17, .to_choice = 0, .to_choice2 = 0},
        {.step = 19, .server_type = 0, .choice = 0, .choice2 = 0, .x = kBackX, .y = kWizardButtonY, .to_step = 18, .to_choice = 0, .to_choice2 = 0},
        {.step = 20, .server_type = 0, .choice = 0, .choice2 = 0, .x = kBackX, .y = kWizardButtonY, .to_step = 19, .to_choice = 0, .to_choice2 = 0},
        // bindings and the network's start
        {.step = 23, .server_type = 0, .choice = 0, .choice2 = 0, .x = kBackX, .y = kWizardButtonY, .to_step = 20, .to_choice = 0, .to_choice2 = 0},
        {.step = 24, .server_type = 0, .choice = 0, .choice2 = 0, .x = kBackX, .y = kWizardButtonY, .to_step = 23, .to_choice = 0, .to_choice2 = 0},
        {.step = 26, .server_type = 2, .choice = 0, .choice2 = 0, .x = kBackX, .y = kWizardButtonY, .to_step = 26, .to_choice = 0, .to_choice2 = 0},
    };
    // clang-format on
    for (const ControlPress& p : presses) {
        // The choices are set after the helper, which zeroes them, and one frame passes so that
        // the page has run with them before the press.
        at(p.step, p.server_type);
        g.multipurposes = p.choice, g.multipurposes2 = p.choice2;
        h.frames(1);
        h.click(p.x, p.y);
        EXPECT_EQ(step(), p.to_step) << p.step << " " << p.x << "," << p.y;
        EXPECT_EQ(g.multipurposes, p.to_choice) << p.step << " " << p.x << "," << p.y;
        EXPECT_EQ(g.multipurposes2, p.to_choice2) << p.step << " " << p.x << "," << p.y;
    }
}

TEST_F(NetworkSetup, TheCableTypeListOpensScrollsAndClosesAndCancelWaitsAgain) {
    at(21, 0);
    h.frames(152);
    h.click(400, 267);  // the field
    EXPECT_EQ(g.multipurposes, kCableListTop);
    h.click(553, 338);  // the list's down arrow
    EXPECT_EQ(g.multipurposes, kCableListEnd);
    h.click(553, 289);  // its up arrow
    EXPECT_EQ(g.multipurposes, kCableListTop);
    h.click(400, 300);  // a row: the list closes
    EXPECT_EQ(g.multipurposes, kCableBoxAlone);
    // Cancel does not leave step 21. It closes the box and starts the wait over, so the box is
    // still gone after 100 frames and back by 160, with _busy at 2 in between.
    h.click(613, 304);  // Cancel: the installation's wait again
    h.frames(100);
    EXPECT_EQ(g.JXPWactive, 0) << "the box is gone while the adapter installs";
    EXPECT_EQ(g.global._busy, 2);
    h.frames(60);
    EXPECT_EQ(g.JXPWactive, 1);
    EXPECT_EQ(g.global._busy, 0);
}

TEST_F(NetworkSetup, AStandAloneServersNamesTakeTheFocusByPointer) {
    at(25, 2);
    g.JNT4INET = 2;
    h.frames(2);
    h.click(530, 353);  // the domain field
    h.frames(1);
    EXPECT_EQ(g.tabIndex, 2);
    EXPECT_EQ(g.multipurposes2, 1) << "the focus chooses the domain";
    // The account check box belongs to the domain choice. Going back to the workgroup clears it,
    // and from then on a press on it is ignored.
    h.click(314, 398);  // the account check box
    EXPECT_EQ(g.multipurposes3, 1);
    h.click(330, 320);  // the workgroup option
    h.frames(1);
    EXPECT_EQ(g.multipurposes2, 0);
    EXPECT_EQ(g.multipurposes3, 0);
    h.click(314, 398);  // greyed now
    EXPECT_EQ(g.multipurposes3, 0);
    back();
    EXPECT_EQ(step(), 24);
}

// Step 22 with box 37 up over a fixed address.
struct TcpIpBox : NetworkSetup {
    void SetUp() override {
        NetworkSetup::SetUp();
        at(22, 0);
        g.JNT4INET = 2;
        // Phase and clock are put just short of the opening of the box, so three frames are enough
        // and the DHCP question is passed over. Both have to follow the call of at, which sets
        // them to 0.
        g.MULTIP[0].set(17.0);
        g.global._bios_time = 995;
        h.frames(3);
        ASSERT_EQ(g.MULTIP[1].inum(), kTcpIpBox);
    }
};

// Choosing DHCP in the box is not final until its dialog is answered. No returns to the fixed
// address with the mask still in place; Yes empties the octets but leaves the box open, and OK
// then accepts the empty octets and turns JNT4INET from 2 to 1.
TEST_F(TcpIpBox, DhcpConfirmedEmptiesTheOctetsAndClosesAsDhcp) {
    h.click(300, 305);  // "Obtain an IP address from a DHCP server"
    h.frames(1);
    EXPECT_EQ(g.MULTIP[3].inum(), kEnableDhcpDialog);
    h.click(443, 350);  // "No": the fixed address again, the mask kept
    h.frames(1);
    EXPECT_EQ(g.multipurposes, 0);
    EXPECT_EQ(g.JNT4IP[4], "255");
    h.click(300, 305);
    h.frames(1);
    h.click(396, 350);  // "Yes"
    h.frames(1);
    EXPECT_EQ(g.JNT4IP[4], "");
    EXPECT_EQ(g.JXPWactive, 1);
    h.click(kBoxOkX, kBoxOkY);
    EXPECT_EQ(g.JNT4INET, 1);
    EXPECT_EQ(g.global._bios_paused, 0);
}

// A press on an octet and the digits typed after it in the same frame: the
// press moves the focus first, so the digits land in the octet pressed.
TEST_F(TcpIpBox, DigitsTypedInThePressesFrameGoToTheOctetPressed) {
    // The events are built by hand to share one frame, so the distance between the pointer's
    // position and its tip has to be taken off y here for the tip to land on the octet.
    h.queue(pointer_event(InputKind::Press, kOctetX[1], kOctetY[0] - kPointerTipDrop));
    h.queue(text_event("168"));
    h.frame();
    h.frames(2);
    EXPECT_EQ(g.JNT4IP[1], "168");
}

// Cancel and the close button lead to the same question, from whichever tab is open. No keeps the
// clock held.
TEST_F(TcpIpBox, CancelAsksFirstAndYesGoesOnAsItIs) {
    h.click(458, 509);  // Cancel
    h.frames(1);
    EXPECT_EQ(g.MULTIP[3].inum(), kCancelTcpIpDialog);
    h.click(443, 328);  // "No": back to the box
    h.frames(1);
    EXPECT_EQ(g.JXPWactive, 1);
    EXPECT_TRUE(step_clock_held(g));
    h.click(303, 107);  // the DNS tab
    EXPECT_EQ(g.MULTIP2[1].inum(), 1);
    h.click(573, 81);  // the close button asks too
    h.frames(1);
    h.click(396, 328);  // "Yes"
    EXPECT_FALSE(step_clock_held(g));
    // After Yes the clock goes on from kTcpIpResumeClock and not from the time at which it was
    // held. JNT4INET stays 2 although no address was completed.
    EXPECT_EQ(g.global._bios_time, kTcpIpResumeClock);
    EXPECT_EQ(g.JNT4INET, 2);
}

}  // namespace

}  // namespace rd::test

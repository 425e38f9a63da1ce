// The text-mode setup: its moves by key, its timers, its pointer targets, and
// what the player's choices leave for the graphical setup.
#include "family/classic/text_setup/text_setup.h"

#include <gtest/gtest.h>

#include "core/editions.h"
#include "nt4/setup/copy_lists.h"
#include "family/classic/text_setup/hardware_lists.h"
#include "nt4/setup/size_texts.h"
#include "support/harness.h"
#include "support/pixels.h"

namespace rd::test {
namespace {

// The fixture runs one frame after the start, so the tests begin on the loading screen with its
// first driver already named.
struct TextSetup : ::testing::Test {
    Harness h;
    Game& g = h.g;

    void SetUp() override {
        ASSERT_TRUE(h.start("nt4", StartMode::Install));
        h.frame();
    }
    // Highlight and page are set after the move because a screen entered by key starts with values
    // of its own; the first hardware list, for example, opens on row 9.
    void show(int screen, int highlight = 0, int page = 0) {
        go_to_text_screen(g, screen);
        g.multipurposes2 = highlight;
        g.multipurposes3 = page;
    }
    // The pointer's tip on the middle of a drawn place.
    void click_on(const Rect& r) { h.click((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2); }
};

TEST_F(TextSetup, TheChooserOffersItAndItStartsLoadingDrivers) {
    EXPECT_TRUE(edition_startable(g.catalogue, edition_index(g.catalogue, "nt4"), StartMode::Install));
    EXPECT_EQ(g.global._fileloader, 0);
    EXPECT_EQ(g.multipurposes, kTextLoading);
    EXPECT_EQ(g.loaddriver, "Windows NT Executive");
}

// The state before a key and after it: the screen in multipurposes, the highlighted row in
// multipurposes2 and the page in multipurposes3.
struct KeyMove {
    int screen, highlight, page;
    TextKey key;
    int to_screen, to_highlight, to_page;
};

// The rows cover the limits as well as the moves. Highlights stop at the ends and do not wrap
// round. Enter accepts the licence on its last page, 2, and nowhere earlier. A hardware list's
// page is the hardware row it was opened from, so Escape on page 1 returns to row 1.
TEST_F(TextSetup, KeysMoveBetweenTheScreens) {
    // clang-format off
    const KeyMove moves[] = {
        {.screen = kTextWelcome,       .highlight = 0, .page = 0, .key = TextKey::Enter,    .to_screen = kTextStorageIntro, .to_highlight = 0, .to_page = 0},
        {.screen = kTextWelcome,       .highlight = 0, .page = 0, .key = TextKey::Escape,   .to_screen = kTextWelcome,      .to_highlight = 0, .to_page = 0},
        {.screen = kTextStorageIntro,  .highlight = 0, .page = 0, .key = TextKey::Enter,    .to_screen = kTextStorageDetect, .to_highlight = 0, .to_page = 0},
        {.screen = kTextStorageFound,  .highlight = 0, .page = 0, .key = TextKey::Enter,    .to_screen = kTextLicence,      .to_highlight = 0, .to_page = 0},
        {.screen = kTextLicence,       .highlight = 0, .page = 0, .key = TextKey::Enter,    .to_screen = kTextLicence,      .to_highlight = 0, .to_page = 0},
        {.screen = kTextLicence,       .highlight = 0, .page = 0, .key = TextKey::Next,     .to_screen = kTextLicence,      .to_highlight = 0, .to_page = 1},
        {.screen = kTextLicence,       .highlight = 0, .page = 2, .key = TextKey::Next,     .to_screen = kTextLicence,      .to_highlight = 0, .to_page = 2},
        {.screen = kTextLicence,       .highlight = 0, .page = 2, .key = TextKey::Previous, .to_screen = kTextLicence,      .to_highlight = 0, .to_page = 1},
        {.screen = kTextLicence,       .highlight = 0, .page = 2, .key = TextKey::Enter,    .to_screen = kTextHardware,     .to_highlight = 0, .to_page = 0},
        {.screen = kTextHardware,      .highlight = 0, .page = 0, .key = TextKey::Previous, .to_screen = kTextHardware,     .to_highlight = 0, .to_page = 0},
        {.screen = kTextHardware,      .highlight = 5, .page = 0, .key = TextKey::Next,     .to_screen = kTextHardware,     .to_highlight = 5, .to_page = 0},
        {.screen = kTextHardware,      .highlight = 0, .page = 0, .key = TextKey::Enter,    .to_screen = kTextHardwareList, .to_highlight = 9, .to_page = 0},
        {.screen = kTextHardware,      .highlight = 2, .page = 0, .key = TextKey::Enter,    .to_screen = kTextHardware,     .to_highlight = 2, .to_page = 0},
        {.screen = kTextHardware,      .highlight = 3, .page = 0, .key = TextKey::Enter,    .to_screen = kTextHardwareList, .to_highlight = kLayoutUs, .to_page = 3},
        {.screen = kTextHardware,      .highlight = 5, .page = 0, .key = TextKey::Enter,    .to_screen = kTextPartition,    .to_highlight = 0, .to_page = 0},
        {.screen = kTextHardwareList,  .highlight = 62, .page = 3, .key = TextKey::Next,    .to_screen = kTextHardwareList, .to_highlight = 62, .to_page = 3},
        {.screen = kTextHardwareList,  .highlight = 1, .page = 3, .key = TextKey::Previous, .to_screen = kTextHardwareList, .to_highlight = 1, .to_page = 3},
        {.screen = kTextHardwareList,  .highlight = 4, .page = 1, .key = TextKey::Escape,   .to_screen = kTextHardware,     .to_highlight = 1, .to_page = 0},
        {.screen = kTextPartition,     .highlight = 0, .page = 0, .key = TextKey::Next,     .to_screen = kTextPartition,    .to_highlight = 1, .to_page = 0},
        {.screen = kTextPartition,     .highlight = 1, .page = 0, .key = TextKey::Enter,    .to_screen = kTextFormatChoice, .to_highlight = 0, .to_page = 0},
        {.screen = kTextFormatChoice,  .highlight = 1, .page = 0, .key = TextKey::Escape,   .to_screen = kTextPartition,    .to_highlight = 0, .to_page = 0},
        {.screen = kTextFormatChoice,  .highlight = 1, .page = 0, .key = TextKey::Enter,    .to_screen = kTextFormatting,   .to_highlight = 0, .to_page = 0},
        {.screen = kTextDirectory,     .highlight = 0, .page = 0, .key = TextKey::Enter,    .to_screen = kTextExamineAsk,   .to_highlight = 0, .to_page = 0},
        {.screen = kTextExamineAsk,    .highlight = 0, .page = 0, .key = TextKey::Enter,    .to_screen = kTextExamining,    .to_highlight = 0, .to_page = 0},
        {.screen = kTextExamineAsk,    .highlight = 0, .page = 0, .key = TextKey::Escape,   .to_screen = kTextCopying,      .to_highlight = 0, .to_page = 0},
        {.screen = kTextCopying,       .highlight = 0, .page = 0, .key = TextKey::Enter,    .to_screen = kTextCopying,      .to_highlight = 0, .to_page = 0},
    };
    // clang-format on
    for (const KeyMove& m : moves) {
        show(m.screen, m.highlight, m.page);
        // The key goes straight to the handler and no frame runs in between, so a screen's timer
        // cannot cause the move that is checked.
        text_setup_key(g, m.key);
        EXPECT_EQ(g.multipurposes, m.to_screen) << m.screen << " " << static_cast<int>(m.key);
        EXPECT_EQ(g.multipurposes2, m.to_highlight) << m.screen << " " << static_cast<int>(m.key);
        EXPECT_EQ(g.multipurposes3, m.to_page) << m.screen << " " << static_cast<int>(m.key);
    }
}

struct TimedScreen {
    int screen;
    int frames_before;  // frames that still show it
    int next;
};

// Each screen is watched up to just before its end and then for two more frames: the storage
// detection still shows after 59 and has moved on by 61. All cases share one game, so the counts
// hold only if entering a screen starts its time anew.
TEST_F(TextSetup, ScreensWithoutKeysMoveOnAfterTheirTime) {
    // clang-format off
    const TimedScreen timed[] = {
        {.screen = kTextStorageDetect, .frames_before = 59,  .next = kTextStorageFound},
        {.screen = kTextFormatting,    .frames_before = 149, .next = kTextDirectory},
        {.screen = kTextExamining,     .frames_before = 119, .next = kTextCopying},
        {.screen = kTextCopying,       .frames_before = 285, .next = kTextRestart},
    };
    // clang-format on
    for (const TimedScreen& t : timed) {
        show(t.screen);
        h.frames(t.frames_before);
        EXPECT_EQ(g.multipurposes, t.screen) << t.screen;
        h.frames(2);
        EXPECT_EQ(g.multipurposes, t.next) << t.screen;
    }
}

// Each licence page stands alone: the rows a page leaves empty show no line
// of another page beneath.
TEST_F(TextSetup, EachLicencePageShowsAlone) {
    struct EmptyRows {
        // Text rows, counted with both ends included.
        int page, first_row, last_row;
    };
    // clang-format off
    const EmptyRows pages[] = {
        {.page = 1, .first_row = 31, .last_row = 31},
        {.page = 2, .first_row = 27, .last_row = 31},
    };
    // clang-format on
    for (const EmptyRows& p : pages) {
        show(kTextLicence, 0, p.page);
        h.frame();
        // From below the descenders of the row above.
        const Rect r = text_setup_cells(0, p.first_row, 80);
        const int top = r.y1 + 4, bottom = text_setup_cells(0, p.last_row, 80).y2;
        // The right and bottom edges of a Rect lie one past its last pixel, while the count
        // includes its end points, hence the two subtractions. The area is empty when every pixel
        // in it has the background colour, so the count must equal width times height.
        EXPECT_EQ(count_colour_in(g.cv.screen(), kTextSetupBlue, r.x1, top, r.x2 - 1, bottom - 1), r.w() * (bottom - top))
            << p.page;
    }
}

TEST_F(TextSetup, TheCopyingShowsTheFilesOfTheNt4List) {
    show(kTextCopying);
    h.frame();
    // The first name comes from the NT 4.0 copy list, which shows that the shared text setup
    // picked this edition's files.
    EXPECT_EQ(g.loaddriver, "mouclass.sys");
    h.frames(100);
    EXPECT_FALSE(g.loaddriver.empty());
}

// The status line is pressed on two screens because its first entry differs: on the welcome screen
// it goes on to the next screen, on the licence it turns the page.
TEST_F(TextSetup, TheStatusLineKeysAndTheListRowsAnswerThePointer) {
    show(kTextWelcome);
    h.frame();
    click_on(text_setup_legend_place(text_setup_legends(g), 0));
    EXPECT_EQ(g.multipurposes, kTextStorageIntro);

    show(kTextLicence);
    h.frame();
    click_on(text_setup_legend_place(text_setup_legends(g), 0));
    EXPECT_EQ(g.multipurposes3, 1);

    show(kTextPartition);
    h.frame();
    // The place is taken once and pressed twice, as moving the highlight leaves the rows where
    // they are. The first press highlights the second partition and the second press takes it,
    // which sets the drive to D.
    const Rect second = text_setup_choice_place(g, 1);
    click_on(second);
    EXPECT_EQ(g.multipurposes2, 1);
    EXPECT_EQ(g.multipurposes, kTextPartition);
    click_on(second);  // the highlighted row again: taken
    EXPECT_EQ(g.multipurposes, kTextFormatChoice);
    EXPECT_EQ(g.JNT4hddlet, "D");
}

// The list is longer than its frame and scrolls with the highlight. Place 0 is the top row as
// drawn, so with row 30 highlighted a press there must choose the layout shown at the top and not
// layout 0.
TEST_F(TextSetup, APressOnTheLayoutListChoosesTheRowItHits) {
    show(kTextHardwareList, 30, 3);
    h.frame();
    click_on(text_setup_choice_place(g, 0));
    EXPECT_EQ(g.multipurposes2, first_layout_shown(30));
}

// Through the screens by key and typing, to the restart and on to the
// graphical setup, which shows what was chosen.
TEST_F(TextSetup, TheChoicesReachTheGraphicalSetup) {
    show(kTextHardware, 3);
    // Enter on hardware row 3 opens the layout list on the US layout, Next moves one row down, and
    // the second Enter takes it. That is why the choice is one past kLayoutUs.
    h.key(Key::Enter);
    h.key(Key::Next);
    h.key(Key::Enter);
    EXPECT_EQ(g.hardware_choice[kHardwareLayout], kLayoutUs + 1);
    show(kTextPartition);
    // Next goes to the second partition, the first Enter takes it and the second starts the
    // formatting, which needs 151 frames to reach the directory screen.
    h.key(Key::Next);
    h.key(Key::Enter);
    h.key(Key::Enter);
    h.frames(151);
    // Fatal on purpose: typed text counts only on the directory screen, so the checks after it
    // would mean nothing elsewhere.
    ASSERT_EQ(g.multipurposes, kTextDirectory);
    // Backspace takes the last letter off the default WINNT, and typing adds to what is left: WINN
    // and SRV make WINNSRV.
    h.key(Key::Backspace);
    h.type("SRV");
    h.key(Key::Enter);
    EXPECT_EQ(g.JNT4hddlet, "D");
    EXPECT_EQ(g.JNT4hddDir, "WINNSRV");
    EXPECT_EQ(g.JNT4hddps, "2047");
    // The same 64 MB come off the second partition's size: 2047 gives 1983.
    EXPECT_EQ(space_available_text(g), "1983 MB");
    // Goes directly to the restart screen and skips the copying, which has its own checks above.
    show(kTextRestart);
    h.key(Key::Enter);
    EXPECT_EQ(g.global._fileloader, 1);
    h.frames(200);
    EXPECT_EQ(g.global._fileloader, 2.5);
    // The two calls show both kinds of path. At 95 the file is a target, built from the drive and
    // directory chosen above; at 1 it is a source under E:\i386, where the chosen directory plays
    // no part.
    JNT4filelist1(g, 95, 7);
    EXPECT_EQ(g.NT4file, "D:\\WINNSRV\\System32\\NOTEPAD.EXE");
    JNT4filelist1(g, 1, 7);
    EXPECT_EQ(g.NT4file, "E:\\i386\\SPOOLSS.EX_");
}

// Typed text never reaches another screen's variable.
TEST_F(TextSetup, OnlyTheDirectoryScreenTakesTypedText) {
    // The welcome screen has no field, so the letter must be dropped and the default directory
    // must stay WINNT.
    show(kTextWelcome);
    h.type("X");
    EXPECT_EQ(g.JNT4hddDir, "WINNT");
}

}  // namespace
}  // namespace rd::test

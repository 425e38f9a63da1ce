/*
 * Draws the page of the current step and, in the same call, moves the timed steps on. One of four
 * step painters is chosen by _fileloader. The copying step keeps its phase in MULTIP[0] and the
 * name step keeps its error box in multipurposes; the pages' button moves write both. The timed
 * steps share the clock _bios_time, so a change of step or phase also sets it back to 0.
 */
#include "nt4/setup/opening_pages.h"

#include <string>

#include "core/game.h"
#include "nt4/look/fields.h"
#include "nt4/look/look_nt4.h"
#include "nt4/setup/copy_lists.h"
#include "nt4/setup/wizard_parts.h"
#include "family/classic/widgets.h"

namespace rd {

namespace {

// clang-format off
constexpr int kCopyEndFrames    = 293;   // the setup files' copy
constexpr int kInsertDiskIcon   = 8;     // J95notice: the disk
// Compared with >, so the box is called for at clock 26.
constexpr int kAskAfterFrames   = 25;    // the Insert Disk box comes (back)
constexpr int kPrepareShowFrom  = 101;   // step 4 shows its page
constexpr int kPrepareEndFrames = 470;
constexpr int kBlack            = look_nt4::kBlack;
constexpr int kWhite            = look_nt4::kWhite;

// The fill frame of step 4's bar as the clock runs: the frame of the first
// row whose last clock is at least the clock.
struct PrepareFill {
    int last_clock;
    int frame;
};
// Rows must stay in rising clock order, as the first match wins. At clock 200 the rows for 105 and
// 175 fail and the row for 225 gives frame 11; past 450 no row matches and kPrepareLastFrame
// stays.
constexpr PrepareFill kPrepareFill[] = {
    {.last_clock = 105, .frame = 0},  {.last_clock = 175, .frame = 3},  {.last_clock = 225, .frame = 11},
    {.last_clock = 325, .frame = 14}, {.last_clock = 375, .frame = 17}, {.last_clock = 450, .frame = 25},
};
constexpr int kPrepareLastFrame = 28;

constexpr const char* kWelcomeText =
    "Welcome to the Windows NT Setup Wizard, which will guide#you through the rest of Setup. To continue, click Next.##"
    "The next three parts of Setup are:";
constexpr const char* kPrepareText = "Please wait while Setup prepares your Windows NT directory#for installation.";
constexpr const char* kNameText =
    "Please type your full name in the box below. You may also#specify the name of your company or organization if you wish.##"
    "The information you enter will be used to personalize your#installation of Windows NT.###Name:###Organization:";
constexpr const char* kInsertDiskText =
    "Please insert the Compact Disc labeled 'Windows NT Server#CD-ROM' into your CD-ROM drive (D:) and then click OK.##"
    "You can also click OK if you want files to be copied from an#alternate location, such as a floppy disk or a network server.";
constexpr const char* kFilesNeededText =
    "Some files on Windows NT Server CD-ROM are#needed.###Insert Windows NT Server CD-ROM into the drive#selected below, and then click OK.###";
// clang-format on

// Both boxes show the disk to insert.
void disk_icon(Game& g) { g.cv.sprite("J95notice", kInsertDiskIcon, win_x(g) + 13, win_y(g) + 33); }

void insert_disk_box(Game& g) {
    page_focus(g, 1, -1, 0);
    disk_icon(g);
    text_in(g, 64, 32, kInsertDiskText);
    button_in(g, 169, 124, 41, "OK", true, 0);
    button_in(g, 217, 124, 41, "Cancel", true, 1);
}

void files_needed_box(Game& g) {
    page_focus(g, 3, -1, 0);
    disk_icon(g);
    text_in(g, 64, 32, kFilesNeededText);
    // The leading # marks are line breaks that push this label below the message. It is a text of
    // its own so that it can start 8 px lower than the message does.
    text_in(g, 64, 40, "########Copy files from:");
    button_in(g, 356, 38, 60, "OK", true, 0);
    button_in(g, 356, 66, 60, "Cancel", true, 1);
    button_in(g, 356, 126, 60, "Skip File", true, 2);
    button_in(g, 356, 181, 60, "Browse...", true, 3);
    // The path is a plain field: it never takes the focus, which would take
    // OK's place as the default.
    J2KTXTAREA(g, win_x(g) + 65, win_y(g) + 183, 270, 20, 1);
    g.cv.sprite_stretched("J2000titlebar1", 0, win_x(g) + 68, win_y(g) + 186, 39, 14);
    g.cv.set_font("msans7");
    // The path shows drive D: when JNT4hddlet is "C" and E: for any other value.
    g.cv.text_colour(win_x(g) + 68, win_y(g) + 185, g.JNT4hddlet == "C" ? "D:\\i386" : "E:\\i386", kWhite);
}

void step_copying(Game& g) {
    page_focus(g, 0, 0, 0);
    // The phase is read once, so a change made further down shows its box only on the next frame.
    const int phase = static_cast<int>(g.MULTIP[0].num());
    if (phase == kCopyPhaseCopying) {
        JNT4filelist1(g, g.global._bios_time, 7);
        g.JXPWactive = 0;
    }
    copy_dialog(g, phase == kCopyPhaseCopying);
    if (phase == kCopyPhaseWaiting && g.global._bios_time > kAskAfterFrames) {
        g.MULTIP[0].set(static_cast<double>(kCopyPhaseInsert));
        g.global._bios_time = 0;
    }
    // The end of the copy hands window 0 over to the wizard: it takes the place (143, 121) for
    // which the pages' pointer boxes are computed, instead of the copy dialog's smaller one. The
    // return keeps the rest of this step from running after the step has changed.
    if (phase == kCopyPhaseCopying && g.global._bios_time > kCopyEndFrames) {
        g.global._fileloader = 3;
        g.global._bios_time = 0;
        g.MULTIP[0].set(0.0);
        g.W31PX[0] = 143, g.W31PY[0] = 121, g.W31SX[0] = 514, g.W31SY[0] = 358;
        return;
    }
    if (phase == kCopyPhaseInsert) {
        // The box comes before its contents, which are placed relative to win_x and win_y.
        show_box(g, kInsertDiskBox, 184, 220, 429, 161);
        insert_disk_box(g);
    } else if (phase == kCopyPhaseNeeded) {
        show_box(g, kFilesNeededBox, 355, 364, 428, 220);
        files_needed_box(g);
    }
}

void step_welcome(Game& g) {
    page_focus(g, 1, 0, 0);
    side_picture(g, 0);
    heading(g, "JNT4setuptxt1");
    text_in(g, 152, 78, kWelcomeText);
    setup_overview(g, 1, 151);
    wizard_frame(g, false, 1, true, 0);
}

void step_prepare(Game& g) {
    page_focus(g, 1, 0, 0);
    outline_in(g, 14, 33, 133, 292, kBlack);
    const int clock = g.global._bios_time;
    // Up to clock 100 only the outline and the wizard's frame are drawn; picture, text and bar
    // come together at 101.
    if (clock >= kPrepareShowFrom) {
        side_picture(g, 1);
        heading(g, "JNT4setuptxt2");
        text_in(g, 152, 83, kPrepareText);
        int frame = kPrepareLastFrame;
        for (const PrepareFill& f : kPrepareFill)
            if (clock <= f.last_clock) {
                frame = f.frame;
                break;
            }
        g.cv.sprite_stretched("J2000bar1", 0, win_x(g) + 152, win_y(g) + 147, 343, 18);
        g.cv.sprite_stretched("JNT4barani1", frame, win_x(g) + 154, win_y(g) + 149, 339, 14);
    }
    wizard_frame(g, false, 1, false, 0);
    // At clock 471 the name page takes over. multipurposes must be 0 by then, or that page would
    // open with its error box up.
    if (clock > kPrepareEndFrames) {
        g.global._fileloader = 5;
        g.global._bios_time = 0;
        g.multipurposes = 0;
    }
}

void step_name(Game& g) {
    g.tabDefault = 3;
    page_focus(g, 3, 0, 3);
    side_picture(g, 1);
    heading(g, "JNT4setuptxt3");
    text_in(g, 152, 83, kNameText);
    // The fields take focus indexes 0 and 1, and the wizard's frame below gets 2 and 3; the
    // default set above is 3.
    JNT4TXTAREA(g, win_x(g) + 152, win_y(g) + 206, 281, 20, 1, 0, 0, g.global._username);
    JNT4TXTAREA(g, win_x(g) + 152, win_y(g) + 251, 281, 20, 1, 1, 0, g.global._usercompany);
    wizard_frame(g, true, 2, true, 3);
    if (g.multipurposes > 0) {
        show_box(g, kNameErrorBox, 227, 240, 346, 119);
        // Replaces the focus set up for the page above, since the box has a single button, index
        // 0.
        page_focus(g, 0, 0, 0);
        g.cv.sprite("J2000devices1", 6, win_x(g) + 13, win_y(g) + 33);
        text_in(g, 64, 45, "Setup cannot continue until you enter your name.");
        button_in(g, 152, 82, 41, "OK", true, 0);
    } else {
        g.JXPWactive = 0;
    }
}

}  // namespace

// Steps other than these four draw nothing, so the caller can run the painters of all pages in
// turn. The step is read once: when a timer changes it, the new page appears on the next call. The
// exact comparison holds because 2.5 and the whole steps have exact double values.
void paint_opening_page(Game& g) {
    const double step = g.global._fileloader;
    if (step == 2.5) step_copying(g);
    else if (step == 3) step_welcome(g);
    else if (step == 4) step_prepare(g);
    else if (step == 5) step_name(g);
}

}  // namespace rd

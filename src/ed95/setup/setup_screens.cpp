// The 95 setup (level 4): the routine check and the disk check in the text
// mode, the wizard being prepared, the licence, the wizard's pages 3 to 14,
// the empty-name message and the Exit Setup box that Cancel leads to.
#include <algorithm>
#include <iterator>
#include <string>

#include "core/game.h"
#include "ed95/look/setup_pieces.h"
#include "family/classic/widgets.h"
#include "ed95/setup/boxes.h"
#include "ed95/setup/fixed_click.h"
#include "ed95/setup/fixed_controls.h"
#include "ed95/setup/painters.h"
#include "ed95/setup/texts.h"
#include "ed95/setup/timing.h"

namespace rd {

namespace {

using namespace look95;
using namespace box95;

// Paints one frame of the setup from the step and the clock held in g.global, and keeps no state
// of its own. paint_setup_screen hands both to paint_page, which picks the painter; a step not
// named there goes to the wizard painter, which takes its words from texts.h and adds the step's
// controls. Boxes are laid over a page painted first, so paint_exit_box and paint_page call each
// other. Bars and list marks are worked out from the clock and the durations in timing.h.
constexpr const char* kSidePicture = "J95setupside1";
constexpr int kComputerPicture = 0;

// The wizard's frame and the area of its pages.
// clang-format off
constexpr Rect kWizard      = drawn_place(Rect::sized( 48,  40, 386, 266));
constexpr Rect kSide        = drawn_place(Rect::sized( 58,  66, 112, 196));
// In the numbers given here the side picture ends at 58 + 112 = 170, 12 pixels before the page,
// and the page ends at 422, 12 before the frame's edge at 434.
constexpr Rect kPage        = drawn_place(Rect::sized(182,  68, 240, 196));
constexpr Rect kLicence     = drawn_place(Rect::sized( 40,  50, 400, 240));
constexpr Rect kPreparing   = Rect::sized(110, 130, 260, 100);
constexpr Rect kNameMessage = drawn_place(Rect::sized(130, 130, 232,  90));
constexpr Rect kExitBox     = drawn_place(Rect::sized( 90, 112, 300, 118));
// clang-format on

constexpr int kScrollBarW = 12;

// Text-mode rows.
constexpr int kBarRow = 1, kRuleRow = 2, kBodyRow = 5, kStatusRow = 24;

// Compares doubles exactly, which holds because the table's steps are small whole numbers. A step
// without a row gives nullptr, and the caller has to test for it.
const text95::WizardPage* page_text(double step) {
    for (const text95::WizardPage& p : text95::kWizardPages)
        if (p.step == step) return &p;
    return nullptr;
}

// ---------------------------------------------------------------- text mode

void text_mode_heading(Game& g, std::string_view title) {
    blue_text_screen(g);
    cell_text(g, 0, kBarRow, title, kTextBright);
    std::string rule;
    // Three bytes of UTF-8 but one cell: 78 of them from column 1 leave one blank cell at each
    // side of the 80.
    for (int i = 0; i < 78; ++i) rule += "\xE2\x95\x90";  // a double rule
    cell_text(g, 1, kRuleRow, rule, kTextBright);
}

void status_bar(Game& g, std::string_view s) {
    cell_fill(g, 0, kStatusRow, 80, kTextGrey);
    cell_text(g, 0, kStatusRow, s, kBlack);
}

void paint_routine_check(Game& g, int clock) {
    text_mode_heading(g, text95::kSetupBar);
    // Clock 100 still shows the waiting line; the buttons appear at 101, once presses are taken.
    if (clock <= kDeafFrames) {
        cell_text(g, 4, kBodyRow, text95::kInitialising);
        return;
    }
    for (size_t i = 0; i < text95::kRoutineCheck.size(); ++i)
        cell_text(g, 4, kBodyRow + static_cast<int>(i), text95::kRoutineCheck[i]);
    fixed_cell_button(g, kCheckContinue, "Continue");
    fixed_cell_button(g, kCheckExit, "Exit");
}

void paint_disk_check(Game& g, int clock) {
    blue_text_screen(g);
    cell_fill(g, 0, 0, 80, kTextGrey);
    cell_text(g, 0, 0, text95::kScanDiskBar, kBlack);
    cell_text(g, 4, 3, text95::kScanDiskIntro);
    const int areas = static_cast<int>(text95::kScanDiskAreas.size());
    const double done = fraction(clock, kDiskCheckFrames);
    // Each area gets an equal share: when done is 0.5, 0.5 * 5 is cut down to 2, so two areas are
    // ticked and the third has the pointer. At 1.0 the product is 5, one past the end, and min
    // holds it at 4.
    const int current = std::min(areas - 1, static_cast<int>(done * areas));
    for (int i = 0; i < areas; ++i) {
        const bool checked = i < current || done >= 1.0;
        const char* mark = checked ? "\xE2\x88\x9A" : i == current ? "\xC2\xBB" : " ";  // a tick, the pointer
        cell_text(g, 8, 5 + i, mark, kTextBright);
        cell_text(g, 11, 5 + i, text95::kScanDiskAreas[static_cast<size_t>(i)], i == current ? kTextBright : kTextGrey);
    }
    constexpr int kBarCells = 50;
    const int full = static_cast<int>(done * kBarCells);
    std::string bar;
    for (int i = 0; i < kBarCells; ++i) bar += i < full ? "\xE2\x96\x88" : "\xE2\x96\x91";
    cell_text(g, 15, 13, bar, kTextBright);
    cell_text(g, 36, 14, std::to_string(static_cast<int>(done * 100)) + "% complete");
    status_bar(g, text95::kScanDiskStatus);
}

void paint_preparing(Game& g, int clock) {
    backdrop(g);
    const Rect& a = kPreparing;
    dialog(g, a.x1, a.y1, a.w(), a.h(), text95::kPreparingTitle);
    text(g, a.x1 + 12, a.y1 + 30, text95::kPreparing);
    // One clock serves both screens of step 1, so the disk check's frames come off the clock and
    // off the length: the bar runs over 240 - 150 = 90 frames and is half way at clock 195.
    progress(g, a.x1 + 12, a.y1 + 70, a.w() - 24, 16,
             fraction(clock - kDiskCheckFrames, step_frames(kSetupLevel95, 1) - kDiskCheckFrames));
}

// ---------------------------------------------------------------- licence

void paint_licence(Game& g) {
    backdrop(g);
    const Rect& a = kLicence;
    dialog(g, a.x1, a.y1, a.w(), a.h(), text95::kLicenceTitle);
    text(g, a.x1 + 12, a.y1 + 26, text95::kLicenceIntro);
    const int fx = a.x1 + 12, fy = a.y1 + 50, fw = a.w() - 24, fh = 110;
    field(g, fx, fy, fw, fh, "");
    // The scroll bar at the field's right edge: both arrows and the thumb at
    // the top; the text wraps where the bar begins.
    const int bar_x = fx + fw - 2 - kScrollBarW;
    // The width comes to fw - 22: 2 for the field's edge, 12 for the scroll bar and a margin of 4
    // on each side of the text.
    flowed_text(g, fx + 4, fy + 4, bar_x - 4 - (fx + 4), text95::kLicenceBody);
    scroll_track(g, Rect::sized(bar_x, fy + 2, kScrollBarW, fh - 4));
    g.cv.sprite("J95ddbutton1", 1, bar_x, fy + 2);
    g.cv.sprite("J95ddbutton1", 0, bar_x, fy + fh - 14);
    J95BT(g, bar_x, fy + 14, 1, kScrollBarW, 16, "", 0, 0, kBlack);
    text(g, a.x1 + 12, a.y1 + 168, text95::kLicenceQuestion);
    fixed_default_button(g, kLicenceYes, "Yes");
    fixed_button(g, kLicenceNo, "No");
}

// ---------------------------------------------------------------- wizard pages

void page_options(Game& g, int y, std::string_view first, std::string_view second, int gap = 20) {
    option(g, kPage.x1 + 10, y, true, first);
    option(g, kPage.x1 + 10, y + gap, false, second);
}

// Draws what stands below the body text, at fixed offsets that do not follow the text's length: a
// body that gains a line may need them moved. A step without a branch, such as 14, gets no
// controls.
void page_controls(Game& g, double step, int clock) {
    const int x = kPage.x1, y = kPage.y1;
    if (step == 3) {
        for (size_t i = 0; i < text95::kSetupParts.size(); ++i) {
            const int row = y + 55 + static_cast<int>(i) * 12;
            if (i == 0) pointer_mark(g, x + 6, row + 1);  // the part under way
            text(g, x + 18, row, text95::kSetupParts[i], kBlack, i == 0 ? "sans7b" : "sans7");
        }
    } else if (step == 4) {
        option(g, x + 10, y + 62, true, text95::kDirectoryDefault);
        option(g, x + 10, y + 82, false, text95::kDirectoryOther);
    } else if (step == 5 || step == 6) {
        text(g, x, y + 50, step == 5 ? text95::kCheckingComponents : text95::kCheckingSpace);
        progress(g, x, y + 66, kPage.w() - 6, 16, fraction(clock, step_frames(kSetupLevel95, step)));
    } else if (step == 7) {
        for (size_t i = 0; i < text95::kSetupOptions.size(); ++i) {
            const int row = y + 22 + static_cast<int>(i) * 40;
            option(g, x + 6, row, i == 0, text95::kSetupOptions[i].name);
            text(g, x + 24, row + 14, text95::kSetupOptions[i].explanation);
        }
    } else if (step == 8) {
        for (size_t i = 0; i < text95::kConnections.size(); ++i)
            check(g, x + 10, y + 42 + static_cast<int>(i) * 20, false, text95::kConnections[i]);
    } else if (step == kNameStep95 || step == kEmptyNameStep95) {
        text(g, x, y + 58, text95::kNameLabel);
        field(g, x, y + 70, kPage.w() - 12, 18, g.global._username, step == kNameStep95 && g.inp == "|");
    } else if (step == 10) {
        page_options(g, y + 62, text95::kDetectYes, text95::kDetectNo);
    } else if (step == 11) {
        const double done = fraction(clock, step_frames(kSetupLevel95, step));
        // With six names, done = 0.5 gives index 3, the disk controllers. A full bar would give 6,
        // past the end, so min keeps it on the last name.
        const size_t shown = std::min(text95::kDetected.size() - 1, static_cast<size_t>(done * text95::kDetected.size()));
        text(g, x, y + 62, text95::kDetectionProgress);
        progress(g, x, y + 76, kPage.w() - 6, 16, done);
        text(g, x, y + 98, text95::kDetected[shown]);
    } else if (step == 12) {
        // The first label breaks into two lines, so the second option needs more than the usual
        // gap of 20.
        page_options(g, y + 32, text95::kComponentsCommon, text95::kComponentsList, 30);
    } else if (step == 13) {
        page_options(g, y + 62, text95::kStartupDiskYes, text95::kStartupDiskNo);
    }
}

// These are the wizard steps with a row in kTimedSteps. The two must agree, or a page would offer
// Next while its clock moves it on, or grey Next with nothing to move it.
bool progress_page(double step) { return step == 5 || step == 6 || step == 11; }

void paint_wizard_page(Game& g, double step, int clock) {
    // The empty-name step has no row in kWizardPages: it borrows the words, controls and buttons
    // of the name page, and paint_page then lays the message over them.
    const double shown = step == kEmptyNameStep95 ? kNameStep95 : step;
    const text95::WizardPage* p = page_text(shown);
    if (!p) {
        g.cv.clear(kBlack);  // a step without a page shows nothing
        return;
    }
    backdrop(g);
    const Rect& a = kWizard;
    dialog(g, a.x1, a.y1, a.w(), a.h(), p->title);
    g.cv.sprite(kSidePicture, kComputerPicture, kSide.x1, kSide.y1);
    text(g, kPage.x1, kPage.y1, p->body);
    page_controls(g, shown, clock);
    // fixed_button takes kWizardBack as it is stored, while the frame has already been through
    // drawn_place; the button's top is converted here so that both are in the same coordinates.
    etched_line(g, a.x1 + 8, a.x1 + a.w() - 9, drawn_place(kWizardBack).y1 - 8);
    const bool moves = !progress_page(shown);
    fixed_button(g, kWizardBack, "< Back", moves && shown != 3);
    // A greyed Next cannot be the button Enter presses.
    if (moves) fixed_default_button(g, kWizardNext, "Next >");
    else fixed_button(g, kWizardNext, "Next >", false);
    fixed_button(g, kWizardCancel, "Cancel");
}

void paint_name_message(Game& g) {
    const Rect& a = kNameMessage;
    message_box(g, a.x1, a.y1, a.w(), a.h(), text95::kNameMessageTitle, Icon::Exclamation, text95::kNameMessage);
    fixed_default_button(g, kNameMessageOk, "OK");
}

// ---------------------------------------------------------------- leaving

void paint_page(Game& g, double step, int clock);

void paint_exit_box(Game& g, double from) {
    // Otherwise paint_page would come back here with the same step and the two would call each
    // other without end. Step 0 takes the text-mode branch, which paints no page beneath.
    if (from == kExitSetupStep95) from = 0;  // the box never stands over itself
    if (from < 2) {
        // Before the wizard has started the question is asked in the text mode.
        text_mode_heading(g, text95::kSetupBar);
        for (size_t i = 0; i < text95::kExitTextMode.size(); ++i)
            cell_text(g, 4, kBodyRow + static_cast<int>(i), text95::kExitTextMode[i]);
        fixed_cell_button(g, kExitSetup, "Exit Setup");
        fixed_cell_button(g, kResume, "Resume");
        return;
    }
    // The page beneath gets clock 0, so a progress page behind the box is painted as at its start.
    paint_page(g, from, 0);
    const Rect& a = kExitBox;
    message_box(g, a.x1, a.y1, a.w(), a.h(), text95::kExitTitle, Icon::Exclamation, text95::kExitText);
    fixed_button(g, kExitSetup, "Exit Setup");
    fixed_default_button(g, kResume, "Resume");
}

void paint_page(Game& g, double step, int clock) {
    if (step == 0) {
        paint_routine_check(g, clock);
    } else if (step == 1) {
        // The disk check is painted up to clock 149; at 150 the preparing box takes over with its
        // bar at zero.
        if (clock < kDiskCheckFrames) paint_disk_check(g, clock);
        else paint_preparing(g, clock);
    } else if (step == 2) {
        paint_licence(g);
    } else if (step == kExitSetupStep95) {
        paint_exit_box(g, g.global._fileloader2);
    } else {
        paint_wizard_page(g, step, clock);
        if (step == kEmptyNameStep95) paint_name_message(g);
    }
}

}  // namespace

// Every page begins by painting the whole screen: the text mode's blue, or the
// backdrop.
void paint_setup_screen(Game& g) {
    paint_page(g, g.global._fileloader, g.global._bios_time);
}

}  // namespace rd

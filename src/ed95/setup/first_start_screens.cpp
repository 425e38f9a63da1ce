// The installed 95's first start (level 9): the clouds, the desktop coming up,
// the new monitor found and the Windows CD asked for, the copy of its
// software, the driver database, the printer the wizard did not find, and the
// box that says Windows is ready.
#include "core/game.h"
#include "ed95/look/setup_pieces.h"
#include "ed95/setup/boxes.h"
#include "ed95/setup/fixed_click.h"
#include "ed95/setup/fixed_controls.h"
#include "ed95/setup/painters.h"
#include "ed95/setup/texts.h"
#include "ed95/setup/timing.h"
#include "ed95/shell/desktop.h"

namespace rd {

namespace {

using namespace look95;
using namespace box95;

// The sprite sheet and image number that paint_printer_wizard passes to sprite() for the picture
// on its left; the text beside it starts at x offset 134 to leave room for it.
constexpr const char* kSidePicture = "J95setupside1";
constexpr int kPrinterPicture = 1;

// clang-format off
constexpr Rect kNewHardware = Rect::sized(120, 130, 240, 100);
// A box that holds buttons goes through drawn_place() just as its buttons do, so both shift
// together and the gaps between frame and button stay as written here. kNewHardware, kCopying and
// kDatabase hold no button and keep plain coordinates.
constexpr Rect kInsertDisk  = drawn_place(Rect::sized(112, 140, 260,  93));
constexpr Rect kCopyFiles   = drawn_place(Rect::sized( 60,  58, 273, 118));
constexpr Rect kCopying     = Rect::sized(100, 110, 280, 126);
constexpr Rect kDatabase    = Rect::sized(120, 130, 240,  96);
constexpr Rect kPrinter     = drawn_place(Rect::sized(104,  73, 376, 255));
constexpr Rect kReady       = drawn_place(Rect::sized(114, 150, 260, 103));
// clang-format on
constexpr Rect kPrinterBack = {.x1 = 236, .y1 = 305, .x2 = 294, .y2 = 323};

void paint_new_hardware(Game& g) {
    teal(g);
    const Rect& a = kNewHardware;
    message_box(g, a.x1, a.y1, a.w(), a.h(), text95::kNewHardwareTitle, Icon::Hardware, "");
    text(g, a.x1 + 54, a.y1 + 32, text95::kNewHardwareDevice, kBlack, "sans7b");
    text(g, a.x1 + 54, a.y1 + 52, text95::kNewHardwareText);
}

void paint_insert_disk(Game& g) {
    teal(g);
    const Rect& a = kInsertDisk;
    message_box(g, a.x1, a.y1, a.w(), a.h(), text95::kInsertDiskTitle, Icon::Disk, text95::kInsertDiskText);
    fixed_default_button(g, kInsertDiskOk, "OK");
}

void paint_copy_files(Game& g) {
    teal(g);
    const Rect& a = kCopyFiles;
    // The last argument is true for this dialog and the printer's, the two whose close boxes
    // kStepButtons answers. No fixed_button draws kCopyCloseBox, so moving the dialog means moving
    // that box too.
    dialog(g, a.x1, a.y1, a.w(), a.h(), text95::kCopyFilesTitle, true);
    text(g, a.x1 + 10, a.y1 + 28, text95::kCopyFilesText);
    text(g, a.x1 + 10, a.y1 + 82, text95::kCopyFrom);
    field(g, a.x1 + 10, a.y1 + 94, 190, 18, text95::kCopySource);
    fixed_default_button(g, kCopyOk, "OK");
    fixed_button(g, kCopyCancel, "Cancel");
    fixed_button(g, kCopySkipFile, text95::kSkipFile);
}

void paint_copying(Game& g, int clock) {
    teal(g);
    const Rect& a = kCopying;
    dialog(g, a.x1, a.y1, a.w(), a.h(), text95::kCopyFilesTitle);
    text(g, a.x1 + 12, a.y1 + 28, text95::kCopyingSource);
    // The bar is measured against step 20, the step this painter belongs to in
    // paint_first_start_screen; the two numbers must stay equal. The bar is 280 - 24 = 256 wide,
    // with 12 pixels free on both sides.
    progress(g, a.x1 + 12, a.y1 + 96, a.w() - 24, 16, fraction(clock, step_frames(kFirstStartLevel95, 20)));
}

void paint_database(Game& g, int clock) {
    paint_plain_desktop(g, true);
    const Rect& a = kDatabase;
    message_box(g, a.x1, a.y1, a.w(), a.h(), text95::kDatabaseTitle, Icon::Information, text95::kDatabaseText);
    progress(g, a.x1 + 54, a.y1 + 62, a.w() - 66, 14, fraction(clock, step_frames(kFirstStartLevel95, 5)));
}

void paint_printer_wizard(Game& g) {
    paint_plain_desktop(g, true);
    const Rect& a = kPrinter;
    dialog(g, a.x1, a.y1, a.w(), a.h(), text95::kPrinterTitle, true);
    g.cv.sprite(kSidePicture, kPrinterPicture, a.x1 + 10, a.y1 + 25);
    text(g, a.x1 + 134, a.y1 + 30, text95::kPrinterText);
    // `a` is already a drawn place while kPrinterFinish is a raw press box, so the box is
    // converted before the line is set 7 pixels above the button.
    etched_line(g, a.x1 + 8, a.x1 + a.w() - 9, drawn_place(kPrinterFinish).y1 - 7);
    // Drawn disabled, and without a row in kStepButtons. Its right edge, 294, is the left edge of
    // kPrinterFinish, so the two meet without a gap.
    fixed_button(g, kPrinterBack, text95::kBack, false);
    fixed_default_button(g, kPrinterFinish, text95::kFinish);
}

void paint_ready(Game& g) {
    paint_plain_desktop(g, true);
    const Rect& a = kReady;
    message_box(g, a.x1, a.y1, a.w(), a.h(), text95::kReadyTitle, Icon::Information, text95::kReadyText);
    fixed_default_button(g, kReadyOk, "OK");
}

}  // namespace

void paint_plain_desktop(Game& g, bool taskbar) {
    paint_95_desktop(g);
    if (taskbar) paint_95_taskbar(g);
}

// Steps do not run in numeric order: OK on step 4 leads to the copy at 20, Cancel straight to 5. A
// step without a branch shows the desktop with its taskbar, as step 12 does after the printer's
// Finish.
void paint_first_start_screen(Game& g) {
    g.cv.clear(kBlack);
    const double step = g.global._fileloader;
    const int clock = g.global._bios_time;
    if (step == 0) paint_clouds(g);
    else if (step == 1) teal(g);
    else if (step == 2) paint_new_hardware(g);
    else if (step == 3) paint_insert_disk(g);
    else if (step == 4) paint_copy_files(g);
    else if (step == 20) paint_copying(g, clock);
    else if (step == 5) paint_database(g, clock);
    else if (step == 11) paint_printer_wizard(g);
    else if (step == 14) paint_ready(g);
    else paint_plain_desktop(g, true);
}

}  // namespace rd

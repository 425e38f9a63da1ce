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

constexpr const char* kSidePicture = "J95setupside1";
constexpr int kPrinterPicture = 1;

// clang-format off
constexpr Area kNewHardware = {.x = 120, .y = 130, .w = 240, .h = 100};
constexpr Area kInsertDisk  = drawn_area({.x = 112, .y = 140, .w = 260, .h =  93});
constexpr Area kCopyFiles   = drawn_area({.x =  60, .y =  58, .w = 273, .h = 118});
constexpr Area kCopying     = {.x = 100, .y = 110, .w = 280, .h = 126};
constexpr Area kDatabase    = {.x = 120, .y = 130, .w = 240, .h =  96};
constexpr Area kPrinter     = drawn_area({.x = 104, .y =  73, .w = 376, .h = 255});
constexpr Area kReady       = drawn_area({.x = 114, .y = 150, .w = 260, .h = 103});
// clang-format on
constexpr Rect kPrinterBack = {.x1 = 236, .y1 = 305, .x2 = 294, .y2 = 323};

void paint_new_hardware(Game& g) {
    teal(g);
    const Area& a = kNewHardware;
    message_box(g, a.x, a.y, a.w, a.h, text95::kNewHardwareTitle, Icon::Hardware, "");
    text(g, a.x + 54, a.y + 32, text95::kNewHardwareDevice, kBlack, "sans7b");
    text(g, a.x + 54, a.y + 52, text95::kNewHardwareText);
}

void paint_insert_disk(Game& g) {
    teal(g);
    const Area& a = kInsertDisk;
    message_box(g, a.x, a.y, a.w, a.h, text95::kInsertDiskTitle, Icon::Disk, text95::kInsertDiskText);
    fixed_default_button(g, kInsertDiskOk, "OK");
}

void paint_copy_files(Game& g) {
    teal(g);
    const Area& a = kCopyFiles;
    dialog(g, a.x, a.y, a.w, a.h, text95::kCopyFilesTitle, true);
    text(g, a.x + 10, a.y + 28, text95::kCopyFilesText);
    text(g, a.x + 10, a.y + 82, text95::kCopyFrom);
    field(g, a.x + 10, a.y + 94, 190, 18, text95::kCopySource);
    fixed_default_button(g, kCopyOk, "OK");
    fixed_button(g, kCopyCancel, "Cancel");
    fixed_button(g, kCopySkipFile, text95::kSkipFile);
}

void paint_copying(Game& g, int clock) {
    teal(g);
    const Area& a = kCopying;
    dialog(g, a.x, a.y, a.w, a.h, text95::kCopyFilesTitle);
    text(g, a.x + 12, a.y + 28, text95::kCopyingSource);
    progress(g, a.x + 12, a.y + 96, a.w - 24, 16, fraction(clock, step_frames(kFirstStartLevel95, 20)));
}

void paint_database(Game& g, int clock) {
    paint_plain_desktop(g, true);
    const Area& a = kDatabase;
    message_box(g, a.x, a.y, a.w, a.h, text95::kDatabaseTitle, Icon::Information, text95::kDatabaseText);
    progress(g, a.x + 54, a.y + 62, a.w - 66, 14, fraction(clock, step_frames(kFirstStartLevel95, 5)));
}

void paint_printer_wizard(Game& g) {
    paint_plain_desktop(g, true);
    const Area& a = kPrinter;
    dialog(g, a.x, a.y, a.w, a.h, text95::kPrinterTitle, true);
    g.cv.sprite(kSidePicture, kPrinterPicture, a.x + 10, a.y + 25);
    text(g, a.x + 134, a.y + 30, text95::kPrinterText);
    etched_line(g, a.x + 8, a.x + a.w - 9, drawn_place(kPrinterFinish).y1 - 7);
    fixed_button(g, kPrinterBack, text95::kBack, false);
    fixed_default_button(g, kPrinterFinish, text95::kFinish);
}

void paint_ready(Game& g) {
    paint_plain_desktop(g, true);
    const Area& a = kReady;
    message_box(g, a.x, a.y, a.w, a.h, text95::kReadyTitle, Icon::Information, text95::kReadyText);
    fixed_default_button(g, kReadyOk, "OK");
}

}  // namespace

void paint_plain_desktop(Game& g, bool taskbar) {
    paint_95_desktop(g);
    if (taskbar) paint_95_taskbar(g);
}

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

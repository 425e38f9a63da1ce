/*
 * Paints and drives steps 29 to 34 of the wizard, where the web server and the ODBC drivers seem
 * to be installed. Each frame paint_web_server_page picks the painter of the current step, and
 * several painters also act as timers: they compare the clock with a limit and open the next step
 * or box themselves. Presses go through kWebButtons to own_move, which the keys use too. The state
 * lives in shared Game fields: on step 30 multipurposes and MULTIP[0] tell which dialog is up, on
 * step 31 MULTIP[1] holds the code of the chain's box. web_server_phase clears these shared
 * fields, except MULTIP[1], on the way in.
 */
#include "nt4/setup/web_server_pages.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "nt4/look/fields.h"
#include "nt4/look/look_nt4.h"
#include "nt4/setup/copy_lists.h"
#include "nt4/setup/date_time_page.h"
#include "nt4/setup/wizard_parts.h"
#include "family/classic/widgets.h"

namespace rd {

namespace {

// clang-format off
constexpr double kDomainDoneStep  = 28;    // the networking's last step, which the controller leaves
constexpr int kStartFrames        = 30;    // step 29
constexpr int kOdbcCopyFrames     = 290;   // step 33
constexpr int kLastFileFrames     = 50;    // step 34
constexpr int kLeaveClock         = 50;    // the date and time page is entered with the clock here
// A notice that ends at 171 is therefore up for 156 ticks, not 171. Box 20 is the exception: the
// domain dialog's OK opens it with the clock at 0.
constexpr int kNextBoxClock       = 15;    // each box of the copy chain starts its successor's clock here
constexpr int kDomainDialogAfter  = 170;   // box 19: the domain-name dialog comes over it
constexpr int kDomainFocusClock   = 172;
constexpr int kBoxTop             = 368;   // the copy chain's boxes: their top and height
constexpr int kBoxHeight          = 192;
// A marker that the page has already set its focus. web_server_phase leaves multipurposes2 at 0,
// which differs from this, so the focus is set once and the player can then move it.
constexpr int kOdbcFocusSet       = -7;    // multipurposes2 on step 32
constexpr int kExitFocusSet       = 1;     // MULTIP2[3] of dialog 12
constexpr int kSystemMb           = 114;   // what the system already takes of the partition
constexpr int kMinDirChars        = 3;
constexpr int kBusyPointer        = 2;     // the hourglass
constexpr int kPercentBlue        = 16711680;
constexpr int kBlack              = look_nt4::kBlack;
constexpr int kWhite              = look_nt4::kWhite;

// The boxes of step 31, one after the other by the clock: a copy display of a
// copy list, or a notice.
struct ChainBox {
    // The value MULTIP[1] holds while the box is up; chain_box finds the row by it.
    int code;
    int list;              // copy list; -1 for a notice
    const char* notice;
    // Box 19 never gets as far as this test, because it waits for the OK of the domain-name
    // dialog, so its 0 has no effect.
    int ends_at;           // the box ends once the clock reaches this
    // Both shapes end at the same right edge: 378 + 422 and 424 + 376 are both 800.
    int left, width;       // its place (top and height are the chain's)
};
// The order of the rows is the order on the screen. chain_moves_on opens the row after the current
// one, and the domain dialog's OK opens the last row, so box 20 has to stay last and directly
// after box 19.
constexpr ChainBox kChain[] = {
    {.code = 14, .list = 1,  .notice = nullptr, .ends_at = 301, .left = 378, .width = 422},
    {.code = 15, .list = -1, .notice = "Setup is installing Microsoft Internet Information#Server 2.0 Setup program...", .ends_at = 301, .left = 424, .width = 376},
    {.code = 16, .list = 2,  .notice = nullptr, .ends_at = 485, .left = 378, .width = 422},
    {.code = 17, .list = -1, .notice = "Setup is starting Microsoft World Wide Web#Publishing Service...",                 .ends_at = 171, .left = 424, .width = 376},
    {.code = 18, .list = 3,  .notice = nullptr, .ends_at = 485, .left = 378, .width = 422},
    {.code = 19, .list = -1, .notice = "Setup is starting Microsoft Gopher Publishing#Service...",                          .ends_at = 0,   .left = 424, .width = 376},
    {.code = 20, .list = -1, .notice = "Setup is starting Microsoft FTP Publishing#Service...",                             .ends_at = 171, .left = 424, .width = 376},
};

constexpr const char* kStartingText    = "Starting Microsoft Internet Information Server 2.0 Setup...";
constexpr const char* kDescriptionText = "Microsoft Internet Information#Server Windows based#administration tool";
constexpr const char* kDomainText      =
    "You do not have an Internet domain name declared for this machine. To insure#proper gopher functionality, "
    "an Internet domain name should be configured#through the Network Control Panel Applet.";
constexpr const char* kOdbcText        =
    "Select one or more ODBC drivers to#install from the list, then choose OK.##Available ODBC Drivers:";
// clang-format on

void place(Game& g, int window, int x, int y, int w, int h) {
    g.W31PX[window] = x, g.W31PY[window] = y, g.W31SX[window] = w, g.W31SY[window] = h;
}

// Leaving the web server's setup: the date and time, its clock not held.
void leave(Game& g) {
    // The step is written directly, together with the clock value the next page starts from. The
    // fields below are shared with other pages, so a dialog code or a held clock left behind here
    // would be read there as their own state.
    g.global._fileloader = kDateTimeStepNt4;
    g.global._bios_time = kLeaveClock;
    g.global._bios_paused = 0;
    g.JXPWactive = 0;
    g.multipurposes = 0;
    g.multipurposes2 = 0;
    g.MULTIP[0].set(0.0);
}

// Only the length counts: a drive with its colon and backslash has three characters and passes,
// while the drive and colon alone do not.
bool long_enough(const std::string& dir) { return dir.size() >= kMinDirChars; }

// ---- Step 29 and 30 ---------------------------------------------------------------

void step_starting(Game& g) {
    place(g, 0, 199, 240, 401, 119);
    g.cv.sprite("JNT4newicon1", 0, win_x(g) + 15, win_y(g) + 34);
    if (g.global._bios_time >= 1) text_in(g, 55, 35, kStartingText);
    // Strictly greater, so the notice is still drawn at tick 30 and the options page opens on the
    // first frame past it.
    if (g.global._bios_time > kStartFrames) go_to_step(g, kWebOptionsStepNt4);
}

void ask_directory_dialog(Game& g) {
    show_dialog(g, kAskDirectoryDialog, 216, 237, 367, 126);
    page_focus(g, 1, 0, 0);
    g.cv.sprite("JNT4miisd1", 0, win_x(g) + 2, win_y(g) + 21);
    g.cv.sprite_stretched("J31windows_1", 3, win_x(g) + 14, win_y(g) + 59, 137, 17);
    text_in(g, 15, 57, g.JNT4IDir);
    // The press areas in kWebButtons are in screen coordinates and do not follow this dialog. Its
    // left edge 216 plus 119 gives the 335 there, and the width 42 gives 377, so a change of place
    // here needs the same change in the table.
    button_in(g, 119, 89, 42, "Yes", true, 0);
    button_in(g, 167, 89, 42, "No", true, 1);
}

void directories_dialog(Game& g) {
    show_dialog(g, kDirectoriesDialog, 201, 116, 398, 368);
    // Window 1 has to be the active one for the Yes and No of box 13 to answer, since their rows
    // in kWebButtons name window 1.
    if (!g.MULTIP[0].equals(0)) g.JXPWactive = 1;  // box 13 comes over it
    g.tabDefault = 6;
    page_focus(g, 8, 0, 6);
    g.cv.sprite("JNT4miisd2", 0, win_x(g) + 2, win_y(g) + 21);
    const std::string* dirs[] = {&g.JNT4UDir, &g.JNT4FDir, &g.JNT4GDir};
    constexpr int kFieldY[] = {71, 162, 253};
    constexpr int kBrowse[][2] = {{299, 71}, {300, 160}, {300, 254}};
    for (int i = 0; i < 3; ++i) {
        // Each row takes two focus numbers, the field 2 * i and its Browse button 2 * i + 1. Three
        // rows use 0 to 5, which is why OK, Cancel and Help are 6, 7 and 8; the key tables count
        // on these numbers.
        JNT4TXTAREA(g, win_x(g) + 27, win_y(g) + kFieldY[i], 258, 23, 1, 2 * i, g.window, *dirs[i]);
        button_in(g, kBrowse[i][0], kBrowse[i][1], 75, "Browse...", true, 2 * i + 1);
    }
    button_in(g, 62, 318, 75, "OK", true, 6);
    button_in(g, 161, 318, 75, "Cancel", true, 7);
    button_in(g, 260, 318, 75, "Help", true, 8);
}

void ask_directories_box(Game& g) {
    show_box(g, kAskDirectoriesBox, 229, 224, 342, 152);
    page_focus(g, 1, 0, 0);
    g.cv.sprite("JNT4miisd3", 0, win_x(g) + 2, win_y(g) + 21);
    g.cv.sprite_stretched("J31windows_1", 3, win_x(g) + 14, win_y(g) + 59, 127, 48);
    // The three paths become one text with # between them, the same mark that parts the lines of
    // the notices above.
    text_in(g, 15, 57, g.JNT4UDir + "#" + g.JNT4FDir + "#" + g.JNT4GDir);
    button_in(g, 126, 115, 42, "Yes", true, 0);
    button_in(g, 174, 115, 42, "No", true, 1);
}

void step_options(Game& g) {
    place(g, 0, 121, 83, 557, 433);
    page_focus(g, 4, 0, 2);
    g.tabDefault = 2;
    text_in(g, 26, 45, "Options:");
    J2KTXTAREA(g, win_x(g) + 26, win_y(g) + 63, 315, 154, 1);
    g.cv.sprite("JNT4miis1", 0, win_x(g) + 28, win_y(g) + 65);
    outline_in(g, 356, 61, 533, 218, look_nt4::kEtchedGrey);
    outline_in(g, 357, 62, 534, 219, kWhite);
    g.cv.sprite_stretched("J31windows_1", 3, win_x(g) + 364, win_y(g) + 55, 62, 12);
    text_in(g, 366, 53, "Description");
    text_in(g, 368, 76, kDescriptionText);
    outline_in(g, 26, 239, 536, 296, look_nt4::kEtchedGrey);
    outline_in(g, 27, 240, 537, 297, kWhite);
    g.cv.sprite_stretched("J31windows_1", 3, win_x(g) + 34, win_y(g) + 233, 186, 12);
    text_in(g, 36, 231, "Install Directory for Selected Option:");
    text_in(g, 40, 262, g.JNT4IDir);
    button_in(g, 413, 258, 109, "Change Directory...", true, 1);
    text_in(g, 300, 318, "Space Required on C:");
    right_text_in(g, 468, 318, "3570 K", kBlack);
    text_in(g, 300, 336, "Space Available on C:");
    right_text_in(g, 468, 336, web_server_space_text(g), kBlack);
    button_in(g, 164, 384, 75, "OK", true, 2);
    button_in(g, 263, 384, 75, "Cancel", true, 3);
    button_in(g, 362, 384, 75, "Help", true, 4);
    // multipurposes is 0 for the bare page, 1 for the question about the directory and 2 for the
    // Publishing Directories dialog. The dialogs come after the page's own drawing so that they
    // lie over it.
    if (g.multipurposes == 1) ask_directory_dialog(g);
    if (g.multipurposes == 2) directories_dialog(g);
    // Box 13 needs both values and comes last, so it covers the dialog it asks about. Answering No
    // only clears MULTIP[0], which uncovers that dialog again.
    if (g.multipurposes == 2 && g.MULTIP[0].equals(1)) ask_directories_box(g);
    if (g.multipurposes == 0) g.JXPWactive = 0;
}

// ---- Step 31 ----------------------------------------------------------------------

const ChainBox* chain_box(const Game& g) {
    // A code outside 14 to 20, such as the 13 of the box on the step before, finds no row and
    // gives nullptr. step_copying takes that as the sign that the chain has not begun.
    const int code = static_cast<int>(g.MULTIP[1].num());
    for (const ChainBox& b : kChain)
        if (b.code == code) return &b;
    return nullptr;
}

void open_chain_box(Game& g, const ChainBox& b) {
    // Only the left edge and the width change from box to box; the top and height were set when
    // step_copying opened the first one.
    g.MULTIP[1].set(static_cast<double>(b.code));
    g.W31PX[1] = b.left, g.W31SX[1] = b.width;
}

bool paused(const Game& g) { return g.global._bios_paused > 0; }

void copy_display(Game& g, int list) {
    // This comes before the drawing because the lines below show NT4file, NT4dir and NT4perc,
    // which belong to the list and clock given here.
    JNT4filelist1(g, g.global._bios_time, list);
    text_in(g, 26, 44, "From:");
    text_in(g, 70, 44, g.NT4file);
    text_in(g, 26, 70, "To:");
    text_in(g, 70, 70, g.NT4dir);
    g.cv.sprite("JNT4barnew0", 0, win_x(g) + 26, win_y(g) + 111);
    // The percentage chooses the sprite's frame; the width stays 362 throughout. The ODBC copy
    // does it the other way round and stretches one frame.
    g.cv.sprite_stretched("JNT4barani1", g.NT4perc, win_x(g) + 30, win_y(g) + 115, 362, 15);
    button_in(g, 179, 157, 74, "Cancel", true, 0);
}

void domain_name_dialog(Game& g) {
    show_dialog(g, kDomainNameDialog, 174, 237, 453, 126);
    if (g.JXPWactive == g.window) {
        g.tabLimit = 0;
        // The focus is set on this single tick, just after the dialog first shows at 171, and not
        // on every frame.
        if (g.global._bios_time == kDomainFocusClock) g.tabIndex = 0, g.tabChoise = 0;
    }
    g.cv.sprite("J95notice", 7, win_x(g) + 13, win_y(g) + 33);
    text_in(g, 64, 32, kDomainText);
    button_in(g, 206, 94, 41, "OK", true, 0);
}

void exit_setup_dialog(Game& g) {
    show_dialog(g, kExitSetupDialog, 419, 415, 341, 100);
    g.tabLimit = 1;
    // MULTIP2[3] remembers that the focus was set, so it starts on No once and can then be moved
    // to Yes. The moves that open and close the dialog clear it, which makes the next opening
    // start on No again.
    if (!g.MULTIP2[3].equals(kExitFocusSet) && g.global._bios_time >= 1) {
        g.tabIndex = 1, g.tabChoise = 1;
        g.MULTIP2[3].set(static_cast<double>(kExitFocusSet));
    }
    g.cv.sprite("J95notice", 6, win_x(g) + 13, win_y(g) + 20);
    text_in(g, 64, 30, "Do you want to exit setup?");
    button_in(g, 125, 63, 42, "Yes", true, 0);
    button_in(g, 173, 63, 42, "No", true, 1);
}

void chain_moves_on(Game& g, const ChainBox& b) {
    // The subtraction is valid only for a reference into kChain itself, which is what chain_box
    // hands out; a copied ChainBox would give a meaningless index. The last box returns before
    // index + 1 is used.
    const int index = static_cast<int>(&b - kChain);
    if (b.code == kLastWebNoticeBox) {
        // step_copying sets the hourglass on every frame of box 20 before it calls this, so
        // clearing it here is what counts on the box's last frame.
        g.global._busy = 0;
        go_to_step(g, kOdbcStepNt4);
        g.JXPWactive = 0;
        place(g, 0, 229, 177, 342, 246);
        return;
    }
    open_chain_box(g, kChain[index + 1]);
    if (b.code == kFirstWebCopyBox) g.MULTIP[0].set(1.0);
    g.global._bios_time = kNextBoxClock;
}

// No page: the controller opens the first box as the step begins and draws
// the chain's box every frame, with its questions over it.
void step_copying(Game& g) {
    // Runs on the first frame of the step, and guarantees that the lookup below finds a row.
    if (!chain_box(g)) {
        open_chain_box(g, kChain[0]);
        g.W31PY[1] = kBoxTop, g.W31SY[1] = kBoxHeight;
    }
    const ChainBox& b = *chain_box(g);
    show_box(g, b.code, g.W31PX[1], g.W31PY[1], g.W31SX[1], g.W31SY[1]);
    if (b.list >= 0) {
        // The focus stays on Cancel, except while the question holds the copy.
        if (g.JXPWactive == g.window && !paused(g)) g.tabLimit = 0, g.tabIndex = 0, g.tabChoise = 0;
        copy_display(g, b.list);
    } else {
        g.cv.sprite("JNT4newicon1", 0, win_x(g) + 33, win_y(g) + 55);
        text_in(g, 79, 54, b.notice);
    }
    if (b.code == kLastWebNoticeBox) g.global._busy = kBusyPointer;
    // Returning here keeps a held copy from reaching its end: neither the domain dialog nor the
    // clock test below runs until the question is answered.
    if (paused(g)) {
        exit_setup_dialog(g);
        return;
    }
    // Without this return box 19 would close at once, since any clock value reaches its ends_at of
    // 0. The way on is the dialog's OK, handled as kDomainOk in own_move.
    if (b.code == 19) {
        if (g.global._bios_time > kDomainDialogAfter) domain_name_dialog(g);
        return;
    }
    if (g.global._bios_time >= b.ends_at) chain_moves_on(g, b);
}

// ---- Steps 32 to 34 ---------------------------------------------------------------

void step_odbc(Game& g) {
    place(g, 0, 229, 177, 342, 246);
    g.tabDefault = 1;
    if (g.JXPWactive == g.window) {
        g.tabLimit = 4;
        // Focus 0 is the driver list, while the default button is OK with number 1, so Enter
        // confirms although the list has the focus.
        if (g.global._bios_time > 1 && g.multipurposes2 != kOdbcFocusSet) {
            g.tabIndex = 0, g.tabChoise = 1;
            g.multipurposes2 = kOdbcFocusSet;
        }
    }
    text_in(g, 17, 36, kOdbcText);
    J2KTXTAREA(g, win_x(g) + 17, win_y(g) + 102, 205, 132, 1);
    const bool chosen = g.multipurposes == 1;
    if (chosen) g.cv.sprite_stretched("J31windows_1", 1, win_x(g) + 19, win_y(g) + 104, 201, 18);
    g.cv.set_font("msans7nt4");
    g.cv.text_colour(win_x(g) + 21, win_y(g) + 105, "SQL Server", chosen ? kWhite : kBlack);
    button_in(g, 248, 33, 83, "OK", true, 1);
    button_in(g, 248, 61, 83, "Cancel", true, 2);
    button_in(g, 248, 94, 83, "Help", true, 3);
    button_in(g, 248, 211, 83, "Advanced...", true, 4);
}

void step_odbc_copy(Game& g) {
    place(g, 0, 221, 228, 357, 144);
    page_focus(g, 0, 0, 0);
    JNT4filelist1(g, g.global._bios_time, 4);
    text_in(g, 30, 32, "Copying:");
    text_in(g, 80, 32, g.NT4file);
    text_in(g, 30, 50, "To:");
    text_in(g, 80, 50, g.NT4dir);
    outline_in(g, 29, 74, 329, 94, kBlack);
    g.cv.set_colour(kWhite);
    g.cv.rect(win_x(g) + 30, win_y(g) + 75, win_x(g) + 328, win_y(g) + 93);
    const int percent = g.NT4perc;
    // The trough is 299 pixels wide, from 30 to 328, so 100 percent fills it exactly and 50
    // percent gives 149 by whole-number division. At 0 nothing is drawn.
    if (percent > 0) g.cv.sprite_stretched("J31windows_1", 7, win_x(g) + 30, win_y(g) + 75, percent * 299 / 100, 19);
    // The number and its sign turn white as the fill passes under them.
    const std::string number = std::to_string(percent);
    g.cv.set_font("msans7b");
    g.cv.set_halign(HAlign::Left);
    // At 53 percent the fill is 158 pixels wide and ends at x 188, past the start of the number at
    // 170. The sign stands further right and changes at 57 percent, when the fill ends at 200.
    g.cv.text_colour(win_x(g) + 170, win_y(g) + 76, number, percent < 53 ? kPercentBlue : kWhite);
    g.cv.text_colour(win_x(g) + 170 + g.cv.text_width(number), win_y(g) + 76, "%", percent < 57 ? kPercentBlue : kWhite);
    button_in(g, 149, 108, 60, "Cancel", true, 0);
    if (g.global._bios_time > kOdbcCopyFrames) {
        go_to_step(g, kLastFileStepNt4);
        place(g, 0, 378, 368, 422, 192);
    }
}

void step_last_file(Game& g) {
    place(g, 0, 378, 368, 422, 192);
    page_focus(g, 0, 0, 0);
    text_in(g, 26, 44, "From:");
    text_in(g, 70, 44, "logtemp.sql");
    text_in(g, 26, 70, "To:");
    text_in(g, 70, 70, g.JNT4hddlet + ":\\" + g.JNT4hddDir + "\\System32\\inetsrv\\logtemp.sql");
    g.cv.sprite("JNT4barnew0", 0, win_x(g) + 26, win_y(g) + 111);
    button_in(g, 179, 157, 74, "Cancel", true, 0);
    if (g.global._bios_time >= kLastFileFrames) go_to_step(g, kDateTimeStepNt4);
}

// ---- Presses ----------------------------------------------------------------------

constexpr int kLevel = 7;
// The rows for dialogs name a window and a sub-state because areas on one step overlap: the No of
// dialog 4 covers x 382 to 426 and y 317 to 341, the No of box 13 covers x 402 to 445 and y 330 to
// 353. The sub-state decides which of them a press means.
constexpr double kOpt = kWebOptionsStepNt4, kCopy = kWebCopyStepNt4, kOdbc = kOdbcStepNt4;

// clang-format off
constexpr FixedButton kWebButtons[] = {
    {.level = kLevel, .step = kOpt,  .box = {335, 317, 377, 341}, .move = kAskYes,            .window = 3, .sub_state = kAskDirectoryDialog},
    {.level = kLevel, .step = kOpt,  .box = {382, 317, 426, 341}, .move = kAskNo,             .window = 3, .sub_state = kAskDirectoryDialog},
    {.level = kLevel, .step = kOpt,  .box = {263, 425, 338, 448}, .move = kDirectoriesOk,     .window = 3, .sub_state = kDirectoriesDialog},
    {.level = kLevel, .step = kOpt,  .box = {362, 425, 437, 448}, .move = kDirectoriesCancel, .window = 3, .sub_state = kDirectoriesDialog},
    {.level = kLevel, .step = kOpt,  .box = {355, 330, 397, 353}, .move = kCreateYes,         .window = 1, .sub_state = kAskDirectoriesBox},
    {.level = kLevel, .step = kOpt,  .box = {402, 330, 445, 353}, .move = kCreateNo,          .window = 1, .sub_state = kAskDirectoriesBox},
    {.level = kLevel, .step = kOpt,  .box = {284, 458, 360, 481}, .move = kOptionsOk},
    {.level = kLevel, .step = kOpt,  .box = {384, 458, 460, 481}, .move = kOptionsCancel},
    {.level = kLevel, .step = kOpt,  .box = {657, 79, 673, 93},   .move = kOptionsCancel},
    {.level = kLevel, .step = kCopy, .box = {545, 470, 587, 493}, .move = kExitYes,           .window = 3, .sub_state = kExitSetupDialog},
    {.level = kLevel, .step = kCopy, .box = {593, 470, 635, 493}, .move = kExitNo,            .window = 3, .sub_state = kExitSetupDialog},
    {.level = kLevel, .step = kCopy, .box = {381, 323, 422, 346}, .move = kDomainOk,          .window = 3, .sub_state = kDomainNameDialog},
    {.level = kLevel, .step = kCopy, .box = {607, 234, 623, 248}, .move = kDomainOk,          .window = 3, .sub_state = kDomainNameDialog},
    {.level = kLevel, .step = kCopy, .box = {557, 516, 631, 539}, .move = kCopyCancel},
    {.level = kLevel, .step = kCopy, .box = {779, 364, 795, 378}, .move = kCopyCancel},
    {.level = kLevel, .step = kOdbc, .box = {249, 273, 450, 289}, .move = kDriverRow},
    {.level = kLevel, .step = kOdbc, .box = {478, 202, 561, 225}, .move = kOdbcOk},
    // Cancel leads on as OK, as its Enter key does: the drivers cannot be refused.
    {.level = kLevel, .step = kOdbc, .box = {478, 230, 561, 253}, .move = kOdbcOk},
};
// clang-format on

bool copy_box_running(const Game& g) {
    const ChainBox* b = chain_box(g);
    // Notices have no Cancel, so only rows with a copy list count. The test for a pause also keeps
    // a second Cancel from overwriting the clock value already stored.
    return b && b->list >= 0 && g.JXPWactive == 1 && !paused(g);
}

void own_move(Game& g, const FixedButton& b) {
    // The options page's rows name no window, so a press or key may reach them while a dialog is
    // up. This test makes them do nothing then.
    const bool page_active = g.JXPWactive == 0 && g.multipurposes == 0;
    switch (b.move) {
        case kOptionsOk:
            if (page_active) g.multipurposes = 1, g.global._bios_time = 0;
            break;
        case kOptionsCancel:
            if (page_active) leave(g);
            break;
        case kAskYes: g.multipurposes = 2, g.global._bios_time = 0; break;
        case kAskNo:
        case kDirectoriesCancel:
            g.multipurposes = 0, g.JXPWactive = 0, g.global._bios_time = 0;
            break;
        case kDirectoriesOk:
            // Refused silently until every directory is long enough.
            if (long_enough(g.JNT4UDir) && long_enough(g.JNT4FDir) && long_enough(g.JNT4GDir))
                g.MULTIP[0].set(1.0), g.global._bios_time = 0;
            break;
        case kCreateYes:
            // multipurposes must be 0 before step 32, where 1 means that the driver row is chosen.
            g.multipurposes = 0;
            g.MULTIP[0].set(0.0);
            go_to_step(g, kWebCopyStepNt4);
            g.JXPWactive = 0;
            break;
        case kCreateNo: g.MULTIP[0].set(0.0), g.global._bios_time = 0; break;
        case kCopyCancel:
            // The clock is held at what it shows; one that has not begun is
            // held at its first tick, so that the question is still a pause.
            if (copy_box_running(g)) {
                g.global._bios_paused = std::max(int{g.global._bios_time}, 1);
                g.JXPWactive = 3;
                g.MULTIP2[3].set(0.0);
            }
            break;
        case kExitYes:
            g.MULTIP2[3].set(0.0);
            leave(g);
            break;
        case kExitNo:
            // Puts back the value stored by kCopyCancel: a copy held at tick 120 goes on from 120,
            // whatever the clock did while the question was up.
            g.global._bios_time = g.global._bios_paused;
            g.global._bios_paused = 0;
            g.JXPWactive = 1;
            g.tabIndex = 0, g.tabChoise = 0;
            g.MULTIP2[3].set(0.0);
            break;
        case kDomainOk:
            // Both conditions are checked again so that an OK counts only while the dialog is
            // really up over box 19.
            if (g.MULTIP[1].equals(19) && g.global._bios_time > kDomainDialogAfter) {
                open_chain_box(g, kChain[std::size(kChain) - 1]);
                g.global._bios_time = 0;
                g.JXPWactive = 1;
            }
            break;
        case kDriverRow: g.multipurposes = 1; break;
        case kOdbcOk:
            // The copy starts whether or not the driver row was chosen; the choice only changes
            // how the row is drawn.
            go_to_step(g, kOdbcCopyStepNt4);
            g.multipurposes = 0;
            break;
        default: break;
    }
}

}  // namespace

std::string web_server_space_text(const Game& g) {
    int mb = 0;
    // from_chars reads the leading digits and stops at the first other character; without any, mb
    // stays 0. A partition of 2000 gives (2000 - 114) * 1024, shown as "1931264 K".
    std::from_chars(g.JNT4hddps.data(), g.JNT4hddps.data() + g.JNT4hddps.size(), mb);
    return std::to_string(std::lround((mb - kSystemMb) * 1024.0)) + " K";
}

void paint_web_server_page(Game& g) {
    const double step = g.global._fileloader;
    // The steps are small constants held in doubles, so comparing them with == is exact. On any
    // other step nothing is drawn.
    if (step == kWebStartStepNt4) step_starting(g);
    else if (step == kWebOptionsStepNt4) step_options(g);
    else if (step == kWebCopyStepNt4) step_copying(g);
    else if (step == kOdbcStepNt4) step_odbc(g);
    else if (step == kOdbcCopyStepNt4) step_odbc_copy(g);
    else if (step == kLastFileStepNt4) step_last_file(g);
}

std::span<const FixedButton> web_server_page_buttons() { return kWebButtons; }

void web_server_page_move(Game& g, const FixedButton& b) { own_move(g, b); }

bool web_server_page_click(Game& g) { return press_fixed_button(g, kWebButtons, own_move); }

void web_server_phase(Game& g) {
    // Every path below changes the step, so the move is made once although the function may be
    // called again.
    if (g.global._fileloader != kDomainDoneStep) return;
    // The web server's setup runs only when the player chose to install it.
    if (g.JNT4II == 1) {
        go_to_step(g, kDateTimeStepNt4);
        g.JXPWactive = 0;
        return;
    }
    go_to_step(g, kWebStartStepNt4);
    g.MULTIP[0].set(0.0);
    g.multipurposes = 0;
    g.multipurposes2 = 0;
}

}  // namespace rd

/*
 * Paints the Anti-Virus window and handles presses on its drive rows and buttons. The selected
 * drive in J31MSAVM links the two: a press sets it, and the painter takes the highlighted row and
 * the counts from it. The buttons and the Scan menu's Detect row share scan_drive31, which stores
 * the date that the status panel shows.
 */
#include "win31/programs/anti_virus.h"

#include <string_view>

#include "core/clock_text.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "look/scheme31.h"
#include "platform/services.h"
#include "win31/programs/program_parts.h"
#include "win31/shell/window_actions.h"
#include "win31/windows/window_frame.h"

namespace rd {

namespace {

constexpr int kWindow = kAntiVirus31;
constexpr int kGreySwatch = 5;
constexpr int kTitleK = 30;

// clang-format off
constexpr Rect kRowA         = Rect::sized(9, 48, 168, 24);
// Starts where row A ends (48 + 24 = 72), so a press cannot fall between the rows.
constexpr Rect kRowC         = Rect::sized(9, 72, 168, 24);
constexpr Rect kDetect       = Rect::sized(140, 183, 111, 20);
constexpr Rect kDetectClean  = Rect::sized(259, 183, 111, 20);

struct Label { int x, y; std::string_view text; };
constexpr Label kLabels[] = {
    {9, 35, "Drives:"}, {188, 35, "Status:"}, {55, 55, "A:"}, {55, 81, "C: [MS-DOS_6]"},
    {175, 186, "Detect"}, {266, 186, "Detect and Clean"}, {195, 56, "Selected:"},
    {195, 115, "Last Virus Found:#Last Action:#Date:"},
};
// clang-format on

Rect on_window(const Game& g, const Rect& r) { return r.moved(g.W31PX[kWindow], g.W31PY[kWindow]); }

void swatch(Game& g, int frame, int x, int y, int w, int h) {
    swatch31(g, frame, g.W31PX[kWindow] + x, g.W31PY[kWindow] + y, w, h);
}

void text(Game& g, int x, int y, std::string_view s) {
    g.cv.text_colour(g.W31PX[kWindow] + x, g.W31PY[kWindow] + y, s, look31::kBlack);
}

// The commands that menu rows carry; run_row acts on kScan and kExit and does nothing for other
// values.
enum Row { kOnlyCloses = 0, kScan, kExit };

void run_row(Game& g, int command) {
    if (command == kScan) scan_drive31(g);
    else if (command == kExit) close_31(g, kWindow);
}

constexpr MenuRow kLine = {.text = "-"};

// clang-format off
constexpr MenuRow kScanRows[] = {
    {.text = "Detect", .command = kScan}, {.text = "Clean"}, kLine, {.text = "Delete CHKLIST files"}, kLine,
    {.text = "Virus List"}, kLine, {.text = "Exit Anti-Virus", .command = kExit},
};
constexpr MenuRow kOptionsRows[] = {{.text = "Set Options..."}, {.text = "Save Settings on Exit", .icon = kMark}};
constexpr MenuRow kHelpRows[] = {
    {.text = "Index"}, {.text = "Keyboard"}, {.text = "Glossary"}, {.text = "Using Help"}, kLine, {.text = "About Anti-Virus..."},
};
constexpr DropDown31 kMenus[] = {
    {.label = "Scan",    .label_x = 5,  .title_x = 1,  .title_w = 32, .box_x = 1,  .box_w = 134, .rows = kScanRows},
    {.label = "Options", .label_x = 34, .title_x = 33, .title_w = 48, .box_x = 33, .box_w = 134, .rows = kOptionsRows, .mark_x = 3},
    {.label = "Help",    .label_x = 81, .title_x = 80, .title_w = 27, .box_x = 80, .box_w = 134, .rows = kHelpRows},
};
// clang-format on

}  // namespace

const MenuBar31 kAntiVirusMenuBar31 = {.menus = kMenus, .run = run_row};

// With no drive selected the earlier date stays as it was.
void scan_drive31(Game& g) {
    if (g.J31MSAVM == kDriveC31 || g.J31MSAVM == kDriveA31) g.J31MSAVF = clock_date_text(g.clock.now());
}

void paint_anti_virus31(Game& g) {
    // Set before the early return, so window names this window even when nothing is painted.
    g.window = kWindow;
    if (g.W31MZ[kWindow] != 0) return;
    const int sx = g.W31SX[kWindow], sy = g.W31SY[kWindow];
    paint_frame_body31(g, kWindow);
    swatch(g, kGreySwatch, 1, 30, sx - 2, sy - 31);
    // The dark box is 1 px larger on each side than the inside swatch painted over it, which
    // leaves a thin border around the drive list.
    swatch(g, kDarkSwatch31, 8, 47, 170, 93);
    swatch(g, kInsideSwatch31, 9, 48, 168, 91);
    // The highlight goes on after the list's background but before the drive pictures and labels,
    // or it would cover them.
    if (g.J31MSAVM == kDriveA31) swatch(g, kGreySwatch, kRowA.x1, kRowA.y1, kRowA.w(), kRowA.h());
    if (g.J31MSAVM == kDriveC31) swatch(g, kGreySwatch, kRowC.x1, kRowC.y1, kRowC.w(), kRowC.h());
    paint_frame_caption31(g, kWindow);
    paint_window_title31(g, kWindow, "Microsoft Anti-Virus", kTitleK);
    const int x = g.W31PX[kWindow], y = g.W31PY[kWindow];
    g.cv.sprite("J31MSAVR1", 0, x + 188, y + 46);
    g.cv.sprite("J31MSAVD1", 0, x + 20, y + 49);
    g.cv.sprite("J31MSAVD1", 1, x + 20, y + 73);
    g.cv.sprite_stretched("mebutton1", 0, x + kDetect.x1, y + kDetect.y1, kDetect.w(), kDetect.h());
    g.cv.sprite_stretched("mebutton1", 0, x + kDetectClean.x1, y + kDetectClean.y1, kDetectClean.w(), kDetectClean.h());
    swatch(g, kDarkSwatch31, 1, 29, sx - 2, 1);
    g.cv.set_font(kTextFont31);
    g.cv.set_halign(HAlign::Left);
    for (const Label& l : kLabels) text(g, l.x, l.y, l.text);
    // The counts are fixed texts: C: has its own, while A: and no selection both show zeros.
    text(g, 232, 71, g.J31MSAVM == kDriveC31 ? "1 Drives#4 Directories#348 Files" : "0 Drives#0 Directories#0 Files");
    // The three lines stand beside the three lines of the "Last Virus Found" label, so the date
    // lands next to "Date:".
    text(g, 300, 115, "None#None#" + g.J31MSAVF);
    paint_menu_labels31(g, kWindow);
}

// The boxes are the ones the painter uses, so a press lands where the control is drawn. Both
// buttons do the same scan, and a press outside the four boxes changes nothing.
void press_anti_virus31(Game& g) {
    if (hit_drawn(g, on_window(g, kRowA))) g.J31MSAVM = kDriveA31;
    else if (hit_drawn(g, on_window(g, kRowC))) g.J31MSAVM = kDriveC31;
    else if (hit_drawn(g, on_window(g, kDetect)) || hit_drawn(g, on_window(g, kDetectClean))) scan_drive31(g);
}

}  // namespace rd

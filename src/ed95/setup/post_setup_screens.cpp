// The 95 post-setup screens (level 5): the file copy with its billboards, the
// end of the copy with its details, the restart, the first start's clouds, the
// items Windows sets up, the time zone and the last box before the restart.
#include <algorithm>
#include <iterator>
#include <string>

#include "core/game.h"
#include "core/screens/text_mode.h"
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

constexpr const char* kWorldMap = "J95worldmap1";
constexpr const char* kDropDown = "J95ddbutton1";

// clang-format off
constexpr Rect kCopyPanel    = Rect::sized(110, 230, 260,  84);
// Boxes with buttons go through drawn_place() along with them; kCopyPanel and kItemsBox have none
// inside and stay at plain coordinates.
constexpr Rect kFinished     = drawn_place(Rect::sized( 96, 150, 320, 118));
// Both versions of this box end at the same height, 150 + 118 = 80 + 188 = 268. Opening the
// details therefore grows the box upward by 70 pixels, and the two buttons keep one place for
// steps 1 and 2.
constexpr Rect kDetails      = drawn_place(Rect::sized( 96,  80, 320, 188));
constexpr Rect kRestart      = drawn_place(Rect::sized(112, 110, 260, 110));
constexpr Rect kItemsBox     = Rect::sized(100,  80, 280, 150);
constexpr Rect kTimeZoneBox  = drawn_place(Rect::sized( 72,  30, 336, 276));
constexpr Rect kDone         = drawn_place(Rect::sized(116, 118, 260, 100));
// clang-format on

constexpr int kItemRow = 16;

int clock_of(const Game& g) { return g.global._bios_time; }

void paint_billboard(Game& g, int clock) {
    const size_t n = text95::kBillboards.size();
    // Each billboard stays for kBillboardFrames and the list starts over after the last, so it
    // must not be empty.
    const std::string_view board = text95::kBillboards[static_cast<size_t>(clock / kBillboardFrames) % n];
    // The '#' parts the heading from the line below it: "Title#Body" is cut at 5. Without a '#'
    // the whole string is the heading, since substr takes npos as its length, and the second line
    // is empty.
    const size_t cut = board.find('#');
    text(g, 60, 60, board.substr(0, cut), kWhite, "sans20");
    text(g, 62, 100, cut == std::string_view::npos ? std::string_view{} : board.substr(cut + 1), kWhite, "sans8");
}

void paint_copying(Game& g, int clock) {
    backdrop(g);
    paint_billboard(g, clock);
    const Rect& a = kCopyPanel;
    const double done = fraction(clock, step_frames(kPostSetupLevel95, 0));
    const size_t files = text95::kCopiedFiles.size();
    // The list of names runs through eight times during the copy. With 10 files and done at 0.32,
    // 0.32 * 10 * 8 = 25.6 is cut to 25, and 25 % 10 shows file 5.
    const size_t file = std::min(files - 1, static_cast<size_t>(done * files * 8) % files);
    dialog(g, a.x1, a.y1, a.w(), a.h(), text95::kCopyingTitle);
    text(g, a.x1 + 10, a.y1 + 26, text95::kCopyingText);
    text(g, a.x1 + 10, a.y1 + 40, std::string(text95::kCopiedFiles[file]));
    // Cut, not rounded: 0.996 shows 99%.
    text(g, a.x1 + a.w() - 40, a.y1 + 40, std::to_string(static_cast<int>(done * 100)) + "%");
    progress(g, a.x1 + 10, a.y1 + 56, a.w() - 20, 16, done);
}

void paint_finished(Game& g, bool details) {
    backdrop(g);
    const Rect& a = details ? kDetails : kFinished;
    message_box(g, a.x1, a.y1, a.w(), a.h(), text95::kFinishedTitle, Icon::Information, text95::kFinishedText);
    if (details) {
        const int top = a.y1 + 96;
        etched_line(g, a.x1 + 10, a.x1 + a.w() - 11, top - 6);
        text(g, a.x1 + 54, top, text95::kFinishedDetails);
    }
    // The left button switches between steps 1 and 2, so its caption names the change it will
    // make, not the present state.
    fixed_button(g, kFinishedLeft, details ? text95::kDetailsLess : text95::kDetailsMore);
    fixed_default_button(g, kFinishedRight, text95::kFinish);
}

void paint_restart_prompt(Game& g) {
    backdrop(g);
    const Rect& a = kRestart;
    message_box(g, a.x1, a.y1, a.w(), a.h(), text95::kRestartTitle, Icon::Information, text95::kRestartText);
    fixed_default_button(g, kRestartOk, "OK");
}

// The first restart: a black moment, the machine starting Windows, then
// Setup's message under that line.
void paint_updating(Game& g, int clock) {
    g.cv.clear(kBlack);
    // The clock divides this step into three stretches, each adding to the one before: black, then
    // the starting line for kStartingFrames, then Setup's message from row 2 down. With three
    // lines of message the cursor stands on row 2 + 3 = 5.
    if (clock < kRestartBlackFrames) return;
    paint_starting_windows(g);
    if (clock < kRestartBlackFrames + kStartingFrames) return;
    constexpr int kFirstRow = 2;
    const int rows = static_cast<int>(text95::kUpdatingConfiguration.size());
    for (int i = 0; i < rows; ++i) cell_text(g, 0, kFirstRow + i, text95::kUpdatingConfiguration[static_cast<size_t>(i)]);
    text_cursor(g, 0, kFirstRow + rows, clock);
}

// The last restart before the first start: a black moment, then the machine
// starting Windows.
void paint_restarting(Game& g, int clock) {
    g.cv.clear(kBlack);
    // Counted back from the end of the step: if it lasted 100 frames and kStartingFrames were 60,
    // the screen would be black up to frame 39. A longer step lengthens the black moment, not the
    // text.
    if (clock >= step_frames(kPostSetupLevel95, kRestartStep95) - kStartingFrames) paint_starting_windows(g);
}

// The list of items; `current` is the one under way (the count when all are done).
void paint_items(Game& g, int current) {
    teal(g);
    const Rect& a = kItemsBox;
    dialog(g, a.x1, a.y1, a.w(), a.h(), text95::kItemsTitle);
    text(g, a.x1 + 14, a.y1 + 30, text95::kItemsIntro);
    for (int i = 0; i < static_cast<int>(text95::kItems.size()); ++i) {
        const int y = a.y1 + 52 + i * kItemRow;
        // Step 6 raises `current` every kItemFrames and holds it at the last item. Step 8 passes
        // the count itself, which matches no row, so nothing is marked or bold.
        if (i == current) pointer_mark(g, a.x1 + 26, y + 1);
        text(g, a.x1 + 40, y + 1, text95::kItems[static_cast<size_t>(i)], kBlack, i == current ? "sans7b" : "sans7");
    }
}

void paint_time_zone(Game& g) {
    // The list stays visible behind the dialog with its last item under way, so it is painted
    // first.
    paint_items(g, static_cast<int>(text95::kItems.size()) - 1);
    const Rect& a = kTimeZoneBox;
    dialog(g, a.x1, a.y1, a.w(), a.h(), text95::kTimeZoneTitle);
    // Two tabs over the panel, the time zone's in front.
    J95CUAD(g, a.x1 + 8, a.y1 + 40, a.w() - 16, 196);
    J95TAB(g, a.x1 + 8, a.y1 + 25, 74, 15);
    text(g, a.x1 + 15, a.y1 + 28, text95::kDateTimeTab);
    // This tab overlaps the first by 2 pixels (80 against 8 + 74 = 82) and begins 2 higher. It
    // ends at 23 + 18 = 41, past the panel's top at 40, so it must be drawn after both to look in
    // front.
    J95TAB(g, a.x1 + 80, a.y1 + 23, 64, 18);
    text(g, a.x1 + 88, a.y1 + 26, text95::kTimeZoneTab);
    const int fx = a.x1 + 18, fy = a.y1 + 52, fw = a.w() - 36;
    field(g, fx, fy, fw, 18, text95::kTimeZone);
    g.cv.sprite(kDropDown, 0, fx + fw - 15, fy + 3);
    g.cv.sprite(kWorldMap, 0, fx, fy + 26);
    check(g, fx, a.y1 + 214, true, text95::kDaylightSaving);
    fixed_default_button(g, kTimeZoneClose, text95::kClose);
}

void paint_done(Game& g) {
    paint_items(g, static_cast<int>(text95::kItems.size()));
    const Rect& a = kDone;
    message_box(g, a.x1, a.y1, a.w(), a.h(), text95::kDoneTitle, Icon::Information, text95::kDoneText);
    fixed_default_button(g, kSetupDoneOk, "OK");
}

}  // namespace

void paint_post_setup_screen(Game& g) {
    // A step without a branch below stays black; step 9, where the skip button leads, is one.
    g.cv.clear(kBlack);
    const double step = g.global._fileloader;
    const int clock = clock_of(g);
    if (step == 0) paint_copying(g, clock);
    else if (step == 1 || step == 2) paint_finished(g, step == 2);
    else if (step == 3) paint_restart_prompt(g);
    else if (step == 4) paint_updating(g, clock);
    else if (step == 5) paint_clouds(g, text95::kFirstRun);
    else if (step == 6) paint_items(g, std::min(clock / kItemFrames, static_cast<int>(text95::kItems.size()) - 1));
    else if (step == 7) paint_time_zone(g);
    else if (step == 8) paint_done(g);
    else if (step == kRestartStep95) paint_restarting(g, clock);
    // Drawn last so that no screen covers it. The range takes in fractions: a step of 0.5 would
    // show this button alone on black.
    if (step >= 0 && step < kSkipBelowStep95) fixed_button(g, kSkip, text95::kSkip);
}

}  // namespace rd

// The multi-boot loader: one row for every installed edition that the game
// has built, then a row to install an operating system. The edition started
// last is highlighted and starts by itself when the countdown runs out; moving
// the highlight (next and previous keys, or the pointer onto a row) stops the
// countdown, and a press or Enter chooses.
//
// Scratch values: multipurposes the highlighted row, multipurposes2 the
// countdown's frames left, multipurposes3 1 once the countdown is stopped; mxp,
// myp the pointer of the previous frame.
#include <string>
#include <vector>

#include "core/frame.h"
#include "core/game.h"
#include "core/pointer.h"
#include "core/screens/boot_record.h"
#include "core/screens/machine_table.h"
#include "core/screens/machine.h"
#include "core/screens/machine_screens.h"
#include "core/screens/text_mode.h"

namespace rd {

namespace {

constexpr int kInstallRow = -1;  // the entry of the last row

// clang-format off
constexpr int kTitleRow     = 1;
constexpr int kFirstRow     = 3;
constexpr int kRowCol       = 8;   // where a row's text starts
constexpr int kBarCol       = 7;   // the highlight bar spans these columns
constexpr int kBarCols      = 66;
constexpr int kHelpRow      = 13;
constexpr int kCountdownRow = 16;
// clang-format on

// The entries of the rows, top to bottom: edition indices, then kInstallRow.
std::vector<int> boot_rows(const Game& g) {
    std::vector<int> rows;
    for (int k = 0; k < kEditionCount; ++k)
        if (edition_installed(g, k) && edition_built(g.catalogue, k)) rows.push_back(k);
    rows.push_back(kInstallRow);
    return rows;
}

int row_count(const Game& g) { return static_cast<int>(boot_rows(g).size()); }

void choose(Game& g, int row) {
    const std::vector<int> rows = boot_rows(g);
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    if (rows[row] == kInstallRow) show_setup_chooser(g);
    else load_edition(g, rows[row], StartMode::Boot);
}

// The row under the pointer's tip, or -1.
int row_at_pointer(const Game& g) {
    const int x = pointer_tip_x(g), y = pointer_tip_y(g);
    if (x < text_x(kBarCol) || x >= text_x(kBarCol + kBarCols)) return -1;
    const int row = text_row_at(y) - kFirstRow;
    return row >= 0 && row < row_count(g) ? row : -1;
}

void stop_countdown(Game& g) { g.multipurposes3 = 1; }

void follow_pointer(Game& g) {
    if (!pointer_moved(g)) return;
    const int row = row_at_pointer(g);
    if (row >= 0 && row != g.multipurposes) {
        g.multipurposes = row;
        stop_countdown(g);
    }
}

}  // namespace

void place_boot_highlight(Game& g) {
    const std::vector<int> rows = boot_rows(g);
    const int last = last_started_edition(g);
    g.multipurposes = 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (rows[i] == last && last >= 0) g.multipurposes = i;
    remember_pointer(g);
}

void paint_boot_manager(Game& g) {
    follow_pointer(g);
    begin_text_screen(g);

    text_at(g, 4, kTitleRow, "Please select the operating system to start:");
    const std::vector<int> rows = boot_rows(g);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const std::string_view label =
            rows[i] == kInstallRow ? std::string_view("Install an operating system") : g.catalogue[rows[i]].boot_row;
        const bool lit = i == g.multipurposes;
        if (lit) text_fill(g, kBarCol, kFirstRow + i, kBarCols, kTextGrey);
        text_at(g, kRowCol, kFirstRow + i, label, lit ? kTextBlack : kTextGrey);
    }

    text_at(g, 4, kHelpRow, "Use the up and down arrow keys to move the highlight to your choice.");
    text_at(g, 4, kHelpRow + 1, "Press ENTER to choose.");

    if (g.multipurposes3 == 0) {
        const int seconds = (g.multipurposes2 + kFramesPerSecond - 1) / kFramesPerSecond;
        text_at(g, 4, kCountdownRow,
                "Seconds until highlighted choice will be started automatically: " + std::to_string(seconds));
        if (--g.multipurposes2 <= 0) choose(g, g.multipurposes);
    }
}

void press_boot_manager(Game& g) {
    const int row = row_at_pointer(g);
    if (row >= 0) choose(g, row);
    else stop_countdown(g);
}

void key_boot_manager(Game& g, Key k) {
    stop_countdown(g);
    const int last = row_count(g) - 1;
    if (k == Key::Next && g.multipurposes < last) ++g.multipurposes;
    if (k == Key::Previous && g.multipurposes > 0) --g.multipurposes;
    if (k == Key::Enter) choose(g, g.multipurposes);
}

}  // namespace rd

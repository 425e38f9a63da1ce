// The text mode of the XP setup (level 7, step 0): blue screens of 80 columns
// with a grey status line, on which the player greets the setup, agrees to
// the licence, picks the partition and its format, and watches the partition
// being formatted and the files being copied, until the machine restarts.
// multipurposes is the screen, multipurposes2 the highlighted row; each key of
// the status line also answers the pointer.
#pragma once
#include <span>
#include <string_view>

#include "core/text_legends.h"
#include "platform/rect.h"

namespace rd {

struct Game;

enum XpTextScreen : int {
    kXpTextWelcome,
    kXpTextLicence,
    kXpTextPartition,
    kXpTextFormat,
    kXpTextFormatting,
    kXpTextCopying,
    kXpTextRestart,
};

// clang-format off
inline constexpr int kXpTextCellW      = 6;
inline constexpr int kXpTextRowH       = 14;
inline constexpr int kXpTextTop        = 2;
inline constexpr int kXpTextStatusRow  = 24;
inline constexpr int kXpFormatChoices  = 4;
inline constexpr int kXpFormattingFrames = 90;
inline constexpr int kXpCopyingFrames  = 240;
inline constexpr int kXpRestartFrames  = 150;  // "Your computer will restart in 15 seconds"
// clang-format on

constexpr Rect xp_text_cells(int col, int row, int cols) {
    return Rect::sized(col * kXpTextCellW, kXpTextTop + row * kXpTextRowH, cols * kXpTextCellW, kXpTextRowH);
}

// The keys of the current screen's status line, and where key i is drawn.
std::span<const TextLegend> xp_text_legends(const Game& g);
Rect xp_text_legend_place(std::span<const TextLegend> legends, int i);
// The drawn place of choice row i of the format screen.
Rect xp_format_choice_place(int i);

// The counter the copying screen passes to the file names, from its clock.
double xp_text_copy_counter(int clock);

void start_xp_text_mode(Game& g);
void go_to_xp_text_screen(Game& g, int screen);

// Each frame: the screens that pass by themselves move on; the last one
// restarts the machine into the graphical setup.
void run_xp_text_mode(Game& g);

void paint_xp_text_mode(Game& g);

void xp_text_key(Game& g, TextKey key);
void xp_text_click(Game& g);

}  // namespace rd

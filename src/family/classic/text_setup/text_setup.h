// The text-mode part of the NT 4.0 and 2000 setups, before the graphical
// wizard: blue screens of 80 columns with a grey status line, on which the
// player reviews the hardware, chooses the partition, its format and the
// installation directory, and watches the files being copied. Each edition
// gives its texts, the screens it shows and its copy list as data
// (TextSetupData, in its roles); the screens and their moves are one. It runs at step 0 of the
// setup; multipurposes is the screen, multipurposes2 the highlighted row and
// multipurposes3 the licence page. The keys are the ones the machine has:
// Enter, Escape and the next and previous keys (arrows and the page keys); each
// key of the status line also answers the pointer.
#pragma once
#include <span>
#include <string_view>

#include "core/text_legends.h"
#include "platform/rect.h"

namespace rd {

struct Game;

enum TextSetupScreen : int {
    kTextLoading,          // loading the drivers, their names on the status line
    kTextWelcome,
    kTextStorageIntro,     // mass storage detection
    kTextStorageDetect,
    kTextStorageFound,
    kTextLicence,          // licence pages; the last one takes the agreement
    kTextHardware,         // the components found, each changeable
    kTextHardwareList,     // the alternatives of one component
    kTextPartition,
    kTextFormatChoice,
    kTextFormatting,
    kTextDirectory,        // typed; only ever shown
    kTextExamineAsk,
    kTextExamining,
    kTextCopying,
    kTextRestart,
};

// clang-format off
inline constexpr int kTextSetupCellW   = 10;
inline constexpr int kTextSetupRowH    = 17;
inline constexpr int kTextSetupTop     = 4;
inline constexpr int kTextSetupRows    = 35;
inline constexpr int kTextStatusRow    = 34;
inline constexpr int kTextSetupBlue    = 11141120;  // the screen: blue 170
inline constexpr int kTextSetupGrey    = 13882323;  // its text and the status line
inline constexpr int kTextSetupWhite   = 16777215;
inline constexpr int kTextSetupBlack   = 0;
inline constexpr int kTextSetupYellow  = 65535;     // the progress gauges
inline constexpr int kPartitions       = 2;
inline constexpr int kFileSystems      = 2;
inline constexpr int kHardwareRows     = 6;         // five components and "No Changes"
inline constexpr int kListTopRow       = 9;         // first row of a list of alternatives
// clang-format on

// One line of a screen's text: its row, its column and whether it is bright.
struct TextLine {
    int row;
    int col;
    std::string_view text;
    bool bright = false;
};

// A screen's text, its status-line keys and, for a screen without keys, the
// frames after which it moves on (0 none).
struct TextScreenRow {
    std::span<const TextLine> lines;
    std::span<const TextLegend> legends;
    int timer = 0;
};

// What an edition's text mode shows: its headings, every screen's row in the
// order of TextSetupScreen, the licence pages (the last takes the agreement
// with its own keys), where the flow goes after the welcome, the licence and
// the formatting, the driver list's last counter (the list itself is the
// roles' setup_drivers), the list of copied files (its xploading2 kind) and
// the counter its copy ends at, and, when the last screen counts down to the
// restart, its length in frames.
struct TextSetupData {
    std::string_view loading_heading;
    std::string_view heading;
    std::span<const TextScreenRow> screens;
    std::span<const std::span<const TextLine>> licence;
    std::span<const TextLegend> agree_legends;
    int after_welcome;
    int after_licence;
    int after_formatting;
    int drivers_end;
    int copied_files;
    int copy_end;
    int restart_countdown = 0;
};

// The running edition's text mode.
const TextSetupData& text_setup_data(const Game& g);
int licence_pages(const Game& g);

constexpr int text_setup_x(int col) { return col * kTextSetupCellW; }
constexpr int text_setup_y(int row) { return kTextSetupTop + row * kTextSetupRowH; }

// The drawn place of a run of cells.
constexpr Rect text_setup_cells(int col, int row, int cols) {
    return Rect::sized(text_setup_x(col), text_setup_y(row), cols * kTextSetupCellW, kTextSetupRowH);
}

// Whether the running edition's text mode shows (never for an edition without one).
bool text_setup_showing(const Game& g);
bool text_setup_typing(const Game& g);  // the installation directory takes typed text

// The keys of the current screen's status line.
std::span<const TextLegend> text_setup_legends(const Game& g);
// The drawn place of key i of the status line.
Rect text_setup_legend_place(std::span<const TextLegend> legends, int i);

// The rows of the current screen the pointer can choose: how many, and the
// drawn place of row i; 0 on a screen without a list.
int text_setup_choice_rows(const Game& g);
Rect text_setup_choice_place(const Game& g, int i);

// The partition a choice names, its drive letter and size in MB.
std::string_view partition_letter(int choice);
std::string_view partition_size(int choice);

// Shows a screen afresh: its first row highlighted, its clock at 0.
void go_to_text_screen(Game& g, int screen);

// The first screen, the factory hardware and the suggested drive and directory.
void start_text_setup(Game& g);

// Draws the current screen and runs its timers.
void paint_text_setup(Game& g);

// The keys and a left press, while the text mode shows.
void text_setup_key(Game& g, TextKey key);
void text_setup_click(Game& g);

}  // namespace rd

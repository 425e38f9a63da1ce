// The screens of the text-mode setup: their texts, lists, gauges and status
// lines, and the timers of the screens that move on by themselves.
#include <algorithm>
#include <iterator>
#include <string>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "family/classic/text_setup/hardware_lists.h"
#include "core/progress_names.h"
#include "family/classic/text_setup/text_setup.h"

namespace rd {

namespace {

constexpr const char* kFont = "nt4text";

// clang-format off
constexpr std::string_view kPartitionLetters[] = {"C", "D"};
constexpr std::string_view kPartitionSizes[]   = {"1028", "2047"};
constexpr int kPartitionRows[]                 = {20, 24};
// Letters, sizes and rows share one index, the choice from 0; only the letters' count is checked
// here, so sizes and rows must be extended by hand with them.
static_assert(std::size(kPartitionLetters) == kPartitions);

constexpr std::string_view kFileSystemRows[] = {
    "Format the partition using the FAT file system",
    "Format the partition using the NTFS file system",
};
static_assert(std::size(kFileSystemRows) == kFileSystems);

// The components found, in the order of the hardware list; -1 is the one that
// cannot be changed here.
struct HardwareRow {
    std::string_view label;
    int list;
};
// The row order must match kRowLists in text_setup.cpp, which decides what Enter opens on each
// row. The list number is not the row number: the pointing device is row 4 but list 2.
constexpr HardwareRow kHardwareLabels[] = {
    {.label = "       Computer:", .list = kHardwareComputer},
    {.label = "        Display:", .list = kHardwareDisplay},
    {.label = "       Keyboard:", .list = -1},
    {.label = "Keyboard Layout:", .list = kHardwareLayout},
    {.label = "Pointing Device:", .list = kHardwarePointer},
};
constexpr int kHardwareTopRow   = 7;
constexpr int kNoChangesRow     = 13;
constexpr int kHardwareValueCol = 24;
constexpr int kCopyCounterStart = 40;   // both lists' first counter
constexpr int kCopyCountsPerFrame = 8;
constexpr int kGaugeCol = 20, kGaugeRow = 15, kGaugeCols = 40;
// clang-format on

const TextScreenRow& screen_row(const Game& g, int screen) {
    return text_setup_data(g).screens[static_cast<size_t>(std::clamp(screen, 0, static_cast<int>(kTextRestart)))];
}
// g.multipurposes is the screen's number. Beside it, g.multipurposes2 is the highlighted choice,
// and g.multipurposes3 depends on the screen: the licence page, the hardware row whose list is
// open, or the copy counter.
const TextScreenRow& screen_row(const Game& g) { return screen_row(g, g.multipurposes); }

void put(Game& g, int col, int row, std::string_view s, int colour) {
    g.cv.text_colour(text_setup_x(col), text_setup_y(row), s, colour);
}

void put_lines(Game& g, std::span<const TextLine> lines) {
    for (const TextLine& l : lines) put(g, l.col, l.row, l.text, l.bright ? kTextSetupWhite : kTextSetupGrey);
}

// A row of a list: the highlight is the grey bar with the text in the screen's blue.
void put_choice(Game& g, int col, int row, int cols, std::string_view s, bool chosen) {
    if (chosen) {
        const Rect r = text_setup_cells(col, row, cols);
        g.cv.sprite_stretched("xpselpart1", 0, r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1);
    }
    put(g, col, row, s, chosen ? kTextSetupBlue : kTextSetupGrey);
}

void header(Game& g, std::string_view title) {
    put(g, 1, 1, title, kTextSetupWhite);
    std::string rule;
    // One three-byte UTF-8 character for each byte of the title, so the rule is as long as the
    // title only while that keeps to one byte a character.
    for (size_t i = 0; i < title.size(); ++i) rule += "\xE2\x95\x90";  // the double line under it
    put(g, 1, 2, rule, kTextSetupWhite);
}

void status_line(Game& g, std::span<const TextLegend> legends, std::string_view message) {
    const Rect bar = text_setup_cells(0, kTextStatusRow, 80);
    g.cv.set_colour(kTextSetupGrey);
    g.cv.fill_box(bar.x1, bar.y1, bar.x2 - bar.x1, g.cv.screen().height() - bar.y1);
    if (!message.empty()) {
        put(g, 2, kTextStatusRow, message, kTextSetupBlack);
        return;
    }
    for (int i = 0; i < static_cast<int>(legends.size()); ++i) {
        const Rect r = text_setup_legend_place(legends, i);
        g.cv.text_colour(r.x1, r.y1, legends[static_cast<size_t>(i)].caption, kTextSetupBlack);
    }
}

// A gauge in a double-line frame: the percentage above a yellow bar.
void gauge(Game& g, std::string_view caption, int percent) {
    // The frame starts on row 13, two columns and rows outside the gauge, and reaches four row
    // heights further down, which leaves caption, percentage and bar on rows 14, 15 and 16 inside
    // it.
    const Rect top = text_setup_cells(kGaugeCol - 2, kGaugeRow - 2, kGaugeCols + 4);
    const Rect frame{top.x1, top.y1, top.x2, top.y2 + 4 * kTextSetupRowH};
    g.cv.set_colour(kTextSetupGrey);
    g.cv.rect(frame.x1, frame.y1, frame.x2 - 1, frame.y2 - 1, true);
    g.cv.rect(frame.x1 + 3, frame.y1 + 3, frame.x2 - 4, frame.y2 - 4, true);
    put(g, kGaugeCol, kGaugeRow - 1, caption, kTextSetupGrey);
    const std::string pct = std::to_string(percent) + "%";
    // Centred in the 40 columns by character count: "7%" starts at 20 + 38 / 2 = 39, "100%" at 38.
    put(g, kGaugeCol + (kGaugeCols - static_cast<int>(pct.size())) / 2, kGaugeRow, pct, kTextSetupGrey);
    const Rect track = text_setup_cells(kGaugeCol, kGaugeRow + 1, kGaugeCols);
    g.cv.rect(track.x1, track.y1, track.x2 - 1, track.y2 - 1, true);
    g.cv.set_colour(kTextSetupYellow);
    // The fill is inset two pixels on each side and its width rounds down; percent must lie in 0
    // to 100 or the bar leaves its track.
    g.cv.fill_box(track.x1 + 2, track.y1 + 2, (track.x2 - track.x1 - 4) * percent / 100, track.y2 - track.y1 - 4);
}

std::string partition_row(int choice) {
    return std::string(partition_letter(choice)) + ":  New (Unformatted)" + std::string(18, ' ') +
           std::string(partition_size(choice)) + " MB";
}

void paint_hardware(Game& g) {
    for (int i = 0; i < static_cast<int>(std::size(kHardwareLabels)); ++i) {
        const HardwareRow& h = kHardwareLabels[static_cast<size_t>(i)];
        put(g, 7, kHardwareTopRow + i, h.label, kTextSetupGrey);
        const std::string_view value = h.list < 0 ? "XT, AT, or Enhanced Keyboard (83-104 keys)"
                                                  : JNT4hardware(g.hardware_choice[h.list], h.list);
        put_choice(g, kHardwareValueCol, kHardwareTopRow + i, static_cast<int>(value.size()), value,
                   g.multipurposes2 == i);
    }
    put(g, 14, kNoChangesRow, "No Changes:", kTextSetupGrey);
    constexpr std::string_view kMatches = "The above list matches my computer.";
    put_choice(g, 26, kNoChangesRow, static_cast<int>(kMatches.size()), kMatches, g.multipurposes2 == kHardwareRows - 1);
}

void paint_hardware_list(Game& g) {
    // g.multipurposes3 is the hardware row the list was opened from, not a list number: row 4
    // leads to list 2.
    const int list = kHardwareLabels[static_cast<size_t>(std::clamp(g.multipurposes3, 0, 4))].list;
    if (list == kHardwareLayout) {
        // Here g.multipurposes2 is a layout's entry number, 1 to 62, not its place among the 18
        // rows.
        JNT4kdist(g, 0, text_setup_x(6), text_setup_y(kListTopRow + 1), g.multipurposes2);
        return;
    }
    for (int i = hardware_first(list); i <= hardware_last(list); ++i)
        put_choice(g, 6, kListTopRow + 1 + i, 72, JNT4hardware(i, list), g.multipurposes2 == i);
}

// The restart's countdown: the seconds left and a red bar that empties.
void restart_countdown(Game& g, int frames) {
    constexpr int kFramesPerSecond = 30, kRed = 255, kBarRow = 14, kBarCol = 3, kBarCols = 40;
    const int left = std::max(0, frames - g.global._bios_time);
    // Rounded up, so a started second counts whole: 31 frames left show 2, 30 show 1, and 0 comes
    // only when none are left.
    const int seconds = (left + kFramesPerSecond - 1) / kFramesPerSecond;
    put(g, kBarCol, kBarRow - 2, "Your computer will reboot in " + std::to_string(seconds) + " seconds...", kTextSetupGrey);
    const Rect bar = text_setup_cells(kBarCol, kBarRow, kBarCols);
    g.cv.set_colour(kRed);
    g.cv.fill_box(bar.x1, bar.y1 + 3, (bar.x2 - bar.x1) * left / frames, bar.y2 - bar.y1 - 6);
}

void paint_body(Game& g) {
    switch (g.multipurposes) {
        case kTextLicence:
            put_lines(g, text_setup_data(g).licence[static_cast<size_t>(std::clamp(g.multipurposes3, 0, licence_pages(g) - 1))]);
            break;
        case kTextHardware: paint_hardware(g); break;
        case kTextHardwareList: paint_hardware_list(g); break;
        case kTextPartition:
            for (int i = 0; i < kPartitions; ++i)
                put_choice(g, 7, kPartitionRows[i], 66, partition_row(i), g.multipurposes2 == i);
            break;
        case kTextFormatChoice:
            put(g, 5, 5, "1028 MB Disk 0 at Id 0 on bus 0 on atapi", kTextSetupGrey);
            for (int i = 0; i < kFileSystems; ++i)
                put_choice(g, 7, 15 + i, 60, kFileSystemRows[i], g.multipurposes2 == i);
            break;
        // The screen's timer is the divisor, so it must be above 0. run_timers leaves the screen
        // once the time reaches it, so the gauge is last drawn below 100.
        case kTextFormatting: gauge(g, "Setup is formatting...", g.global._bios_time * 100 / screen_row(g, kTextFormatting).timer); break;
        case kTextDirectory:
            put(g, 7, 7, g.JNT4hddlet + ":\\" + g.JNT4hddDir, kTextSetupGrey);
            break;
        case kTextExamining: gauge(g, "Setup is examining your disks...", g.global._bios_time * 100 / screen_row(g, kTextExamining).timer); break;
        // Measured from the counter's start at 40: with a copy_end of 240, a counter of 140 gives
        // 100 * 100 / 200 = 50 percent. copy_end must be above 40.
        case kTextCopying:
            gauge(g, "Setup is copying files...",
                  (g.multipurposes3 - kCopyCounterStart) * 100 / (text_setup_data(g).copy_end - kCopyCounterStart));
            break;
        case kTextRestart:
            if (const int frames = text_setup_data(g).restart_countdown; frames > 0) restart_countdown(g, frames);
            break;
        default: break;
    }
}

std::string status_message(Game& g) {
    switch (g.multipurposes) {
        case kTextLoading: {
            // The loading screen has no counter of its own: the file is picked by 40 plus the time
            // since the screen opened. When no name comes back, the legends show instead.
            const std::string name = xploading1(g, kCopyCounterStart + g.global._bios_time);
            return name.empty() ? "" : "Setup is loading files (" + name + ")...";
        }
        case kTextStorageDetect: return "Setup is loading files (Atapi (IDE CD-ROM))...";
        case kTextFormatting: return "Formatting...";
        case kTextExamining: return "Examining disks...";
        case kTextCopying: {
            const std::string name = xploading2(g, g.multipurposes3, text_setup_data(g).copied_files);
            return name.empty() ? "Copying..." : "Copying: " + name;
        }
        default: return "";
    }
}

// The screens that move on by themselves.
void run_timers(Game& g) {
    const TextSetupData& data = text_setup_data(g);
    const TextScreenRow& s = screen_row(g);
    // At most one move is made a call, and the special cases come first. Formatting must be tested
    // before the last branch, which would go to the next screen number instead of
    // data.after_formatting.
    if (g.multipurposes == kTextLoading && kCopyCounterStart + g.global._bios_time >= data.drivers_end) go_to_text_screen(g, kTextWelcome);
    else if (g.multipurposes == kTextCopying && g.multipurposes3 >= data.copy_end) go_to_text_screen(g, kTextRestart);
    else if (g.multipurposes == kTextFormatting && g.global._bios_time >= s.timer) go_to_text_screen(g, data.after_formatting);
    else if (g.multipurposes == kTextRestart && data.restart_countdown > 0 && g.global._bios_time >= data.restart_countdown) go_to_step(g, 1);
    else if (s.timer > 0 && g.global._bios_time >= s.timer) go_to_text_screen(g, g.multipurposes + 1);
}


}  // namespace

// Needs an edition that has text-mode setup data; text_setup_showing is the test for that and
// checks both pointers itself.
const TextSetupData& text_setup_data(const Game& g) { return *g.edition->text_setup; }

int licence_pages(const Game& g) { return static_cast<int>(text_setup_data(g).licence.size()); }

bool text_setup_showing(const Game& g) {
    return g.edition && g.edition->text_setup && g.global.level == 7 && g.global._fileloader == 0;
}

bool text_setup_typing(const Game& g) { return text_setup_showing(g) && g.multipurposes == kTextDirectory; }

std::span<const TextLegend> text_setup_legends(const Game& g) {
    // Only the last licence page offers the agreeing keys. The painter and text_setup_click both
    // ask here, so they work from the same keys.
    if (g.multipurposes == kTextLicence && g.multipurposes3 == licence_pages(g) - 1) return text_setup_data(g).agree_legends;
    return screen_row(g).legends;
}

Rect text_setup_legend_place(std::span<const TextLegend> legends, int i) {
    const LegendCells at = legend_cells(legends, i);
    return text_setup_cells(at.col, kTextStatusRow, at.cols);
}

int text_setup_choice_rows(const Game& g) {
    switch (g.multipurposes) {
        case kTextHardware: return kHardwareRows;
        case kTextHardwareList: {
            const int list = kHardwareLabels[static_cast<size_t>(std::clamp(g.multipurposes3, 0, 4))].list;
            // The layouts count only the 18 rows in view, as a click can reach no others;
            // move_highlight takes its range from the list itself. The other lists start at 0, so
            // the last index plus one is the count.
            return list == kHardwareLayout ? kLayoutRowsShown : hardware_last(list) + 1;
        }
        case kTextPartition: return kPartitions;
        case kTextFormatChoice: return kFileSystems;
        default: return 0;
    }
}

Rect text_setup_choice_place(const Game& g, int i) {
    switch (g.multipurposes) {
        // The clickable box is 50 columns wide on each component row, while the painted bar is
        // only as wide as the value.
        case kTextHardware: return i < kHardwareRows - 1 ? text_setup_cells(kHardwareValueCol, kHardwareTopRow + i, 50)
                                                         : text_setup_cells(26, kNoChangesRow, 35);
        // The layout rows are painted at kLayoutRowH pixels each but found here by text rows, so
        // the two heights must agree or a click lands on another row.
        case kTextHardwareList: return text_setup_cells(6, kListTopRow + 1 + i, 72);
        case kTextPartition: return text_setup_cells(7, kPartitionRows[std::clamp(i, 0, kPartitions - 1)], 66);
        case kTextFormatChoice: return text_setup_cells(7, 15 + i, 60);
        default: return {};
    }
}

// Choices out of range are clamped: -1 gives C and 2 gives D.
std::string_view partition_letter(int choice) { return kPartitionLetters[static_cast<size_t>(std::clamp(choice, 0, kPartitions - 1))]; }
std::string_view partition_size(int choice) { return kPartitionSizes[static_cast<size_t>(std::clamp(choice, 0, kPartitions - 1))]; }

void paint_text_setup(Game& g) {
    // Painting also moves the setup on, so it is to be called once a frame. Timers go first: a
    // screen change then shows in this same frame, with the new screen's counters already reset.
    run_timers(g);
    // Stepped after the timers, so a full gauge is drawn for one frame before the restart screen
    // follows. A new screen starts at 0, and the clamp lifts 0 + 8 to 40; the next frame has 48.
    if (g.multipurposes == kTextCopying)
        g.multipurposes3 = std::clamp(g.multipurposes3 + kCopyCountsPerFrame, kCopyCounterStart, text_setup_data(g).copy_end);
    g.cv.clear(kTextSetupBlue);
    g.cv.set_font(kFont);
    g.cv.set_halign(HAlign::Left);
    const TextSetupData& data = text_setup_data(g);
    header(g, g.multipurposes == kTextLoading ? data.loading_heading : data.heading);
    put_lines(g, screen_row(g).lines);
    paint_body(g);
    status_line(g, text_setup_legends(g), status_message(g));
}

}  // namespace rd

/*
 * Drives the text-mode setup as a small state machine kept in Game: multipurposes picks a row of
 * kScreens, and the clock in _bios_time times the screens that pass by themselves.
 * go_to_xp_text_screen is the common way between screens, setting the screen, the highlighted row
 * and the clock together. Each frame run_xp_text_mode checks the clock, while xp_text_key answers
 * the screens that wait for the player; a click on the status line is turned into the matching key
 * and takes the same path. The painter reads this state and gets its places from the same cell
 * functions that the click test uses.
 */
#include "xp/setup/text_mode.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "core/progress_names.h"
#include "xp/setup/steps.h"

namespace rd {

namespace {

// clang-format off
constexpr int kBlue   = 11141120;   // the screen: blue 170
constexpr int kGrey   = 13882323;   // its text and the status line
constexpr int kWhite  = 16777215;
constexpr int kBlack  = 0;
// Colours are packed with blue in the high byte, green in the middle and red in the low one, so
// 65535 is 255 * 256 + 255: full green and full red.
constexpr int kYellow = 65535;      // the gauges
constexpr int kRed    = 255;        // the restart's countdown bar
constexpr int kCopyKind = 8;        // the XP file list; the text mode shows its first pass
constexpr double kFirstPassFrom = 40, kFirstPassTo = 778;

// F8 is mapped to Enter because xp_text_key moves the licence on with that key. The two legends
// with TextKey::None are drawn but do not answer a click.
constexpr TextLegend kLicenceLegends[]   = {{.caption = "F8=I agree",      .key = TextKey::Enter},
                                              {.caption = "ESC=I do not agree", .key = TextKey::None},
                                              {.caption = "PAGE DOWN=Next Page", .key = TextKey::None}};

struct TextScreen {
    XpTextScreen screen;
    std::span<const TextLegend> legends;
    std::string_view body;               // from row 4, "#" starts a row
};

// The rows must stand in the order of XpTextScreen, because screen_of uses the screen number as an
// index; the painter then switches on the row's own screen field.
constexpr TextScreen kScreens[] = {
    {.screen = kXpTextWelcome, .legends = kQuitWelcomeLegends,
     .body = "Welcome to Setup.##"
             "This portion of the Setup program prepares Microsoft(R)#"
             "Windows(R) XP to run on your computer.###"
             "    *  To set up Windows XP now, press ENTER.##"
             "    *  To repair a Windows XP installation using#"
             "       Recovery Console, press R.##"
             "    *  To quit Setup without installing Windows XP, press F3."},
    {.screen = kXpTextLicence, .legends = kLicenceLegends, .body = ""},
    {.screen = kXpTextPartition, .legends = kQuitPartitionLegends,
     .body = "The following list shows the existing partitions and#"
             "unpartitioned space on this computer.##"
             "Use the UP and DOWN ARROW keys to select an item in the list.##"
             "    *  To set up Windows XP on the selected item, press ENTER.##"
             "    *  To create a partition in the unpartitioned space, press C.##"
             "    *  To delete the selected partition, press D."},
    {.screen = kXpTextFormat, .legends = kFormatLegends,
     .body = "A new partition for Windows XP has been created on##"
             "    4095 MB Disk 0 at Id 0 on bus 0 on atapi [MBR].##"
             "This partition must now be formatted.##"
             "From the list below, select a file system for the new partition.#"
             "Use the UP and DOWN ARROW keys to select the file system you want,#"
             "and then press ENTER."},
    {.screen = kXpTextFormatting, .legends = kNoLegends,
     .body = "Please wait while Setup formats the partition##"
             "    C:  Partition1 [New (Raw)]                 4094 MB ( 4094 MB free)##"
             "on 4095 MB Disk 0 at Id 0 on bus 0 on atapi [MBR]."},
    {.screen = kXpTextCopying, .legends = kNoLegends,
     .body = "Please wait while Setup copies files#"
             "to the Windows installation folders.#"
             "This might take several minutes to complete."},
    {.screen = kXpTextRestart, .legends = kRestartLegends,
     .body = "This portion of Setup has completed successfully.##"
             "If there is a floppy disk in drive A:, remove it.##"
             "To restart your computer, press ENTER.#"
             "When your computer restarts, Setup will continue."},
};

// Kept out of kScreens because it is drawn in black on the grey page from column 6, row 5, whereas
// a body is drawn in grey from column 4, row 4.
constexpr std::string_view kLicence =
    "END-USER LICENSE AGREEMENT FOR MICROSOFT#"
    "SOFTWARE##"
    "MICROSOFT WINDOWS XP PROFESSIONAL##"
    "IMPORTANT-READ CAREFULLY: This End-User#"
    "License Agreement (\"EULA\") is a legal agreement#"
    "between you (either an individual or a single#"
    "entity) and Microsoft Corporation for the#"
    "Microsoft software product identified above,#"
    "which includes computer software and may#"
    "include associated media, printed materials,#"
    "\"online\" or electronic documentation, and#"
    "Internet-based services (\"Product\").";

// The index of a line here is the value of multipurposes2 while the format screen is up, so the
// order is also the order in which the arrow keys walk.
constexpr std::string_view kFormatChoices[] = {
    "Format the partition using the NTFS file system (Quick)",
    "Format the partition using the FAT file system (Quick)",
    "Format the partition using the NTFS file system",
    "Format the partition using the FAT file system",
};
// clang-format on
static_assert(std::size(kFormatChoices) == kXpFormatChoices, "four ways to format the partition");
// Checks the count, 7 rows for the screens 0 to 6, which is what lets screen_of index the table
// after its clamp. The order of the rows is not checked.
static_assert(std::size(kScreens) == kXpTextRestart + 1, "one row for every screen");

constexpr int kBodyRow = 4;
// The format screen's body takes rows 4 to 12, counting one row for each "#", so the four choices
// on rows 15 to 18 stand clear of it.
constexpr int kFormatRow = 15;
// 15 columns on either side of the 50 centre the bar on the 80-column screen.
constexpr int kGaugeCol = 15, kGaugeRow = 16, kGaugeCols = 50;

// A screen number outside the table gives the nearest end, so -1 shows the welcome and 9 the
// restart.
const TextScreen& screen_of(const Game& g) {
    return kScreens[static_cast<size_t>(std::clamp(g.multipurposes, 0, static_cast<int>(kXpTextRestart)))];
}

// Draws text from the top left corner of a cell: column 4, row 4 is x 24, y 58. The width of 1
// passed on has no effect, since just that corner is used.
void put(Game& g, int col, int row, std::string_view s, int colour) {
    const Rect r = xp_text_cells(col, row, 1);
    g.cv.text_colour(r.x1, r.y1, s, colour);
}

// A gauge in a frame: the caption, the percentage and a bar.
void gauge(Game& g, std::string_view caption, int percent, int colour) {
    // The frame reaches two cells past the bar on both sides and covers rows 14 to 18, with the
    // caption on row 15, the percentage on 16 and the bar on 17.
    const Rect frame = xp_text_cells(kGaugeCol - 2, kGaugeRow - 2, kGaugeCols + 4);
    g.cv.set_colour(kGrey);
    g.cv.rect(frame.x1, frame.y1, frame.x2 - 1, frame.y1 + 5 * kXpTextRowH, true);
    put(g, kGaugeCol, kGaugeRow - 1, caption, kGrey);
    const std::string pct = std::to_string(percent) + "%";
    // Centres the number by its length in cells: "7%" starts at column 39 and "100%" at column 38.
    put(g, kGaugeCol + (kGaugeCols - static_cast<int>(pct.size())) / 2, kGaugeRow, pct, kGrey);
    const Rect track = xp_text_cells(kGaugeCol, kGaugeRow + 1, kGaugeCols);
    g.cv.set_colour(kGrey);
    g.cv.rect(track.x1, track.y1, track.x2 - 1, track.y2 - 1, true);
    g.cv.set_colour(colour);
    // The fill keeps two pixels clear of the outline, which leaves 296 of the 300 pixels.
    // Multiplying before the division matters in whole numbers: 50 percent gives 148 pixels, while
    // percent / 100 first would give 0 until the bar is full.
    g.cv.fill_box(track.x1 + 2, track.y1 + 2, (track.w() - 4) * percent / 100, track.h() - 4);
}

void status_line(Game& g, std::span<const TextLegend> legends, std::string_view message) {
    const Rect bar = xp_text_cells(0, kXpTextStatusRow, 80);
    g.cv.set_colour(kGrey);
    // Starts one pixel above row 24 and runs to the bottom edge of the canvas, so no blue strip is
    // left under the last row.
    g.cv.fill_box(bar.x1, bar.y1 - 1, bar.w(), g.cv.screen().height() - bar.y1 + 1);
    for (int i = 0; i < static_cast<int>(legends.size()); ++i) {
        const Rect r = xp_text_legend_place(legends, i);
        g.cv.text_colour(r.x1, r.y1, legends[static_cast<size_t>(i)].caption, kBlack);
    }
    // Set from the right so that it ends two columns before the edge: a message of 20 characters
    // starts at column 58.
    if (!message.empty()) put(g, 80 - 2 - static_cast<int>(message.size()), kXpTextStatusRow, message, kBlack);
}

void paint_licence(Game& g) {
    const Rect page = xp_text_cells(4, 3, 72);
    g.cv.set_colour(kGrey);
    // The grey page covers rows 3 to 22 and so ends above the status line on row 24.
    g.cv.fill_box(page.x1, page.y1, page.w(), 20 * kXpTextRowH);
    put(g, 6, 3, "Windows XP Licensing Agreement", kBlack);
    put(g, 6, 5, kLicence, kBlack);
}

// The list is fixed: a frame on rows 14 to 18, right below the body's last line on row 13, with a
// single entry drawn as selected whatever the state.
void paint_partition(Game& g) {
    const Rect list = xp_text_cells(4, 14, 72);
    g.cv.set_colour(kGrey);
    g.cv.rect(list.x1, list.y1, list.x2 - 1, list.y1 + 5 * kXpTextRowH, true);
    put(g, 6, 15, "4095 MB Disk 0 at Id 0 on bus 0 on atapi [MBR]", kGrey);
    const Rect row = xp_text_cells(8, 17, 62);
    g.cv.set_colour(kGrey);
    g.cv.fill_box(row.x1, row.y1, row.w(), row.h());
    put(g, 8, 17, "Unpartitioned space                       4095 MB", kBlue);
}

void paint_format(Game& g) {
    for (int i = 0; i < kXpFormatChoices; ++i) {
        const Rect r = xp_format_choice_place(i);
        // The chosen row is shown in reverse, blue on a grey box; the box has to be filled before
        // the text is drawn over it.
        const bool chosen = i == g.multipurposes2;
        if (chosen) {
            g.cv.set_colour(kGrey);
            g.cv.fill_box(r.x1, r.y1, r.w(), r.h());
        }
        g.cv.text_colour(r.x1 + kXpTextCellW, r.y1, kFormatChoices[static_cast<size_t>(i)], chosen ? kBlue : kGrey);
    }
}

// Whole percent, rounded down: 45 of 90 frames is 50, and 1 of 240 is 0. The clamp holds a clock
// that has run past the end at 100. frames must not be 0.
int percent_of(int clock, int frames) { return std::clamp(clock * 100 / frames, 0, 100); }

void restart_machine(Game& g) { go_to_step(g, kSetupRestartXp); }

}  // namespace

std::span<const TextLegend> xp_text_legends(const Game& g) { return screen_of(g).legends; }

// Both the painting and the click test ask here, so a caption and the box that answers for it move
// together. i must be a valid index into legends.
Rect xp_text_legend_place(std::span<const TextLegend> legends, int i) {
    const LegendCells at = legend_cells(legends, i);
    return xp_text_cells(at.col, kXpTextStatusRow, at.cols);
}

Rect xp_format_choice_place(int i) { return xp_text_cells(6, kFormatRow + i, 64); }

// Spreads the copying time evenly over the counter range of the first pass: clock 0 gives 40, 120
// gives 409, and 240 or later gives 778.
double xp_text_copy_counter(int clock) {
    return kFirstPassFrom + (kFirstPassTo - kFirstPassFrom) * std::clamp(clock, 0, kXpCopyingFrames) / kXpCopyingFrames;
}

// The clock has to go back to 0 with each change of screen, because the timed screens count from
// their own start. Without it, copying would begin at the 90 frames that formatting ended on,
// already at 37 percent. The row goes back to 0 too, so the format screen opens on its first
// choice.
void go_to_xp_text_screen(Game& g, int screen) {
    g.multipurposes = screen;
    g.multipurposes2 = 0;
    g.global._bios_time = 0;
}

void start_xp_text_mode(Game& g) {
    g.global._fileloader = kSetupTextModeXp;
    go_to_xp_text_screen(g, kXpTextWelcome);
}

// Moves at most one screen per call. The tests use >= so that a clock which jumps over the exact
// frame still ends the screen. Screens that wait for a key fall to the default and ignore the
// clock.
void run_xp_text_mode(Game& g) {
    const int clock = g.global._bios_time;
    switch (g.multipurposes) {
        case kXpTextFormatting:
            if (clock >= kXpFormattingFrames) go_to_xp_text_screen(g, kXpTextCopying);
            break;
        case kXpTextCopying:
            if (clock >= kXpCopyingFrames) go_to_xp_text_screen(g, kXpTextRestart);
            break;
        case kXpTextRestart:
            if (clock >= kXpRestartFrames) restart_machine(g);
            break;
        default: break;
    }
}

void paint_xp_text_mode(Game& g) {
    g.cv.clear(kBlue);
    g.cv.set_font("vgatext");
    put(g, 1, 0, "Windows XP Professional Setup", kWhite);
    put(g, 0, 1, std::string(32, '='), kWhite);
    const TextScreen& s = screen_of(g);
    put(g, 4, kBodyRow, s.body, kGrey);
    const int clock = g.global._bios_time;
    std::string message;
    // Switches on the row's screen, not on multipurposes, so that the extra painting matches the
    // body and legends even when screen_of had to clamp the number.
    switch (s.screen) {
        case kXpTextLicence: paint_licence(g); break;
        case kXpTextPartition: paint_partition(g); break;
        case kXpTextFormat: paint_format(g); break;
        case kXpTextFormatting: gauge(g, "Setup is formatting...", percent_of(clock, kXpFormattingFrames), kYellow); break;
        case kXpTextCopying: {
            gauge(g, "Setup is copying files...", percent_of(clock, kXpCopyingFrames), kYellow);
            const std::string name = xploading2(g, xp_text_copy_counter(clock), kCopyKind);
            // With no name the message stays empty and the status line leaves its right end blank.
            if (!name.empty()) message = "Copying: " + name;
            break;
        }
        case kXpTextRestart: {
            // Adding 29 before dividing by 30 rounds up: clock 0 gives 5, clock 30 gives 4, clock
            // 149 still gives 1, and 0 appears at 150, when the time is up. The max holds later
            // clocks at 0.
            const int seconds = std::max(0, (kXpRestartFrames - clock + 29) / 30);
            // This bar empties instead of filling: 75 of 150 frames leaves 50.
            gauge(g, "Your computer will reboot in " + std::to_string(seconds) + " seconds...",
                  100 - percent_of(clock, kXpRestartFrames), kRed);
            break;
        }
        case kXpTextWelcome: break;
    }
    status_line(g, s.legends, message);
}

// Formatting and copying fall to the default, so keys cannot cut them short.
void xp_text_key(Game& g, TextKey key) {
    switch (g.multipurposes) {
        case kXpTextWelcome:
        case kXpTextLicence:
        case kXpTextPartition:
            // Relies on the enum order: welcome, licence, partition and format must stay next to
            // each other.
            if (key == TextKey::Enter) go_to_xp_text_screen(g, g.multipurposes + 1);
            break;
        case kXpTextFormat:
            // Each of the four choices leads to the same formatting screen, and the change of
            // screen sets the chosen row back to 0, so the choice is not kept. The arrow keys
            // below stop at rows 0 and 3 instead of wrapping round.
            if (key == TextKey::Enter) go_to_xp_text_screen(g, kXpTextFormatting);
            else if (key == TextKey::Escape) go_to_xp_text_screen(g, kXpTextPartition);
            else if (key == TextKey::Next) g.multipurposes2 = std::min(g.multipurposes2 + 1, kXpFormatChoices - 1);
            else if (key == TextKey::Previous) g.multipurposes2 = std::max(g.multipurposes2 - 1, 0);
            break;
        case kXpTextRestart:
            if (key == TextKey::Enter) restart_machine(g);
            break;
        default: break;
    }
}

void xp_text_click(Game& g) {
    const std::span<const TextLegend> legends = xp_text_legends(g);
    for (int i = 0; i < static_cast<int>(legends.size()); ++i) {
        if (legends[static_cast<size_t>(i)].key == TextKey::None) continue;
        if (hit_drawn(g, xp_text_legend_place(legends, i))) {
            xp_text_key(g, legends[static_cast<size_t>(i)].key);
            // Stop after the first hit: the key may already have changed the screen, and the rest
            // of the loop would send the old screen's keys to the new one.
            return;
        }
    }
    // Only the format screen has rows to click. A click there moves the highlight; Enter is still
    // needed to go on.
    if (g.multipurposes != kXpTextFormat) return;
    for (int i = 0; i < kXpFormatChoices; ++i)
        if (hit_drawn(g, xp_format_choice_place(i))) g.multipurposes2 = i;
}

}  // namespace rd

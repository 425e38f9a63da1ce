// Taskbar Properties (window 62): a property sheet of two pages, MULTIP[62]
// 0 Taskbar Options, 1 Start Menu Programs. A picture of the sheet: no press
// in it acts, and it closes with its close box.
#include <array>
#include <span>

#include "core/game.h"
#include "ed95/look/dialog_parts.h"
#include "ed95/windows/dialogs/dialogs.h"

namespace rd {

namespace {

// Paints a two-page property sheet from constant tables; the page number comes from the window's
// MULTIP entry, which this code reads and never writes. paint_taskbar_properties uses it to pick
// the tab geometry and draws the sheet, then the captions and buttons common to both pages, then
// the chosen page's pieces. kTabRows and kPages are both indexed by it, so their order must agree.
constexpr int kTabCount = 2;
constexpr int kStartMenuIcon = 71, kDocumentsIcon = 72;  // frames of J95newicon1

// With two tabs just one can be behind, so a single member is enough; the painter wraps it in a
// span of one.
struct TabRow {
    // The tab in front is drawn larger: Start Menu Programs covers 86 to 181 behind and 84 to 183
    // here.
    DialogTab shown;
    DialogTab behind;
};

// clang-format off
constexpr std::array<TabRow, kTabCount> kTabRows = {{
    {.shown = {.x = 7,  .width = 81}, .behind = {.x = 86, .width = 95}},
    {.shown = {.x = 84, .width = 99}, .behind = {.x = 9,  .width = 81}},
}};

// The captions keep their places whichever tab is in front.
constexpr DialogPiece kAlwaysShown[] = {
    {.kind = Piece::Text,         .x = 13,  .y = 26,  .text = "Taskbar Options"},
    {.kind = Piece::Text,         .x = 91,  .y = 27,  .text = "Start Menu Programs"},
    {.kind = Piece::Button,       .x = 73,  .y = 275, .text = "OK",     .w = 55},
    {.kind = Piece::Button,       .x = 134, .y = 275, .text = "Cancel", .w = 55},
    {.kind = Piece::GreyedButton, .x = 195, .y = 275, .text = "Apply",  .w = 55},
};

// The option rows step by 20 pixels; frame 1 shows a box ticked, frame 0 clear.
constexpr DialogPiece kTaskbarOptions[] = {
    {.kind = Piece::Stretched, .x = 25, .y = 55,  .text = "J95tskprop1", .w = 207, .h = 100},
    {.kind = Piece::Picture,   .x = 25, .y = 170, .text = "J95chkbox2", .frame = 1},
    {.kind = Piece::Text,      .x = 39, .y = 170, .text = "Always on top"},
    {.kind = Piece::Picture,   .x = 25, .y = 190, .text = "J95chkbox2", .frame = 0},
    {.kind = Piece::Text,      .x = 39, .y = 190, .text = "Auto hide"},
    {.kind = Piece::Picture,   .x = 25, .y = 210, .text = "J95chkbox2", .frame = 0},
    {.kind = Piece::Text,      .x = 39, .y = 210, .text = "Show small icons in Start menu"},
    {.kind = Piece::Picture,   .x = 25, .y = 230, .text = "J95chkbox2", .frame = 1},
    {.kind = Piece::Text,      .x = 39, .y = 230, .text = "Show Clock"},
};

constexpr DialogPiece kStartMenuPrograms[] = {
    {.kind = Piece::EtchedGroup, .x = 18,  .y = 52,  .text = "Customize Start Menu", .x2 = 240, .y2 = 152},
    {.kind = Piece::Picture,     .x = 22,  .y = 65,  .text = "J95newicon1", .frame = kStartMenuIcon},
    {.kind = Piece::Text,        .x = 68,  .y = 71,  .text = "You may customize your Start Menu by"
                                                             "#adding or removing items from it."},
    {.kind = Piece::Button,      .x = 40,  .y = 125, .text = "Add...",      .w = 55},
    {.kind = Piece::Button,      .x = 101, .y = 125, .text = "Remove...",   .w = 55},
    {.kind = Piece::Button,      .x = 162, .y = 125, .text = "Advanced...", .w = 55},
    {.kind = Piece::EtchedGroup, .x = 18,  .y = 161, .text = "Documents Menu", .x2 = 240, .y2 = 237},
    {.kind = Piece::Picture,     .x = 22,  .y = 174, .text = "J95newicon1", .frame = kDocumentsIcon},
    {.kind = Piece::Text,        .x = 68,  .y = 180, .text = "Click the Clear button to remove the"
                                                             "#contents of the Documents Menu."},
    {.kind = Piece::Button,      .x = 162, .y = 210, .text = "Clear", .w = 55},
};
// clang-format on

constexpr std::array<std::span<const DialogPiece>, kTabCount> kPages = {kTaskbarOptions, kStartMenuPrograms};

}  // namespace

void paint_taskbar_properties(Game& g) {
    const int tab = g.MULTIP[g.window].inum();
    // Must come before the casts, where a negative page would become a huge index.
    if (tab < 0 || tab >= kTabCount) return;
    const TabRow& row = kTabRows[static_cast<size_t>(tab)];
    // The sheet's bottom falls at 37 + 234 = 271, 4 above the button row. The captions lie on the
    // tabs, so they have to follow this call.
    paint_tab_sheet(g, 7, 37, 245, 234, std::span(&row.behind, 1), row.shown);
    paint_pieces(g, kAlwaysShown);
    paint_pieces(g, kPages[static_cast<size_t>(tab)]);
}

}  // namespace rd

// System Properties (window 1): a property sheet of four pages, MULTIP[1]
// 0 General, 1 Device Manager, 2 Hardware Profiles, 3 Performance. Only the
// tab strip answers a press; the buttons are drawn and do nothing.
#include <array>
#include <span>
#include <string_view>

#include "core/game.h"
#include "ed95/look/dialog_parts.h"
#include "look/scheme95.h"
#include "ed95/windows/dialogs/dialogs.h"
#include "platform/rect.h"

namespace rd {

namespace {

// Paints a four-page property sheet and lets a press on its tabs change the page. The number of
// the page in front lives in the window's MULTIP entry: press_system_properties writes it and
// paint_system_properties reads it back at a later drawing. That number indexes parallel tables of
// tab geometry, captions and page pieces, so their entries must keep the same left-to-right order
// as the press boxes. Painting goes from back to front: sheet and tabs, captions, the common
// buttons, then the pieces of the page. Positions in the tables are relative to the window.
constexpr int kTabCount = 4;

using TabRow = SheetTabs<kTabCount - 1>;

// clang-format off
constexpr std::array<TabRow, kTabCount> kTabRows = {{
    {.shown = {.x = 7,   .width = 43}, .behind = {{{.x = 48, .width = 72}, {.x = 120, .width = 79}, {.x = 199, .width = 59}}}},
    {.shown = {.x = 46,  .width = 76}, .behind = {{{.x = 9,  .width = 43}, {.x = 120, .width = 79}, {.x = 199, .width = 59}}}},
    {.shown = {.x = 118, .width = 83}, .behind = {{{.x = 9,  .width = 39}, {.x = 48,  .width = 72}, {.x = 199, .width = 59}}}},
    {.shown = {.x = 197, .width = 63}, .behind = {{{.x = 9,  .width = 39}, {.x = 48,  .width = 72}, {.x = 120, .width = 83}}}},
}};

// The press boxes of the tabs, hit strictly inside their corners and tried in
// this order; where two meet the later wins.
constexpr std::array<Rect, kTabCount> kTabBoxes = {{
    {.x1 = 7,   .y1 = 22, .x2 = 49,  .y2 = 37},
    {.x1 = 48,  .y1 = 22, .x2 = 120, .y2 = 37},
    {.x1 = 119, .y1 = 22, .x2 = 199, .y2 = 37},
    {.x1 = 198, .y1 = 22, .x2 = 258, .y2 = 37},
}};

// x and y are meant for the dialog face; paint_tab_captions keeps y but works out another x when
// it falls back to the narrow face.
struct TabCaption {
    int x, y;
    std::string_view text;
};
// Sized by kTabCount: if the count were raised without a new entry here, the added tab would get
// an empty caption, not a compile error.
constexpr std::array<TabCaption, kTabCount> kTabCaptions = {{
    {.x = 13,  .y = 26, .text = "General"},
    {.x = 51,  .y = 27, .text = "Device Manager"},
    {.x = 124, .y = 27, .text = "Hardware Profiles"},
    {.x = 203, .y = 27, .text = "Performance"},
}};

// Shared by the four pages. The row starts at y 312, just below the sheet, whose 270 pixels from y
// 37 end at 307.
constexpr DialogPiece kAlwaysShown[] = {
    {.kind = Piece::Button, .x = 183, .y = 312, .text = "OK",     .w = 55},
    {.kind = Piece::Button, .x = 244, .y = 312, .text = "Cancel", .w = 55},
};

// The labels and their values, one line each ("#" breaks), a blank line
// between the groups.
constexpr DialogPiece kGeneral[] = {
    {.kind = Piece::Picture, .x = 18,  .y = 45, .text = "J95pcp"},
    {.kind = Piece::Text,    .x = 159, .y = 54, .text = "System:"
                                                        "#######"
                                                        "Registered to:"
                                                        "#######"
                                                        "Computer:"},
    {.kind = Piece::Text,    .x = 173, .y = 67, .text = "Microsoft Windows 95"
                                                        "#4.00.950 B"
                                                        "######"
                                                        "Android"
                                                        "#######"
                                                        "Pentium Pro(r)"
                                                        "#32.0MB RAM"},
};

// The frame numbers fix the state of the two choices: 1 marks the first as taken, 0 leaves the
// second open. The buttons are 61 wide and step by 68, which leaves gaps of 7.
constexpr DialogPiece kDeviceManager[] = {
    {.kind = Piece::Picture, .x = 20,  .y = 67,  .text = "J95pcd1"},
    {.kind = Piece::Picture, .x = 21,  .y = 51,  .text = "J95chkbox1", .frame = 1},
    {.kind = Piece::Text,    .x = 35,  .y = 52,  .text = "View devices by type"},
    {.kind = Piece::Picture, .x = 134, .y = 51,  .text = "J95chkbox1", .frame = 0},
    {.kind = Piece::Text,    .x = 148, .y = 52,  .text = "View devices by connection"},
    {.kind = Piece::Button,  .x = 20,  .y = 273, .text = "Properties", .w = 61},
    {.kind = Piece::Button,  .x = 88,  .y = 273, .text = "Refresh",    .w = 61},
    {.kind = Piece::Button,  .x = 156, .y = 273, .text = "Remove",     .w = 61},
    {.kind = Piece::Button,  .x = 224, .y = 273, .text = "Print...",   .w = 61},
};

// The double # leaves an empty line between the two paragraphs. The buttons, 86 wide at a step of
// 89, end at 284, within the sheet's right edge at 302.
constexpr DialogPiece kHardwareProfiles[] = {
    {.kind = Piece::Picture,      .x = 21,  .y = 51,  .text = "J95pcf1"},
    {.kind = Piece::Picture,      .x = 20,  .y = 136, .text = "J95pcf2"},
    {.kind = Piece::Text,         .x = 58,  .y = 53,  .text = "Hardware profiles are sets of hardware settings"
                                                             "#that you can choose from when Windows starts."
                                                             "##Most computers need only one profile; a second"
                                                             "#one helps only in a few cases, such as a"
                                                             "#portable that docks. For more, see Help."},
    {.kind = Piece::Button,       .x = 20,  .y = 222, .text = "Copy...",   .w = 86},
    {.kind = Piece::Button,       .x = 109, .y = 222, .text = "Rename...", .w = 86},
    {.kind = Piece::GreyedButton, .x = 198, .y = 222, .text = "Remove",    .w = 86},
};

// Labels and values are two texts starting at the same y, so a row lines up only while both have
// the same number of # before it: "File System:" and its "32-bit" each follow four. Add or remove
// a row in both. A group gives its far corner in x2 and y2, not a size.
constexpr DialogPiece kPerformance[] = {
    {.kind = Piece::EtchedGroup, .x = 17,  .y = 51,  .text = "Performance status", .x2 = 289, .y2 = 247},
    {.kind = Piece::EtchedGroup, .x = 17,  .y = 255, .text = "Advanced settings",  .x2 = 289, .y2 = 295},
    {.kind = Piece::Text,        .x = 29,  .y = 64,  .text = "Memory:##System Resources:##File System:##Virtual Memory:"
                                                             "##Disk Compression:##PC Cards (PCMCIA):"
                                                             "###Your system is configured for optimal performance."},
    {.kind = Piece::Text,        .x = 115, .y = 64,  .text = "32.0 MB of RAM##96% free##32-bit##32-bit##Not installed"
                                                             "##No PCMCIA sockets installed"},
    {.kind = Piece::Button,      .x = 29,  .y = 266, .text = "File System...",    .w = 80},
    {.kind = Piece::Button,      .x = 111, .y = 266, .text = "Graphics...",       .w = 80},
    {.kind = Piece::Button,      .x = 194, .y = 266, .text = "Virtual Memory...", .w = 80},
};
// clang-format on

constexpr std::array<std::span<const DialogPiece>, kTabCount> kPages = {kGeneral, kDeviceManager, kHardwareProfiles,
                                                                        kPerformance};

// The narrow face, and the room a caption keeps from its tab's edges.
constexpr const char* kNarrowFace = "sans7";
// With General in front its tab ends at 7 + 43 = 50, so the caption has to end by 47; starting at
// 13 it may be 34 pixels wide.
constexpr int kTabEdge = 3;

// Each caption where it fits inside its tab in the dialog face; one too wide
// for its tab in that face is drawn in the narrow face, centred, so that no
// caption runs over its tab's edges.
void paint_tab_captions(Game& g, const TabRow& row, int tab) {
    const int ox = g.W31PX[g.window], oy = g.W31PY[g.window];
    // The behind tabs are stored left to right without the shown one, so this index moves on only
    // when one is taken. With tab 2 in front, i = 0, 1 and 3 take entries 0, 1 and 2. The caller
    // must have checked tab: a value matching no i would read a fourth entry past the end.
    size_t next_behind = 0;
    for (int i = 0; i < kTabCount; ++i) {
        const DialogTab place = i == tab ? row.shown : row.behind[next_behind++];
        const TabCaption& c = kTabCaptions[static_cast<size_t>(i)];
        // Set again for each caption, because the one before may have left the narrow face in
        // place and the width test needs the dialog face.
        g.cv.set_font(look95::kLook95.body_font);
        g.cv.set_colour(look95::kBlack);
        int x = c.x;
        // The outcome can change with the page: Device Manager has 68 pixels of room in front but
        // 66 behind.
        if (c.x + g.cv.text_width(c.text) > place.x + place.width - kTabEdge) {
            g.cv.set_font(kNarrowFace);
            // Measured afresh in the narrow face: 60 pixels in a tab at 48 of width 72 start at 48
            // + 12 / 2 = 54.
            x = place.x + (place.width - g.cv.text_width(c.text)) / 2;
        }
        g.cv.text(ox + x, oy + c.y, c.text);
    }
}

}  // namespace

void paint_system_properties(Game& g) {
    const int tab = g.MULTIP[g.window].inum();
    // An out-of-range page leaves the whole client area unpainted. The test must precede the
    // casts, which would turn a negative number into a huge index.
    if (tab < 0 || tab >= kTabCount) return;
    const TabRow& row = kTabRows[static_cast<size_t>(tab)];
    paint_tab_sheet(g, 7, 37, 295, 270, row.behind, row.shown);
    paint_tab_captions(g, row, tab);
    paint_pieces(g, kAlwaysShown);
    paint_pieces(g, kPages[static_cast<size_t>(tab)]);
}

void press_system_properties(Game& g, int w) {
    // A negative result means no tab was hit and keeps the current page. The index is stored as a
    // double, which holds 0 to 3 exactly.
    if (const int t = tab_pressed(g, w, kTabBoxes); t >= 0) g.MULTIP[w].set(static_cast<double>(t));
}

}  // namespace rd

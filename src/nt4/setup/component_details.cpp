/*
 * Draws the box that lists the parts of one setup component and handles the presses on it.
 * multipurposes2 marks the box as open, MULTIP[1] holds its code and multipurposes the selected
 * row. The code leads through kBoxes to a run of component numbers, which index the names, ticks
 * and descriptions alike. A list too long for eight rows has two codes, one for each scroll
 * position, so scrolling is a change of code.
 */
#include "nt4/setup/component_details.h"

#include <iterator>
#include <string>

#include "core/game.h"
#include "core/hit_test.h"
#include "nt4/look/buttons.h"
#include "nt4/look/look_nt4.h"
#include "nt4/setup/components.h"
#include "nt4/setup/size_texts.h"
#include "nt4/setup/wizard_parts.h"
#include "family/classic/buttons.h"
#include "family/classic/widgets.h"

namespace rd {

namespace {

// One box code: the first component shown, how many rows, and the scroll
// thumb's place when the list scrolls (h 0: it does not).
struct DetailsBox {
    int code;
    // Runs of one list overlap: code 2 shows components 1 to 8 and code 3 shows 6 to 13.
    int first, rows;
    int thumb_y, thumb_h;
};

// clang-format off
constexpr DetailsBox kBoxes[] = {
    {.code = 2, .first = 1,  .rows = 8, .thumb_y = 120, .thumb_h = 69},
    {.code = 3, .first = 6,  .rows = 8, .thumb_y = 164, .thumb_h = 69},
    {.code = 4, .first = 14, .rows = 3, .thumb_y = 0,   .thumb_h = 0},
    {.code = 5, .first = 17, .rows = 4, .thumb_y = 0,   .thumb_h = 0},
    {.code = 6, .first = 21, .rows = 8, .thumb_y = 120, .thumb_h = 100},
    {.code = 7, .first = 22, .rows = 8, .thumb_y = 133, .thumb_h = 100},
    {.code = 8, .first = 30, .rows = 3, .thumb_y = 0,   .thumb_h = 0},
};
// The box each page row opens, by row (row 0 none).
constexpr int kBoxOfRow[] = {-1, 2, 4, 5, 6, 8};
// Offsets in the window. The pointer boxes are raw and take its corner to be at 159, 142, so row 0
// at 104 is pressed from 246.
constexpr int kRowTop = 104, kRowH = 18;
constexpr int kWhite = look_nt4::kWhite;
constexpr const char* kInstruction =
    "To add or remove a component, click the check box. A shaded box means that only part of#"
    "the component will be installed. To see what's included in a component, click Details.";
// clang-format on

const DetailsBox* box_of(const Game& g) {
    // A code not in the table gives null, on which drawing and clicks do nothing and the two
    // queries return -1.
    for (const DetailsBox& b : kBoxes)
        if (g.MULTIP[1].equals(b.code)) return &b;
    return nullptr;
}


bool pressed(const Game& g, int x1, int y1, int x2, int y2) { return hit_raw(g, Rect{x1, y1, x2, y2}); }

// The y range of row r's pointer box: row 3 starts one pixel early.
int row_top(int r) { return r == 3 ? 298 : 246 + 18 * r; }
// Row 2 ends at 300 and row 3 begins at 298; the click loops go upwards, so a press in both counts
// for row 2.
int row_bottom(int r) { return r == 3 ? 318 : 264 + 18 * r; }

}  // namespace

void open_component_details(Game& g, int row) {
    if (row < 1 || row >= static_cast<int>(std::size(kBoxOfRow))) return;
    g.multipurposes2 = 1;
    // Row 4, for example, opens code 6, which starts at component 21.
    g.MULTIP[1].set(static_cast<double>(kBoxOfRow[row]));
    g.multipurposes = 0;
}

void close_component_details(Game& g) {
    // MULTIP[1] keeps its code, so box_of still finds the box after closing; only this flag tells
    // that it is shut.
    g.multipurposes2 = 0;
    g.multipurposes = 0;
}

int component_details_last_row(const Game& g) {
    const DetailsBox* box = box_of(g);
    return box ? box->rows - 1 : -1;
}

int component_details_first(const Game& g) {
    const DetailsBox* box = box_of(g);
    return box ? box->first : -1;
}

void JNT4COMP(Game& g) {
    const DetailsBox* box = box_of(g);
    if (!box) return;
    g.tabDefault = 2;
    page_focus(g, 3, 0, 2);
    // With the focus on the list the choice is 2, the index of OK.
    if (g.tabIndex == 0) g.tabChoise = 2;
    const auto components = optional_components();

    J2KTXTAREA(g, win_x(g) + 16, win_y(g) + 102, 259, 148, 1);
    g.cv.set_colour(look_nt4::kEtchedGrey);
    g.cv.rect(win_x(g) + 10, win_y(g) + 307, win_x(g) + g.W31SX[1] - 15, win_y(g) + 307);
    g.cv.set_colour(kWhite);
    g.cv.rect(win_x(g) + 10, win_y(g) + 308, win_x(g) + g.W31SX[1] - 15, win_y(g) + 308);
    outline_in(g, 287, 102, 497, 247, look_nt4::kEtchedGrey);
    outline_in(g, 288, 103, 498, 248, kWhite);
    // Covers part of the group's top line with the face, so it must come after the outlines and
    // before the caption.
    g.cv.sprite_stretched("J31windows_1", 3, win_x(g) + 295, win_y(g) + 94, 65, 12);
    button_in(g, 342, 321, 75, "OK", true, 2);
    button_in(g, 428, 321, 75, "Cancel", true, 3);
    button_in(g, 416, 217, 75, "Details...", false, 1);

    const int selected = g.multipurposes;
    // Drawn before the names, which are then written over it, the selected one in white. It runs
    // from 18 to 257, where the scroll bar begins.
    g.cv.sprite_stretched("J31windows_1", 1, win_x(g) + 18, win_y(g) + kRowTop + kRowH * selected, 239, kRowH);
    text_in(g, 13, 33, kInstruction);
    text_in(g, 16, 84, "Components:");
    text_in(g, 297, 94, "Description");
    text_in(g, 296, 110, g.APPWNTD[box->first + selected]);
    text_in(g, 16, 265, "Space needed by Setup:");
    text_in(g, 16, 281, "Space available on disk:");
    right_text_in(g, 253, 265, space_needed_text(g), look_nt4::kBlack);
    right_text_in(g, 253, 281, space_available_text(g), look_nt4::kBlack);
    for (int r = 0; r < box->rows; ++r) {
        const int i = box->first + r, y = kRowTop + kRowH * r;
        const int colour = r == selected ? kWhite : look_nt4::kBlack;
        g.cv.set_font("msans7");
        g.cv.text_colour(win_x(g) + 54, win_y(g) + y, components[static_cast<size_t>(i)].name, colour);
        right_text_in(g, 249, y, component_size_text(g, i) + " MB", colour);
    }
    scroll_bar_in(g, 257, kRowTop, 144, box->thumb_h > 0);
    // The thumb starts at 120, just under the 16 pixel arrow at 104, for the first scroll
    // position, and lower for the second: 164 for code 3, 133 for code 7.
    if (box->thumb_h > 0) J2KBT(g, win_x(g) + 257, win_y(g) + box->thumb_y, 1, 16, box->thumb_h, " ", 0);
    for (int r = 0; r < box->rows; ++r) {
        const int i = box->first + r, y = kRowTop + kRowH * r;
        g.cv.sprite("JNT4chkbox1", g.APPWNT[i] == 1 ? 1 : 0, win_x(g) + 20, win_y(g) + y + 3);
        g.cv.sprite("JNT4minicon1", components[static_cast<size_t>(i)].icon, win_x(g) + 36, win_y(g) + y + 1);
    }
}

void component_details_click(Game& g) {
    const DetailsBox* box = box_of(g);
    if (!box) return;
    if (pressed(g, 653, 146, 671, 162) || pressed(g, 587, 463, 664, 487) || pressed(g, 501, 463, 578, 487)) {
        close_component_details(g);
        return;
    }
    // The arrows step between the codes 2 and 3 or 6 and 7; the other lists have a single position
    // and skip both tests.
    const int code = box->code;
    if ((code == 3 || code == 7) && pressed(g, 418, 246, 434, 262)) {
        g.MULTIP[1].set(static_cast<double>(code - 1));
        return;
    }
    if ((code == 2 || code == 6) && pressed(g, 418, 374, 434, 391)) {
        // The selected row number is kept, so the highlight passes to another component: row 2 is
        // component 3 under code 2 and component 8 under code 3.
        g.MULTIP[1].set(static_cast<double>(code + 1));
        return;
    }
    // The check boxes are tried before the whole rows, whose pointer boxes contain them; in the
    // other order a press would only select.
    for (int r = 0; r < box->rows; ++r) {
        if (!pressed(g, 179, row_top(r), 195, row_bottom(r))) continue;
        g.multipurposes = r;
        // A tick is exactly 1; any other value counts as clear and becomes 1.
        g.APPWNT[box->first + r] = g.APPWNT[box->first + r] == 1 ? 0 : 1;
        return;
    }
    for (int r = 0; r < box->rows; ++r) {
        if (!pressed(g, 179, row_top(r), 418, row_bottom(r))) continue;
        g.multipurposes = r;
        return;
    }
}

}  // namespace rd

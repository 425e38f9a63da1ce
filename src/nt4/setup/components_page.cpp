/*
 * Draws the components step of the setup wizard and answers presses on it. The selection lives in
 * the game's APPWNT array, not in the page: painting derives the check states from it afresh, and
 * a press changes that array, the selected row or the step number, or opens a details box. The
 * shared multipurposes holds the selected row, and a multipurposes2 other than 0 means that a
 * details box is open. Such a box is painted over the page and receives the presses before the
 * page's own tests run.
 */
#include "nt4/setup/components_page.h"

#include <string>

#include "core/game.h"
#include "core/hit_test.h"
#include "nt4/desktop/window_frame.h"
#include "nt4/look/look_nt4.h"
#include "nt4/setup/component_details.h"
#include "nt4/setup/components.h"
#include "nt4/setup/size_texts.h"
#include "nt4/setup/wizard_parts.h"
#include "family/classic/widgets.h"

namespace rd {

namespace {

// clang-format off
constexpr int kRowTop     = 132, kRowH = 18;
constexpr int kRowX       = 18,  kRowW = 239;
constexpr int kSizeRight  = 249;
constexpr int kTotalRight = 253;
constexpr int kDrop       = 9;    // the pointer boxes lie this far above the drawing
constexpr int kWhite      = look_nt4::kWhite;
constexpr int kBoxX       = 161, kBoxY = 151, kBoxW = 514, kBoxH = 358;  // the details box
constexpr const char* kInstruction =
    "To add or remove a component, click the check box. A shaded box means that only part of#"
    "the component will be installed. To see what's included in a component, click Details.";
// clang-format on

bool on_page(int row) { return row >= 0 && row < kComponentRows; }

// The page's selected row, read from a value other pages share: a value
// another page left there selects the first row.
int selected_row(const Game& g) { return on_page(g.multipurposes) ? g.multipurposes : 0; }

// There is no range check here: callers pass a row already tested with on_page, or one from a loop
// over kComponentRows.
const ComponentGroup& row_group(int row) { return component_groups()[static_cast<size_t>(row)]; }

std::string row_size(const Game& g, int row) {
    // Rows 1 to 5 stand for groups 0 to 4, hence row - 1: row 3, Games, asks for group 2. Row 0 is
    // a single component and uses that component's own size.
    return (row == 0 ? component_size_text(g, 0) : JNT4CHKMB(g, row - 1)) + " MB";
}

std::string_view row_description(const Game& g, int row) {
    const ComponentGroup& grp = row_group(row);
    return g.APPWNTD[grp.description_entry >= 0 ? grp.description_entry : 0];
}

}  // namespace

void toggle_component_row(Game& g, int row) {
    if (!on_page(row)) return;
    const ComponentGroup& grp = row_group(row);
    // The new value is fixed before the loop, since writing the entries changes what
    // component_row_state returns. With factory values Accessories is partly selected, state 2, so
    // a first press clears all 13 components and a second selects all 13, including the two the
    // factory leaves off.
    const int to = component_row_state(g, row) == 0 ? 1 : 0;
    for (int i = grp.first; i <= grp.last; ++i) g.APPWNT[i] = to;
}

namespace {

// A press strictly inside a box given in drawn window coordinates, moved up
// to where the setup tests the raw pointer.
bool pressed(const Game& g, int x1, int y1, int x2, int y2) {
    const int ox = g.W31PX[0], oy = g.W31PY[0] - kDrop;
    return hit_raw(g, Rect{ox + x1, oy + y1, ox + x2, oy + y2});
}

}  // namespace

int component_row_state(const Game& g, int row) {
    if (!on_page(row)) return 0;
    const ComponentGroup& grp = row_group(row);
    int on = 0;
    for (int i = grp.first; i <= grp.last; ++i) on += g.APPWNT[i] == 1;
    if (on == 0) return 0;
    // For Accessories the full count is 13 - 1 + 1 = 13: 11 selected give 2, 13 give 1. The result
    // also serves as the frame number of the check box sprite, so the codes must match the order
    // of its frames.
    return on == grp.last - grp.first + 1 ? 1 : 2;
}

void paint_components_page(Game& g) {
    if (g.global._fileloader != 12) return;
    g.tabDefault = 4;
    page_focus(g, 4, 0, 4);
    if (g.tabIndex == 0 && g.multipurposes2 == 0) g.tabChoise = 4;

    g.cv.sprite("JNT4newicon1", 0, win_x(g) + 14, win_y(g) + 33);
    g.cv.sprite("JNT4setuptxt10", 0, win_x(g) + 57, win_y(g) + 34);
    J2KTXTAREA(g, win_x(g) + 16, win_y(g) + 130, 259, 130, 1);
    outline_in(g, 287, 130, 497, 260, look_nt4::kEtchedGrey);
    outline_in(g, 288, 131, 498, 261, kWhite);
    g.cv.sprite_stretched("J31windows_1", 3, win_x(g) + 295, win_y(g) + 122, 65, 12);
    button_in(g, 416, 230, 75, "Details...", g.multipurposes != 0, 1);
    button_in(g, 416, 268, 75, "Reset", true, 2);
    wizard_frame(g, true, 3, true, 4);

    const int selected = selected_row(g);
    g.cv.sprite_stretched("J31windows_1", 1, win_x(g) + kRowX, win_y(g) + kRowTop + kRowH * selected, kRowW, kRowH);
    text_in(g, 13, 74, kInstruction);
    text_in(g, 16, 112, "Components:");
    text_in(g, 297, 122, "Description");
    text_in(g, 296, 138, row_description(g, selected));
    text_in(g, 16, 265, "Space needed by Setup:");
    text_in(g, 16, 281, "Space available on disk:");
    for (int r = 0; r < kComponentRows; ++r) {
        const int y = kRowTop + kRowH * r;
        const int colour = r == selected ? kWhite : look_nt4::kBlack;
        g.cv.set_font("msans7");
        g.cv.text_colour(win_x(g) + 54, win_y(g) + y, row_group(r).name, colour);
        right_text_in(g, kSizeRight, y, row_size(g, r), colour);
    }
    scroll_bar_in(g, 257, kRowTop, 126, false);
    right_text_in(g, kTotalRight, 265, space_needed_text(g), look_nt4::kBlack);
    right_text_in(g, kTotalRight, 281, space_available_text(g), look_nt4::kBlack);
    for (int r = 0; r < kComponentRows; ++r) {
        const int y = kRowTop + kRowH * r;
        g.cv.sprite("JNT4chkbox1", component_row_state(g, r), win_x(g) + 20, win_y(g) + y + 3);
        g.cv.sprite("JNT4minicon1", r, win_x(g) + 36, win_y(g) + y + 1);
    }
    // The details box comes after everything else so that it covers the page. With no box open,
    // JXPWactive returns to 0, the page's own window.
    if (g.multipurposes2 == 0) {
        g.JXPWactive = 0;
        return;
    }
    // The box is made active just after it is drawn.
    g.W31PX[1] = kBoxX, g.W31PY[1] = kBoxY, g.W31SX[1] = kBoxW, g.W31SY[1] = kBoxH;
    g.W31MZ[1] = 0;
    JNT4WC(g, 1);
    JNT4COMP(g);
    g.JXPWactive = 1;
}

// Leaving the page in either direction puts the selected row back to 0, because other pages use
// the same value and would otherwise start with this page's row.
void components_next(Game& g) { g.global._bios_time = 0, g.global._fileloader = 13, g.multipurposes = 0; }

void components_back(Game& g) { g.global._bios_time = 0, g.global._fileloader = 11, g.multipurposes = 0; }

void components_details(Game& g) {
    g.global._bios_time = 0;
    open_component_details(g, g.multipurposes);
}

bool components_page_click(Game& g) {
    if (g.global.level != 7 || g.global._fileloader != 12) return false;
    if (g.multipurposes2 != 0) {
        component_details_click(g);
        return true;
    }
    if (pressed(g, 224, 321, 299, 344)) {
        components_next(g);
        return true;
    }
    if (pressed(g, 149, 321, 224, 344)) {
        components_back(g);
        return true;
    }
    // Check boxes are tested before rows because a box, x 19 to 32, lies within its row, x 18 to
    // 257. In the other order a press on a box would select the row or open its details and never
    // toggle it. Row 2, for instance, spans y 168 to 186 before pressed moves it up by 9.
    for (int r = 0; r < kComponentRows; ++r) {
        if (!pressed(g, 19, kRowTop + kRowH * r, 32, kRowTop + kRowH * (r + 1))) continue;
        g.multipurposes = r;
        toggle_component_row(g, r);
        return true;
    }
    for (int r = 0; r < kComponentRows; ++r) {
        if (!pressed(g, 18, kRowTop + kRowH * r, 257, kRowTop + kRowH * (r + 1))) continue;
        // A press on the selected row opens its group's details.
        if (r == g.multipurposes) open_component_details(g, r);
        else g.multipurposes = r;
        return true;
    }
    if (pressed(g, 416, 268, 491, 291)) {
        JNT4INAPP(g);
        return true;
    }
    if (pressed(g, 416, 230, 491, 253)) {
        components_details(g);
        return true;
    }
    // Reached when the press hit none of the page's boxes; false leaves it to the caller.
    return false;
}

}  // namespace rd

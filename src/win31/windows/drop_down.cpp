/*
 * Turns the active window and its open menu number into an OpenMenu31, which painting and pressing
 * both hand to the shared menu engine. The engine gets the rows and runs commands through the two
 * callbacks in kDropDowns31. Menu numbers count from 1 throughout, with 0 for none, so each lookup
 * in a bar's menus takes one off.
 */
#include "win31/windows/drop_down.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "look/scheme31.h"
#include "win31/windows/window_frame.h"
#include "win31/windows/window_table.h"

namespace rd {

namespace {

constexpr std::string_view kSwatches = "J31windows_1";
constexpr int kLineSwatch = 0, kInsideSwatch = 2;
constexpr std::string_view kFont = "sans8b";
constexpr int kTitleBandH = 14;

// The dark outline with the menu's white inside.
void menu_box(Game& g, int x, int y, int w, int h) {
    g.cv.sprite_stretched(kSwatches, kLineSwatch, x, y, w, h);
    g.cv.sprite_stretched(kSwatches, kInsideSwatch, x + 1, y + 1, w - 2, h - 2);
}

// Here w and menu are the table and selector that open_drop_down31 stored. A pair that names no
// menu empties the row table, so no rows of an earlier menu stay in it.
void fill_drop_down_rows(Game& g, int w, int menu) {
    const MenuBar31* bar = menu_bar31(w);
    if (bar == nullptr || menu < 1 || menu > static_cast<int>(bar->menus.size())) {
        g.MenuItemTable::clear();
        return;
    }
    fill_menu_rows(g, bar->menus[static_cast<size_t>(menu - 1)].rows);
}

// The command goes to the window that is active when it runs, so J31winac must still be the menu's
// owner at that point.
void run_drop_down_command(Game& g, int command) {
    const MenuBar31* bar = menu_bar31(g.J31winac);
    if (bar != nullptr && bar->run != nullptr) bar->run(g, command);
}

// The places stay empty because open_drop_down31 works out each menu's place from its window's
// position.
constexpr MenuSet kDropDowns31 = {.style = &kMenuStyle31, .places = {}, .fill_rows = fill_drop_down_rows, .run_command = run_drop_down_command};

// Covers the 14 pixel rows just above the menu line: with the line at 40 the band takes rows 26 to
// 39, and the drop-down's box starts at 41. The window table is indexed here without a check, so
// callers rule out unknown windows first.
Rect title_band(const Game& g, int w, const DropDown31& d) {
    const FrameGeometry31& f = frame_geometry(kWindows31[static_cast<size_t>(w)].frame);
    return Rect::sized(g.W31PX[w] + d.title_x, g.W31PY[w] + f.menu_line_y - kTitleBandH, d.title_w, kTitleBandH);
}

}  // namespace

// Rows 15 px apart from 1 px below the box's top, each lit 14 high across all
// but the box's edges; a separator takes no height and lies in the 1-px gap
// above its row. The lit row is J31menuv2, which follows the pointer.
// clang-format off
const MenuStyle kMenuStyle31 = {
    .first_row = 1, .text_row = 15, .separator_row = 0, .padding = 1,
    .hit_top = -kWindowDrop, .hit_bottom = -kWindowDrop,
    .painter_dead_while_level_three = false, .resolver_dead_while_level_three = false, .hover_opens_levels = false,
    .frame = menu_box,
    .font = "sans8b",
    .glyphs = "J31chkm1", .arrow_glyph = 0, .mark_glyph = 0,
    .icons = "J31chkm1",
    .highlight_colour = look31::kLook31.selection,
    .highlight = {.x1 = 1, .y1 = 0, .x2 = -2, .y2 = 13},
    .text_colour = look31::kBlack, .lit_text_colour = look31::kWhite,
    .greyed_colour = look31::kGreyedText, .lit_greyed_colour = look31::kWhite,
    .text = {.x = 12, .y = 1}, .icon = {}, .mark = {.x = 3, .y = 2}, .arrow_from_right = {}, .shortcut_from_right = {.x = 0, .y = 1},
    .separator_lines = {{.dy = -1, .colour = look31::kBlack}, {}},
    .separator_left = 1, .separator_right = 2,
    .lit_glyphs = true,
    .lit_row = [](const Game& g) { return g.J31menuv2; },
};
// clang-format on

std::optional<OpenMenu31> open_drop_down31(const Game& g) {
    const int w = g.J31winac;
    const Window31* row = window31(w);
    const MenuBar31* bar = menu_bar31(w);
    const int n = g.J31menuv1;
    // The null tests must come before W31MZ[w]: with no active window w is -1, for which
    // menu_bar31 returns null, and the array must not be read there. A nonzero W31MZ means the
    // window is not shown.
    if (row == nullptr || bar == nullptr || g.W31MZ[w] != 0 || n < 1 || n > static_cast<int>(bar->menus.size()))
        return std::nullopt;
    const DropDown31& d = bar->menus[static_cast<size_t>(n - 1)];
    const FrameGeometry31& f = frame_geometry(row->frame);
    const Rect band = title_band(g, w, d);
    // The box's place is absolute, while title_text is measured from the band's corner. Taking off
    // title_x and band.y1 keeps the title exactly where the label stands on the menu bar.
    return OpenMenu31{
        .set = &kDropDowns31,
        .rows = static_cast<int>(d.rows.size()),
        .x = g.W31PX[w] + d.box_x,
        .y = g.W31PY[w] + f.menu_line_y + 1,
        .width = d.box_w,
        .table = w,
        .selector = n,
        .extras = {.title_band = band,
                   .title = d.label,
                   .title_text = {.x = d.label_x - d.title_x, .y = g.W31PY[w] + f.label_y - band.y1},
                   .shortcut_x = d.shortcut_x,
                   .mark_x = d.mark_x,
                   .height = d.box_h},
    };
}

// Tests the title bands, which can be wider than the label's text; if two overlap, the lower
// number wins. Whether w is shown is not tested here.
int menu_label_at31(const Game& g, int w) {
    const MenuBar31* bar = menu_bar31(w);
    if (bar == nullptr || window31(w) == nullptr) return 0;
    for (int k = 1; k <= static_cast<int>(bar->menus.size()); ++k)
        if (hit_drawn(g, title_band(g, w, bar->menus[static_cast<size_t>(k - 1)]))) return k;
    return 0;
}

void paint_menu31(Game& g, const OpenMenu31& m) {
    // Has to be set before draw_menu, since the style's lit_row reads J31menuv2; the other way
    // round, the highlight would trail the pointer by one paint.
    g.J31menuv2 = menu_row_under_pointer(g, *m.set, m.rows, m.x, m.y, m.width, m.selector, m.table);
    draw_menu(g, *m.set, m.rows, m.x, m.y, m.width, m.selector, m.table, m.extras);
}

// Build m afresh for the press: its x and y are screen positions and do not follow a window that
// has moved since.
bool press_menu31(Game& g, const OpenMenu31& m) {
    return press_menu_rows(g, *m.set, m.rows, m.x, m.y, m.width, m.selector, m.table);
}

void paint_menu_labels31(Game& g, int w) {
    const MenuBar31* bar = menu_bar31(w);
    const Window31* row = window31(w);
    if (bar == nullptr || row == nullptr) return;
    const int y = g.W31PY[w] + frame_geometry(row->frame).label_y;
    g.cv.set_font(kFont);
    g.cv.set_halign(HAlign::Left);
    for (const DropDown31& d : bar->menus) g.cv.text_colour(g.W31PX[w] + d.label_x, y, d.label, look31::kBlack);
}

}  // namespace rd

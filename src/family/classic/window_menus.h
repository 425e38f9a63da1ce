// The pop-up menus in the 95 look: how their rows are laid out, drawn and
// answered, and the two menus that the 95 desktop and the Vista desktop
// both open, the window menu (from a title-bar icon or a right press on a
// taskbar button) and the taskbar menu (a right press beside the buttons).
// The 95 desktop places every other menu of its own beside these two.
#pragma once
#include "core/hit_test.h"
#include "core/menu_layout.h"
#include "core/window_menu.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"

namespace rd {

struct Game;

// Rows of 17 px from 3 px below the top, separators of 4; a row answers the
// pointer 8 px above where it is drawn. Greyed rows are embossed.
// clang-format off
inline constexpr MenuStyle kMenuStyle95 = {
    .first_row           = 3,
    .text_row            = 17,
    .separator_row       = 4,
    .padding             = 5,
    .hit_top             = -kMenuDrop,
    .hit_bottom          = -kMenuDrop,
    .frame               = frame_bevel,
    .font                = "sans7",
    .glyphs              = "JXPMMI1",
    .arrow_glyph         = 0,
    .mark_glyph          = 2,
    .icons               = "J95window_baricon1",
    .highlight_colour    = kSelectionBlue,
    .highlight           = {.x1 = 3, .y1 = 0, .x2 = -4, .y2 = 16},
    .text_colour         = look95::kBlack,
    .lit_text_colour     = look95::kWhite,
    .greyed_colour       = look95::kGrey,
    .lit_greyed_colour   = look95::kWhite,
    .greyed_shadow       = look95::kWhite,
    .text                = {.x = 23, .y = 3},
    .icon                = {.x = 4,  .y = 1},
    .mark                = {.x = 4,  .y = 2},
    .arrow_from_right    = {.x = 12, .y = 1},
    .shortcut_from_right = {.x = 40, .y = 3},
    .separator_lines     = {{.dy = 1, .colour = look95::kWhite}, {.dy = 0, .colour = look95::kGrey}},
};

// Both open where their opener asks (JXPMWinX, JXPMWinY).
inline constexpr MenuPlace kWindowMenuPlace95  = {.id = kWindowMenu,  .rows = 7, .anchor = MenuAnchor::AskedFor, .x = 0, .y = 0, .width = 125, .selector = kWindowMenuSelector,  .table = kWindowMenuTable};
inline constexpr MenuPlace kTaskbarMenuPlace95 = {.id = kTaskbarMenu, .rows = 7, .anchor = MenuAnchor::AskedFor, .x = 0, .y = 0, .width = 125, .selector = kTaskbarMenuSelector, .table = kWindowMenuTable};
// clang-format on

// Lays out and draws the window menu or the taskbar menu (`id` 1000 or
// 1001); any other id draws nothing.
void draw_window_menus_95(Game& g, int id);
// Resolves the current left press against the open menu `id`: the row under
// the pointer hands its command to the running edition's window closer
// (1000 to 1004 act on JXPMWin), and every level closes; a row's command
// other than 0 also closes the Start menu. An id that is neither menu
// changes nothing.
void press_window_menus_95(Game& g, int id);
// Whether the pointer lies on an open window or taskbar menu as laid out now.
bool pointer_on_window_menus_95(Game& g);

}  // namespace rd

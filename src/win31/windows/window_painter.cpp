/*
 * Draws a window, or Program Manager with the groups inside it, from the state in Game. J311WC
 * picks the painter by number; a program window goes to paint_program31 first and gets a plain
 * frame with menu labels when that returns false. Within a window the frame comes first, since its
 * body fill would cover icons and text. Selections are read from J31seliconw for a group's icons
 * and from J31selicon for the icons of hidden groups.
 */
#include "win31/windows/window_painter.h"

#include <string_view>

#include "core/game.h"
#include "look/scheme31.h"
#include "win31/programs/programs.h"
#include "win31/windows/drop_down.h"
#include "win31/windows/group_icons.h"
#include "win31/windows/window_frame.h"
#include "win31/windows/window_table.h"

namespace rd {

namespace {

constexpr std::string_view kIcons = "J31icon1";
constexpr int kBandSwatch = 1;  // J31windows_1: the selection's navy
constexpr std::string_view kCaptionFont = "cor5";
constexpr std::string_view kLabelFont = "sans8b";

struct MenuLabel31 {
    std::string_view text;
    int x;
};

// clang-format off
constexpr MenuLabel31 kProgramManagerLabels[] = {
    {.text = "File", .x = 10}, {.text = "Options", .x = 37}, {.text = "Window", .x = 89}, {.text = "Help", .x = 145},
};
// clang-format on
constexpr std::string_view kProgramManagerTitle = "Program Manager";
constexpr int kProgramManagerTitleK = 70;

// Accessories' third row keeps its pictures but shows its captions only while
// the window is tall enough for them.
constexpr int kAccessories = 2, kAccessoriesCaptionsAbove = 210, kThirdRow = 2;

// A caption in the icon font, white on the selection band while selected.
void caption(Game& g, int x, int y, std::string_view text, bool selected, const Rect& band) {
    if (selected) g.cv.sprite_stretched("J31windows_1", kBandSwatch, band.x1, band.y1, band.w(), band.h());
    g.cv.set_font(kCaptionFont);
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(x, y, text, selected ? look31::kWhite : look31::kBlack);
}

bool group_hidden(const Game& g, const GroupPlace31& p) { return g.W31MZ[p.group] != 0; }

// Needs a group number, because the result of group31 is used without a null test; both callers
// keep to 1 to 5. The number goes into `window` before the hidden test, so a shown Program Manager
// leaves 5 there even when group 5 is hidden.
void paint_group(Game& g, int w) {
    g.window = w;
    if (g.W31MZ[w] != 0) return;
    const Group31& group = *group31(w);
    const int x = g.W31PX[w], y = g.W31PY[w];
    paint_window_frame31(g, w);
    // Icons count from 1, as J31seliconw does, hence the k - 1 into the list.
    for (int k = 1; k <= static_cast<int>(group.icons.size()); ++k)
        g.cv.sprite(kIcons, group.icons[static_cast<size_t>(k - 1)].frame, x + icon_picture_x(k), y + icon_picture_y(k));
    paint_window_title31(g, w, group.title, group.title_k);
    // Captions get a second pass after the pictures, so a caption or band that reaches a picture
    // lies on top of it.
    for (int k = 1; k <= static_cast<int>(group.icons.size()); ++k) {
        // At a height of 210 the third row's captions are left out, at 211 they appear. Rows count
        // from 0.
        if (w == kAccessories && icon_row(k) == kThirdRow && g.W31SY[w] <= kAccessoriesCaptionsAbove) continue;
        const GroupIcon31& icon = group.icons[static_cast<size_t>(k - 1)];
        const Rect band = Rect::sized(x + icon.band_x, y + icon_band_y(k), icon.band_w, icon.band_h);
        caption(g, x + icon.caption_x, y + icon_caption_y(k), icon.caption, g.J31seliconw[w] == k, band);
    }
}

void paint_program_manager(Game& g) {
    g.window = kProgramManager31;
    if (g.W31MZ[kProgramManager31] != 0) return;
    // Icons of hidden groups are placed from the bottom edge, so they follow it when the height
    // changes. At height 256 the picture is at 186, the caption at 219 and its band at 221.
    const int x = g.W31PX[0], y = g.W31PY[0], sy = g.W31SY[0];
    paint_window_frame31(g, kProgramManager31);
    for (const GroupPlace31& p : kGroupPlaces31)
        if (group_hidden(g, p)) g.cv.sprite(kIcons, kGroupIconFrame31, x + p.icon_x, y + sy - 70);
    paint_window_title31(g, kProgramManager31, kProgramManagerTitle, kProgramManagerTitleK);
    g.cv.set_font(kLabelFont);
    g.cv.set_halign(HAlign::Left);
    for (const MenuLabel31& label : kProgramManagerLabels)
        g.cv.text_colour(x + label.x, y + kSizableFrame31.label_y, label.text, look31::kBlack);
    // J31selicon holds the position in kGroupPlaces31, counted from 1, which is not the same thing
    // as the group's number in p.group.
    for (int place = 1; place <= static_cast<int>(std::size(kGroupPlaces31)); ++place) {
        const GroupPlace31& p = kGroupPlaces31[place - 1];
        if (!group_hidden(g, p)) continue;
        const Rect band = Rect::sized(x + p.band_x, y + sy - 35, p.band_w, kOneLineBand31);
        caption(g, x + p.caption_x, y + sy - 37, p.caption, g.J31selicon == place, band);
    }
    // In number order: where groups overlap, the higher number lies on top.
    for (int w = kFirstGroup31; w <= kLastGroup31; ++w) paint_group(g, w);
}

}  // namespace

void J311WC(Game& g, int w) {
    if (w == kProgramManager31) {
        paint_program_manager(g);
    } else if (w >= kFirstGroup31 && w <= kLastGroup31) {
        paint_group(g, w);
    } else if (window31(w) != nullptr && !paint_program31(g, w)) {
        // Only a window whose number has a row and for which paint_program31 returned false gets
        // here.
        g.window = w;
        if (g.W31MZ[w] != 0) return;
        paint_window_frame31(g, w);
        paint_menu_labels31(g, w);
    }
}

}  // namespace rd

#include "win31/windows/desktop_icons.h"

#include <string_view>

#include "core/game.h"
#include "core/hit_test.h"
#include "look/scheme31.h"
#include "win31/windows/group_icons.h"
#include "win31/windows/window_operations.h"

namespace rd {

namespace {

// clang-format off
constexpr int kScreenH    = 360;
constexpr int kSpacing    = 60;   // as the group windows space their icons
constexpr int kRowStep    = 68;
constexpr int kFirstX     = 14;
constexpr int kPictureTop = kScreenH - 70 - kRawControlDrop;  // bottom row, so its caption stays on screen
constexpr int kCaptionDy  = 33;
constexpr int kBandDy     = 34;   // as the group windows put a band under their captions
constexpr int kBandSwatch = 1;    // J31windows_1: the selection's navy
// clang-format on

// A caption's band: 11 high for one line, 24 for two, as in the group windows.
int band_height(std::string_view caption) { return caption.find('#') == std::string_view::npos ? 11 : 24; }

// The icon of window w in its slot as drawn: its picture, and its caption with
// the band the selection shows behind it (program_info names the caption).
struct DrawnIcon {
    Rect picture, band;
    int text_x;
};
DrawnIcon drawn_icon(Game& g, int w, int slot) {
    program_info(g, w);
    const Rect picture = desktop_icon_box31(slot).moved(0, kRawControlDrop);
    g.cv.set_font("cor5");
    g.cv.set_halign(HAlign::Left);
    const int text_w = g.cv.text_width(g.J31progname);
    const int text_x = picture.x1 + (kIconPicture31 - text_w) / 2;
    return {.picture = picture,
            .band = Rect::sized(text_x - 1, picture.y1 + kBandDy, text_w + 2, band_height(g.J31progname)),
            .text_x = text_x};
}

}  // namespace

Rect desktop_icon_box31(int slot) {
    const int column = slot % kDesktopIconsPerRow31, row = slot / kDesktopIconsPerRow31;
    return Rect::sized(kFirstX + kSpacing * column, kPictureTop - kRowStep * row, kIconPicture31, kIconPicture31);
}

bool on_desktop_icon31(Game& g, int slot) {
    const DrawnIcon icon = drawn_icon(g, g.J31pmain[slot], slot);
    return hit_drawn(g, icon.picture, kRawControlDrop) || hit_drawn(g, icon.band, kRawControlDrop);
}

void paint_desktop_icon31(Game& g, int w, int, int, int, int, int slot) {
    const DrawnIcon icon = drawn_icon(g, w, slot);
    g.cv.sprite("J31icon1", g.J31progicon, icon.picture.x1, icon.picture.y1);
    const bool selected = g.J31seldesk == slot;
    if (selected) g.cv.sprite_stretched("J31windows_1", kBandSwatch, icon.band.x1, icon.band.y1, icon.band.w(), icon.band.h());
    g.cv.text_colour(icon.text_x, icon.picture.y1 + kCaptionDy, g.J31progname, selected ? look31::kWhite : look31::kBlack);
}

}  // namespace rd

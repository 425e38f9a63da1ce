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

}  // namespace

Rect desktop_icon_box31(int slot) {
    const int column = slot % kDesktopIconsPerRow31, row = slot / kDesktopIconsPerRow31;
    return Rect::sized(kFirstX + kSpacing * column, kPictureTop - kRowStep * row, kIconPicture31, kIconPicture31);
}

void paint_desktop_icon31(Game& g, int w, int, int, int, int, int slot) {
    program_info(g, w);
    const Rect box = desktop_icon_box31(slot).moved(0, kRawControlDrop);
    g.cv.sprite("J31icon1", g.J31progicon, box.x1, box.y1);
    g.cv.set_font("cor5");
    g.cv.set_halign(HAlign::Left);
    const int text_w = g.cv.text_width(g.J31progname);
    const int text_x = box.x1 + (kIconPicture31 - text_w) / 2;
    const bool selected = g.J31seldesk == slot;
    if (selected)
        g.cv.sprite_stretched("J31windows_1", kBandSwatch, text_x - 1, box.y1 + kBandDy, text_w + 2, band_height(g.J31progname));
    g.cv.text_colour(text_x, box.y1 + kCaptionDy, g.J31progname, selected ? look31::kWhite : look31::kBlack);
}

}  // namespace rd

// The 3.1 program icons (J31icon1, 32 x 32): the pictures of the group windows'
// programs (0 to 7, 10 to 30), the group icon (8), Program Manager (9) and the
// twelve Control Panel applets (31 to 42). Each is a base picture of the
// classic icon pieces with a short mark that tells it apart, as the 3.1
// icons told their programs apart by a small sign on a common shape.
#include <array>
#include <string_view>

#include "assets/classic/large_icon_art.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;
using namespace art::large;

enum class Base { Window, Page, Computer, Monitor, Printer, Drive, Box, Globe, Speaker, Telephone, Folder, Groups };

struct Icon31 {
    Base base;
    std::string_view mark;  // a few letters over the base, in `ink`
    int ink;
    int x, y;
};

// clang-format off
constexpr std::array<Icon31, 43> kIcons31 = {{
    /*  0 File Manager     */ {.base = Base::Drive,     .mark = "",    .ink = kBlack,     .x = 0,  .y = 0},
    /*  1 Control Panel    */ {.base = Base::Computer,  .mark = "",    .ink = kBlack,     .x = 0,  .y = 0},
    /*  2 Print Manager    */ {.base = Base::Printer,   .mark = "",    .ink = kBlack,     .x = 0,  .y = 0},
    /*  3 Clipboard Viewer */ {.base = Base::Page,      .mark = "Cb",  .ink = kNavy,      .x = 9,  .y = 18},
    /*  4 MS-DOS Prompt    */ {.base = Base::Monitor,   .mark = "C:",  .ink = kWhite,     .x = 8,  .y = 6},
    /*  5 Windows Setup    */ {.base = Base::Box,       .mark = "",    .ink = kBlack,     .x = 0,  .y = 0},
    /*  6 PIF Editor       */ {.base = Base::Page,      .mark = "PIF", .ink = kMaroon,    .x = 7,  .y = 18},
    /*  7 Write, Read Me   */ {.base = Base::Page,      .mark = "A",   .ink = kBlue,      .x = 10, .y = 17},
    /*  8 group icon       */ {.base = Base::Groups,    .mark = "",    .ink = kBlack,     .x = 0,  .y = 0},
    /*  9 Program Manager  */ {.base = Base::Window,    .mark = "",    .ink = kBlack,     .x = 0,  .y = 0},
    /* 10 Paintbrush       */ {.base = Base::Page,      .mark = "~",   .ink = kRed,       .x = 10, .y = 16},
    /* 11 Terminal         */ {.base = Base::Telephone, .mark = "",    .ink = kBlack,     .x = 0,  .y = 0},
    /* 12 Notepad          */ {.base = Base::Page,      .mark = "",    .ink = kBlack,     .x = 0,  .y = 0},
    /* 13 Recorder         */ {.base = Base::Window,    .mark = "REC", .ink = kRed,       .x = 5,  .y = 14},
    /* 14 Cardfile         */ {.base = Base::Folder,    .mark = "",    .ink = kBlack,     .x = 0,  .y = 0},
    /* 15 Calendar         */ {.base = Base::Page,      .mark = "31",  .ink = kRed,       .x = 9,  .y = 17},
    /* 16 Calculator       */ {.base = Base::Window,    .mark = "+-=", .ink = kNavy,      .x = 6,  .y = 14},
    /* 17 Clock            */ {.base = Base::Window,    .mark = "12",  .ink = kBlack,     .x = 9,  .y = 14},
    /* 18 Object Packager  */ {.base = Base::Box,       .mark = "OLE", .ink = kNavy,      .x = 5,  .y = 2},
    /* 19 Character Map    */ {.base = Base::Window,    .mark = "ABC", .ink = kBlack,     .x = 5,  .y = 14},
    /* 20 Media Player     */ {.base = Base::Window,    .mark = ">",   .ink = kDarkGreen, .x = 12, .y = 14},
    /* 21 Sound Recorder   */ {.base = Base::Speaker,   .mark = "",    .ink = kBlack,     .x = 0,  .y = 0},
    /* 22 Solitaire        */ {.base = Base::Page,      .mark = "A",   .ink = kRed,       .x = 10, .y = 17},
    /* 23 Minesweeper      */ {.base = Base::Window,    .mark = "*",   .ink = kBlack,     .x = 12, .y = 14},
    /* 24 QBASIC           */ {.base = Base::Monitor,   .mark = "QB",  .ink = kYellow,    .x = 8,  .y = 6},
    /* 25 SmartMon         */ {.base = Base::Drive,     .mark = "SM",  .ink = kNavy,      .x = 8,  .y = 4},
    /* 26 MWAV             */ {.base = Base::Window,    .mark = "AV",  .ink = kRed,       .x = 8,  .y = 14},
    /* 27 MWAVTSR          */ {.base = Base::Monitor,   .mark = "AV",  .ink = kRed,       .x = 8,  .y = 6},
    /* 28 MWBACKUP         */ {.base = Base::Drive,     .mark = "BK",  .ink = kDarkGreen, .x = 8,  .y = 4},
    /* 29 MWUNDEL          */ {.base = Base::Drive,     .mark = "UN",  .ink = kMaroon,    .x = 8,  .y = 4},
    /* 30 MS-DOS Editor    */ {.base = Base::Monitor,   .mark = "ED",  .ink = kCyan,      .x = 8,  .y = 6},
    /* 31 Color            */ {.base = Base::Window,    .mark = "RGB", .ink = kMagenta,   .x = 5,  .y = 14},
    /* 32 Fonts            */ {.base = Base::Page,      .mark = "Aa",  .ink = kBlack,     .x = 8,  .y = 17},
    /* 33 Ports            */ {.base = Base::Drive,     .mark = "COM", .ink = kBlack,     .x = 5,  .y = 4},
    /* 34 Mouse            */ {.base = Base::Window,    .mark = "o",   .ink = kGrey,      .x = 13, .y = 14},
    /* 35 Desktop          */ {.base = Base::Monitor,   .mark = "",    .ink = kBlack,     .x = 0,  .y = 0},
    /* 36 Keyboard         */ {.base = Base::Drive,     .mark = "kbd", .ink = kBlack,     .x = 6,  .y = 4},
    /* 37 Printers         */ {.base = Base::Printer,   .mark = "P",   .ink = kNavy,      .x = 2,  .y = 2},
    /* 38 International    */ {.base = Base::Globe,     .mark = "",    .ink = kBlack,     .x = 0,  .y = 0},
    /* 39 Date/Time        */ {.base = Base::Page,      .mark = "12",  .ink = kNavy,      .x = 9,  .y = 17},
    /* 40 386 Enhanced     */ {.base = Base::Computer,  .mark = "386", .ink = kYellow,    .x = 6,  .y = 4},
    /* 41 Drivers          */ {.base = Base::Box,       .mark = "DRV", .ink = kNavy,      .x = 5,  .y = 2},
    /* 42 Sounds           */ {.base = Base::Speaker,   .mark = "",    .ink = kBlack,     .x = 0,  .y = 0},
}};
// clang-format on

// The group icon: a small window holding four tiny icons, as the groups
// showed their contents in miniature.
void groups(Canvas& c) {
    outlined(c, 2, 4, 28, 24, kWhite);
    box(c, 3, 5, 26, 4, kNavy);
    for (int i = 0; i < 4; ++i) box(c, 6 + 6 * i, 14, 4, 4, i % 2 ? kRed : kTeal);
    for (int i = 0; i < 4; ++i) box(c, 6 + 6 * i, 21, 4, 4, i % 2 ? kYellow : kBlue);
}

void paint_base(Canvas& c, Base base) {
    switch (base) {
        case Base::Window:    program_window(c); break;
        case Base::Page:      page(c); text_lines(c, 7, 8, 3, 14); break;
        case Base::Computer:  computer(c, kTeal); break;
        case Base::Monitor:   monitor(c, 3, 2, 26, 20, kBlack); break;
        case Base::Printer:   printer(c, 5, 8); break;
        case Base::Drive:     drive_body(c, 12); break;
        case Base::Box:       setup_box(c); break;
        case Base::Globe:     globe(c, 16, 16, 13); break;
        case Base::Speaker:   speaker(c, 10, 8); break;
        case Base::Telephone: computer(c, kNavy); telephone(c, 15, 21); break;
        case Base::Folder:    folder(c); break;
        case Base::Groups:    groups(c); break;
    }
}

void paint_icon(Canvas& c, int frame) {
    const Icon31& icon = kIcons31[static_cast<size_t>(frame)];
    paint_base(c, icon.base);
    if (icon.mark.empty()) return;
    c.set_font("cor5");
    c.set_halign(HAlign::Left);
    c.text_colour(icon.x, icon.y, icon.mark, icon.ink);
}

}  // namespace

void register_win31_program_icon_sprites(SpriteBank& bank) {
    bank.add({.name = "J31icon1", .frames = static_cast<int>(kIcons31.size()), .w = kSize, .h = kSize, .paint = paint_icon});
}

}  // namespace rd

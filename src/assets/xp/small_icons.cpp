// The XP small icons (16 x 16) of title bars and taskbar buttons:
// JXPwindow_baricon1. Each window's frame shows what the window is: yellow
// folders (with a note, a picture or a document on them for the special
// folders), the computer, the bin, the control panel, the programs by their
// own pictures, the drive, the printer, the network. Frames that no window
// names show a plain program window.
#include <array>
#include <string_view>

#include "assets/xp/small_icons.h"

#include "assets/families.h"
#include "assets/pixel_art.h"
#include "assets/xp/glyph_inks.h"

namespace rd {

namespace {

using namespace art;

constexpr int kIconSize = 16;
constexpr int kFrames = 92;

enum class Kind { Window, Folder, Computer, Bin, Desktop, ControlPanel, Mines, Cards, Calculator, Console, Disk, Printer, Network, Search, Tree, Program,
                  RestoreGlyph, MinimiseGlyph, MaximiseGlyph, CloseGlyph };

struct Icon {
    int frame;
    Kind kind;
    int accent = -1;  // the folder's emblem, the window's title bar, the program's picture
};

// clang-format off
constexpr int kYellow  = make_colour(250, 212, 90);
constexpr int kFolderEdge = make_colour(190, 150, 40);
constexpr int kBlue    = make_colour(0, 84, 227);
constexpr int kGreen   = make_colour(60, 170, 60);
constexpr int kRed     = make_colour(220, 60, 40);
constexpr int kGrey    = make_colour(150, 150, 150);
constexpr int kDark    = make_colour(60, 60, 60);
constexpr int kPale    = make_colour(240, 240, 240);
constexpr int kScreen  = make_colour(70, 140, 230);
constexpr int kInk     = make_colour(0, 0, 0);
constexpr int kGreyInk = make_colour(184, 180, 172);
constexpr int kLitInk  = make_colour(255, 255, 255);

constexpr Icon kIcons[] = {
    {.frame = 0,  .kind = Kind::Computer},
    {.frame = 1,  .kind = Kind::Folder,       .accent = kPale},    // My Documents: a page
    {.frame = 2,  .kind = Kind::Calculator},
    {.frame = 3,  .kind = Kind::Folder,       .accent = kBlue},    // My Music: a note
    {.frame = 4,  .kind = Kind::Folder,       .accent = kGreen},   // My Pictures: a picture
    {.frame = 5,  .kind = Kind::Folder,       .accent = -1},
    {.frame = 6,  .kind = Kind::Bin},
    {.frame = 7,  .kind = Kind::Desktop},
    {.frame = 8,  .kind = Kind::ControlPanel},
    {.frame = 9,  .kind = Kind::Mines},
    {.frame = 10, .kind = Kind::Cards},
    {.frame = 11, .kind = Kind::Program,      .accent = 0},        // Notepad
    {.frame = 12, .kind = Kind::Program,      .accent = 1},        // Messenger
    {.frame = 13, .kind = Kind::Program,      .accent = 2},        // Paint
    {.frame = 14, .kind = Kind::Program,      .accent = 3},        // DirectX
    {.frame = 15, .kind = Kind::Program,      .accent = 4},        // System Configuration
    {.frame = 16, .kind = Kind::Program,      .accent = 5},        // Registry Editor
    {.frame = 17, .kind = Kind::Console},
    {.frame = 18, .kind = Kind::Program,      .accent = 6},        // Media Player
    {.frame = 19, .kind = Kind::Printer,      .accent = kGreen},   // scanners and cameras
    {.frame = 20, .kind = Kind::Printer,      .accent = kPale},    // printers and faxes
    {.frame = 21, .kind = Kind::Window,       .accent = kGreen},   // the tour
    {.frame = 22, .kind = Kind::Network},
    {.frame = 23, .kind = Kind::Search},
    {.frame = 24, .kind = Kind::Program,      .accent = 7},        // WordPad
    {.frame = 25, .kind = Kind::Disk},
    // The window menu's glyphs, each greyed, as it stands and lit.
    {.frame = 31, .kind = Kind::RestoreGlyph,  .accent = kGreyInk},
    {.frame = 32, .kind = Kind::RestoreGlyph,  .accent = kInk},
    {.frame = 33, .kind = Kind::RestoreGlyph,  .accent = kLitInk},
    {.frame = 34, .kind = Kind::MinimiseGlyph, .accent = kGreyInk},
    {.frame = 35, .kind = Kind::MinimiseGlyph, .accent = kInk},
    {.frame = 36, .kind = Kind::MinimiseGlyph, .accent = kLitInk},
    {.frame = 37, .kind = Kind::MaximiseGlyph, .accent = kGreyInk},
    {.frame = 38, .kind = Kind::MaximiseGlyph, .accent = kInk},
    {.frame = 39, .kind = Kind::MaximiseGlyph, .accent = kLitInk},
    {.frame = 40, .kind = Kind::CloseGlyph,    .accent = kInk},
    {.frame = 41, .kind = Kind::CloseGlyph,    .accent = kLitInk},
    {.frame = 42, .kind = Kind::Network},
    {.frame = 46, .kind = Kind::Folder,       .accent = -1},   // a program group of the Start menu
    {.frame = 51, .kind = Kind::Program,      .accent = 6},        // Windows Media Player
    {.frame = 52, .kind = Kind::Program,      .accent = 1},        // Windows Messenger
    {.frame = 91, .kind = Kind::Tree},
};
// The programs' own pictures, by the icon's accent.
using ProgramPicture = std::array<std::string_view, kIconSize>;
constexpr ProgramPicture kProgramPictures[] = {
    {  // Notepad: a pad of ruled paper under its blue binding
    "................", "...BBBBBBBBBB...", "...BDBDBDBDBB...", "...KWWWWWWWWK...",
    "...KWGGGGGGWK...", "...KWWWWWWWWK...", "...KWGGGGGGWK...", "...KWWWWWWWWK...",
    "...KWGGGGGWWK...", "...KWWWWWWWWK...", "...KWGGGGGGWK...", "...KWWWWWWWWK...",
    "...KWWWWWWWWK...", "...KKKKKKKKKK...", "................", "................"},
    {  // Messenger: a green friend before a blue one
    "................", ".........DDD....", "........DBBBD...", "....EEE.DBBBD...",
    "...EEEEE.DBD....", "...EEEEE.DDD....", "....EEE.DBBBBD..", "...EEEEEEBBBBBD.",
    "..EEEEEEEEBBBBD.", "..EEEEEEEEBBBBD.", "..EEEEEEEEDDDD..", "..EEEEEEEE......",
    "................", "................", "................", "................"},
    {  // Paint: a palette with its paints and a brush
    "...........NN...", "..........NN....", "....KKKKKNNK....", "..KKYYYKNNYYK...",
    ".KWWWWWWNWWWWK..", ".KWRRWWBBWWEEK..", "KWWRRWWBBWWEEWK.", "KWWWWWWWWWWWWWK.",
    "KWYYWWKKKWWWWWK.", "KWYYWK...KWOOWK.", ".KWWWK...KWOOK..", "..KWWWKKKWWWK...",
    "...KKWWWWWKK....", ".....KKKKK......", "................", "................"},
    {  // DirectX: its red cross
    "................", ".RRR.......RRR..", ".RRRR.....RRRR..", "..RRRR...RRRR...",
    "...RRRR.RRRR....", "....RRRRRRR.....", ".....RRRRR......", ".....RRRRR......",
    "....RRRRRRR.....", "...RRRR.RRRR....", "..RRRR...RRRR...", ".RRRR.....RRRR..",
    ".RRR.......RRR..", "................", "................", "................"},
    {  // System Configuration: a screen with a tick over its stand
    "................", ".KKKKKKKKKKKKK..", ".KBBBBBBBBBBBK..", ".KBBBBBBBBBWBK..",
    ".KBBBBBBBBWWBK..", ".KBBWBBBBWWBBK..", ".KBBWWBBWWBBBK..", ".KBBBWWWWBBBBK..",
    ".KBBBBWWBBBBBK..", ".KKKKKKKKKKKKK..", "......KGGK......", "....KKKKKKKK....",
    "....KGGGGGGK....", "....KKKKKKKK....", "................", "................"},
    {  // Registry Editor: blue blocks stacked
    "................", ".....DDDDDD.....", "....DBBBBBDD....", "....DDDDDDBD....",
    "....DBBBBDBD....", "..DDDDDDBDD.....", ".DBBBBBDDDDDD...", ".DDDDDDBDBBBBDD.",
    ".DBBBBDBDDDDDBD.", ".DBBBBDBDBBBBDD.", ".DBBBBDDDBBBBD..", ".DDDDDD.DDDDDD..",
    "................", "................", "................", "................"},
    {  // Media Player: its round orange play mark
    "................", ".....NNNNNN.....", "...NNOOOOOONN...", "..NOOOOOOOOOON..",
    "..NOOWOOOOOOON..", ".NOOOWWOOOOOOON.", ".NOOOWWWOOOOOON.", ".NOOOWWWWOOOOON.",
    ".NOOOWWWOOOOOON.", ".NOOOWWOOOOOOON.", "..NOOWOOOOOOON..", "..NOOOOOOOOOON..",
    "...NNOOOOOONN...", ".....NNNNNN.....", "................", "................"},
    {  // WordPad: a written page with a pen across it
    "................", "..KKKKKKKKK.....", "..KWWWWWWWKK....", "..KWBBBBBWKWK...",
    "..KWWWWWWWKKKK..", "..KWGGGGGGGWK.YY", "..KWWWWWWWWWKYY.", "..KWGGGGGGGWYY..",
    "..KWWWWWWWWYYK..", "..KWGGGGGGYYWK..", "..KWWWWWWNWWWK..", "..KWGGGGGGGWWK..",
    "..KWWWWWWWWWWK..", "..KKKKKKKKKKKK..", "................", "................"},
};
// clang-format on

void folder(Canvas& c, int emblem) {
    box(c, 1, 3, 6, 2, kFolderEdge);
    outlined(c, 1, 4, 14, 10, kYellow);
    box(c, 2, 5, 12, 1, make_colour(255, 236, 160));
    if (emblem >= 0) outlined(c, 8, 7, 6, 6, emblem);
}

void window_icon(Canvas& c, int title) {
    outlined(c, 1, 2, 14, 12, kPale);
    box(c, 2, 3, 12, 3, title);
}

}  // namespace

void paint_xp_small_icon(Canvas& c, int frame) {
    const Icon* icon = nullptr;
    for (const Icon& i : kIcons)
        if (i.frame == frame) icon = &i;
    if (!icon) {
        window_icon(c, kBlue);
        return;
    }
    switch (icon->kind) {
        case Kind::Window: window_icon(c, icon->accent); break;
        case Kind::Program: picture(c, 0, 0, kProgramPictures[static_cast<size_t>(icon->accent)], xp_art::kGlyphInks); break;
        case Kind::Folder: folder(c, icon->accent); break;
        case Kind::Tree:
            folder(c, -1);
            box(c, 4, 8, 1, 5, kDark);
            box(c, 4, 12, 6, 1, kDark);
            break;
        case Kind::Computer:
            outlined(c, 2, 1, 12, 10, kScreen);
            box(c, 5, 11, 6, 2, kGrey);
            outlined(c, 3, 13, 10, 3, kPale);
            break;
        case Kind::Bin:
            outlined(c, 3, 2, 10, 2, kPale);
            outlined(c, 4, 4, 8, 11, make_colour(210, 225, 235));
            box(c, 6, 7, 4, 4, kGreen);
            break;
        case Kind::Desktop:
            outlined(c, 1, 2, 14, 11, kScreen);
            box(c, 2, 9, 12, 3, kGreen);
            break;
        case Kind::ControlPanel:
            outlined(c, 1, 2, 14, 12, kPale);
            disc(c, 5, 6, 2.5, kRed);
            disc(c, 11, 6, 2.5, kGreen);
            disc(c, 8, 11, 2.5, kBlue);
            break;
        case Kind::Mines:
            disc(c, 8, 8, 5, kDark);
            box(c, 7, 1, 2, 14, kDark);
            box(c, 1, 7, 14, 2, kDark);
            box(c, 6, 6, 2, 2, kPale);
            break;
        case Kind::Cards:
            outlined(c, 2, 2, 8, 11, kPale);
            outlined(c, 6, 4, 8, 11, kPale);
            box(c, 9, 8, 2, 3, kRed);
            break;
        case Kind::Calculator:
            outlined(c, 3, 1, 10, 14, kGrey);
            box(c, 4, 2, 8, 3, make_colour(200, 230, 200));
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k) box(c, 4 + 3 * k, 6 + 3 * r, 2, 2, kPale);
            break;
        case Kind::Console:
            outlined(c, 1, 2, 14, 12, kDark);
            box(c, 2, 3, 12, 2, kBlue);
            box(c, 3, 7, 3, 1, kPale);
            break;
        case Kind::Disk:
            outlined(c, 1, 5, 14, 7, kGrey);
            box(c, 11, 9, 2, 1, kGreen);
            break;
        case Kind::Printer:
            outlined(c, 4, 1, 8, 5, icon->accent);
            outlined(c, 1, 6, 14, 7, kGrey);
            outlined(c, 4, 11, 8, 4, kPale);
            break;
        case Kind::Network:
            disc(c, 8, 8, 6, kScreen);
            box(c, 2, 8, 12, 1, kPale);
            box(c, 8, 2, 1, 12, kPale);
            break;
        // The glyphs stand small in the middle of the row, as the caption
        // buttons draw them.
        case Kind::RestoreGlyph:
            box(c, 6, 4, 6, 1, icon->accent);
            box(c, 11, 4, 1, 5, icon->accent);
            box(c, 4, 6, 6, 2, icon->accent);
            box(c, 4, 6, 1, 6, icon->accent);
            box(c, 9, 6, 1, 6, icon->accent);
            box(c, 4, 11, 6, 1, icon->accent);
            break;
        case Kind::MinimiseGlyph: box(c, 4, 10, 6, 2, icon->accent); break;
        case Kind::MaximiseGlyph:
            box(c, 4, 3, 8, 2, icon->accent);
            box(c, 4, 3, 1, 8, icon->accent);
            box(c, 11, 3, 1, 8, icon->accent);
            box(c, 4, 10, 8, 1, icon->accent);
            break;
        case Kind::CloseGlyph:
            for (int k = 0; k < 7; ++k) {
                box(c, 4 + k, 4 + k, 2, 1, icon->accent);
                box(c, 10 - k, 4 + k, 2, 1, icon->accent);
            }
            break;
        case Kind::Search:
            disc(c, 6, 6, 4.5, kDark);
            disc(c, 6, 6, 3, make_colour(190, 220, 250));
            box(c, 9, 10, 2, 2, kDark);
            box(c, 11, 12, 3, 3, kDark);
            break;
    }
}

// Titles, menu labels and captions stand 14 pixels right of where their icon
// is drawn; the pictures span columns 1 to 14, so the icon hangs two columns
// left of its place and a column stays clear before the label's first letter.
constexpr int kLabelClearance = 2;

void register_xp_small_icon_sprites(SpriteBank& bank) {
    bank.add({.name = "JXPwindow_baricon1", .frames = kFrames, .w = kIconSize, .h = kIconSize, .xorig = kLabelClearance,
              .paint = paint_xp_small_icon});
}

}  // namespace rd

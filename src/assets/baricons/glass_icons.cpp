// The small icons (16 x 16) of the glass editions' title bars, address boxes,
// taskbar buttons and panes: JVIwindow_baricon1. Soft shapes without black
// outlines, as those systems drew them: pale manila folders (with a page, a
// picture, a note, a clock or a magnifier on them for the special folders),
// the computer, the drive, the network globe, the bin, the Control Panel, the
// security shield in its four quarters (frame 14, which shielded buttons draw
// before their captions), the people of the accounts, the programs by their
// own marks. Frames no window names show a plain window.
#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

// The painters below place their shapes by plain numbers on a 16 x 16 grid, columns and rows 0 to
// 15. Changing this constant alone resizes the canvas but does not rescale the drawings.
constexpr int kIconSize = 16;
// Frames run from 0 to 59. The table ends at 55 and has gaps, such as 7, 9 and 16 to 18; all of
// those get the plain window.
constexpr int kFrames = 60;

// The base drawing of an icon. Each kind has its own case in paint_glass_icon, and that switch has
// no default, so a new kind without a case would leave the canvas unpainted.
enum class Kind {
    Window, Folder, UserFolder, Computer, Drive, Globe, Network, Bin, ControlPanel, Shield, People, Round,
    Calculator, Film, Warning, Page, Note, Clock, Gear, Speaker, Palette, Games, Run, Desktop,
};

// The marks a folder, a page or a round badge carries.
enum class Emblem { None, Page, Picture, Note, Clock, Magnifier, Person, Tick, Question, Arrow, Letter };

// One row of the icon table. The emblem is read only for folders, computers, globes, round badges
// and pages; on other kinds it has no effect.
struct Icon {
    int frame;
    Kind kind;
    Emblem emblem = Emblem::None;
    // Read only for Kind::Round, so every round row has to set it; the -1 is a mark for "not
    // given" and not a colour to paint with.
    int colour = -1;  // the badge's or the program's own colour
};

// clang-format off
constexpr int kManila     = make_colour(240, 214, 140);
constexpr int kManilaLit  = make_colour(252, 236, 186);
constexpr int kManilaEdge = make_colour(184, 146, 64);
constexpr int kSky        = make_colour(86, 156, 226);
constexpr int kSkyDeep    = make_colour(32, 88, 170);
constexpr int kSkyLit     = make_colour(180, 220, 252);
constexpr int kSteel      = make_colour(150, 160, 172);
constexpr int kSteelDeep  = make_colour(84, 94, 108);
constexpr int kSteelLit   = make_colour(224, 228, 234);
constexpr int kPaper      = make_colour(252, 252, 252);
constexpr int kGreen      = make_colour(64, 168, 72);
constexpr int kGreenDeep  = make_colour(30, 110, 40);
constexpr int kRed        = make_colour(214, 64, 44);
constexpr int kYellow     = make_colour(250, 204, 40);
constexpr int kOrange     = make_colour(238, 140, 30);
constexpr int kPink       = make_colour(232, 110, 170);
constexpr int kPurple     = make_colour(130, 80, 190);
constexpr int kInk        = make_colour(40, 48, 60);
constexpr int kWhite      = make_colour(255, 255, 255);

// Rows are found by their frame number, not by their position, so gaps are allowed and order is
// free. Several frames may share a drawing: 14 and 37 are both the shield, 8 and 47 both the
// drive.
constexpr Icon kIcons[] = {
    {.frame = 0,  .kind = Kind::Computer},
    {.frame = 1,  .kind = Kind::Folder,       .emblem = Emblem::Page},        // Documents
    {.frame = 2,  .kind = Kind::Folder,       .emblem = Emblem::Picture},     // Pictures
    {.frame = 3,  .kind = Kind::Folder,       .emblem = Emblem::Note},        // Music
    {.frame = 4,  .kind = Kind::Desktop},
    {.frame = 5,  .kind = Kind::UserFolder},
    {.frame = 6,  .kind = Kind::Folder},
    {.frame = 8,  .kind = Kind::Drive},
    {.frame = 10, .kind = Kind::Network},
    {.frame = 11, .kind = Kind::ControlPanel},
    {.frame = 12, .kind = Kind::Bin},
    {.frame = 13, .kind = Kind::Round,        .emblem = Emblem::Letter,    .colour = kGreen},    // Welcome Center
    {.frame = 14, .kind = Kind::Shield},
    {.frame = 15, .kind = Kind::Computer,     .emblem = Emblem::Tick},        // System
    {.frame = 19, .kind = Kind::People},
    {.frame = 20, .kind = Kind::Folder,       .emblem = Emblem::Page},        // Public Documents
    {.frame = 24, .kind = Kind::Run},
    {.frame = 25, .kind = Kind::Calculator},
    {.frame = 26, .kind = Kind::Film},
    {.frame = 27, .kind = Kind::Warning},
    {.frame = 28, .kind = Kind::Globe,        .emblem = Emblem::Arrow},       // Connect to the Internet
    {.frame = 31, .kind = Kind::Folder,       .emblem = Emblem::Clock},       // the recent folders
    {.frame = 32, .kind = Kind::Folder,       .emblem = Emblem::Magnifier},   // Searches
    {.frame = 33, .kind = Kind::Folder,       .emblem = Emblem::Note},        // Public Music
    {.frame = 34, .kind = Kind::Folder,       .emblem = Emblem::Picture},     // Public Pictures, Public Videos
    {.frame = 35, .kind = Kind::Note},                                        // a music file
    {.frame = 36, .kind = Kind::Round,        .emblem = Emblem::Arrow,     .colour = kGreen},    // Windows Update
    {.frame = 37, .kind = Kind::Shield},                                      // the update page's security mark
    {.frame = 38, .kind = Kind::Round,        .emblem = Emblem::Question,  .colour = kSky},      // Help and Support
    {.frame = 39, .kind = Kind::Gear},
    {.frame = 40, .kind = Kind::Round,        .emblem = Emblem::Person,    .colour = kSkyDeep},  // Ease of Access
    {.frame = 41, .kind = Kind::Page,         .emblem = Emblem::Picture},     // Programs
    {.frame = 42, .kind = Kind::Clock},
    {.frame = 43, .kind = Kind::Computer,     .emblem = Emblem::Tick},        // System and Maintenance
    {.frame = 44, .kind = Kind::Globe},
    {.frame = 45, .kind = Kind::Palette},
    {.frame = 46, .kind = Kind::Speaker},
    {.frame = 47, .kind = Kind::Drive},
    {.frame = 48, .kind = Kind::Round,        .emblem = Emblem::Letter,    .colour = kPink},     // Purble Place
    {.frame = 49, .kind = Kind::Round,        .emblem = Emblem::None,      .colour = kPurple},   // InkBall
    {.frame = 50, .kind = Kind::Page},                                        // Notepad
    {.frame = 51, .kind = Kind::Page,         .emblem = Emblem::Letter},      // WordPad
    {.frame = 52, .kind = Kind::Palette},                                     // Paint
    {.frame = 53, .kind = Kind::Round,        .emblem = Emblem::Letter,    .colour = kSky},      // the browser
    {.frame = 54, .kind = Kind::Page,         .emblem = Emblem::Arrow},       // a web page
    {.frame = 55, .kind = Kind::Games},
};
// clang-format on

// A manila folder: its back with the tab, the front leaning a little lower.
void folder(Canvas& c) {
    // Boxes are given as left, top, width, height. The edge colour is laid down first as a full 14
    // x 10 block, and the 12 x 8 manila block on top leaves a one-pixel outline of it showing.
    box(c, 1, 3, 6, 2, kManilaEdge);
    box(c, 1, 4, 14, 10, kManilaEdge);
    box(c, 2, 5, 12, 8, kManila);
    // The light row marks the upper edge of the folder's front.
    box(c, 2, 7, 12, 1, kManilaLit);
    box(c, 1, 13, 14, 1, kManilaEdge);
}

// A small mark in the folder's lower right corner, or on a page.
void emblem(Canvas& c, Emblem e, int x, int y) {
    // x, y is the upper left corner of the mark, and each mark is drawn from there at its own
    // fixed size, at most about 7 x 8 pixels. The caller has to choose a corner that leaves this
    // room. None draws nothing, so callers can pass a row's emblem without testing it.
    switch (e) {
        case Emblem::None: break;
        case Emblem::Page:
            box(c, x, y, 6, 7, kSteel);
            box(c, x + 1, y + 1, 4, 5, kPaper);
            box(c, x + 2, y + 2, 2, 1, kSteel);
            box(c, x + 2, y + 4, 2, 1, kSteel);
            break;
        case Emblem::Picture:
            box(c, x, y, 7, 6, kSteelDeep);
            box(c, x + 1, y + 1, 5, 2, kSkyLit);
            box(c, x + 1, y + 3, 5, 2, kGreen);
            break;
        case Emblem::Note:
            box(c, x + 4, y, 1, 6, kSkyDeep);
            box(c, x + 4, y, 3, 1, kSkyDeep);
            disc(c, x + 3, y + 6, 1.8, kSkyDeep);
            break;
        case Emblem::Clock:
            disc(c, x + 3.5, y + 3.5, 3.5, kSkyDeep);
            // The smaller disc over the larger leaves a ring one pixel wide.
            disc(c, x + 3.5, y + 3.5, 2.5, kPaper);
            box(c, x + 3, y + 1, 1, 3, kInk);
            box(c, x + 3, y + 3, 2, 1, kInk);
            break;
        case Emblem::Magnifier:
            disc(c, x + 3, y + 3, 3, kSkyDeep);
            disc(c, x + 3, y + 3, 2, kSkyLit);
            box(c, x + 5, y + 5, 2, 2, kInk);
            break;
        case Emblem::Person:
            disc(c, x + 3.5, y + 1.5, 1.6, kWhite);
            box(c, x + 1, y + 3, 5, 1, kWhite);
            box(c, x + 3, y + 3, 1, 3, kWhite);
            box(c, x + 2, y + 6, 1, 2, kWhite);
            box(c, x + 4, y + 6, 1, 2, kWhite);
            break;
        case Emblem::Tick:
            // The short stroke steps down over three columns and the long one climbs over four:
            // the tops are at y + 3, 4, 5, then y + 4, 3, 2, 1. Each piece is two pixels tall so
            // that neighbouring steps overlap by a row and the stroke has no breaks.
            for (int k = 0; k < 3; ++k) box(c, x + k, y + 3 + k, 1, 2, kGreenDeep);
            for (int k = 0; k < 4; ++k) box(c, x + 3 + k, y + 4 - k, 1, 2, kGreenDeep);
            break;
        case Emblem::Question:
            box(c, x + 1, y, 4, 1, kWhite);
            box(c, x + 4, y + 1, 1, 2, kWhite);
            box(c, x + 2, y + 3, 2, 1, kWhite);
            box(c, x + 2, y + 4, 1, 1, kWhite);
            box(c, x + 2, y + 6, 1, 1, kWhite);
            break;
        case Emblem::Arrow:
            // Points down: a stem two wide, then rows of 6, 4 and 2 pixels that narrow to the tip.
            box(c, x + 2, y, 2, 4, kWhite);
            box(c, x, y + 4, 6, 1, kWhite);
            box(c, x + 1, y + 5, 4, 1, kWhite);
            box(c, x + 2, y + 6, 2, 1, kWhite);
            break;
        case Emblem::Letter:
            // The strokes form a capital E: an upright and three bars, the middle one a pixel
            // shorter.
            box(c, x, y, 1, 6, kWhite);
            box(c, x, y, 5, 1, kWhite);
            box(c, x, y + 3, 4, 1, kWhite);
            box(c, x, y + 5, 5, 1, kWhite);
            break;
    }
}

// A round glossy badge: the colour, a sheen over its top.
void round_badge(Canvas& c, int colour) {
    disc(c, 8, 8, 7, colour);
    // The alpha is a setting of the canvas and stays until it is changed. It must go back to 1
    // after the sheen, or the emblem that paint_glass_icon draws next on the badge would come out
    // faint.
    c.set_alpha(0.45);
    disc(c, 8, 5.5, 4.5, kWhite);
    c.set_alpha(1);
}

void computer(Canvas& c) {
    box(c, 1, 1, 14, 10, kSteelDeep);
    // The glow of the screen, one row at a time. The step y - 2 runs from 0 in row 2 to 7 in row
    // 9, and so reaches the final 7 exactly on the last row; a change to the rows needs the same
    // change to both numbers.
    for (int y = 2; y < 10; ++y) box(c, 2, y, 12, 1, blend(120, 190, 250, 30, 90, 180, y - 2, 7));
    box(c, 6, 11, 4, 2, kSteel);
    box(c, 3, 13, 10, 2, kSteelLit);
    box(c, 3, 14, 10, 1, kSteel);
}

void drive(Canvas& c) {
    box(c, 1, 5, 14, 7, kSteelDeep);
    // Five rows, steps 0 to 4 of 4, light at the top and darker below.
    for (int y = 6; y < 11; ++y) box(c, 2, y, 12, 1, blend(236, 240, 246, 160, 170, 184, y - 6, 4));
    box(c, 11, 9, 2, 1, kGreen);
}

void globe(Canvas& c) {
    disc(c, 8, 8, 7, kSkyDeep);
    disc(c, 8, 8, 6, kSky);
    box(c, 4, 5, 4, 3, kGreen);
    box(c, 8, 9, 4, 3, kGreen);
    c.set_alpha(0.4);
    disc(c, 6.5, 5.5, 3, kWhite);
    // Back to full strength, since an arrow or a small screen may be drawn over the globe next.
    c.set_alpha(1);
}

void shield(Canvas& c) {
    // The quarters: blue and yellow, red and green, rounded at the foot.
    const int quarters[] = {kSkyDeep, kYellow, kRed, kGreen};
    // Rows 1 to 9 are 12 pixels wide. From row 10 on each side moves in by one pixel a row: row 10
    // covers columns 3 to 12, and row 14 has an inset of 5 and covers only columns 7 and 8.
    for (int y = 1; y < 15; ++y) {
        const int inset = y < 10 ? 0 : (y - 9);
        const int x1 = 2 + inset, x2 = 14 - inset;
        // The lower half adds 2 to the index and the right half adds 1: pixel 9, 3 takes index 1,
        // yellow, and pixel 5, 12 takes index 2, red.
        for (int x = x1; x < x2; ++x) box(c, x, y, 1, 1, quarters[(y < 8 ? 0 : 2) + (x < 8 ? 0 : 1)]);
    }
    // Painted after the quarters because it covers their top row.
    box(c, 2, 1, 12, 1, kInk);
    c.set_alpha(0.35);
    box(c, 3, 2, 10, 3, kWhite);
    c.set_alpha(1);
}

void people(Canvas& c) {
    disc(c, 5, 4, 2.5, kOrange);
    disc(c, 11, 5, 2.5, kGreen);
    // The two bodies overlap in the middle; the green one is painted last and so stands in front.
    disc(c, 5, 11, 4, kOrange);
    disc(c, 11, 12, 4, kGreen);
}

void window(Canvas& c) {
    box(c, 1, 2, 14, 12, kSteelDeep);
    box(c, 2, 3, 12, 3, kSky);
    box(c, 2, 6, 12, 7, kPaper);
}

// Looks up the frame's row, paints the base drawing of its kind and then any emblem over it. The
// order matters throughout, as later shapes cover earlier ones. The search does not stop at the
// first match, so if two rows had the same frame the later one would win.
void paint_glass_icon(Canvas& c, int frame) {
    const Icon* icon = nullptr;
    for (const Icon& i : kIcons)
        if (i.frame == frame) icon = &i;
    if (!icon) {
        window(c);
        return;
    }
    switch (icon->kind) {
        case Kind::Window: window(c); break;
        case Kind::Folder:
            folder(c);
            // From 8, 7 a page mark covers columns 8 to 13 and rows 7 to 13, the folder's lower
            // right.
            emblem(c, icon->emblem, 8, 7);
            break;
        case Kind::UserFolder:
            folder(c);
            disc(c, 10.5, 8.5, 1.8, kOrange);
            disc(c, 10.5, 12.5, 2.5, kOrange);
            break;
        case Kind::Computer:
            computer(c);
            // The corner 5, 3 puts the mark on the screen, which spans columns 2 to 13 and rows 2
            // to 9.
            emblem(c, icon->emblem, 5, 3);
            break;
        case Kind::Drive: drive(c); break;
        case Kind::Globe:
            globe(c);
            emblem(c, icon->emblem, 9, 8);
            break;
        case Kind::Network:
            globe(c);
            // The small screen covers the lower right of the globe, so the globe has to come
            // first.
            box(c, 7, 9, 8, 5, kSteelDeep);
            box(c, 8, 10, 6, 3, kSkyLit);
            break;
        case Kind::Bin:
            box(c, 3, 2, 10, 2, kSteel);
            box(c, 4, 4, 8, 11, kSteelDeep);
            for (int y = 5; y < 14; ++y) box(c, 5, y, 6, 1, blend(226, 240, 250, 170, 200, 226, y - 5, 8));
            // Three ribs in columns 6, 8 and 10, laid over the shaded body, which spans columns 5
            // to 10.
            for (int x : {6, 8, 10}) box(c, x, 6, 1, 7, kSteel);
            break;
        case Kind::ControlPanel:
            box(c, 1, 2, 14, 12, kSteelDeep);
            box(c, 2, 3, 12, 10, kSkyLit);
            disc(c, 5, 6, 2, kRed);
            disc(c, 11, 6, 2, kGreen);
            disc(c, 8, 10.5, 2, kSkyDeep);
            break;
        case Kind::Shield: shield(c); break;
        case Kind::People: people(c); break;
        case Kind::Round:
            round_badge(c, icon->colour);
            emblem(c, icon->emblem, 5, 4);
            break;
        case Kind::Calculator:
            box(c, 3, 1, 10, 14, kSteelDeep);
            box(c, 4, 2, 8, 3, make_colour(210, 236, 214));
            // Nine keys of 2 x 2 at a pitch of 3, which leaves a one-pixel gap: columns start at
            // 4, 7 and 10, rows at 6, 9 and 12. The last key ends at 11, 13, inside the case.
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k) box(c, 4 + 3 * k, 6 + 3 * r, 2, 2, kSteelLit);
            break;
        case Kind::Film:
            box(c, 1, 3, 14, 10, kInk);
            box(c, 3, 5, 10, 6, kSky);
            // The film's holes, at columns 2, 5, 8 and 11 along both edges.
            for (int x = 2; x < 14; x += 3) {
                box(c, x, 3, 1, 1, kWhite);
                box(c, x, 12, 1, 1, kWhite);
            }
            break;
        case Kind::Warning:
            // A triangle centred on column 8 that widens by a pixel on each side every second row.
            // Rows 2 and 3 both start at column 7 and are 3 wide; rows 12 and 13 start at 2 and
            // are 13 wide. Taking off y % 2 keeps the width odd, and so the sides even.
            for (int y = 2; y < 14; ++y) box(c, 8 - y / 2, y, y + 1 - y % 2, 1, kYellow);
            box(c, 7, 6, 2, 4, kInk);
            box(c, 7, 11, 2, 1, kInk);
            break;
        case Kind::Page:
            box(c, 3, 1, 10, 14, kSteel);
            box(c, 4, 2, 8, 12, kPaper);
            for (int y = 4; y < 13; y += 2) box(c, 5, y, 6, 1, kSteelLit);
            // The letter is white and would not show on the nearly white paper, so a blue disc
            // goes under it. Other marks are painted straight over the page's lines.
            if (icon->emblem == Emblem::Letter) {
                disc(c, 11, 11, 3.5, kSkyDeep);
                emblem(c, Emblem::Letter, 10, 9);
            } else if (icon->emblem != Emblem::None) {
                emblem(c, icon->emblem, 6, 6);
            }
            break;
        case Kind::Note: emblem(c, Emblem::Note, 4, 3); break;
        case Kind::Clock:
            disc(c, 8, 8, 7, kSteelDeep);
            disc(c, 8, 8, 6, kPaper);
            // The hands share the 2 x 2 block at columns 7 and 8, rows 7 and 8, and show three
            // o'clock.
            box(c, 7, 3, 2, 6, kInk);
            box(c, 7, 7, 5, 2, kInk);
            break;
        case Kind::Gear:
            disc(c, 8, 8, 7, kSteelDeep);
            // The two bars run the full 16 pixels and stick out past the disc as four teeth. The
            // lighter discs must follow, as they cover the crossing of the bars.
            box(c, 7, 0, 2, 16, kSteelDeep);
            box(c, 0, 7, 16, 2, kSteelDeep);
            disc(c, 8, 8, 5, kSteel);
            disc(c, 8, 8, 2, kSteelLit);
            break;
        case Kind::Speaker:
            box(c, 2, 6, 4, 5, kSteelDeep);
            // The horn grows by a pixel above and below with each column: column 6 covers rows 5
            // to 11, column 10 rows 1 to 15. It stays centred on row 8, as do the two sound waves
            // beside it.
            for (int k = 0; k < 5; ++k) box(c, 6 + k, 5 - k, 1, 7 + 2 * k, kSteelDeep);
            box(c, 12, 6, 1, 5, kSky);
            box(c, 14, 4, 1, 9, kSky);
            break;
        case Kind::Palette:
            disc(c, 8, 8.5, 7, make_colour(228, 196, 150));
            disc(c, 5, 6, 1.6, kRed);
            disc(c, 9, 4.5, 1.6, kYellow);
            disc(c, 12, 7, 1.6, kSkyDeep);
            disc(c, 5, 11, 1.6, kGreen);
            disc(c, 10, 11, 2, kWhite);
            break;
        case Kind::Games:
            box(c, 1, 6, 14, 7, kSteelDeep);
            box(c, 2, 7, 12, 5, kSteel);
            // Two three-pixel strokes cross at 4, 9 to make the direction pad.
            box(c, 4, 8, 1, 3, kInk);
            box(c, 3, 9, 3, 1, kInk);
            disc(c, 11, 8.5, 1.2, kRed);
            disc(c, 12.5, 10.5, 1.2, kGreen);
            break;
        case Kind::Run:
            // Builds on the plain window: a white field in its lower part with a dark stroke for
            // typed text.
            window(c);
            box(c, 3, 8, 10, 3, kWhite);
            box(c, 4, 9, 5, 1, kInk);
            break;
        case Kind::Desktop:
            box(c, 1, 2, 14, 11, kSteelDeep);
            // Nine rows shade from blue to green, steps 0 to 8 of 8.
            for (int y = 3; y < 12; ++y) box(c, 2, y, 12, 1, blend(40, 120, 200, 90, 190, 120, y - 3, 8));
            break;
    }
}

}  // namespace

// Adds the whole set as one sheet under a single name; the bank gets the painter as a function
// that draws one frame by number. It is reached through its row in kSpriteFamilies.
void register_glass_icon_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIwindow_baricon1", .frames = kFrames, .w = kIconSize, .h = kIconSize, .paint = paint_glass_icon});
}

}  // namespace rd

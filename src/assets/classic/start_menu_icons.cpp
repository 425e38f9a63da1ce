// The large icons of the classic Start menu's rows (J95startmenuicons1), which
// 95's and NT 4.0's Start menus both show.
#include <array>
#include <string_view>

#include "assets/classic/icon_palette.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

// Width and height of each frame. kFolder is drawn at 0, 0 and has 24 rows of 24 characters to
// match, and the painters below use fixed coordinates, so changing this number alone rescales
// nothing.
constexpr int kIconSize = 24;

// clang-format off
constexpr std::string_view kFolder[] = {
    "........................",
    "........................",
    "........................",
    "...KKKKKKK..............",
    "..KWFFFFFFK.............",
    ".KWFFFFFFFFKKKKKKKKKKK..",
    ".KWWWWWWWWWWWWWWWWWWWfK.",
    ".KWFFFFFFFFFFFFFFFFFFfK.",
    ".KWFFFFFFFFFFFFFFFFFFfK.",
    ".KWFFFFFFFFFFFFFFFFFFfK.",
    ".KWFFFFFFFFFFFFFFFFFFfK.",
    ".KWFFFFFFFFFFFFFFFFFFfK.",
    ".KWFFFFFFFFFFFFFFFFFFfK.",
    ".KWFFFFFFFFFFFFFFFFFFfK.",
    ".KWFFFFFFFFFFFFFFFFFFfK.",
    ".KWFFFFFFFFFFFFFFFFFFfK.",
    ".KWFFFFFFFFFFFFFFFFFFfK.",
    ".KWFFFFFFFFFFFFFFFFFFfK.",
    ".KWFFFFFFFFFFFFFFFFFFfK.",
    ".KWFFFFFFFFFFFFFFFFFFfK.",
    ".KffffffffffffffffffffK.",
    ".KKKKKKKKKKKKKKKKKKKKKK.",
    "........................",
    "........................",
};
// A program window: the programs folder's mark.
constexpr std::string_view kWindowMark[] = {
    "KKKKKKKKKKK",
    "KbbbbbbbbbK",
    "KWWWWWWWWWK",
    "KWLLLLLLLWK",
    "KWWWWWWWWWK",
    "KWLLLLLWWWK",
    "KWWWWWWWWWK",
    "KKKKKKKKKKK",
};
// A written page: the documents folder's mark.
constexpr std::string_view kPageMark[] = {
    "KKKKKKK..",
    "KWWWWWKK.",
    "KWGGGWKWK",
    "KWWWWWKKK",
    "KWGGGGGWK",
    "KWWWWWWWK",
    "KWGGGGGWK",
    "KWWWWWWWK",
    "KWGGGGGWK",
    "KWWWWWWWK",
    "KKKKKKKKK",
};
// Sliders: the settings folder's mark.
constexpr std::string_view kSlidersMark[] = {
    "KKKKKKKKKKK",
    "KLLLLLLLLLK",
    "KLGLLGLLGLK",
    "KbbbLGLLGLK",
    "KLGLLGLbbbK",
    "KLGLbbbLGLK",
    "KLGLLGLLGLK",
    "KLLLLLLLLLK",
    "KKKKKKKKKKK",
};
constexpr std::string_view kBigPage[] = {
    "KKKKKKKKK....",
    "KWWWWWWWKK...",
    "KWWWWWWWKWK..",
    "KWGGGGGWKKKK.",
    "KWWWWWWWWWWK.",
    "KWGGGGGGGGWK.",
    "KWWWWWWWWWWK.",
    "KWGGGGGGGGWK.",
    "KWWWWWWWWWWK.",
    "KWGGGGGGGGWK.",
    "KWWWWWWWWWWK.",
    "KWGGGGGGGGWK.",
    "KWWWWWWWWWWK.",
    "KWWWWWWWWWWK.",
    "KWWWWWWWWWWK.",
    "KWWWWWWWWWWK.",
    "KWWWWWWWWWWK.",
    "KKKKKKKKKKKK.",
};
// Drawn at 11, 11 by paint_find, so its 11 x 11 cells cover columns and rows 11 to 21, inside the
// 24-pixel frame.
constexpr std::string_view kMagnifier[] = {
    "..KKKK.....",
    ".KCCCWK....",
    "KCWCCCCK...",
    "KCCCCCCK...",
    "KCCCCCCK...",
    ".KCCCCK....",
    "..KKKKKK...",
    "......KKK..",
    ".......KKK.",
    "........KKK",
    ".........KK",
};
// Painted through glyph with a single colour from the call, not through the ink table that the
// other pictures use.
constexpr std::string_view kQuestion[] = {
    ".WWWW.",
    "WW..WW",
    "....WW",
    "...WW.",
    "..WW..",
    "......",
    "..WW..",
    "..WW..",
};
constexpr std::string_view kArrow[] = {
    "....K....",
    "....KK...",
    "KKKKKWK..",
    "KWWWWWWK.",
    "KWWWWWWWK",
    "KWWWWWWK.",
    "KKKKKWK..",
    "....KK...",
    "....K....",
};
// Seven rows tall, the same as the screen that computer() leaves, so it fits from top to bottom
// with no row to spare.
constexpr std::string_view kMoon[] = {
    "..YYY.",
    ".YY...",
    "YY....",
    "YY....",
    "YY....",
    ".YY...",
    "..YYY.",
};
// clang-format on

void folder_with(Canvas& c, Rows mark, int x, int y) {
    picture(c, 0, 0, kFolder, kIcon95Inks);
    // The mark has to follow the folder, which would otherwise paint over it. Marks stay on the
    // folder's front: the page, the tallest, starts at row 9 and its 11 rows end at row 19, just
    // above the shaded edge in row 20.
    picture(c, x, y, mark, kIcon95Inks);
}

// A monitor on its base with the screen in `screen`.
void computer(Canvas& c, int screen) {
    // Boxes are given as x, y, width, height and are layered from the outside in. Black covers
    // columns 3 to 20, then the face covers 4 to 19, which leaves a one-pixel outline.
    box(c, 3, 2, 18, 15, kBlack);
    box(c, 4, 3, 16, 13, kFace);
    box(c, 4, 3, 16, 1, kWhite);
    box(c, 6, 5, 12, 9, kBlack);
    // The screen is columns 7 to 16 and rows 6 to 12; anything a caller adds on top must stay
    // within that.
    box(c, 7, 6, 10, 7, screen);
    box(c, 10, 17, 4, 2, kShadow);
    box(c, 4, 19, 16, 4, kBlack);
    box(c, 5, 20, 14, 2, kFace);
    box(c, 15, 20, 3, 1, kGreen);
}

void paint_programs(Canvas& c) { folder_with(c, kWindowMark, 7, 10); }
void paint_documents(Canvas& c) { folder_with(c, kPageMark, 8, 9); }
void paint_settings(Canvas& c) { folder_with(c, kSlidersMark, 7, 10); }

void paint_find(Canvas& c) {
    picture(c, 2, 2, kBigPage, kIcon95Inks);
    // Drawn second so that the lens overlaps the lower right of the page, which spans columns 2 to
    // 14 and rows 2 to 19.
    picture(c, 11, 11, kMagnifier, kIcon95Inks);
}

// A closed book, its spine on the left, pages showing at the foot.
void paint_help(Canvas& c) {
    box(c, 4, 2, 16, 20, kBlack);
    box(c, 5, 3, 14, 16, kTeal);
    // Covers the two left columns of the teal cover, leaving columns 7 to 18 for the front.
    box(c, 5, 3, 2, 16, kNavy);
    box(c, 5, 19, 14, 2, kWhite);
    // Centred on the front: 6 columns from 10 leave 3 on either side, and 8 rows from 7 leave 4
    // above and below.
    glyph(c, 10, 7, kQuestion, kWhite);
}

// A program window with an arrow running into it.
void paint_run(Canvas& c) {
    box(c, 6, 3, 17, 16, kBlack);
    box(c, 7, 4, 15, 3, kNavy);
    box(c, 7, 7, 15, 11, kWhite);
    // Comes last so that it crosses the window's left border at column 6; the tip lands in column
    // 9, on the white area.
    picture(c, 1, 9, kArrow, kIcon95Inks);
}

void paint_suspend(Canvas& c) {
    computer(c, kNavy);
    // Must come after computer(), which fills the screen.
    picture(c, 10, 6, kMoon, kIcon95Inks);
}

void paint_shut_down(Canvas& c) { computer(c, kTeal); }

using IconPainter = void (*)(Canvas& c);

// One frame a row: Programs, Documents, Settings, Find, Help, Run, Suspend,
// Shut Down.
constexpr std::array<IconPainter, 8> kStartIcons = {
    paint_programs, paint_documents, paint_settings, paint_find,
    paint_help,     paint_run,       paint_suspend,  paint_shut_down,
};

// The frame number indexes the table directly with no range check, so it must be 0 to 7; frame 3,
// for example, calls paint_find.
void paint_start_icon(Canvas& c, int frame) { kStartIcons[static_cast<size_t>(frame)](c); }

}  // namespace

void register_classic_start_menu_icon_sprites(SpriteBank& bank) {
    // The frame count comes from the table, so adding a painter there adds a frame, and reordering
    // the table changes which picture each frame number shows.
    bank.add({.name = "J95startmenuicons1",
              .frames = static_cast<int>(kStartIcons.size()),
              .w = kIconSize,
              .h = kIconSize,
              .paint = paint_start_icon});
}

}  // namespace rd

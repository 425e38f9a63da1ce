// Drawing aids shared by the sprite families: the 95 palette, solid boxes in a
// named colour, outlined boxes, dotted lines, discs, the 95 raised and sunken
// bevels (drawn by the one bevel primitive in the 95 Look's colours), the
// tree views' branch boxes and labels, and small pictures written as rows of
// letters (one letter a pixel) so a glyph reads as what it shows.
#pragma once
#include <span>
#include <string_view>

#include "look/scheme95.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace rd::art {

// The 95 scheme: the 95 Look's colours, by the names the pictures use.
// clang-format off
inline constexpr int kBlack         = look95::kLook95.roles.dark_shadow;
inline constexpr int kWhite         = look95::kLook95.roles.highlight;
inline constexpr int kFace          = look95::kLook95.roles.face;
inline constexpr int kShadow        = look95::kLook95.roles.shadow;
inline constexpr int kInnerLight    = look95::kLook95.roles.light;
inline constexpr int kNavy          = look95::kNavy;
// clang-format on
using look95::kSelectionBlue;

// A picture or glyph: rows of letters, top row first.
using Rows = std::span<const std::string_view>;

// One letter of a picture and the colour it stands for. Letters not listed
// (and '.') are left transparent.
struct Ink {
    char letter;
    int colour;
};

// Black outline, white fill, grey and light face: enough for most glyphs.
inline constexpr Ink kBasicInks[] = {
    {.letter = 'K', .colour = kBlack},
    {.letter = 'W', .colour = kWhite},
    {.letter = 'G', .colour = kShadow},
    {.letter = 'L', .colour = kFace},
};

// The tick of a ticked check box and of a checked menu row.
// clang-format off
inline constexpr std::string_view kCheckMark[] = {
    "......K",
    ".....KK",
    "K...KKK",
    "KK.KKK.",
    "KKKKK..",
    ".KKK...",
    "..K....",
};

// The arrows of drop-down and scroll-bar buttons.
inline constexpr std::string_view kDownArrow[] = {
    "KKKKKKK",
    ".KKKKK.",
    "..KKK..",
    "...K...",
};
inline constexpr std::string_view kUpArrow[] = {
    "...K...",
    "..KKK..",
    ".KKKKK.",
    "KKKKKKK",
};
inline constexpr std::string_view kLeftArrow[] = {
    "...K",
    "..KK",
    ".KKK",
    "KKKK",
    ".KKK",
    "..KK",
    "...K",
};

// The arrow pointing right: a scroll bar's right button, a menu row's cascade.
inline constexpr std::string_view kRightArrow[] = {
    "K...",
    "KK..",
    "KKK.",
    "KKKK",
    "KKK.",
    "KK..",
    "K...",
};

// A five-pointed star, 11 x 10: its edge 'E' and its fill 'F' (the rating
// stars, the favourites' mark).
inline constexpr std::string_view kFivePointStar[] = {
    ".....E.....",
    "....EFE....",
    "....EFE....",
    "EEEEFFFEEEE",
    ".EFFFFFFFE.",
    "..EFFFFFE..",
    "..EFFFFFE..",
    ".EFFEEEFFE.",
    ".EFE...EFE.",
    "EE.......EE",
};
// clang-format on

// The colour k of the way from (r1, g1, b1) to (r2, g2, b2) in `of` steps:
// the rows and rings of the gradients the later pictures are painted with.
int blend(int r1, int g1, int b1, int r2, int g2, int b2, int k, int of);

// Fills x..x+w-1, y..y+h-1 in one colour.
void box(Canvas& c, int x, int y, int w, int h, int colour);

// Rows y..y+h-1 from the left edge, w wide, running from the first colour at
// the top to the second at the bottom.
void vertical_gradient(Canvas& c, int y, int w, int h, int r1, int g1, int b1, int r2, int g2, int b2);

// A box with a black edge around `fill`.
void outlined(Canvas& c, int x, int y, int w, int h, int fill);

// A dotted line over x1..x2, y1..y2 (a row or a column), as the 95 tree views
// draw their branches: every pixel whose x + y is even.
void dotted_line(Canvas& c, int x1, int y1, int x2, int y2, int colour);

// A filled disc of radius r about (cx, cy): every pixel whose centre lies
// within r.
void disc(Canvas& c, double cx, double cy, double r, int colour);

// The box on a tree's branch with its top left at (x, y): "+" while the
// branch is closed, "-" while it is open.
void branch_box(Canvas& c, int x, int y, bool open);

// A label of a tree or list at (x, y) in the font in force: black, or white
// on the selection band when it is the selected one.
void list_label(Canvas& c, int x, int y, std::string_view text, bool selected);

// Draws rows of letters with their top left pixel at (x, y).
void picture(Canvas& c, int x, int y, Rows rows,
             std::span<const Ink> inks = kBasicInks);

// The same picture in one colour (every letter but '.' inked): glyphs drawn in
// black, white or grey, and their embossed greyed look.
void glyph(Canvas& c, int x, int y, Rows rows, int colour);

// The same with every letter drawn as a scale x scale block: the big marks
// on badges and notice pictures.
void scaled_glyph(Canvas& c, int x, int y, Rows rows, int scale, int colour);

// A greyed glyph as the 95 look draws disabled marks: a white copy one pixel
// right and down under a grey one.
void embossed_glyph(Canvas& c, int x, int y, Rows rows);

// The raised 95 button over (x, y, w, h).
void raised_box(Canvas& c, int x, int y, int w, int h);

// The pressed button: the raised box with its light and dark edges swapped.
void pressed_box(Canvas& c, int x, int y, int w, int h);

// A sunken well (check boxes, lists), the inside filled with `inside`.
void sunken_box(Canvas& c, int x, int y, int w, int h, int inside);

}  // namespace rd::art

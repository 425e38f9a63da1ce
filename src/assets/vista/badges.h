// The glossy rounded badges of the Vista pictures: a colour, lit from above,
// with a white glyph enlarged in its middle; and the glyphs they carry, 9 x 9
// rows of letters ('W' white).
#pragma once
#include <string_view>

#include "assets/pixel_art.h"

namespace rd::art {

// The channels stay separate because badge() blends from them and halves them for the lower edge;
// a packed colour would have to be taken apart first.
struct Badge {
    int r, g, b;
    Rows glyph;
};

// A badge filling w x h from (0, 0).
void badge(Canvas& c, int w, int h, const Badge& b);

// clang-format off
inline constexpr std::string_view kComputer[] = {"WWWWWWWWW","W.......W","W.......W","W.......W","WWWWWWWWW","...WWW...","..WWWWW..",".........","........."};
// An arrow to the right above one to the left. This glyph, the lens and the shield reach into the
// eighth row; the others end by the seventh.
inline constexpr std::string_view kTransfer[] = {".....W...","WWWWWWW..",".....W...",".........","....W....",".W.......","WWWWWWW..",".W.......","........."};
// Two heads whose shoulders start apart and merge in the last two filled rows.
inline constexpr std::string_view kPeople[]   = {"..W...W..",".WWW.WWW.","..W...W..",".........",".WWW.WWW.","WWWWWWWWW","WWWWWWWWW",".........","........."};
inline constexpr std::string_view kGlobe[]    = {"...WWW...",".WW.W.WW.",".W..W..W.","WWWWWWWWW",".W..W..W.",".WW.W.WW.","...WWW...",".........","........."};
inline constexpr std::string_view kStar[]     = {"....W....","....W....","WWWWWWWWW",".WWWWWWW.","..WWWWW..",".WWW.WWW.","WW.....WW",".........","........."};
inline constexpr std::string_view kWings[]    = {"WW.....WW","WWW...WWW","WWWW.WWWW",".WWWWWWW.","WWWW.WWWW","WWW...WWW","WW.....WW",".........","........."};
// A ring at the upper left with its handle running down to the right, into the eighth row.
inline constexpr std::string_view kLens[]     = {".WWW.....","W...W....","W...W....","W...W....",".WWWW....","....WW...",".....WW..","......WW.","........."};
inline constexpr std::string_view kShield[]   = {"WWWWWWWWW","W...W...W","W...W...W","WWWWWWWWW",".W..W..W.","..W.W.W..","...WWW...","....W....","........."};
inline constexpr std::string_view kCart[]     = {"W........",".WWWWWWWW",".W.....W.",".WWWWWWW.",".W.......",".WWWWWWW.","..W...W..",".........","........."};
inline constexpr std::string_view kBubble[]   = {".WWWWWWW.","WWWWWWWWW","WWWWWWWWW","WWWWWWWWW",".WWWWWWW.","..WW.....",".W.......",".........","........."};
// The dots in the middle of the solid body form the keyhole.
inline constexpr std::string_view kLock[]     = {"..WWWWW..",".W.....W.",".W.....W.","WWWWWWWWW","WWWW.WWWW","WWWW.WWWW","WWWWWWWWW",".........","........."};
inline constexpr std::string_view kBrush[]    = {"......WWW",".....WWW.","....WWW..","...WWW...","..WW.....",".WWW.....","WWW......",".........","........."};
// A small wedge pointing right inside a frame with cut corners.
inline constexpr std::string_view kPlay[]     = {".WWWWWWW.","W.......W","W..W....W","W..WWW..W","W..W....W","W.......W",".WWWWWWW.",".........","........."};
// Two pages side by side, joined by a single mark below them; only six rows are filled.
inline constexpr std::string_view kBook[]     = {"WWWW.WWWW","W..W.W..W","W..W.W..W","W..W.W..W","WWWW.WWWW","....W....",".........",".........","........."};
inline constexpr std::string_view kAccess[]   = {"....W....","...WWW...","WWWWWWWWW","...WWW...","...W.W...","..W...W..",".W.....W.",".........","........."};
inline constexpr std::string_view kDisk[]     = {"WWWWWWWWW","W.WWWWW.W","W.......W","W..WWW..W","W..W.W..W","W..WWW..W","WWWWWWWWW",".........","........."};
// A framed wedge that is widest, three cells, in the middle row.
inline constexpr std::string_view kScreen[]   = {"WWWWWWWWW","W.W.....W","W.WW....W","W.WWW...W","W.WW....W","W.W.....W","WWWWWWWWW",".........","........."};
// Three upright bars, each with a one-cell knob at its own height: the left bar's in the third
// row, the right bar's in the fourth, the middle bar's in the fifth.
inline constexpr std::string_view kPanel[]    = {"W..W..W..","W..W..W..","WW.W..W..","W..W.WW..","W.WW..W..","W..W..W..","W..W..W..",".........","........."};
inline constexpr std::string_view kPhone[]    = {"..WWWWW..",".W.....W.","W.......W","WW.....WW","WW.....WW",".......W.","....WWW..",".........","........."};
// One row without a 'W', for a badge that shows just its coloured body. It is the exception to the
// nine rows that badge() assumes when it centres a glyph.
inline constexpr std::string_view kBlank[]    = {"........."};
// clang-format on

}  // namespace rd::art

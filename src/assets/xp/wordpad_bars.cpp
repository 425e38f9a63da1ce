// WordPad's two bars of tool glyphs in the XP look, each glyph on a 22-px
// step: JXPwordpadbar1 frame 0 the toolbar (new, open, save, print, print
// preview, find, cut, copy, paste, undo, date and time), frame 1 the format
// bar (bold, italic, underline, colour, left, centre, right, bullets).
#include <array>
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"
#include "assets/xp/glyph_inks.h"

namespace rd {

namespace {

using namespace art;

// Each glyph gets a 22-pixel column, while 16 is the height of the whole sheet, not of a glyph.
// The drawings are 12 by 12 and start 3 pixels in and 3 down, so they cover rows 3 to 14 and leave
// 7 free columns at the right of each step. A drawing of more than 13 rows would run past the
// bottom.
constexpr int kStep = 22, kGlyph = 16;

// clang-format off
using Glyph = std::array<std::string_view, 12>;
// Twelve strings of twelve characters, top row first; the letters are ink keys, handed on with
// xp_art::kGlyphInks. The array type refuses a thirteenth row, but a forgotten row becomes an
// empty string and a row of the wrong width compiles too, so both need counting by eye. The order
// here is the order on the bar, and a glyph added here widens both frames by 22 pixels.
constexpr Glyph kToolbar[] = {
    {"..KKKKKK....", "..KWWWWKK...", "..KWWWWKWK..", "..KWWWWKKKK.", "..KWWWWWWWK.", "..KWWWWWWWK.",
     "..KWWWWWWWK.", "..KWWWWWWWK.", "..KWWWWWWWK.", "..KWWWWWWWK.", "..KKKKKKKKK.", "............"},  // new
    {"............", ".KKKK.......", "KYYYYK......", "KYYYYYKKKKK.", "KYYYYYYYYYK.", "KYKKKKKKKKKK",
     "KYKYYYYYYYYK", "KKYYYYYYYYK.", "KKYYYYYYYK..", "KKKKKKKKK...", "............", "............"},  // open
    {"KKKKKKKKKKK.", "KBWWWWWWWBK.", "KBWWWWWWWBK.", "KBWWWWWWWBK.", "KBBBBBBBBBK.", "KBBGGGGGBBK.",
     "KBBGKGGGBBK.", "KBBGKGGGBBK.", "KBBGGGGGBBK.", "KKKKKKKKKKK.", "............", "............"},  // save
    {"...KKKKKK...", "...KWWWWK...", "...KWWWWK...", ".KKKKKKKKKK.", "KGGGGGGGGGGK", "KGGGGGGGGYGK",
     "KGGGGGGGGGGK", "KKKKKKKKKKKK", ".KWWWWWWWWK.", ".KKKKKKKKKK.", "............", "............"},  // print
    {"KKKKKKK.....", "KWWWWWK.....", "KWKKKKK.....", "KWKWWWWK....", "KWKWBWWWK...", "KWKWWWWWK...",
     "KWKWWWWWK...", "KKKKWWWWK...", "...KKKKKNN..", "........NNN.", ".........NN.", "............"},  // print preview
    {"............", ".KKK...KKK..", "KBBBK.KBBBK.", "KBBBKKKBBBK.", "KBBBKGKBBBK.", "KKKKKGKKKKK.",
     "KBBBK.KBBBK.", "KBBBK.KBBBK.", "KBBBK.KBBBK.", ".KKK...KKK..", "............", "............"},  // find
    {"..K.....K...", "..K.....K...", "...K...K....", "...K...K....", "....K.K.....", ".....K......",
     "....K.K.....", "..KKK.KKK...", ".K..K.K..K..", ".K..K.K..K..", "..KK...KK...", "............"},  // cut
    {"KKKKKK......", "KWWWWK......", "KWKKKKKKK...", "KWKWWWWWK...", "KWKWKKKWK...", "KWKWWWWWK...",
     "KKKWKKKWK...", "..KWWWWWK...", "..KWKKKWK...", "..KWWWWWK...", "..KKKKKKK...", "............"},  // copy
    {"...KKKK.....", ".KKNWWNKK...", ".KNNNNNNK...", ".KNNKKKKKKK.", ".KNNKWWWWWK.", ".KNNKWKKKWK.",
     ".KNNKWWWWWK.", ".KNNKWKKKWK.", ".KNNKWWWWWK.", ".KKKKKKKKKK.", "............", "............"},  // paste
    {"............", "...K........", "..KK........", ".KBBKKKKK...", "KBBBBBBBBK..", ".KBBKKKKBBK.",
     "..KK....KBK.", "...K.....BK.", ".........BK.", "........KBK.", ".....KKKKK..", "............"},  // undo
    {"KKKKKKKKKKK.", "KRRRRRRRRRK.", "KKKKKKKKKKK.", "KWWWWWWWWWK.", "KWKWKWKWKWK.", "KWWWWWWWWWK.",
     "KWKWKWKWKWK.", "KWWWWWWWWWK.", "KWKWKWKBKWK.", "KWWWWWWWWWK.", "KKKKKKKKKKK.", "............"},  // date and time
};
// Eight glyphs against the toolbar's eleven: the last starts at 7 * 22 + 3 = 157 and ends at 168,
// so this frame draws nothing from there to the sheet's right edge. The sheet's width is taken
// from kToolbar alone, so this table must not grow longer than that one.
constexpr Glyph kFormat[] = {
    {"............", ".KKKKKK.....", ".KKK..KK....", ".KKK..KK....", ".KKKKKK.....", ".KKK..KK....",
     ".KKK...KK...", ".KKK...KK...", ".KKKKKKK....", "............", "............", "............"},  // bold
    {"............", "....KKKK....", ".....KK.....", ".....KK.....", "....KK......", "....KK......",
     "...KK.......", "...KK.......", "..KKKK......", "............", "............", "............"},  // italic
    {"............", "..KK...KK...", "..KK...KK...", "..KK...KK...", "..KK...KK...", "..KK...KK...",
     "..KK...KK...", "...KKKKK....", "............", ".KKKKKKKKK..", "............", "............"},  // underline
    {"....KKKK....", "..KKRRYYKK..", ".KRRRRYYYYK.", ".KBBKKKGGGK.", "KBBBK..KGGGK", "KBBBK..KGGGK",
     ".KBBBKKGGGK.", ".KNNNNWWWWK.", "..KKNNWWKK..", "....KKKK....", "............", "............"},  // colour
    {"............", "KKKKKKKKKK..", "............", "KKKKKKK.....", "............", "KKKKKKKKKK..",
     "............", "KKKKKKK.....", "............", "KKKKKKKKKK..", "............", "............"},  // left
    {"............", ".KKKKKKKKKK.", "............", "...KKKKKK...", "............", ".KKKKKKKKKK.",
     "............", "...KKKKKK...", "............", ".KKKKKKKKKK.", "............", "............"},  // centre
    {"............", "..KKKKKKKKKK", "............", ".....KKKKKKK", "............", "..KKKKKKKKKK",
     "............", ".....KKKKKKK", "............", "..KKKKKKKKKK", "............", "............"},  // right
    {"............", "KK..KKKKKKK.", "KK..........", "............", "KK..KKKKKKK.", "KK..........",
     "............", "KK..KKKKKKK.", "KK..........", "............", "............", "............"},  // bullets
};
// clang-format on

// A bar: its glyphs on a button face each, a thin divider after the groups.
void paint_bar(Canvas& c, int frame) {
    // Taking the table by reference keeps its length in the type, which std::size needs; by value
    // the array would decay to a pointer. The auto parameter lets one body serve both lengths.
    const auto paint = [&c](auto& glyphs) {
        // The index alone places a glyph: number 0 starts at x 3, number 4 at 4 * 22 + 3 = 91.
        for (size_t i = 0; i < std::size(glyphs); ++i) picture(c, static_cast<int>(i) * kStep + 3, 3, glyphs[i], xp_art::kGlyphInks);
    };
    // Every frame number other than 0 falls to the format bar, so a third bar would need a branch
    // of its own.
    if (frame == 0) paint(kToolbar);
    else paint(kFormat);
}

}  // namespace

// Both bars go into the bank as one sprite whose frames share a size.
void register_xp_wordpad_sprites(SpriteBank& bank) {
    // The eleven toolbar glyphs make each frame 11 * 22 = 242 pixels wide.
    bank.add({.name = "JXPwordpadbar1", .frames = 2, .w = kStep * static_cast<int>(std::size(kToolbar)), .h = kGlyph,
              .paint = paint_bar});
}

}  // namespace rd

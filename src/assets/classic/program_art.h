// Pieces of the program pictures in the 95 look, shared by every edition that
// draws its programs that way: black glyphs of the editing, formatting and
// media commands, a row of raised toolbar buttons (each a small program icon
// or a glyph), a push button with its glyph, and the card a splash screen is.
#pragma once
#include <span>
#include <string_view>

#include "assets/pixel_art.h"

namespace rd::art {

// clang-format off
inline constexpr std::string_view kScissors[] = {
    "..K....K..",
    "..K....K..",
    "...K..K...",
    "...K..K...",
    "....KK....",
    "....KK....",
    "..bbKKbb..",
    ".b..b.b.b.",
    ".b..b.b..b",
    "..bb...bb.",
};
inline constexpr std::string_view kCopy[] = {
    "KKKKKK....",
    "KWWWWKK...",
    "KWKKWKWK..",
    "KWWWKKKKKK",
    "KWKKKWWWWK",
    "KWWWKWKKWK",
    "KKKKKWWWWK",
    "....KWKKWK",
    "....KWWWWK",
    "....KKKKKK",
};
inline constexpr std::string_view kPaste[] = {
    "...KKKK...",
    ".NNKYYKNN.",
    ".NKKKKKKN.",
    ".NNNNNNNN.",
    ".NNNKKKKKK",
    ".NNNKWWWWK",
    ".NNNKWKKWK",
    ".NNNKWWWWK",
    ".NNNKWKKWK",
    "....KKKKKK",
};
inline constexpr std::string_view kUndo[] = {
    "..........",
    "...K......",
    "..KK......",
    ".KKKKKKK..",
    "..KK....K.",
    "...K.....K",
    ".........K",
    "........K.",
    "......KK..",
    "..........",
};
inline constexpr std::string_view kBold[] = {
    "KKKKKK..",
    ".KK..KK.",
    ".KK..KK.",
    ".KKKKK..",
    ".KK..KK.",
    ".KK..KK.",
    "KKKKKK..",
};
inline constexpr std::string_view kItalic[] = {
    "...KKKK.",
    "....KK..",
    "...KK...",
    "...KK...",
    "..KK....",
    "..KK....",
    ".KKKK...",
};
inline constexpr std::string_view kUnderline[] = {
    "KKK.KKK.",
    ".K...K..",
    ".K...K..",
    ".K...K..",
    ".K...K..",
    "..KKK...",
    "........",
    "KKKKKKK.",
};
inline constexpr std::string_view kAlignLeft[] = {
    "KKKKKKKKK.",
    "..........",
    "KKKKK.....",
    "..........",
    "KKKKKKKKK.",
    "..........",
    "KKKKK.....",
};
inline constexpr std::string_view kAlignCentre[] = {
    "KKKKKKKKK.",
    "..........",
    "..KKKKK...",
    "..........",
    "KKKKKKKKK.",
    "..........",
    "..KKKKK...",
};
inline constexpr std::string_view kAlignRight[] = {
    "KKKKKKKKK.",
    "..........",
    "....KKKKK.",
    "..........",
    "KKKKKKKKK.",
    "..........",
    "....KKKKK.",
};
inline constexpr std::string_view kBullets[] = {
    "KK.KKKKKK.",
    "KK........",
    "..........",
    "KK.KKKKKK.",
    "KK........",
    "..........",
    "KK.KKKKKK.",
    "KK........",
};
inline constexpr std::string_view kRotate[] = {
    "...KKKK...",
    "..K....K..",
    ".K......K.",
    ".K......K.",
    ".K....KKKKK",
    ".K.....KKK.",
    "..K.....K..",
    "...KK......",
};
inline constexpr std::string_view kHangUp[] = {
    "RR.....RR.",
    ".RR...RR..",
    "..RR.RR...",
    "...RRR....",
    "..RR.RR...",
    ".RR...RR..",
    "RR.....RR.",
};
inline constexpr std::string_view kPlay[] = {
    "K.....",
    "KK....",
    "KKK...",
    "KKKK..",
    "KKKKK.",
    "KKKK..",
    "KKK...",
    "KK....",
    "K.....",
};
inline constexpr std::string_view kPause[] = {
    "KK.KK",
    "KK.KK",
    "KK.KK",
    "KK.KK",
    "KK.KK",
    "KK.KK",
    "KK.KK",
};
inline constexpr std::string_view kStop[] = {
    "KKKKKKK",
    "KKKKKKK",
    "KKKKKKK",
    "KKKKKKK",
    "KKKKKKK",
    "KKKKKKK",
    "KKKKKKK",
};
inline constexpr std::string_view kEject[] = {
    "...K...",
    "..KKK..",
    ".KKKKK.",
    "KKKKKKK",
    ".......",
    "KKKKKKK",
    "KKKKKKK",
};
inline constexpr std::string_view kPrevious[] = {
    "K....K",
    "K...KK",
    "K..KKK",
    "K.KKKK",
    "K..KKK",
    "K...KK",
    "K....K",
};
inline constexpr std::string_view kNext[] = {
    "K....K",
    "KK...K",
    "KKK..K",
    "KKKK.K",
    "KKK..K",
    "KK...K",
    "K....K",
};
inline constexpr std::string_view kRewind[] = {
    "...K...K",
    "..KK..KK",
    ".KKK.KKK",
    "KKKKKKKK",
    ".KKK.KKK",
    "..KK..KK",
    "...K...K",
};
inline constexpr std::string_view kForward[] = {
    "K...K...",
    "KK..KK..",
    "KKK.KKK.",
    "KKKKKKKK",
    "KKK.KKK.",
    "KK..KK..",
    "K...K...",
};
// clang-format on

// One toolbar button: a small program icon, a glyph, or a gap between groups.
struct Tool {
    int icon = -1;  // frame of J95window_baricon1
    Rows glyph = {};
    bool gap = false;
};

inline constexpr int kToolW = 23, kToolH = 22, kToolbarH = 24, kGap = 8;

// The buttons from x on, raised on the face, each glyph centred.
void toolbar(Canvas& c, int x, int y, std::span<const Tool> tools);

// A push button with its glyph centred, in black.
void glyph_button(Canvas& c, int x, int y, int w, int h, Rows rows);

// A raised card with a band across its top, band px high, where the
// program's name stands.
void splash_card(Canvas& c, int w, int h, int band, int band_colour);

}  // namespace rd::art

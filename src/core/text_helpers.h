// Helpers for texts that use "#" as the line break ("\#" is a literal "#" for
// the counting helpers), and the functionless-click counter.
#pragma once
#include <string>
#include <string_view>

namespace rd {

class Canvas;
struct Game;

// Drops the last character, or the last two when the text ends in "#".
// Result in global.rdcstr, also returned.
std::string reducestring(Game& g, std::string_view text);

// Number of "#" in global.strscr, into global.nlc; also returned.
int stkchk(Game& g);

// Lines a text shows: 1 + the "#" not preceded by "\". Into global.sharps; also returned.
int countsharp(Game& g, std::string_view text);

// One more click on an item that does nothing.
void screenblueadd(Game& g);

// A number as decimal text: whole numbers without a decimal point, others with
// the shortest decimals that read back as the same number (2.5, 9.1).
std::string number_text(double n);

// The text with its letters A to Z made small; every other byte as it is.
std::string lower_case(std::string_view text);

// The text in capitals by Unicode's simple case mapping, for the scripts a
// name may be typed in (Latin, Greek, Cyrillic); other characters as they are.
std::string upper_case(std::string_view text);

// `text` as it stands when before + text + after fits in `room` pixels in the
// canvas's current font; else as many whole characters of it as fit there
// with "..." after them (a "\#" stays whole), or "..." alone, or nothing
// where not even "..." fits.
std::string cut_to_fit(Canvas& cv, std::string_view text, int room, std::string_view before = {},
                       std::string_view after = {});

}  // namespace rd

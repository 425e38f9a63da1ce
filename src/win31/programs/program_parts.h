// What several 3.1 programs draw alike: the scroll bars that stand still, a
// status bar, and a document followed by its caret.
#pragma once
#include <string_view>

namespace rd {

struct Game;

// J31windows_1 swatches with a meaning inside a window.
inline constexpr int kDarkSwatch31 = 0, kBandSwatch31 = 1, kInsideSwatch31 = 2, kBorderSwatch31 = 3;
inline constexpr std::string_view kSwatches31 = "J31windows_1";
inline constexpr std::string_view kTextFont31 = "sans8b";

// A J31windows_1 swatch stretched over a box.
void swatch31(Game& g, int frame, int x, int y, int w, int h);

// The two scroll bars of sizable window w along its right and bottom edges:
// first their bands with the dark inner edge, then the arrows at both ends and
// the thumbs at the start. The horizontal bar's left arrow stands at
// `left_arrow_x` from the window's left edge (its thumb right after it).
void paint_scroll_bands31(Game& g, int w);
void paint_scroll_pieces31(Game& g, int w, int left_arrow_x);

// The status bar along the bottom of sizable window w: a dark line across the
// client width, the grey band under it and the sunken field in the band.
void paint_status_bar31(Game& g, int w);

// A document text, the caret string and what follows it, as one black text
// from (7, 35) inside w: lines break at "#" only, and nothing clips it.
void paint_document31(Game& g, int w, std::string_view text, std::string_view after_caret);

}  // namespace rd

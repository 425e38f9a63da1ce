// The pieces the 95 system dialogs are drawn from, each placed at an offset
// from the corner of the window being drawn (`window`): texts in sans7 black,
// pictures, push buttons 17 px high with their captions centred, white
// fields, etched group boxes, and the tab strip over a property sheet's panel.
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "family/classic/widgets.h"
#include "platform/rect.h"

namespace rd {

struct Game;

enum class Piece {
    Text,          // text ("#" breaks lines)
    Picture,       // sprite `text`, frame `frame`
    Stretched,     // the same stretched to w x h
    Button,        // push button w wide captioned `text`
    GreyedButton,  // the same drawn disabled
    WhiteField,    // sunken white field w x h
    GreyField,     // the same filled grey: a field that takes no input now
    EtchedGroup,   // group box from (x, y) to (x2, y2) captioned `text`
    GreyedGroup,   // the same with its caption greyed
    GreyedText,    // text embossed as the 95 look greys it
    GreyText,      // text in grey, flat: a field's greyed contents
    Separator,     // etched line from (x, y) to (x2, y): shadow over highlight
};

struct DialogPiece {
    Piece kind;
    int x, y;
    std::string_view text = {};
    int w = 0, h = 0;
    int frame = 0;
    int x2 = 0, y2 = 0;
};

// Draws the pieces in order.
void paint_pieces(Game& g, std::span<const DialogPiece> pieces);

// One page's tabs: the tab shown and the ones behind it (a tab behind grows
// or shrinks a little with its neighbour's width).
template <size_t Behind>
struct SheetTabs {
    DialogTab shown;
    std::array<DialogTab, Behind> behind;
};

// The raised panel of a property sheet at (x, y), then the tabs behind the
// selected one (14 px high from y 23) and the selected tab over the panel's
// top edge (17 px high from y 22).
void paint_tab_sheet(Game& g, int x, int y, int w, int h, std::span<const DialogTab> behind, DialogTab shown);

// Whether the press hits the box from (x1, y1) to (x2, y2), offsets from the
// corner of window w, as a window's controls are hit.
bool on_dialog_box(const Game& g, int w, int x1, int y1, int x2, int y2);

// The tab of a property sheet's strip that the press hits, boxes as offsets
// from the corner of window w tried in order (where two meet the later
// wins); -1 for none.
int tab_pressed(const Game& g, int w, std::span<const Rect> boxes);

inline constexpr int kDialogButtonHeight = 17;

}  // namespace rd

// The classic family's controls in the 95 Look (look/scheme95.h), drawn at
// screen coordinates on the shared bevel and pieces: 95 draws every control
// of its windows with them, and NT 4.0 and 2000 the ones they took over from
// it (the field is 2000's J2KTXTAREA as well). Stateless: one call draws one
// widget once and leaves the colour and font it used set.
#pragma once
#include <span>
#include <string_view>

namespace rd {

struct Game;

// Raised push button with its caption at (x+dx, y+dy) in font sans7: in
// `colour` when enabled is 1, else embossed (white one pixel right and down,
// grey on top). Leaves sans7 and the caption colour set.
void J95BT(Game& g, int x, int y, int enabled, int w, int h, std::string_view caption, int dx, int dy,
           int colour);
// The same button held down, its face lighter; the caption is not moved by the press.
void J95BT2(Game& g, int x, int y, int enabled, int w, int h, std::string_view caption, int dx, int dy,
            int colour);
// Greyed text as the 95 look draws it, in the font in force: a white copy one
// pixel right and down under the text in grey. Leaves grey set.
void embossed_text(Game& g, int x, int y, std::string_view text);
// The frame of a window or a menu: the face over the whole box (the contents
// draw over it), light just inside its top and left, shadow and dark shadow at
// its bottom and right.
void frame_bevel(Game& g, int x, int y, int w, int h);
// The frame of a dialog box: as a window's, with the inner light outermost at
// its top and left.
void dialog_bevel(Game& g, int x, int y, int w, int h);
// The title bar of the frame at (x, y), w wide, with its title; after_icon
// leaves room for the window's icon before the title. Leaves the title's font
// and colour set.
void title_bar(Game& g, int x, int y, int w, std::string_view title, bool active, bool after_icon = false);
// The close box at the right end of the title bar of the frame whose right
// edge is x + w.
void close_box(Game& g, int x, int y, int w);
// Where the caption buttons of a 95 frame lie, from its right edge, all drawn
// kCaptionButtonTop below its top.
inline constexpr int kCloseFromRight = 19;
inline constexpr int kMaximiseFromRight = 35;
inline constexpr int kMinimiseFromRight = 49;
inline constexpr int kHelpFromRight = 65;
inline constexpr int kCaptionButtonTop = 5;
// Raised panel: the body under a row of tabs.
void J95CUAD(Game& g, int x, int y, int w, int h);
// Raised tab: a raised box without its bottom edge.
void J95TAB(Game& g, int x, int y, int w, int h);
// One tab of a strip: its left offset and width.
struct DialogTab {
    int x, width;
};
// A strip of tabs at offsets from (ox, oy): the tabs behind the selected one
// (14 px high from top + 1) first, then the selected tab (17 px high from
// top), over the panel's top edge.
void tab_strip(Game& g, int ox, int oy, int top, std::span<const DialogTab> behind, DialogTab shown);
// Sunken field. fill: 0 light grey, 1 white, 2 black, 3 grey, 4 the selection
// colour; any other code fills with the colour in force. Leaves black set.
void J95TXTAREA(Game& g, int x, int y, int w, int h, int fill);
// The 2000 screens' name for the same field, which NT 4.0's setup pages draw too.
void J2KTXTAREA(Game& g, int x, int y, int w, int h, int fill);
// Sunken status-bar pane without fill; grip 1 adds the size grip. Leaves grey set.
void J95TBAR(Game& g, int x, int y, int w, int h, int grip);
// One-pixel raised outline around a hot flat toolbar button. Leaves white set.
void J95BTSEL(Game& g, int x, int y, int w, int h);
// White for the label of item i when it is the selected item of the window
// being drawn (MULTIP[window] == i), else black.
void J95WICONSEL(Game& g, int i);

}  // namespace rd

/*
 * Draws the band in separate steps, each adding the corner of the window in `g.window` to its
 * offsets, so that window must be set before a call. The frame and logo follow the window's width,
 * and the status panes hang from its bottom edge. The steps share no state of their own, and those
 * that write text set the font first.
 */
#include "ed95/windows/toolbar_band.h"

#include "core/game.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"
#include "look/pieces.h"

namespace rd {

namespace {

using namespace look95;

constexpr const char* kButtons = "J95ieb1";
constexpr int kBandTop = 35, kBandBottom = 107, kDivider = 77, kLogoLineTop = 36;
constexpr int kLogoFromRight = 46, kLogoLineFromRight = 49, kLogoY = 38;
constexpr int kGripX = 8, kButtonGripY = 39, kFieldGripY = 82;
constexpr int kFieldY = 86, kFieldH = 17, kLabelY = 89, kLabelX = 22, kArrowY = 88;
constexpr int kPaneFromBottom = 18, kPaneH = 14, kSecondPaneW = 101;

}  // namespace

void paint_band_frame(Game& g) {
    const int w = g.window;
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w];
    etched_box(g.cv, kLook95, x + 4, y + kBandTop, x + sx - 6, y + kBandBottom);
    etched_line(g.cv, kLook95, x + 5, y + kDivider, x + sx - 7, y + kDivider);
    // The box is only one pixel across, so it reads as an upright etched line: in a window 400 px
    // wide it runs from 351 to 352, and down to just past the divider.
    etched_box(g.cv, kLook95, x + sx - kLogoLineFromRight, y + kLogoLineTop, x + sx - kLogoLineFromRight + 1,
               y + kDivider + 1);
    g.cv.sprite("J95ieg1", 0, x + kGripX, y + kButtonGripY);
    g.cv.sprite("J95ieg2", 0, x + kGripX, y + kFieldGripY);
    g.cv.sprite("J95ielog1", 0, x + sx - kLogoFromRight, y + kLogoY);
}

void paint_band_buttons(Game& g, int y, int caption_y, std::span<const BandButton> buttons) {
    const int ox = g.W31PX[g.window], oy = g.W31PY[g.window];
    g.cv.set_font(kLook95.body_font);
    for (const BandButton& b : buttons) {
        g.cv.sprite(kButtons, b.frame, ox + b.x, oy + y);
        // The flag decides only the caption's look; the picture is whichever frame the caller
        // chose.
        if (b.live) {
            g.cv.set_colour(kBlack);
            g.cv.text(ox + b.caption_x, oy + caption_y, b.caption);
        } else {
            embossed_text(g, ox + b.caption_x, oy + caption_y, b.caption);
        }
    }
}

void paint_band_field(Game& g, std::string_view label, int field_x, int field_w, int arrow_x) {
    const int x = g.W31PX[g.window], y = g.W31PY[g.window];
    g.cv.set_font(kLook95.body_font);
    g.cv.set_colour(kBlack);
    g.cv.text(x + kLabelX, y + kLabelY, label);
    J95TXTAREA(g, x + field_x, y + kFieldY, field_w, kFieldH, 1);
    g.cv.sprite("J95ddbutton1", 0, x + arrow_x, y + kArrowY);
}

void paint_band_status(Game& g, int first_w, int second_x, int third_x) {
    const int w = g.window;
    const int x = g.W31PX[w], y = g.W31PY[w] + g.W31SY[w] - kPaneFromBottom, sx = g.W31SX[w];
    J95TBAR(g, x + 4, y, first_w, kPaneH, 0);
    J95TBAR(g, x + second_x, y, kSecondPaneW, kPaneH, 0);
    // The last pane takes what is left, ending 4 px short of the right edge: a width of 400 and
    // third_x of 300 give 96.
    J95TBAR(g, x + third_x, y, sx - third_x - 4, kPaneH, 1);
}

}  // namespace rd

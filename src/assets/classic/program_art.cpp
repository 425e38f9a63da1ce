/*
 * Draws raised pieces of program pictures straight onto the canvas, each box before its contents
 * so that nothing is covered. A toolbar walks x to the right tool by tool, and the button and the
 * card each stand alone.
 */
#include "assets/classic/program_art.h"

#include "assets/classic/icon_palette.h"

namespace rd::art {

namespace {

constexpr const char* kSmallIcons = "J95window_baricon1";

}  // namespace

void toolbar(Canvas& c, int x, int y, std::span<const Tool> tools) {
    for (const Tool& t : tools) {
        if (t.gap) {
            x += kGap;
            continue;
        }
        raised_box(c, x, y + 1, kToolW, kToolH);
        if (t.icon >= 0) {
            c.sprite(kSmallIcons, t.icon, x + 3, y + 4);
        } else {
            // A tool with neither icon nor gap needs at least one glyph row, as the first gives
            // the width. A 10 by 10 glyph starts 6 pixels inside the button.
            const int gw = static_cast<int>(t.glyph[0].size()), gh = static_cast<int>(t.glyph.size());
            picture(c, x + (kToolW - gw) / 2, y + 1 + (kToolH - gh) / 2, t.glyph, kIcon95Inks);
        }
        x += kToolW;
    }
}

void glyph_button(Canvas& c, int x, int y, int w, int h, Rows rows) {
    raised_box(c, x, y, w, h);
    const int gw = static_cast<int>(rows[0].size()), gh = static_cast<int>(rows.size());
    glyph(c, x + (w - gw) / 2, y + (h - gh) / 2, rows, kBlack);
}

void splash_card(Canvas& c, int w, int h, int band, int band_colour) {
    raised_box(c, 0, 0, w, h);
    box(c, 3, 3, w - 6, band, band_colour);
}

}  // namespace rd::art

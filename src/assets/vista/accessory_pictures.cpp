// The accessories' pictures: the horizontal scroll arrows (JVIwindow_scrollhor1:
// 0 left, 1 right), WordPad's toolbar, format bar and ruler (JVIwpt1), and
// Paint's tool box (JVIpaintt1), colour strip (JVIpaintt2) and blank canvas
// with its sizing handles (JVIpaintlienso1).
#include <string>
#include <string_view>
#include <utility>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kArrowInk = make_colour(77, 97, 133);
constexpr int kEdge = make_colour(160, 160, 160), kFieldEdge = make_colour(171, 173, 179);
constexpr int kIconInk = make_colour(70, 90, 130);
// Two bars of 26 rows end at 52, where the ruler begins; it gets the remaining 18 of the 70 rows.
constexpr int kWordPadW = 437, kWordPadH = 70, kToolRow = 26, kRulerTop = 52;
constexpr int kToolsW = 57, kToolsH = 250, kStripW = 300, kStripH = 41, kCanvasW = 260, kCanvasH = 190;
// clang-format on

void paint_horizontal_arrow(Canvas& c, int frame) {
    glyph(c, 0, 0, frame == 0 ? Rows{kLeftArrow} : Rows{kRightArrow}, kArrowInk);
}

// The edge line covers the last of the h rows, so a bar placed directly below at y + h stays
// visibly apart.
void bar(Canvas& c, int y, int w, int h) {
    vertical_gradient(c, y, w, h, 250, 251, 253, 224, 230, 240);
    box(c, 0, y + h - 1, w, 1, kEdge);
}

// A toolbar button's picture: a page, a folder, a disk and the rest, as
// small coloured shapes on the bar.
void tool_icon(Canvas& c, int x, int y, int kind) {
    // Kinds repeat every six, so the eleven toolbar buttons show shapes 0 to 5 and then 0 to 4
    // again.
    switch (kind % 6) {
        case 0: box(c, x + 3, y, 10, 14, make_colour(255, 255, 255)); box(c, x + 3, y, 10, 1, kIconInk); box(c, x + 3, y + 13, 10, 1, kIconInk); break;
        case 1: box(c, x + 1, y + 3, 14, 10, make_colour(240, 210, 120)); break;
        case 2: box(c, x + 2, y + 1, 12, 12, make_colour(60, 90, 170)); box(c, x + 5, y + 2, 6, 4, make_colour(255, 255, 255)); break;
        case 3: box(c, x + 2, y + 5, 12, 7, make_colour(130, 130, 140)); box(c, x + 4, y + 1, 8, 4, make_colour(255, 255, 255)); break;
        case 4: disc(c, x + 7.0, y + 6.0, 4.5, kIconInk); box(c, x + 10, y + 9, 4, 4, kIconInk); break;
        default: box(c, x + 2, y + 2, 12, 10, make_colour(250, 240, 200)); box(c, x + 2, y + 2, 12, 2, make_colour(200, 60, 50)); break;
    }
}

// An 18-px-high box with its border inside w. The text uses the font and alignment already set on
// the canvas, so the caller sets them first, and it must end before the arrow at w - 10: a field
// 34 wide leaves 20 px for it.
void field(Canvas& c, int x, int y, int w, std::string_view text) {
    box(c, x, y, w, 18, kFieldEdge);
    box(c, x + 1, y + 1, w - 2, 16, make_colour(255, 255, 255));
    glyph(c, x + w - 10, y + 7, kDownArrow, kArrowInk);
    c.text_colour(x + 4, y + 3, text, 0);
}

// Works from back to front: both bars, then the buttons and fields on them, then the ruler, whose
// fill reaches the bottom row.
void paint_wordpad_bars(Canvas& c, int) {
    bar(c, 0, kWordPadW, kToolRow);
    bar(c, kToolRow, kWordPadW, kToolRow);
    // Buttons stand 23 px apart, with 8 px more after the fifth: k = 4 lies at x = 98 and k = 5 at
    // 129.
    for (int k = 0; k < 11; ++k) tool_icon(c, 6 + 23 * k + (k > 4 ? 8 : 0), 5, k);
    c.set_font("sans7");
    c.set_halign(HAlign::Left);
    field(c, 4, kToolRow + 4, 120, "Arial");
    field(c, 128, kToolRow + 4, 34, "10");
    field(c, 166, kToolRow + 4, 84, "Western");
    c.set_font("sans7b");
    for (int k = 0; k < 3; ++k) c.text_colour(260 + 20 * k, kToolRow + 7, std::string_view("BIU").substr(k, 1), 0);
    box(c, 322, kToolRow + 8, 12, 10, make_colour(200, 40, 40));
    // Four paragraph marks of four lines each. Odd lines are 8 px long instead of 12; the second
    // mark insets them by 2 and so looks centred, the others keep them flush left.
    for (int k = 0; k < 4; ++k)
        for (int line = 0; line < 4; ++line) box(c, 344 + 20 * k + (line % 2) * (k == 1 ? 2 : 0), kToolRow + 7 + 3 * line, line % 2 ? 8 : 12, 1, kIconInk);
    // The ruler: white inches between grey margins, a tick every eighth.
    box(c, 0, kRulerTop, kWordPadW, kWordPadH - kRulerTop, make_colour(236, 236, 236));
    box(c, 12, kRulerTop + 4, kWordPadW - 40, 11, make_colour(255, 255, 255));
    c.set_font("sans7");
    // The last tick is k = 33 at x = 408, the final column of the white strip, which is 397 px
    // wide from x = 12.
    for (int k = 0; k * 12 < kWordPadW - 40; ++k) {
        const int x = 12 + 12 * k;
        // Every eighth position past the start carries its number instead of a tick: k = 8 writes
        // "1" at x = 106. Of the rest, multiples of four get a 4-px tick and the others a 2-px
        // one.
        if (k % 8 == 0 && k > 0) c.text_colour(x - 2, kRulerTop + 4, std::to_string(k / 8), 0);
        else box(c, x, kRulerTop + (k % 4 == 0 ? 8 : 9), 1, k % 4 == 0 ? 4 : 2, 0);
    }
    // Comes last because the ruler's grey fill covers this row too.
    box(c, 0, kWordPadH - 1, kWordPadW, 1, kEdge);
}

// Paint's tools, each as its mark on a 15-px square from (x, y): the two
// selections, the eraser, the fill, the colour picker, the magnifier, the
// pencil, the brush, the airbrush, the text, the line, the curve and the
// four shapes.
void paint_tool(Canvas& c, int x, int y, int k) {
    // line, rect and round_rect take no colour of their own and use the canvas's, so the ink is
    // set before the switch; some cases replace it.
    c.set_colour(kIconInk);
    switch (k) {
        case 0:
        case 1:  // the free-form selection's slanted foot, the box selection's square
            // i takes 0, 3, 6, 9 and 12: five 2-px dashes with 1-px gaps, 14 px in all.
            for (int i = 0; i < 14; i += 3) {
                box(c, x + i, y + 2, 2, 1, kIconInk);
                // For k = 0 halving i packs the dashes together, at x + 2, 3, 5, 6 and 8, into an
                // unbroken foot from x + 2 to x + 9.
                box(c, k == 0 ? x + 2 + i / 2 : x + i, y + 12, 2, 1, kIconInk);
                if (k == 1) {
                    // i * 5 / 7 gives 0, 2, 4, 6 and 8, so the 2-px pieces join into a side from y
                    // + 2 to y + 11, ending just above the bottom dashes.
                    box(c, x, y + 2 + i * 5 / 7, 1, 2, kIconInk);
                    box(c, x + 13, y + 2 + i * 5 / 7, 1, 2, kIconInk);
                }
            }
            break;
        case 2: box(c, x + 2, y + 4, 11, 7, make_colour(250, 190, 200)); box(c, x + 2, y + 4, 4, 7, make_colour(255, 255, 255)); break;
        case 3: box(c, x + 2, y + 5, 9, 8, make_colour(150, 156, 170)); box(c, x + 11, y + 7, 2, 6, make_colour(40, 90, 220)); break;
        case 4: c.line(x + 2, y + 12, x + 11, y + 3); box(c, x + 10, y + 1, 4, 4, kIconInk); break;
        case 5: disc(c, x + 6.0, y + 6.0, 4.5, kIconInk); disc(c, x + 6.0, y + 6.0, 3.0, make_colour(200, 230, 250)); c.set_colour(kIconInk); c.line(x + 9, y + 9, x + 13, y + 13); break;
        // A second line one pixel over thickens the stroke.
        case 6: c.set_colour(make_colour(230, 180, 40)); c.line(x + 2, y + 12, x + 12, y + 2); c.line(x + 3, y + 12, x + 12, y + 3); box(c, x + 1, y + 12, 2, 2, 0); break;
        case 7: c.set_colour(make_colour(150, 96, 50)); c.line(x + 5, y + 9, x + 12, y + 2); box(c, x + 2, y + 9, 4, 4, 0); break;
        case 8: box(c, x + 7, y + 5, 5, 9, make_colour(120, 130, 150)); for (int i = 0; i < 4; ++i) box(c, x + 1 + 2 * i, y + 1 + (i % 2) * 2, 1, 1, kIconInk); break;
        case 9: c.set_font("sans8b"); c.set_halign(HAlign::Left); c.text_colour(x + 3, y, "A", 0); break;
        case 10: c.line(x + 1, y + 13, x + 13, y + 1); break;
        // A parabola in whole pixels: the ends (i = 0 and 12) lie at y + 10 and the middle (i = 6)
        // at y + 4, giving an arch.
        case 11: for (int i = 0; i < 13; ++i) box(c, x + 1 + i, y + 7 + (i - 6) * (i - 6) / 6 - 3, 1, 1, kIconInk); break;
        case 12: c.rect(x + 1, y + 3, x + 13, y + 11, true); break;
        case 13: c.line(x + 1, y + 12, x + 5, y + 2); c.line(x + 5, y + 2, x + 13, y + 6); c.line(x + 13, y + 6, x + 9, y + 12); c.line(x + 9, y + 12, x + 1, y + 12); break;
        // The ring is a disc with a smaller one over it. The inner colour has to match the button
        // face that paint_tool_box() fills, or the middle shows as a patch.
        case 14: disc(c, x + 7.0, y + 7.0, 6.0, kIconInk); disc(c, x + 7.0, y + 7.0, 5.0, make_colour(252, 252, 252)); break;
        default: c.round_rect(x + 1, y + 3, x + 13, y + 11, 3, true); break;
    }
}

// The tools in two columns, then the line widths under them.
void paint_tool_box(Canvas& c, int) {
    box(c, 0, 0, kToolsW, kToolsH, make_colour(240, 240, 240));
    for (int k = 0; k < 16; ++k) {
        // Even tools go left and odd ones right: k = 5 lies at (29, 54). The eighth row ends at y
        // = 202, clear of the width panel at 210.
        const int x = 4 + 25 * (k % 2), y = 4 + 25 * (k / 2);
        box(c, x, y, 23, 23, make_colour(252, 252, 252));
        box(c, x, y + 22, 23, 1, kEdge);
        box(c, x + 22, y, 1, 23, kEdge);
        // An inset of 4 centres the 15-px mark in the 23-px button.
        paint_tool(c, x + 4, y + 4, k);
    }
    box(c, 6, 210, 46, 34, make_colour(255, 255, 255));
    box(c, 6, 210, 46, 1, kEdge);
    // Widths of 1 to 4 px, with tops 7 px apart from 216; the thickest ends at 241, inside the
    // panel's 244.
    for (int k = 0; k < 4; ++k) box(c, 12, 216 + 7 * k, 34, k + 1, 0);
}

// The current colours' squares, then two rows of fourteen colours.
void paint_colour_strip(Canvas& c, int) {
    // Listed row by row: the first fourteen fill the upper row and white, at index 14, starts the
    // lower one. The loop below counts to 28, so the list must keep that length.
    constexpr int kColours[] = {
        make_colour(0, 0, 0),       make_colour(128, 128, 128), make_colour(128, 0, 0),   make_colour(128, 128, 0),
        make_colour(0, 128, 0),     make_colour(0, 128, 128),   make_colour(0, 0, 128),   make_colour(128, 0, 128),
        make_colour(128, 128, 64),  make_colour(0, 64, 64),     make_colour(0, 128, 255), make_colour(0, 64, 128),
        make_colour(64, 0, 255),    make_colour(128, 64, 0),    make_colour(255, 255, 255), make_colour(192, 192, 192),
        make_colour(255, 0, 0),     make_colour(255, 255, 0),   make_colour(0, 255, 0),   make_colour(0, 255, 255),
        make_colour(0, 0, 255),     make_colour(255, 0, 255),   make_colour(255, 255, 128), make_colour(0, 255, 128),
        make_colour(128, 255, 255), make_colour(128, 128, 255), make_colour(255, 0, 128), make_colour(255, 128, 64),
    };
    box(c, 0, 0, kStripW, kStripH, make_colour(240, 240, 240));
    box(c, 4, 6, 30, 30, make_colour(255, 255, 255));
    box(c, 16, 18, 14, 14, make_colour(255, 255, 255));
    // Painted after the white square so that it overlaps that square's upper left corner.
    box(c, 8, 10, 14, 14, 0);
    for (int k = 0; k < 28; ++k) {
        // k = 27 lies at (248, 21). The 15-px cells on a 16-px pitch leave one pixel of background
        // between them.
        const int x = 40 + 16 * (k % 14), y = 5 + 16 * (k / 14);
        box(c, x, y, 15, 15, kEdge);
        box(c, x + 1, y + 1, 13, 13, kColours[k]);
    }
    box(c, 0, kStripH - 1, kStripW, 1, kEdge);
}

void paint_canvas(Canvas& c, int) {
    box(c, 0, 0, kCanvasW, kCanvasH, make_colour(255, 255, 255));
    box(c, kCanvasW - 1, 0, 1, kCanvasH, kEdge);
    box(c, 0, kCanvasH - 1, kCanvasW, 1, kEdge);
    // Handles sit flush with the right and bottom sides, at (257, 95), (130, 187) and (257, 187),
    // and are painted after the edge lines so that they cover them.
    for (const auto& [x, y] : {std::pair{kCanvasW - 3, kCanvasH / 2}, std::pair{kCanvasW / 2, kCanvasH - 3},
                               std::pair{kCanvasW - 3, kCanvasH - 3}})
        box(c, x, y, 3, 3, make_colour(50, 90, 200));
}

}  // namespace

// The painters draw from (0, 0) with the same size constants that are registered here, so a size
// changes in both places through its constant. The arrow's 4 x 7 is written out and has to fit its
// glyph rows.
void register_vista_accessory_sprites(SpriteBank& bank) {
    bank.add({.name = "JVIwindow_scrollhor1", .frames = 2, .w = 4, .h = 7, .paint = paint_horizontal_arrow});
    bank.add({.name = "JVIwpt1", .frames = 1, .w = kWordPadW, .h = kWordPadH, .paint = paint_wordpad_bars});
    bank.add({.name = "JVIpaintt1", .frames = 1, .w = kToolsW, .h = kToolsH, .paint = paint_tool_box});
    bank.add({.name = "JVIpaintt2", .frames = 1, .w = kStripW, .h = kStripH, .paint = paint_colour_strip});
    bank.add({.name = "JVIpaintlienso1", .frames = 1, .w = kCanvasW, .h = kCanvasH, .paint = paint_canvas});
}

}  // namespace rd

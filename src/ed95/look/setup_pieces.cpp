/*
 * Draws the parts of the 95 setup and start screens, from backdrops, dialogs and buttons to
 * fields, progress bars and text-mode cells. Larger parts are built on smaller ones: message_box
 * on dialog and text, default_button on button, flowed_text on flow_words. Nothing is remembered
 * between calls except the canvas's own font, colour and alignment, which carry over from one call
 * to the next, so most parts that write text set what they need first.
 */
#include "ed95/look/setup_pieces.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/screens/text_mode.h"
#include "family/classic/widgets.h"
#include "look/pieces.h"
#include "platform/bevel.h"

namespace rd::look95 {

namespace {

constexpr const char* kOptionMarks = "J95chkbox1";
constexpr const char* kCheckMarks = "J95chkbox2";
constexpr const char* kIcons = "J95setupicon1";
constexpr const char* kBackdrop = "J95setupbg";

constexpr int kProgressBlock = 6, kProgressGap = 2;

// A field's text: its font, the sunken rim's width and where the text starts.
constexpr const char* kFieldFont = "sans7";
constexpr const char* kCaretMark = "|";
constexpr int kFieldRim = 2, kFieldInset = 4;

// The default button's rim: one black ring, the button's own bevel inside it.
constexpr Bevel kDefaultRim = {.rings = {{{kBlack, kBlack}}}};

}  // namespace

void backdrop(Game& g) { g.cv.sprite(kBackdrop, 0, 0, 0); }

void teal(Game& g) { g.cv.clear(kTeal); }

void dialog(Game& g, int x, int y, int w, int h, std::string_view title, bool close_box) {
    dialog_bevel(g, x, y, w, h);
    title_bar(g, x, y, w, title, true);
    // Qualified because the bool parameter hides the function of the same name.
    if (close_box) rd::close_box(g, x, y, w);
}

void button(Game& g, const Rect& b, std::string_view caption, bool enabled) {
    g.cv.set_halign(HAlign::Left);
    g.cv.set_font(kLook95.body_font);
    const TextOffset at = centred_text(g.cv, b.w(), b.h(), caption);
    J95BT(g, b.x1, b.y1, enabled ? 1 : 0, b.w(), b.h(), caption, at.dx, at.dy, kBlack);
}

void default_button(Game& g, const Rect& b, std::string_view caption) {
    draw_bevel(g.cv, b, kDefaultRim);
    // One pixel smaller on each side, so the button does not paint over the black ring just drawn.
    button(g, {.x1 = b.x1 + 1, .y1 = b.y1 + 1, .x2 = b.x2 - 1, .y2 = b.y2 - 1}, caption);
}

void pointer_mark(Game& g, int x, int y) {
    g.cv.set_colour(kBlack);
    // Four upright lines, each losing a pixel at both ends: the first runs from y to y + 8, the
    // last from y + 3 to y + 5, so the tip points right.
    for (int i = 0; i < 4; ++i) g.cv.line(x + i, y + i, x + i, y + 8 - i);
}

void etched_line(Game& g, int x1, int x2, int y) { rd::etched_line(g.cv, kLook95, x1, y, x2, y); }

void text(Game& g, int x, int y, std::string_view s, int colour, std::string_view font) {
    g.cv.set_halign(HAlign::Left);
    g.cv.set_font(font);
    g.cv.text_colour(x, y, s, colour);
}

// Only works out positions; measuring and drawing are left to the callbacks, so the same layout
// can serve without a canvas. dx is the end of the last word placed, and line_empty tells whether
// a space and the width test apply to the next one.
void flow_words(std::string_view s, int width, int space, const WordWidth& measure, const PlaceWord& place) {
    int line = 0, dx = 0;
    bool line_empty = true;
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '#' || s[i] == ' ') {
            size_t breaks = 0;
            // Takes the whole run of spaces and breaks at once, so "# #" counts as two breaks and
            // several spaces are worth one.
            for (; i < s.size() && (s[i] == '#' || s[i] == ' '); ++i) breaks += s[i] == '#';
            if (breaks >= 2) {
                line += static_cast<int>(breaks);
                dx = 0;
                line_empty = true;
            }
            continue;
        }
        // With no separator left, find_first_of gives npos, which min turns into the end of s.
        const size_t end = std::min(s.find_first_of("# ", i), s.size());
        const std::string_view word = s.substr(i, end - i);
        const int w = measure(word);
        // With width 100, space 4 and dx 70, a word of 26 just fits and one of 27 goes to the next
        // line. An empty line skips the test, so a word wider than the field is placed and the
        // loop moves on.
        if (!line_empty && dx + space + w > width) {
            ++line;
            dx = 0;
            line_empty = true;
        }
        if (!line_empty) dx += space;
        place(word, dx, line);
        dx += w;
        line_empty = false;
        i = end;
    }
}

void flowed_text(Game& g, int x, int y, int width, std::string_view s) {
    g.cv.set_halign(HAlign::Left);
    g.cv.set_font(kLook95.body_font);
    g.cv.set_colour(kBlack);
    Canvas& c = g.cv;
    // The lines' spacing is measured after the font is set, as it depends on it.
    const int line_height = c.text_height("x");
    flow_words(
        s, width, c.text_width(" "), [&c](std::string_view word) { return c.text_width(word); },
        [&c, x, y, line_height](std::string_view word, int dx, int line) { c.text(x + dx, y + line * line_height, word); });
}

void scroll_track(Game& g, const Rect& r) {
    g.cv.set_colour(kWhite);
    g.cv.fill_box(r.x1, r.y1, r.w(), r.h());
    // The face on every other pixel, the same squares wherever the bar lies.
    g.cv.set_colour(kLook95.roles.face);
    // The starting column makes x + y odd in each row: with x1 = 10, row 5 starts at 10 and row 6
    // at 11.
    for (int y = r.y1; y < r.y2; ++y)
        for (int x = r.x1 + ((r.x1 + y + 1) & 1); x < r.x2; x += 2) g.cv.pixel(x, y);
}

void option(Game& g, int x, int y, bool selected, std::string_view label) {
    g.cv.sprite(kOptionMarks, selected ? 1 : 0, x, y);
    text(g, x + 18, y + 1, label);
}

void check(Game& g, int x, int y, bool ticked, std::string_view label) {
    g.cv.sprite(kCheckMarks, ticked ? 1 : 0, x, y);
    text(g, x + 18, y + 1, label);
}

void field(Game& g, int x, int y, int w, int h, std::string_view s, bool caret) {
    J95TXTAREA(g, x, y, w, h, 1);
    std::string shown(s);
    if (caret) shown += g.inp;
    // A text wider than the field scrolls left, as a typed field does, so its
    // end and the caret's place after it stay in sight; the caret's place is
    // kept while it blinks off, so the text stands still. Nothing is drawn
    // over the field's rim or outside it.
    g.cv.set_font(kFieldFont);
    const int room = w - 2 * kFieldInset;
    // Measures s and the caret mark instead of shown, whose width changes as the caret blinks.
    const int wanted = g.cv.text_width(s) + g.cv.text_width(kCaretMark);
    const int scroll = std::max(0, wanted - room);
    g.cv.push_clip(Rect::sized(x + kFieldRim, y + kFieldRim, w - 2 * kFieldRim, h - 2 * kFieldRim));
    // For w = 100 the room is 92; a text of 110 with a caret of 3 scrolls by 21 and starts at x -
    // 17, the clip hiding what lies left of the rim.
    text(g, x + kFieldInset - scroll, y + (h - 10) / 2, shown, kBlack, kFieldFont);
    g.cv.pop_clip();
}

void progress(Game& g, int x, int y, int w, int h, double fraction) {
    J95TBAR(g, x, y, w, h, 0);
    const int inside = w - 4;
    const int filled = static_cast<int>(inside * std::clamp(fraction, 0.0, 1.0));
    g.cv.set_colour(kNavy);
    // The last block is cut to fit: w = 104 at half way gives filled = 50, so blocks start at 0, 8
    // and on to 48, the last only 2 px wide.
    for (int bx = 0; bx < filled; bx += kProgressBlock + kProgressGap)
        g.cv.fill_box(x + 2 + bx, y + 2, std::min(kProgressBlock, filled - bx), h - 4);
}

void message_box(Game& g, int x, int y, int w, int h, std::string_view title, Icon icon, std::string_view s) {
    dialog(g, x, y, w, h, title);
    int left = x + 12;
    // None is -1 and no frame of the icon sprite, so the drawing is skipped and the text keeps the
    // left margin.
    if (icon != Icon::None) {
        g.cv.sprite(kIcons, static_cast<int>(icon), x + 12, y + 30);
        left = x + 54;
    }
    text(g, left, y + 32, s);
}

void blue_text_screen(Game& g) { g.cv.clear(kTextBlue); }

void cell_text(Game& g, int col, int row, std::string_view s, int colour) { text_at(g, col, row, s, colour); }

void cell_fill(Game& g, int col, int row, int cols, int colour) { text_fill(g, col, row, cols, colour); }

void cell_button(Game& g, const Rect& b, std::string_view caption) {
    g.cv.set_colour(kTextGrey);
    g.cv.fill_box(b.x1, b.y1, b.w(), b.h());
    g.cv.set_colour(kBlack);
    g.cv.fill_box(b.x1 + 3, b.y2, b.w(), 2);  // the shadow the text mode gave its buttons
    // Both strips lie outside b, to its right and below, so they cover whatever was drawn there
    // before.
    g.cv.fill_box(b.x2, b.y1 + 3, 3, b.h());
    g.cv.set_font(kTextFont);
    g.cv.set_halign(HAlign::Centre);
    g.cv.text_colour(b.x1 + b.w() / 2, b.y1 + (b.h() - kTextCellH) / 2 + 1, caption, kBlack);
    // Alignment stays set on the canvas, so it is put back to keep later text from being centred.
    g.cv.set_halign(HAlign::Left);
}

// A step of no frames counts as finished, which also avoids dividing by zero; clock 15 of 60
// frames gives 0.25, and a clock past the end stays at 1.
double fraction(int clock, int frames) { return frames <= 0 ? 1.0 : std::clamp(double(clock) / frames, 0.0, 1.0); }

}  // namespace rd::look95

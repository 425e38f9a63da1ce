/*
 * Paints the three text programs through one shared sequence of frame, scroll bars and caption, to
 * which each adds its title, its content and its menu labels. Each painter first records its
 * window in Game and then returns at once if W31MZ is not 0, so the record is made even when
 * nothing is drawn.
 */
#include "win31/programs/text_windows.h"

#include <string_view>

#include "core/game.h"
#include "look/scheme31.h"
#include "win31/programs/program_parts.h"
#include "win31/windows/drop_down.h"
#include "win31/windows/window_frame.h"

namespace rd {

namespace {

constexpr int kTitleK = 55;
constexpr std::string_view kEndMark = "\u00a4";

// Write's page box, where its horizontal bar begins.
constexpr int kPageBoxX = 5, kPageBoxW = 72, kPageBoxH = 12, kPageTextX = 7;
// The page box covers x 5 to 76, so Write's left arrow at 75 overlaps its last two columns.
constexpr int kWriteLeftArrowX = 75, kPlainLeftArrowX = 5;

constexpr int kCursorX = 7, kCursorY = 35;

// The hook runs after the bands, which would cover what it draws, and before the pieces, which
// must lie over it. A null hook is skipped.
void paint_text_window(Game& g, int w, int left_arrow_x, void (*before_pieces)(Game&, int)) {
    paint_frame_body31(g, w);
    paint_scroll_bands31(g, w);
    if (before_pieces) before_pieces(g, w);
    paint_scroll_pieces31(g, w, left_arrow_x);
    paint_frame_caption31(g, w);
}

void page_box(Game& g, int w) {
    swatch31(g, kDarkSwatch31, g.W31PX[w] + kPageBoxX, g.W31PY[w] + g.W31SY[w] - 17, kPageBoxW, kPageBoxH);
}

}  // namespace

void paint_write31(Game& g) {
    const int w = kWrite31;
    g.window = w;
    if (g.W31MZ[w] != 0) return;
    paint_text_window(g, w, kWriteLeftArrowX, page_box);
    paint_window_title31(g, w, g.J31WRR == 0 ? "Write - (Untitled)" : "Write - README.WRI", kTitleK);
    g.cv.set_font(kTextFont31);
    g.cv.text_colour(g.W31PX[w] + kPageTextX, g.W31PY[w] + g.W31SY[w] - 17, "Page 1", look31::kWhite);
    paint_document31(g, w, g.J31WRT, kEndMark);
    paint_menu_labels31(g, w);
}

void paint_notepad31(Game& g) {
    const int w = kNotepad31;
    g.window = w;
    if (g.W31MZ[w] != 0) return;
    paint_text_window(g, w, kPlainLeftArrowX, nullptr);
    paint_window_title31(g, w, "Notepad - (Untitled)", kTitleK);
    paint_document31(g, w, g.J31NTP, {});
    paint_menu_labels31(g, w);
}

void paint_terminal31(Game& g) {
    const int w = kTerminal31;
    g.window = w;
    if (g.W31MZ[w] != 0) return;
    paint_text_window(g, w, kPlainLeftArrowX, nullptr);
    paint_window_title31(g, w, "Terminal - (Untitled)", kTitleK);
    // Typed text is never drawn; the shared caret string only picks the frame, 0 while it is "|"
    // and 1 otherwise, which makes the cursor blink.
    g.cv.sprite("J31TerminalInput", g.inp == "|" ? 0 : 1, g.W31PX[w] + kCursorX, g.W31PY[w] + kCursorY);
    paint_menu_labels31(g, w);
}

}  // namespace rd

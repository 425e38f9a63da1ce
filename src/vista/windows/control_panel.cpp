/*
 * Draws a category page from its entry in the page table, and offers the left pane and its labels
 * to the home page as well. For a category page, page_of first settles which rows are in view, and
 * the later steps take that result to skip hidden rows and to place the rest. The layers then go
 * from back to front: pane, scroll track, hover light, badges and headings, note, labels, thumb,
 * links. Positions given from kSX or kSY pass through window_box before they are drawn.
 */
#include "vista/windows/control_panel.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"
#include "vista/look/widgets.h"
#include "vista/shell/panel_clicks.h"
#include "vista/shell/window_boxes.h"
#include "vista/windows/control_panel_pages.h"
#include "vista/windows/scroll_bar.h"

namespace rd {

namespace {

constexpr int kWhite = 16777215, kBlack = 0, kGreen = 1207808, kLinkBlue = 13985280, kBarGrey = 8421504;
constexpr int kPaneX = 4, kPaneTop = 50, kPaneW = 125, kMarkerX = 11, kLabelX = 21;
constexpr int kMarkerFrame = 3;

// clang-format off
constexpr PaneText kPaneLabels[] = {
    {58,  "Control Panel Home"},
    {78,  "System and Maintenance"},
    {98,  "Security"},
    {118, "Network and Internet"},
    {138, "Hardware and Sound"},
    {158, "Programs"},
    {178, "User Accounts and#Family Safety"},
    {208, "Appearance and#Personalization"},
    {239, "Clock, Language, and#Region"},
    {269, "Ease of Access"},
    {289, "Additional Options"},
    {309, "Classic View"},
};
// A page names its own label by index into this list, so the order must follow the kPane
// constants. The check catches a changed count, but not two labels swapped.
static_assert(std::size(kPaneLabels) == kPaneClassicView + 1);
// clang-format on

constexpr int kSlotsPerPage = 5, kRowTop = 51;
constexpr int kBadgeX = 137, kBadgeDy = 4, kHeadingX = 179, kHeadingDy = 8;
constexpr int kFirstLineDy = 25, kFirstLineDyOfRow4 = 22, kLinePitch = 10;
constexpr int kNoteX = 200, kNoteY = 60;
constexpr int kScrollTop = 50, kScrollFootGap = 6;

// The slot i of a page, as its hover is tested, reaching to `right`.
constexpr Rect slot_box(int i, int right) {
    return {kCategoryRowLeft, kCategoryRowTop + kCategoryRowPitch * i, right, kCategoryRowTop + kCategoryRowPitch * (i + 1)};
}

struct Page {
    const CategoryFace& face;
    int page;
    int first_row;  // shown in slot 0
    int slots;
    // On a scrolling page this is kSX - 17, just left of the thumb, which starts at kSX - 16.
    int right;      // the slots' right edge, from kSX
    bool scrolls;
    int px, py;

    bool shows(int row) const { return row >= first_row && row < first_row + slots; }
    int top(int row) const { return py + kRowTop + kCategoryRowPitch * (row - first_row); }
    int line_top(const TaskPiece& p) const {
        return top(p.row) + (p.row == 4 ? kFirstLineDyOfRow4 : kFirstLineDy) + kLinePitch * (p.line - 1);
    }
};

Page page_of(const Game& g, const CategoryFace& f) {
    const int w = g.window;
    const bool scrolls = !f.first_rows.empty();
    const int last = static_cast<int>(f.first_rows.size()) - 1;
    // The clamp keeps the page a valid index for first_rows and thumb_y, which are read without a
    // further check. With no first_rows, last is -1 and the clamp must not run, as its limits
    // would be reversed.
    const int page = scrolls ? std::clamp(g.MULTIP2[w].inum(), 0, last) : 0;
    return {.face = f,
            .page = page,
            .first_row = scrolls ? f.first_rows[static_cast<size_t>(page)] : 0,
            .slots = scrolls ? kSlotsPerPage : f.rows,
            .right = scrolls ? kSX - 17 : kSX - 7,
            .scrolls = scrolls,
            .px = g.W31PX[w],
            .py = g.W31PY[w]};
}

// The slot under the pointer lights, whether or not a row stands in it.
void hover(Game& g, const Page& p) {
    for (int i = 0; i < p.slots; ++i) {
        const Rect box = slot_box(i, p.right);
        if (!on_window_box(g, g.window, box)) continue;
        const Rect drawn = window_box(g, g.window, box);
        // Starting one pixel up and left with only the width enlarged keeps the right side in
        // place and lifts the bottom by one pixel.
        JVISEL1(g, drawn.x1 - 1, drawn.y1 - 1, kHighlightHover, drawn.w() + 1, drawn.h());
    }
}

void badges_shields_headings(Game& g, const Page& p) {
    Canvas& c = g.cv;
    c.set_font("sans8");
    for (const TaskPiece& t : p.face.pieces) {
        if (!p.shows(t.row)) continue;
        if (t.part == TaskPart::Heading) {
            // For a heading, x holds the badge's frame and not a position; all headings share one
            // column.
            c.sprite("JVIUAC1", t.x, p.px + kBadgeX, p.top(t.row) + kBadgeDy);
            c.text_colour(p.px + kHeadingX, p.top(t.row) + kHeadingDy, t.text, kGreen);
        } else if (t.part == TaskPart::Shield) {
            c.sprite("JVIUACopt1", 0, p.px + t.x, p.line_top(t) + t.adjust);
        }
    }
}

void links_and_bars(Game& g, const Page& p) {
    Canvas& c = g.cv;
    c.set_font("sans7");
    for (const TaskPiece& t : p.face.pieces) {
        if (!p.shows(t.row)) continue;
        if (t.part == TaskPart::Link) c.text_colour(p.px + t.x, p.line_top(t), t.text, kLinkBlue);
        else if (t.part == TaskPart::Bar)
            c.rect_colour(p.px + t.x, p.line_top(t), p.px + t.x, p.line_top(t) + t.adjust - 1, kBarGrey);
    }
}

void thumb(Game& g, const Page& p) {
    const CategoryFace& f = p.face;
    // Only for scrolling pages: on the others thumb_y is empty and must not be indexed.
    const int y = f.thumb_y[static_cast<size_t>(p.page)];
    const Rect drawn = window_box(g, g.window, {kSX - 16, y, kSX - 5, y + f.thumb_h});
    JVISCRL(g, drawn.x1, drawn.y1, kScrollVerticalThumb, drawn.w(), drawn.h());
}

}  // namespace

void draw_panel_pane_vista(Game& g, int marker_y) {
    Canvas& c = g.cv;
    const int w = g.window;
    const int px = g.W31PX[w], py = g.W31PY[w];
    // The height is the window's less 54, so the glass stops 4 pixels above the bottom edge.
    c.sprite_stretched("JVImypcdetbck1", 0, px + kPaneX, py + kPaneTop, kPaneW, g.W31SY[w] - 4 - kPaneTop);
    c.sprite("JXPMMI1", kMarkerFrame, px + kMarkerX, py + marker_y);
}

void draw_panel_labels_vista(Game& g, std::span<const PaneText> labels, int own, std::string_view own_font) {
    Canvas& c = g.cv;
    const int px = g.W31PX[g.window], py = g.W31PY[g.window];
    c.set_halign(HAlign::Left);
    for (size_t i = 0; i < labels.size(); ++i) {
        c.set_font(static_cast<int>(i) == own ? own_font : "sans7");
        c.text_colour(px + kLabelX, py + labels[i].y, labels[i].text, kWhite);
    }
}

void draw_category_page_vista(Game& g) {
    const CategoryFace* f = category_face(g.window);
    // Leaves the client area untouched for a window that has no entry in the page table.
    if (!f) return;
    const Page p = page_of(g, *f);
    draw_panel_pane_vista(g, f->marker_y);
    if (p.scrolls) draw_scroll_track_vista(g, kScrollTop, kScrollFootGap);
    hover(g, p);
    g.cv.set_halign(HAlign::Left);
    badges_shields_headings(g, p);
    if (!f->note.empty()) {
        g.cv.set_font("sans8");
        g.cv.text_colour(p.px + kNoteX, p.py + kNoteY, f->note, kBlack);
    }
    draw_panel_labels_vista(g, kPaneLabels, f->own_label, f->own_font);
    if (p.scrolls) thumb(g, p);
    // Sets its own font again, because the labels leave either the plain or the page's own font
    // behind.
    links_and_bars(g, p);
}

}  // namespace rd

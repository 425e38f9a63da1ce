/*
 * Paints the Welcome Center window from the selected tile in MULTIP and the scroll offset in
 * MULTIP2, and stores a few layout values back in the game. The header band, the check box row and
 * the scroll bar go straight onto the window, while headings, tiles and links go into a surface
 * first, which cuts them off at its edges when they are scrolled. Area turns window offsets into
 * surface pixels; the hover tests stay in window coordinates and subtract the same scroll offset.
 * Items of the second group also move by nv2 while the first group is expanded, in drawing and
 * hover tests alike.
 */
#include "vista/windows/welcome_center.h"

#include <string>

#include "core/game.h"
#include "core/hit_test.h"
#include "core/window_surface.h"
#include "vista/look/widgets.h"
#include "vista/shell/welcome_center_clicks.h"
#include "vista/windows/scroll_bar.h"
#include "vista/windows/welcome_pages.h"

namespace rd {

namespace {

constexpr int kWhite = 16777215, kBlack = 0, kNavy = 8388608, kLinkBlue = 13985280;
constexpr int kRuleColour = 12960935, kAreaBackground = 16579836;
constexpr int kLinkPointer = 3;

// The parts of a tile as drawn: the highlight box's left edge and width, the
// icon's and the caption's x, by the column's left hit edge.
struct TileColumn {
    int hit_x1, box_x, box_w, icon_x, caption_x;
};
// column_of compares hit_x1 with a tile's x1 for equality, so a column moved in the press table
// must move here too. A tile whose x1 is not listed is drawn in the first column.
constexpr TileColumn kColumns[] = {
    {kWelcomeColumnA, 13, 145, 17, 50},
    {kWelcomeColumnB, 159, 145, 163, 195},
    {kWelcomeColumnC, 305, 158, 309, 341},
};
// The caption's top below the hit box's top, by the row's (unshifted) top.
struct TileRow {
    int hit_y1, caption_dy;
};
// Matched by exact y1: a tile at 185 gets its caption at 185 + 14 = 199, before shift and scroll.
// A y1 that is not listed gets 0, which puts the caption at the hit box's top.
constexpr TileRow kRows[] = {
    {185, 14}, {229, 12}, {273, 14}, {317, 14}, {361, 14}, {294, 8}, {338, 8}, {382, 10},
};
constexpr int kTileBoxH = 38, kIconSize = 32, kIconDy = 3;

struct GroupHeading {
    const char* text;
    int band_y1;      // hover band top (the band is 10 px high)
    int rule_x;       // where the rule after the text starts
    int glow_dy;      // the chevron's glow below the band's top
    bool shifted;
};
constexpr GroupHeading kHeadings[] = {
    {"1. Get started with Windows (12)", 167, 147, 3, false},
    {"2. Offers from Microsoft (7)", 276, 123, 4, true},
};
constexpr int kHeadingBandH = 10, kHeadingTextDy = 4;

// The box is a reference to the press table's rectangle, not a copy, so moving it there moves the
// drawn text and the hover test together.
struct GroupLink {
    const char* text;
    const Rect& box;
    int button;  // the viwelcbutton it sets
    bool shifted;
};
constexpr GroupLink kLinks[] = {
    {"Show all 12 items...", kWelcomeFirstExpander, 0, false},
    {"Show all 7 items...", kWelcomeSecondExpander, 1, true},
};
constexpr int kLinkTextDx = 11, kLinkTextDy = 2;

// Indexed by expansion_code: 130 with both groups folded, 79 with both expanded, 118 with only the
// second and 91 with only the first.
constexpr int kThumbHeights[] = {130, 79, 118, 91};

// Returns null for a tile without a page, such as 4 or 14; band then draws neither title nor
// description.
const WelcomePage* page_of(int tile) {
    for (const WelcomePage& p : kWelcomePages)
        if (p.tile == tile) return &p;
    return nullptr;
}

// One link can serve a run of tiles, first and last included; the first matching range wins, and
// null means that no link is drawn.
const WelcomeLink* link_of(int selected) {
    for (const WelcomeLink& l : kWelcomeLinks)
        if (selected >= l.first && selected <= l.last) return &l;
    return nullptr;
}

// A box in window offsets under the pointer (the pointer 7 px higher).
bool pointer_in(const Game& g, const Rect& box, int dy = 0) {
    return hit_drawn(g, box.moved(g.W31PX[g.window], g.W31PY[g.window] + dy));
}

struct Frame {
    int px, py, sx, sy;
};

void band(Game& g, const Frame& f, int selected) {
    Canvas& c = g.cv;
    c.sprite_stretched("JVIwelcbck1", 0, f.px + 4, f.py + 50, f.sx - 8, 117);
    c.sprite_stretched("JVIwelc_dcr2", 0, f.px + f.sx - 209, f.py + 62, 201, 103, kWhite, 0.45);
    const bool details = selected <= 1;
    if (details) {
        c.sprite_stretched("JVIwelc_dcr1", 0, f.px + 4, f.py + 50, f.sx - 8, 24, kWhite, 0.25);
        c.sprite_stretched("JVIwelc_text1", 0, f.px + f.sx - 178, f.py + 135, 179, 35, kWhite, 0.5);
        c.sprite("JVIwelc_icon1", 0, f.px + 6, f.py + 52);
        c.sprite_stretched("vistaavatar1", 0, f.px + 10, f.py + 56, 12, 12);
    }
    // Selections 0 and 1 share frame 0, and the test for 0 keeps the frame from becoming -1. Tile
    // 5 uses frame 4.
    c.sprite_stretched("JVIwelc_bigicon1", selected == 0 ? 0 : selected - 1, f.px + 18, f.py + 79, 82, 77, kWhite, 0.9);

    const WelcomeLink* link = link_of(selected);
    const WelcomePage* page = details ? nullptr : page_of(selected);
    c.set_font("sans7b");
    c.set_colour(kWhite);
    c.set_halign(HAlign::Left);
    if (details) c.text(f.px + 30, f.py + 57, g.global._username);
    else if (page) c.text(f.px + 113, f.py + 78, page->title);
    if (link) {
        // The arrow stands at the box's left edge, the text 18 px right of it.
        const Rect& b = link->box;
        // The box is laid out for a window kSX wide and keeps its distance from the right edge: in
        // a window 100 px wider, the arrow stands 100 px farther right.
        const int arrow_x = f.sx + (b.x1 - kSX), arrow_y = b.y1 + 1;
        if (on_window_box(g, g.window, b)) {
            const int glass_w = details ? 110 : (page ? page->link_glass_w : 0);
            const int glass_dx = selected == 19 ? 3 : 2;
            JVISEL1(g, f.px + arrow_x - glass_dx, f.py + arrow_y - 2, kHighlightGlass, glass_w, 18);
        }
        c.set_font("sans7b");
        c.set_colour(kWhite);
        c.text(f.px + arrow_x + 18, f.py + arrow_y + 3, link->text);
        c.sprite("JVIwelc_sel1", 0, f.px + arrow_x, f.py + arrow_y);
    }
    c.set_font("sans7");
    c.set_colour(kWhite);
    if (details) c.text(f.px + 113, f.py + 87, kWelcomeDetails);
    else if (page) c.text(f.px + 113, f.py + 78, page->description);
}

void check_box_row(Game& g, const Frame& f) {
    Canvas& c = g.cv;
    // Both values leave 2 px below the tile area: 167 + 161 + 2 = 330 when maximised, 167 + 154 +
    // 2 = 323 otherwise. Change them together with the area's heights.
    const int y = g.W31MX[g.window] == 1 ? 330 : 323;
    c.sprite("JVIchkbox1", 1, f.px + 7, f.py + y);
    c.set_font("sans7");
    c.set_colour(kBlack);
    c.text(f.px + 21, f.py + y + 1,
           "Run at startup (Welcome Center can be found in Control Panel, System and Maintenance)");
}

void scroll_bar(Game& g, const Frame& f, int offset) {
    draw_scroll_track_vista(g, 167, 7);
    g.menosY = offset;
    const int code = g.MULTIP3[kWelcomeCenterVista].inum();
    // The thumb moves 3 px for every 10 of scroll. Multiplying before dividing keeps the
    // precision: offset 55 gives 165 / 10 = 16, so the thumb's top lies at 192.
    JVISCRL(g, f.px + f.sx - 16, f.py + 176 + 3 * offset / 10, kScrollVerticalThumb, 11, welcome_thumb_height(code));
}

// The case of both groups must be tested first, since either single test would also be true then.
// The numbers are the indexes of kThumbHeights.
int expansion_code(const Game& g) {
    const bool first = g.viwelcbutton[0] == 1, second = g.viwelcbutton[1] == 1;
    if (first && second) return 1;
    if (second) return 2;
    if (first) return 3;
    return 0;
}

// Inside the surface: an item at window offset (x, y) lies at these pixels.
struct Area {
    int m;  // the scroll offset
    int to_x(int x) const { return x - kWelcomeAreaX; }
    // With offset 50, an item at window y 276 lands on surface row 276 - 167 - 50 = 59. Drawing
    // the surface at y 167 shows it at 226, which is where a hover test moved by -m looks for it.
    int to_y(int y) const { return y - kWelcomeAreaY - m; }
};

void headings(Game& g, const Frame& f, const Area& a, int s) {
    Canvas& c = g.cv;
    for (const GroupHeading& h : kHeadings) {
        const int top = h.band_y1 + (h.shifted ? s : 0);
        // The band stops at f.sx - 16, the left edge of the scroll thumb, so it does not reach
        // under the scroll bar.
        const Rect band_box = {4, top, f.sx - 16, top + kHeadingBandH};
        if (pointer_in(g, band_box, -a.m)) {
            JVISEL1(g, a.to_x(5), a.to_y(top + 2), kHighlightHover, f.sx - 22, 14);
            if (pointer_in(g, {f.sx - 34, top, f.sx - 16, top + kHeadingBandH}, -a.m))
                c.sprite("JVInewmore_sel1", 0, a.to_x(f.sx - 31), a.to_y(top + h.glow_dy));
        }
        c.set_colour(kRuleColour);
        c.line(a.to_x(h.rule_x), a.to_y(top + 9), a.to_x(f.sx - 33), a.to_y(top + 9));
        c.sprite("JVIwindow_newmore1", 2, a.to_x(f.sx - 28), a.to_y(top + 6));
    }
}

const TileColumn& column_of(const WelcomeTile& t) {
    for (const TileColumn& col : kColumns)
        if (col.hit_x1 == t.x1) return col;
    return kColumns[0];
}

int caption_dy(const WelcomeTile& t) {
    for (const TileRow& r : kRows)
        if (r.hit_y1 == t.y1) return r.caption_dy;
    return 0;
}

void tiles(Game& g, const Area& a, int s, int selected) {
    Canvas& c = g.cv;
    for (const WelcomeTile& t : kWelcomeTiles) {
        if (!welcome_tile_shown(g, t)) continue;
        const int dy = t.shifted ? s : 0;
        const TileColumn& col = column_of(t);
        const int top = t.y1 - 1 + dy;
        // Selection is tested before hover, so the selected tile keeps its look under the pointer.
        if (t.tile == selected)
            JVISEL1(g, a.to_x(col.box_x), a.to_y(top), kHighlightSelected, col.box_w, kTileBoxH);
        else if (pointer_in(g, {t.x1, t.y1 + dy, t.x2, t.y2 + dy}, -a.m))
            JVISEL1(g, a.to_x(col.box_x), a.to_y(top), kHighlightHover, col.box_w, kTileBoxH);
        c.sprite_stretched("JVIwelc_midicon1", t.tile - 1, a.to_x(col.icon_x), a.to_y(top + kIconDy), kIconSize,
                           kIconSize);
        c.set_font("sans7");
        c.set_colour(kBlack);
        c.text(a.to_x(col.caption_x), a.to_y(t.y1 + dy + caption_dy(t)), t.label);
    }
    // The heading texts come after the hover bands and the tile highlights, so neither can paint
    // over them.
    c.set_font("sans7b");
    for (const GroupHeading& h : kHeadings)
        c.text_colour(a.to_x(8), a.to_y(h.band_y1 + (h.shifted ? s : 0) + kHeadingTextDy), h.text, kNavy);
}

// The pointer shape over the links, while the window is active and a link shows.
void link_pointer(Game& g, const Area& a, int s) {
    bool any_shown = false, on_link = false;
    for (const GroupLink& l : kLinks) {
        if (g.viwelcbutton[l.button] == 1) continue;
        any_shown = true;
        if (pointer_in(g, l.box, (l.shifted ? s : 0) - a.m)) on_link = true;
    }
    // Without a visible link or with another window active, _busy stays as it is. Otherwise it is
    // set to 0 off the links, which would overwrite a shape set elsewhere.
    if (!any_shown || g.JXPWactive != kWelcomeCenterVista) return;
    const int shape = on_link ? kLinkPointer : 0;
    if (g.global._busy != shape) g.global._busy = shape;
}

void links(Game& g, const Area& a, int s) {
    Canvas& c = g.cv;
    link_pointer(g, a, s);
    c.set_font("sans7");
    for (const GroupLink& l : kLinks) {
        if (g.viwelcbutton[l.button] == 1) continue;
        const int x = a.to_x(l.box.x1 + kLinkTextDx), y = a.to_y(l.box.y1 + kLinkTextDy + (l.shifted ? s : 0));
        c.text_colour(x, y, l.text, kLinkBlue);
        // The underline is a row of underscores drawn 1 px lower, with the same length for both
        // links.
        c.text_colour(x, y + 1, "________________", kLinkBlue);
    }
}

void tile_area(Game& g, const Frame& f, int offset, int selected) {
    Canvas& c = g.cv;
    const bool maximised = g.W31MX[g.window] == 1;
    const int w = maximised ? kWelcomeAreaMaxW : kWelcomeAreaW, h = maximised ? kWelcomeAreaMaxH : kWelcomeAreaH;
    const int surface = use_window_surface(g, w, h);
    c.set_target(surface);
    c.clear(kAreaBackground);

    // The shift and the expansion code are worked out afresh from viwelcbutton on each draw,
    // before the three calls below that use the shift.
    g.nv2 = g.viwelcbutton[0] == 1 ? kWelcomeSecondGroupShift : 0;
    g.MULTIP3[kWelcomeCenterVista].set(expansion_code(g));
    const Area a{.m = offset};
    headings(g, f, a, g.nv2);
    tiles(g, a, g.nv2, selected);
    links(g, a, g.nv2);

    // The target must be back on the window before the surface is drawn, or the surface would be
    // drawn onto itself.
    c.reset_target();
    c.draw_surface(surface, f.px + kWelcomeAreaX, f.py + kWelcomeAreaY);
}

}  // namespace

int welcome_thumb_height(int expansion) {
    // A code outside 0 to 3 gets the height for two folded groups, so the index stays inside the
    // array.
    return expansion >= 0 && expansion < 4 ? kThumbHeights[expansion] : kThumbHeights[0];
}

void draw_welcome_center_vista(Game& g) {
    const int w = g.window;
    const Frame f{.px = g.W31PX[w], .py = g.W31PY[w], .sx = g.W31SX[w], .sy = g.W31SY[w]};
    const int selected = g.MULTIP[w].inum();
    const int offset = g.MULTIP2[w].inum();
    band(g, f, selected);
    check_box_row(g, f);
    scroll_bar(g, f, offset);
    tile_area(g, f, offset, selected);
}

}  // namespace rd

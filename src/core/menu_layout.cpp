/*
 * Lays out, draws and resolves menus whose rows sit in one shared set of JXPMD arrays in Game. A
 * menu's rows are filled first, then lay_out_menu turns them into boxes, and both painting and hit
 * tests work from those boxes. Painting also has effects: a lit row can open or close deeper
 * levels. A press on a placed menu draws it again, then lays it out from the arguments draw_menu
 * left in Game and runs the row under the pointer. Since the rows are shared, filling them for one
 * menu replaces those of the menu before.
 */
#include "core/menu_layout.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/game.h"
#include "core/hit_test.h"

namespace rd {

namespace {

// A menu with this selector opens level 2 from its cascade rows (and goes dead
// while a level-3 menu is open); one with the second opens level 3.
constexpr int kOpensLevelTwo = 1, kOpensLevelThree = 2;
// As a row's shortcut this draws an arrow instead of text and makes hovering open a level.
constexpr const char* kCascade = ">";
// An icon of -2 draws the style's mark glyph; other negative values draw nothing.
constexpr int kMarkIcon = -2;
// Fading separators run from 7 px inside the left edge to 11 px inside the right.
constexpr int kFadeLeft = 7, kFadeRight = 11;
constexpr int kWhiteColour = 16777215;

// a shaded towards b by t (0 a, 1 b), channel by channel.
int blend_colour(int a, int b, double t) {
    int out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int ca = (a >> shift) & 255, cb = (b >> shift) & 255;
        // The added 0.5 makes the cast round to the nearest value: from 0 to 255 at t 0.5 gives
        // 127.5, stored as 128.
        out |= static_cast<int>(ca + (cb - ca) * t + 0.5) << shift;
    }
    return out;
}

bool is_separator(const std::string& text) { return text == "-"; }

bool dead_now(const Game& g, int selector, bool dead_while_level_three) {
    // The painter and the press pass separate flags from the style, so the two may differ on
    // whether a row is dead.
    return dead_while_level_three && selector == kOpensLevelTwo && g.JXPOPENMENU3 > 0;
}

bool on_row(const Game& g, const MenuStyle& s, const Rect& drawn, int selector, bool dead_while_level_three) {
    return !dead_now(g, selector, dead_while_level_three) && hit_raw(g, row_hit_band(s, drawn));
}

void row_text(Game& g, const MenuStyle& s, int x, int y, const std::string& text, bool enabled, bool lit) {
    // The shadow goes down first, one pixel right and below, so the text itself lies over it. A
    // negative greyed_shadow means none.
    if (!enabled && !lit && s.greyed_shadow >= 0) {
        g.cv.set_colour(s.greyed_shadow);
        g.cv.text(x + 1, y + 1, text);
    }
    if (enabled) g.cv.set_colour(lit ? s.lit_text_colour : s.text_colour);
    else g.cv.set_colour(lit ? s.lit_greyed_colour : s.greyed_colour);
    g.cv.text(x, y, text);
}

// What resting the pointer on a row does to the deeper levels: a cascade row
// opens its level, a plain row closes the levels this menu opened, a row with
// a shortcut does neither.
void hover(Game& g, const MenuSet& m, int selector, int command, const std::string& shortcut) {
    if (shortcut == kCascade) {
        // Comparing with the open level avoids running the command again on each frame the pointer
        // rests here, once the command has set the level to its own number.
        if (selector == kOpensLevelTwo && g.JXPOPENMENU2 != command) m.run_command(g, command);
        if (selector == kOpensLevelThree && g.JXPOPENMENU3 != command) m.run_command(g, command);
    } else if (shortcut.empty()) {
        // JXPOPENMENU2P and JXPOPENMENU3P hold the selector of the menu that opened the level. If
        // level three was opened by selector 2, a plain row in a selector 1 menu leaves it open.
        if (g.JXPOPENMENU2P == selector) g.JXPOPENMENU2 = 0;
        if (g.JXPOPENMENU3P == selector) g.JXPOPENMENU3 = 0;
    }
}

bool row_lit(const Game& g, const MenuStyle& s, const MenuRowBox& b, int text_row, int selector) {
    // A style with lit_row bypasses the pointer test and the dead rule; its answer counts text
    // rows, without separators.
    if (s.lit_row) return s.lit_row(g) == text_row;
    return on_row(g, s, b.drawn, selector, s.painter_dead_while_level_three);
}

void draw_text_row(Game& g, const MenuSet& m, const MenuRowBox& b, int text_row, int selector,
                   const MenuExtras& extras) {
    const MenuStyle& s = *m.style;
    const int i = b.row, x = b.drawn.x1, y = b.drawn.y1, right = b.drawn.x2;
    const bool lit = row_lit(g, s, b, text_row, selector);
    const bool enabled = g.JXPMDACT[i] == 1;
    const std::string shortcut = g.JXPMDSCT[i];
    const bool cascade = shortcut == kCascade;

    if (lit) {
        g.cv.set_colour(s.highlight_colour);
        // The highlight's x2 is added to the row's right edge, so an inset is negative, while both
        // y offsets count from the row's top.
        g.cv.rect(x + s.highlight.x1, y + s.highlight.y1, right + s.highlight.x2, y + s.highlight.y2);
    }
    // A lit glyph is the sprite frame right after its plain one, as is a lit icon below.
    const int lit_glyph = lit && s.lit_glyphs ? 1 : 0;
    if (!shortcut.empty() && !cascade) {
        // An extras position of 0 or more counts from the left edge; otherwise the style's
        // distance from the right edge applies.
        const int shortcut_x = extras.shortcut_x >= 0 ? x + extras.shortcut_x : right - s.shortcut_from_right.x;
        row_text(g, s, shortcut_x, y + s.shortcut_from_right.y, shortcut, enabled, lit);
    }
    if (cascade)
        g.cv.sprite(s.glyphs, s.arrow_glyph + lit_glyph, right - s.arrow_from_right.x, y + s.arrow_from_right.y);
    if (lit && s.hover_opens_levels) hover(g, m, selector, g.JXPMDGTO[i], shortcut);

    const int icon = g.JXPMDI[i];
    const bool lit_icon = lit && std::find(s.lit_icons.begin(), s.lit_icons.end(), icon) != s.lit_icons.end();
    const int mark_x = extras.mark_x >= 0 ? x + extras.mark_x : x + s.mark.x;
    if (icon == kMarkIcon) g.cv.sprite(s.glyphs, s.mark_glyph + lit_glyph, mark_x, y + s.mark.y);
    else if (icon >= 0) g.cv.sprite(s.icons, icon + (lit_icon ? 1 : 0), x + s.icon.x, y + s.icon.y);

    row_text(g, s, x + s.text.x, y + s.text.y, g.JXPMDTXT[i], enabled, lit);
}

// From the middle out to each end, the colour shading to white.
void draw_fading_separator(Game& g, const MenuStyle& s, const Rect& drawn) {
    const int mid = (drawn.x1 + drawn.x2) / 2;
    const int left = drawn.x1 + kFadeLeft, right = drawn.x2 - kFadeRight;
    const int colour = s.separator_lines[0].colour;
    for (int x = left; x <= right; ++x) {
        // Each half has its own span because the insets differ. For a row from 0 to 100, mid is 50
        // and the line runs from 7 to 89, so the spans are 43 and 39 and t reaches 1 at both ends.
        // The check on span avoids dividing by zero in a very narrow row.
        const int span = x < mid ? mid - left : right - mid;
        const double t = span > 0 ? static_cast<double>(std::abs(x - mid)) / span : 0.0;
        g.cv.set_colour(blend_colour(colour, kWhiteColour, t));
        g.cv.pixel(x, drawn.y1 + s.separator_lines[0].dy);
    }
}

void draw_separator(Game& g, const MenuStyle& s, const Rect& drawn) {
    if (s.fading_separator) {
        draw_fading_separator(g, s, drawn);
        return;
    }
    for (const MenuLine& line : s.separator_lines) {
        // A negative colour switches that line off.
        if (line.colour < 0) continue;
        g.cv.set_colour(line.colour);
        g.cv.rect(drawn.x1 + s.separator_left, drawn.y1 + line.dy, drawn.x2 - s.separator_right, drawn.y1 + line.dy);
    }
}

// Walks the rows just laid out as the painter did and runs the command of
// the row under the pointer, whatever its enabled flag.
void run_row_under_pointer(Game& g, const MenuSet& m) {
    const MenuStyle& s = *m.style;
    // Needs draw_menu to have run just before: it sets these fields and fills the rows read here.
    const MenuLayout lay = lay_out_menu(g, s, g.mlimit, g.mposx, g.mposy, g.mweight);
    for (int k = 0; k < lay.boxes; ++k) {
        const MenuRowBox& b = lay.box[static_cast<size_t>(k)];
        if (!b.separator && on_row(g, s, b.drawn, g.mselector, s.resolver_dead_while_level_three)) {
            m.run_command(g, g.JXPMDGTO[b.row]);
            // Stopping at the first hit also means that rows rewritten by the command are not
            // walked.
            return;
        }
    }
}

const MenuPlace* find_place(const MenuSet& m, int id) {
    const auto it = std::find_if(m.places.begin(), m.places.end(), [id](const MenuPlace& p) { return p.id == id; });
    return it == m.places.end() ? nullptr : &*it;
}

// Where a placed menu lies now; false when it has no place.
bool corner(const Game& g, const MenuPlace& p, int& x, int& y) {
    // For ActiveWindow these are offsets from the window: a place at 5, 20 with the window at 100,
    // 50 gives 105, 70. AskedFor ignores them.
    x = p.x;
    y = p.y;
    switch (p.anchor) {
        case MenuAnchor::Screen: return true;
        case MenuAnchor::AskedFor:
            x = g.JXPMWinX;
            y = g.JXPMWinY;
            return true;
        case MenuAnchor::ActiveWindow: {
            // The card game's menus hang from its menu bar; with no window
            // active there is no bar to hang from.
            const int a = g.JXPWactive;
            if (a < 0 || a >= kWindows) return false;
            x += g.W31PX[a];
            y += g.W31PY[a];
            return true;
        }
    }
    return false;
}

// Lays menu `id` out and draws it; false when it has no place now.
bool place_and_draw(Game& g, const MenuSet& m, int id) {
    const MenuPlace* p = find_place(m, id);
    int x = 0, y = 0;
    if (!p || !corner(g, *p, x, y)) return false;
    draw_menu(g, m, p->rows, x, y, p->width, p->selector, p->table);
    return true;
}

bool pointer_on_menu(Game& g, const MenuSet& m, int id) {
    const MenuPlace* p = find_place(m, id);
    int x = 0, y = 0;
    if (!p || !corner(g, *p, x, y)) return false;
    // The row texts decide the height, so they must be filled before the layout even though
    // nothing is drawn.
    m.fill_rows(g, p->table, p->selector);
    const MenuLayout lay = lay_out_menu(g, *m.style, p->rows, x, y, p->width);
    return hit_raw(g, frame_hit_band(*m.style, x, y, p->width, lay.height));
}

}  // namespace

MenuLayout lay_out_menu(const Game& g, const MenuStyle& s, int count, int x, int y, int width) {
    MenuLayout lay;
    // Keeps the row index within the arrays whatever count is passed; zero or less gives no boxes.
    const int rows = std::clamp(count, 0, kMenuRows);
    int t = s.first_row, separators = 0;
    for (int i = 0; i < rows; ++i) {
        const std::string& text = g.JXPMDTXT[i];
        // An empty row gets no box and the next row moves up into its place, but the height below
        // still counts it as a text row.
        if (text.empty()) continue;
        const bool separator = is_separator(text);
        const int height = separator ? s.separator_row : s.text_row;
        lay.box[static_cast<size_t>(lay.boxes++)] = {
            .row = i, .separator = separator, .drawn = Rect::sized(x, y + t, width, height)};
        t += height;
        if (separator) ++separators;
    }
    lay.height = s.padding + s.separator_row * separators + s.text_row * (rows - separators);
    return lay;
}

Rect row_hit_band(const MenuStyle& s, const Rect& drawn) {
    // Hit bounds are strict, so with the drawn row from x 10 to 110 the pointer hits from 12 to
    // 109.
    return {.x1 = drawn.x1 + 1, .y1 = drawn.y1 + s.hit_top, .x2 = drawn.x2, .y2 = drawn.y2 + s.hit_bottom};
}

Rect frame_hit_band(const MenuStyle& s, int x, int y, int width, int height) {
    // The left bound has no extra pixel here, so the frame answers one column further left than
    // its rows.
    return {.x1 = x, .y1 = y + s.hit_top, .x2 = x + width, .y2 = y + height + s.hit_bottom};
}

int text_row_under_pointer(const Game& g, const MenuStyle& s, const MenuLayout& lay) {
    // Counts text rows only, so the result is no index into the JXPMD arrays. With "Open", "-",
    // "Exit" and the pointer on "Exit" it is 1, while that box's row is 2.
    int text_row = 0;
    for (int k = 0; k < lay.boxes; ++k) {
        const MenuRowBox& b = lay.box[static_cast<size_t>(k)];
        if (b.separator) continue;
        if (hit_raw(g, row_hit_band(s, b.drawn))) return text_row;
        ++text_row;
    }
    return -1;
}

int menu_row_under_pointer(Game& g, const MenuSet& m, int count, int x, int y, int width, int selector, int table) {
    m.fill_rows(g, table, selector);
    return text_row_under_pointer(g, *m.style, lay_out_menu(g, *m.style, count, x, y, width));
}

bool press_menu_rows(Game& g, const MenuSet& m, int count, int x, int y, int width, int selector, int table) {
    m.fill_rows(g, table, selector);
    const MenuLayout lay = lay_out_menu(g, *m.style, count, x, y, width);
    // This path draws nothing and does not apply the dead rule for level three.
    const int lit = text_row_under_pointer(g, *m.style, lay);
    if (lit < 0) return false;
    int text_row = 0;
    for (int k = 0; k < lay.boxes; ++k) {
        const MenuRowBox& b = lay.box[static_cast<size_t>(k)];
        if (b.separator) continue;
        // text_row passes lit after the match, so at most one command runs.
        if (text_row++ == lit) m.run_command(g, g.JXPMDGTO[b.row]);
    }
    return true;
}

void draw_menu(Game& g, const MenuSet& m, int count, int x, int y, int width, int selector, int table,
               const MenuExtras& extras) {
    // Kept for run_row_under_pointer, which repeats the layout from these values.
    g.mlimit = count;
    g.mposx = x;
    g.mposy = y;
    g.mweight = width;
    g.mselector = selector;
    g.mwindow = table;
    // Must precede the layout and the painting, which both read the filled rows.
    m.fill_rows(g, table, selector);

    const MenuStyle& s = *m.style;
    // A hover may run a command that rewrites the rows; the rows stay as laid out here.
    const MenuLayout lay = lay_out_menu(g, s, count, x, y, width);
    // The row painters set neither font nor alignment and rely on these.
    g.cv.set_font(s.font);
    g.cv.set_halign(HAlign::Left);
    if (!extras.title_band.empty()) {
        const Rect& band = extras.title_band;
        g.cv.set_colour(s.highlight_colour);
        g.cv.fill_box(band.x1, band.y1, band.w(), band.h());
        g.cv.text_colour(band.x1 + extras.title_text.x, band.y1 + extras.title_text.y, extras.title, s.lit_text_colour);
    }
    // An extras height changes only the frame; the rows stay where the layout put them.
    s.frame(g, x, y, width, extras.height > 0 ? extras.height : lay.height);
    int text_row = 0;
    for (int k = 0; k < lay.boxes; ++k) {
        const MenuRowBox& b = lay.box[static_cast<size_t>(k)];
        if (b.separator) draw_separator(g, s, b.drawn);
        else draw_text_row(g, m, b, text_row++, selector, extras);
    }
}

void draw_placed_menu(Game& g, const MenuSet& m, int id) { place_and_draw(g, m, id); }

// The levels close after the command has run, so a level the command opened is closed too. Calling
// run_menu_press alone leaves it open.
void resolve_menu_press(Game& g, const MenuSet& m, int id) {
    // A menu that lays out nothing leaves the levels as they are.
    if (run_menu_press(g, m, id)) close_menu_levels(g);
}

bool run_menu_press(Game& g, const MenuSet& m, int id) {
    if (!find_place(m, id)) return false;
    if (place_and_draw(g, m, id)) run_row_under_pointer(g, m);
    // True even when the menu has no corner now, such as with no window active; only an id without
    // an entry in places gives false.
    return true;
}

bool pointer_on_open_menu(Game& g, const MenuSet& m) {
    // A level of 0 is closed and skipped. Each menu tested refills the shared rows, so they are
    // left holding the last one tested.
    for (int id : {g.JXPOPENMENU, g.JXPOPENMENU2, g.JXPOPENMENU3})
        if (id > 0 && pointer_on_menu(g, m, id)) return true;
    return false;
}

void close_menu_levels(Game& g) {
    g.JXPOPENMENU = 0;
    g.JXPOPENMENU2 = 0;
    g.JXPOPENMENU3 = 0;
}

bool open_start_cascade(Game& g, int n) {
    if (n < 900 || n > 906) return false;
    // 900, 905 and 906 open level two and the rest, 901 to 904, level three. The second field gets
    // the selector of the opening menu, which hover compares before closing a level.
    if (n == 900 || n == 905 || n == 906) {
        g.JXPOPENMENU2 = n;
        g.JXPOPENMENU2P = 1;
    } else {
        g.JXPOPENMENU3 = n;
        g.JXPOPENMENU3P = 2;
    }
    return true;
}

void press_menu_label(Game& g, int menu) {
    // Pressing the open menu's label closes it; another label switches straight to its menu.
    // Levels two and three are left alone.
    if (g.JXPOPENMENU != menu) {
        g.JXPOPENMENU = menu;
        g.tick = 1;
    } else {
        g.JXPOPENMENU = 0;
    }
}

}  // namespace rd

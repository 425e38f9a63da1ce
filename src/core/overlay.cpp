/*
 * Draws an on-screen mouse panel, keyboard and settings screen over the view and turns presses on
 * them into key events, text, button presses or pointer moves. Positions are kept in the 800x600
 * layout; Fit scales them to view pixels for drawing and takes pointer positions back for the hit
 * tests. overlay_press handles the start of a press and records it in clicked and kbkey, and
 * overlay_frame then counts the hold for key repeat and pointer glide. What is shown, and the
 * state of the modifier keys, lives in g.global, which drawing and hit tests read through the same
 * conditions.
 */
#include "core/overlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "assets/controller/overlay_layout.h"
#include "core/frame.h"
#include "core/game.h"
#include "platform/rect.h"

namespace rd {

namespace {

// ---------------------------------------------------------------- layout

constexpr int kPanelLeftX = -4, kPanelRightX = 578, kPanelY = 354;
constexpr int kSettingsRightX = 705, kSettingsLeftX = 0, kSettingsY = 509;
constexpr double kKeyboardAlpha = 0.45;
constexpr double kSettingsIdleAlpha = 0.35;

// The settings screen: the three boxes, the line that names the panel's side,
// and the click-side mark inside the touch box.
// clang-format off
constexpr Rect kMouseBox     {.x1 =  47, .y1 =  67, .x2 = 171, .y2 = 184};
constexpr Rect kTouchBox     {.x1 = 334, .y1 =  67, .x2 = 458, .y2 = 184};
constexpr Rect kKeyboardBox  {.x1 = 621, .y1 =  67, .x2 = 745, .y2 = 184};
constexpr Rect kPositionLine {.x1 =  20, .y1 = 212, .x2 = 200, .y2 = 242};
constexpr Rect kClickSideMark{.x1 = 432, .y1 = 139, .x2 = 467, .y2 = 183};
// clang-format on

// Pointer moves of the mouse panel, in screen pixels.
constexpr int kArrowStep = 6;          // one tap
constexpr int kArrowHoldDelay = 6;     // frames held before the pointer glides
constexpr int kArrowMaxSpeed = 10;
// Key repeat of the keyboard while a key is held.
constexpr int kRepeatDelay = 15;
// With the delay of 15 the first repeat falls when the hold counter reaches 18, the next at 21 and
// 24.
constexpr int kRepeatEvery = 3;

// Keys by number: character keys 1 + 20 * row + column, special keys 100 + index.
constexpr int kSpecialBase = 100;

// The 800x600 layout on the view: overlay point -> view pixel and back.
struct Fit {
    double sx, sy;
    int x(double v) const { return static_cast<int>(std::lround(v * sx)); }
    // Rounds to the nearest pixel, while the way back stays fractional so that hit tests lose no
    // precision. At a scale of 0.6, layout x 705 becomes pixel 423.
    int y(double v) const { return static_cast<int>(std::lround(v * sy)); }
    double back_x(int v) const { return v / sx; }
    double back_y(int v) const { return v / sy; }
};

Fit fit_of(const Game& g) {
    const Bitmap& view = g.cv.screen();
    return {.sx = double(view.width()) / kOverlayW, .sy = double(view.height()) / kOverlayH};
}

// The right and bottom edges are excluded, so two boxes that share an edge never both claim a
// point on it.
bool inside(double px, double py, double x, double y, double w, double h) {
    return px >= x && px < x + w && py >= y && py < y + h;
}
// An overlay point in a box, its left and top edges included: the pixel the
// point falls in is one the box's fill paints.
bool inside(double px, double py, const Rect& b) {
    // Floor and not a plain cast: a cast rounds toward zero and would pull a point at -0.5 into
    // pixel 0.
    return b.holds(static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py)));
}

// The panel and the settings button take opposite sides, so switching mousepos swaps both and
// keeps them apart.
int panel_x(const Game& g) { return g.global.mousepos == 1 ? kPanelRightX : kPanelLeftX; }
int settings_x(const Game& g) { return g.global.mousepos == 1 ? kSettingsLeftX : kSettingsRightX; }

bool panel_shown(const Game& g) { return g.global.showmouse == 1 && g.global.pause == 0; }
// The keyboard needs pause 0 and the settings screen needs showkb 0, so the two are never up
// together. The settings button also goes while the keyboard shows.
bool keyboard_shown(const Game& g) { return g.global.showkb == 1 && g.global.pause == 0; }
bool settings_button_shown(const Game& g) { return g.global.showkb == 0 && g.global._vismous == 1; }
bool settings_screen_shown(const Game& g) { return g.global.showkb == 0 && g.global.pause == 1; }

const PanelPartBox* panel_part_at(const Game& g, double ox, double oy) {
    if (!panel_shown(g)) return nullptr;
    const double rx = ox - panel_x(g), ry = oy - kPanelY;
    for (const PanelPartBox& p : kMousePanelParts)
        if (inside(rx, ry, p.box.x1, p.box.y1, p.box.w(), p.box.h())) return &p;
    return nullptr;
}

// The number of the key at overlay point ox, oy, 0 for none.
int key_at(const Game& g, double ox, double oy) {
    // Special keys are tried first and win over a character row they overlap. The third special
    // key answers 102, and the character in row 1, column 3 answers 1 + 20 + 3 = 24. Numbering
    // from 1 leaves 0 free for no key.
    if (!keyboard_shown(g)) return 0;
    const double rx = ox - g.global.xkb, ry = oy - g.global.ykb;
    for (size_t i = 0; i < kSpecialKeys.size(); ++i) {
        const SpecialKey& k = kSpecialKeys[i];
        if (inside(rx, ry, k.x, k.y, k.w, k.h)) return kSpecialBase + static_cast<int>(i);
    }
    for (size_t r = 0; r < kCharKeyRows.size(); ++r) {
        const CharKeyRow& row = kCharKeyRows[r];
        // The test against row.x has to come before the division: the cast below rounds toward
        // zero, so a point just left of the row would otherwise count as column 0.
        if (ry < row.y || ry >= row.y + row.h || rx < row.x) continue;
        const int col = static_cast<int>((rx - row.x) / row.pitch);
        if (col < static_cast<int>(row.normal.size()) && rx - row.x - col * row.pitch < row.w)
            return 1 + 20 * static_cast<int>(r) + col;
    }
    return 0;
}

bool on_keyboard(const Game& g, double ox, double oy) {
    return keyboard_shown(g) && inside(ox, oy, g.global.xkb, g.global.ykb, kKeyboardW, kKeyboardH);
}

// The settings button in view pixels: its place in the 800x600 layout, but
// under a screen with a band below it (the 480x360 screens) it stays in the
// band, clear of the screen's bottom rows where the taskbar's edge lies.
Rect settings_box(const Game& g) {
    const Fit f = fit_of(g);
    Rect box{.x1 = f.x(settings_x(g)), .y1 = f.y(kSettingsY), .x2 = f.x(settings_x(g) + kSettingsButtonSize),
             .y2 = f.y(kSettingsY + kSettingsButtonSize)};
    const int room_h = room_size(g).h;
    // Only the top edge moves down, so the button gets shorter and its bottom edge keeps its
    // place. Drawing and the press test both use this box, so they agree.
    if (g.cv.screen().height() > room_h) box.y1 = std::max(box.y1, room_h);
    return box;
}

bool on_settings_button(const Game& g, int x, int y) { return settings_button_shown(g) && settings_box(g).holds(x, y); }

// A value other than 1 counts as off and becomes 1.
void toggle(int& v) { v = v == 1 ? 0 : 1; }

// ---------------------------------------------------------------- keys

void send_key(OverlayInput& out, Key k) { out.typed.push_back(key_event(k)); }
void send_text(OverlayInput& out, std::string text) { out.typed.push_back(text_event(std::move(text))); }

// Shift, Ctrl and Alt last for one key only; Caps is left out because it stays on until pressed
// again.
void release_modifiers(Game& g) { g.global.kbshift = g.global.kbctrl = g.global.kbalt = 0; }

void type_char_key(Game& g, int number, OverlayInput& out) {
    // Undoes the numbering of key_at: 24 gives row 1, column 3. This holds only while a row has at
    // most 20 keys.
    const int r = (number - 1) / 20, col = (number - 1) % 20;
    const CharKeyRow& row = kCharKeyRows[static_cast<size_t>(r)];
    const char normal = row.normal[static_cast<size_t>(col)];
    const bool letter = normal >= 'a' && normal <= 'z';
    // For letters Shift and Caps cancel each other, so with both on an a stays small. Digits and
    // signs follow Shift alone.
    const bool shifted = letter ? (g.global.kbshift == 1) != (g.global.kbcaps == 1) : g.global.kbshift == 1;
    // Ctrl or Alt with a character types nothing, as on a real keyboard.
    if (g.global.kbctrl == 0 && g.global.kbalt == 0)
        send_text(out, std::string(1, shifted ? row.shifted[static_cast<size_t>(col)] : normal));
    release_modifiers(g);
}

void press_special_key(Game& g, PadKey key, OverlayInput& out) {
    auto& o = g.global;
    // Cases that return leave the modifiers as they are, so Ctrl and Alt can be set one after the
    // other before Delete. Cases that break go on to release them, even when Delete sent nothing
    // because one of the two was off.
    switch (key) {
        case PadKey::Hide: o.showkb = 0; o.movekb = 0; return;
        case PadKey::Move: toggle(o.movekb); return;
        case PadKey::Caps: toggle(o.kbcaps); return;
        case PadKey::Shift: toggle(o.kbshift); return;
        case PadKey::Ctrl: toggle(o.kbctrl); return;
        case PadKey::Alt: toggle(o.kbalt); return;
        case PadKey::Escape: send_key(out, Key::Escape); break;
        case PadKey::Backspace: send_key(out, Key::Backspace); break;
        case PadKey::Tab: send_key(out, Key::Tab); break;
        case PadKey::Enter: send_key(out, Key::Enter); break;
        case PadKey::Left:
        case PadKey::Up: send_key(out, Key::Previous); break;
        case PadKey::Right:
        case PadKey::Down: send_key(out, Key::Next); break;
        case PadKey::Space:
            send_key(out, Key::Space);
            // Space sends a key event and, unless Ctrl or Alt is on, the character as text too;
            // character keys send text alone.
            if (o.kbctrl == 0 && o.kbalt == 0) send_text(out, " ");
            break;
        case PadKey::Delete:
            if (o.kbctrl == 1 && o.kbalt == 1) send_key(out, Key::CtrlAltDel);
            break;
    }
    release_modifiers(g);
}

void press_key(Game& g, int number, OverlayInput& out) {
    if (number >= kSpecialBase)
        press_special_key(g, kSpecialKeys[static_cast<size_t>(number - kSpecialBase)].key, out);
    else
        type_char_key(g, number, out);
}

// The toggling keys must stay out of this list, or holding one would flip its state again at each
// repeat. Enter, Tab, Escape and Delete also act once per press.
bool repeats(int number) {
    if (number < kSpecialBase) return true;
    switch (kSpecialKeys[static_cast<size_t>(number - kSpecialBase)].key) {
        case PadKey::Backspace:
        case PadKey::Space:
        case PadKey::Left:
        case PadKey::Right:
        case PadKey::Up:
        case PadKey::Down: return true;
        default: return false;
    }
}

// ---------------------------------------------------------------- pointer

void move_pointer(Game& g, int dx, int dy, int by) {
    // Works in view pixels and not layout points, so a step is the same number of pixels at any
    // scale. The clamp keeps the pointer on the view's last column and row at most.
    const int w = g.cv.screen().width(), h = g.cv.screen().height();
    g.global._posX = std::clamp(g.global._posX + dx * by, 0, w - 1);
    g.global._posY = std::clamp(g.global._posY + dy * by, 0, h - 1);
}

// ---------------------------------------------------------------- settings screen

void press_settings_screen(Game& g, double ox, double oy) {
    auto& o = g.global;
    // The order of the tests matters, because the click-side mark lies mostly inside the touch
    // box. A press at 440, 150 switches touchclick while touchmode is 1; while it is 0 the mark is
    // not live and the same press reaches the touch box and turns touchmode on.
    if (inside(ox, oy, kMouseBox)) toggle(o.showmouse);
    else if (inside(ox, oy, kPositionLine)) toggle(o.mousepos);
    else if (o._vistouch == 1 && o.touchmode == 1 && inside(ox, oy, kClickSideMark)) toggle(o.touchclick);
    else if (o._vistouch == 1 && inside(ox, oy, kTouchBox)) toggle(o.touchmode);
    else if (o._viskey == 1 && inside(ox, oy, kKeyboardBox)) {
        toggle(o.showkb);
        // The keyboard hides the settings screen and the settings screen hides
        // the keyboard; close the screen so the keyboard just asked for shows.
        if (o.showkb == 1) o.pause = 0;
    }
}

// ---------------------------------------------------------------- drawing

void draw_stretched(Canvas& c, const Fit& f, const char* sprite, int frame, int x, int y, int w, int h, double alpha) {
    // The size is the difference of two rounded edges, so neighbouring parts meet without a gap.
    // At a scale of 0.6, a part at x 4 and 4 wide runs from pixel 2 to 5, 3 wide; rounding the
    // width by itself would give 2.
    const int x1 = f.x(x), y1 = f.y(y);
    c.sprite_stretched(sprite, frame, x1, y1, f.x(x + w) - x1, f.y(y + h) - y1, 16777215, alpha);
}

void draw_keyboard(Game& g, const Fit& f) {
    Canvas& c = g.cv;
    const int kx = g.global.xkb, ky = g.global.ykb;
    draw_stretched(c, f, "kpanelj", 0, kx, ky, kKeyboardW, kKeyboardH, kKeyboardAlpha);
    if (g.global.movekb == 1) draw_stretched(c, f, "newkb1", 0, kx + kMoveMarkX, ky + kMoveMarkY, kMoveMarkW, kMoveMarkH, 1.0);
    for (const ModifierLight& l : kModifierLights) {
        const int on = l.key == PadKey::Caps    ? g.global.kbcaps
                       : l.key == PadKey::Alt   ? g.global.kbalt
                       : l.key == PadKey::Ctrl  ? g.global.kbctrl
                                                : g.global.kbshift;
        draw_stretched(c, f, "kbf1", on == 1 ? 1 : 0, kx + l.x, ky + l.y, kLightW, kLightH, 1.0);
    }
}

void draw_settings_screen(Game& g, const Fit& f) {
    Canvas& c = g.cv;
    for (const Rect& b : {kMouseBox, kTouchBox, kKeyboardBox}) c.rect_colour(f.x(b.x1), f.y(b.y1), f.x(b.x2), f.y(b.y2), 16777215);
    draw_stretched(c, f, "mouseicon", 0, 73, 81, kMouseIconW, kMouseIconH, 1.0);
    draw_stretched(c, f, "touchicon", 0, 356, 94, kTouchIconW, kTouchIconH, 1.0);
    draw_stretched(c, f, "kbicon", 0, 634, 108, kKbIconW, kKbIconH, 1.0);
    // Position and size repeat kClickSideMark (432 + 35 = 467, 139 + 44 = 183); change both
    // together or the mark answers away from where it is drawn.
    if (g.global._vistouch == 1 && g.global.touchmode == 1)
        draw_stretched(c, f, "mouseicon", g.global.touchclick == 1 ? 2 : 1, 432, 139, 35, 44, 1.0);
    // The layout's font shrinks with the view so the words keep their places.
    c.set_font(std::min(f.sx, f.sy) >= 0.9 ? "sans12" : "sans7");
    c.set_halign(HAlign::Left);
    c.text_colour(f.x(70), f.y(198), "MOUSE", 16777215);
    c.text_colour(f.x(26), f.y(218), g.global.mousepos == 1 ? "POSITION: RIGHT" : "POSITION: LEFT", 16777215);
    c.text_colour(f.x(330), f.y(198), "TOUCHMODE", 16777215);
    c.text_colour(f.x(627), f.y(198), "KEYBOARD", 16777215);
}

}  // namespace

// On these levels nothing is drawn, presses are not taken and the hover tests answer false, since
// the public functions ask here first.
bool overlay_shown(const Game& g) {
    switch (g.global.level) {
        case -7:
        case -50:
        case -77:
        case -3:
        case -4: return false;
        default: return true;
    }
}

void draw_overlay(Game& g) {
    if (!overlay_shown(g)) return;
    const Fit f = fit_of(g);
    Canvas& c = g.cv;
    c.set_alpha(1.0);
    if (panel_shown(g)) draw_stretched(c, f, "mousepanel", 0, panel_x(g), kPanelY, kMousePanelW, kMousePanelH, 1.0);
    // Drawn after the panel and so on top of it; overlay_press tests the keyboard before the panel
    // for the same reason.
    if (keyboard_shown(g)) draw_keyboard(g, f);
    if (g.global.showkb == 0) {
        if (g.global._vismous == 1) {
            const Rect b = settings_box(g);
            c.sprite_stretched("NTconfig1", 0, b.x1, b.y1, b.w(), b.h(), 16777215,
                               g.global.pause == 0 ? kSettingsIdleAlpha : 1.0);
        }
        if (g.global.pause == 1) draw_settings_screen(g, f);
    }
}

// Answers true when the overlay has taken the press, which then must not reach what lies beneath.
// The tests run from the topmost element down, and the first that matches ends the search.
bool overlay_press(Game& g, int x, int y, OverlayInput& out) {
    if (!overlay_shown(g)) return false;
    const Fit f = fit_of(g);
    const double ox = f.back_x(x), oy = f.back_y(y);
    // Has to come before the settings screen, which takes a press anywhere; otherwise this button
    // could open the screen but not close it.
    if (on_settings_button(g, x, y)) {
        toggle(g.global.pause);
        return true;
    }
    if (settings_screen_shown(g)) {
        press_settings_screen(g, ox, oy);
        return true;
    }
    if (keyboard_shown(g) && g.global.movekb == 1) {
        // A keyboard being moved is put down by the next press, wherever it is.
        g.global.movekb = 0;
        return true;
    }
    if (const int key = key_at(g, ox, oy)) {
        // Records which key the hold began on and starts the counter at 1; overlay_frame repeats
        // only that key.
        g.global.kbkey = key;
        g.global.clicked = 1;
        press_key(g, key, out);
        return true;
    }
    // A press in the gaps between keys does nothing but is still taken, so it does not fall
    // through the keyboard.
    if (on_keyboard(g, ox, oy)) return true;
    if (const PanelPartBox* p = panel_part_at(g, ox, oy)) {
        // Starts the hold without setting kbkey; a kbkey of 0 is how overlay_frame tells a panel
        // hold from a key hold.
        g.global.clicked = 1;
        if (p->part == PanelPart::LeftButton) out.left_press = true;
        else if (p->part == PanelPart::RightButton) out.right_press = true;
        else move_pointer(g, p->dx, p->dy, kArrowStep);
        return true;
    }
    return on_mouse_panel(g, x, y);
}

// Needs to run on frames without a held button too, since the release is what clears clicked and
// kbkey for the next press.
void overlay_frame(Game& g, int x, int y, bool held, OverlayInput& out) {
    if (!overlay_shown(g)) return;
    const Fit f = fit_of(g);
    const double ox = f.back_x(x), oy = f.back_y(y);
    if (keyboard_shown(g) && g.global.movekb == 1) {
        // The Move key stays under the pointer, and on the screen.
        const SpecialKey& move = special_key(PadKey::Move);
        // The limits apply to the Move key and not the whole keyboard, whose other parts may leave
        // the screen. Were the key at x 100 and 40 wide, a pointer at 400 would put the keyboard
        // at 280, within -100 to 660.
        g.global.xkb = std::clamp(static_cast<int>(ox) - (move.x + move.w / 2), -move.x, kOverlayW - (move.x + move.w));
        g.global.ykb = std::clamp(static_cast<int>(oy) - (move.y + move.h / 2), -move.y, kOverlayH - (move.y + move.h));
    }
    // A clicked of 0 means the hold began outside the overlay, so dragging a held button onto a
    // key or an arrow sets nothing off.
    if (!held || g.global.clicked == 0) {
        g.global.clicked = 0;
        g.global.kbkey = 0;
        return;
    }
    ++g.global.clicked;
    const int held_for = g.global.clicked;
    if (g.global.kbkey != 0) {
        // Sliding off the key pauses the repeat while the counter runs on, so coming back resumes
        // it without a new delay.
        if (key_at(g, ox, oy) != g.global.kbkey || !repeats(g.global.kbkey)) return;
        if (held_for > kRepeatDelay && held_for % kRepeatEvery == 0) press_key(g, g.global.kbkey, out);
        return;
    }
    // Looked up afresh each frame, so sliding from one arrow to another changes direction and
    // keeps the speed reached.
    const PanelPartBox* p = panel_part_at(g, ox, oy);
    if (!p || (p->dx == 0 && p->dy == 0) || held_for <= kArrowHoldDelay) return;
    // Starts at 1 pixel a frame at count 7, goes to 2 at count 10 and gains one every 4 frames
    // until it reaches 10 at count 42.
    move_pointer(g, p->dx, p->dy, std::min(1 + (held_for - kArrowHoldDelay) / 4, kArrowMaxSpeed));
}

bool on_mouse_panel(const Game& g, int x, int y) {
    if (!overlay_shown(g) || !panel_shown(g)) return false;
    const Fit f = fit_of(g);
    return inside(f.back_x(x), f.back_y(y), panel_x(g), kPanelY, kMousePanelW, kMousePanelH);
}

bool on_panel_left_button(const Game& g, int x, int y) {
    if (!overlay_shown(g)) return false;
    const Fit f = fit_of(g);
    const PanelPartBox* p = panel_part_at(g, f.back_x(x), f.back_y(y));
    return p && p->part == PanelPart::LeftButton;
}

// The settings screen claims the whole view, so while it is up any point counts as on the overlay.
bool on_overlay(const Game& g, int x, int y) {
    if (!overlay_shown(g)) return false;
    const Fit f = fit_of(g);
    const double ox = f.back_x(x), oy = f.back_y(y);
    return settings_screen_shown(g) || on_settings_button(g, x, y) || on_keyboard(g, ox, oy) || on_mouse_panel(g, x, y);
}

}  // namespace rd

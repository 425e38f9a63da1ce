#include "core/frame.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <functional>
#include <span>
#include <string>

#include "core/debug_menu.h"
#include "core/dispatch.h"
#include "core/editions.h"
#include "core/overlay.h"
#include "core/pointer.h"
#include "core/screens.h"
#include "core/screens/boot_record.h"
#include "core/screens/machine.h"
#include "core/small_objects.h"
#include "core/typed_fields.h"

namespace rd {

namespace {

constexpr int kTooltipFill = 14024703;

void run(EditionHandler h, Game& g) {
    if (h) h(g);
}

bool valid_window(int w) { return w >= 0 && w < kWindows; }

// The controller's create event, when the start-up objects enter the main room.
void controller_begins(Game& g) {
    if (!g.edition) power_on(g);
    if (g.debug_menu) place_debug_button(g);
}

// ---------------------------------------------------------------- frame update

bool mine_game_running(const Game& g) {
    if (g.minstatus != 0) return false;
    const int lx = std::clamp(g.JmineL1, 1, kMineGrid - 1), ly = std::clamp(g.JmineL2, 1, kMineGrid - 1);
    // The clock starts with the first cell the player opens or marks.
    for (int x = 1; x < lx; ++x)
        for (int y = 1; y < ly; ++y)
            if (g.global.mineswep[x][y] != 0) return true;
    return false;
}

// Both game clocks count whole seconds; minetime2 counts the frames of the
// current second for them.
void advance_game_clocks(Game& g) {
    if (++g.minetime2 <= kFramesPerSecond) return;
    g.minetime2 = 1;
    if (mine_game_running(g)) g.minetime += 1;
    if (g.JXPSOLBEGIN == 1) g.JXPSOLTIME += 1;
}

// A key a handler left for the calculator (Enter on it leaves "="): pressed
// on its engine and cleared.
void apply_calculator_key(Game& g) {
    if (g.global.inputting != "=") return;
    J31calculator(g, "=");
    g.global.inputting.clear();
}

void frame_update(Game& g, const InputFrame& in, OverlayInput& overlay) {
    const int tip_x = in.x, tip_y = in.y + kPointerTipDrop;
    // 1. The pointer, except while the player works the on-screen mouse panel,
    //    which moves the pointer itself.
    if (!on_mouse_panel(g, tip_x, tip_y)) {
        g.global._posX = in.x;
        g.global._posY = in.y;
    }
    // 2. Held button: not while the hold is on the overlay, unless on the panel's left button.
    const bool held_on_overlay = on_overlay(g, tip_x, tip_y) && !on_panel_left_button(g, tip_x, tip_y);
    g.clked = in.left_held && !held_on_overlay ? 1 : 0;
    // 3. Step clock.
    if (g.global._bios_paused == 0) ++g.global._bios_time;
    // 4. Caret.
    g._gif = (g._gif + 1) % kCaretCycle;
    const bool caret_shown = g._gif <= kCaretShownUpTo;
    if (caret_shown != (g.inp == "|")) g.inp = caret_shown ? "|" : "";
    // 5. Drag: the window keeps the grab offset of the press that picked it up.
    if (valid_window(g.J31MOV) && g.W31MX[g.J31MOV] == 0) {
        g.W31PX[g.J31MOV] = g.global._posX - g.pdright;
        g.W31PY[g.J31MOV] = g.global._posY - g.pddown;
    }
    // 6. Hover results are reported anew by this frame's painters.
    g.nvdrwttvar = 0;
    if (g.edition && g.edition->busy_from_painters && !controller_screen_showing(g)) g.global._busy = 0;
    // 7. Game clocks, and a calculator key left for the controller.
    advance_game_clocks(g);
    apply_calculator_key(g);
    overlay_frame(g, tip_x, tip_y, in.left_held, overlay);
    if (g.edition && !controller_screen_showing(g)) run(g.edition->phase_machine, g);
}

// ---------------------------------------------------------------- input events
//
// The frame's events are applied in the order they came: keys and typed text
// interleaved as typed, presses between them where they happened. The pointer
// was set once for the frame (frame_update), where it ends; a button only
// changes where the frame's pointer is, so every press sees its own place.

void prompt_key(Game& g, Key k) {
    switch (k) {
        case Key::Backspace: g.prompt.backspace(); break;
        case Key::Enter: g.prompt.accept(); break;
        case Key::Escape: g.prompt.cancel(); break;
        default: break;
    }
}

// A key or typed text: the modal prompt takes every one while it is open.
void apply_typing(Game& g, const InputEvent& e) {
    const bool prompt = g.prompt.is_open();
    if (e.kind == InputKind::Key) {
        if (prompt) prompt_key(g, e.key);
        else dispatch_key(g, e.key);
    } else if (e.kind == InputKind::Text) {
        if (prompt) g.prompt.type(e.text);
        else dispatch_text(g, e.text);
    }
}

// A press of the game pointer's button; presses wait while the modal prompt is open.
void game_press(Game& g, bool left) {
    if (g.prompt.is_open()) return;
    if (!left) {
        dispatch_right_press(g);
    } else if (!g.objects.press(pointer_tip_x(g), pointer_tip_y(g))) {
        dispatch_left_press(g);
    }
}

// What the overlay stands for: its mouse panel's buttons press at the game pointer.
void apply_overlay(Game& g, const OverlayInput& overlay) {
    if (overlay.left_press || overlay.right_press)
        spawn_click_mark(g, pointer_tip_x(g), pointer_tip_y(g), overlay.left_press);
    if (overlay.left_press) game_press(g, true);
    if (overlay.right_press) game_press(g, false);
    for (const InputEvent& e : overlay.typed) apply_typing(g, e);
}

// A press on the screen with the tip at tip_x, tip_y: the overlay's where it lies on it.
void screen_press(Game& g, bool left, int tip_x, int tip_y) {
    // Every press leaves a mark where it was aimed: a ring for a left press, a dot for a right one.
    spawn_click_mark(g, tip_x, tip_y, left);
    OverlayInput overlay;
    if (left ? overlay_press(g, tip_x, tip_y, overlay) : on_overlay(g, tip_x, tip_y)) {
        apply_overlay(g, overlay);
        return;
    }
    game_press(g, left);
}

void input_events(Game& g, const InputFrame& in, const OverlayInput& held_overlay) {
    // What the overlay's held keys and arrows gave this frame comes first.
    apply_overlay(g, held_overlay);
    for (const InputEvent& e : in.events) {
        switch (e.kind) {
            case InputKind::Press: screen_press(g, e.button == Button::Left, e.x, e.y + kPointerTipDrop); break;
            case InputKind::Tap: {
                // A tap is a left press, or in touch mode the side the switch gives.
                const bool tap_right = g.global.touchmode == 1 && g.global.touchclick == 1;
                screen_press(g, !tap_right, e.x, e.y + kPointerTipDrop);
                break;
            }
            case InputKind::Key:
            case InputKind::Text: apply_typing(g, e); break;
            case InputKind::Move:
            case InputKind::Release: break;
        }
    }
}

// ---------------------------------------------------------------- drawing

// Folds values into a layer key.
struct KeyMix {
    uint64_t key = 14695981039346656037ull;
    void mix(uint64_t v) { key = (key ^ v) * 1099511628211ull; }
};

// The layers drawn over the windows, in their order: the taskbar, the Start
// menu and the three menu levels. Their numbers follow the windows'.
// The view's band below the room comes last, painted black over whatever
// reached it; the desktop's screen comes first, under everything.
enum TopLayer {
    kTaskbarLayer,
    kStartMenuLayer,
    kMenuLevelOne,
    kMenuLevelTwo,
    kMenuLevelThree,
    kBandLayer,
    kScreenLayer,
    kTopLayers
};

int open_menu(const Game& g, int level) {
    return level == 0 ? g.JXPOPENMENU : level == 1 ? g.JXPOPENMENU2 : g.JXPOPENMENU3;
}

// Whether a layer over the windows will be drawn, as the state stands now.
bool top_layer_drawn(const Game& g, const EditionRoles& e, int layer) {
    switch (layer) {
        case kTaskbarLayer: return e.paint_taskbar || e.taskbar_button;
        case kStartMenuLayer: return e.paint_start_menu && g.global._program == 1;
        case kBandLayer: return true;
        case kScreenLayer: return false;  // never one still to come
        default: return e.menu_placement && open_menu(g, layer - kMenuLevelOne) > 0;
    }
}

// The keys of the layers over the windows, taken before anything is drawn. The
// taskbar lies where the screen puts it. The Start menu and the menu levels
// open and close as the pointer rests on their rows while they are drawn, so
// their key is all that decides that: the pointer and every open level. They
// are expected to cover again only what they covered when the frame began the
// same way, which a level its menu closes under the pointer never did.
std::array<uint64_t, kTopLayers> top_layer_keys(const Game& g) {
    const ScreenSize room = room_size(g);
    const Bitmap& view = g.cv.screen();
    KeyMix taskbar;
    for (int v : {room.w, room.h, view.width(), view.height()}) taskbar.mix(static_cast<uint32_t>(v));
    KeyMix menus = taskbar;
    const int a = g.JXPWactive;
    const bool active = valid_window(a);
    for (int v : {g.global._posX.peek(), g.global._posY.peek(), g.clked, g.global._program, g.JXPOPENMENU, g.JXPOPENMENU2,
                  g.JXPOPENMENU3, g.JXPOPENMENU2P, g.JXPOPENMENU3P, g.JXPMWinX, g.JXPMWinY, a,
                  active ? g.W31PX[a] : 0, active ? g.W31PY[a] : 0})
        menus.mix(static_cast<uint32_t>(v));
    std::array<uint64_t, kTopLayers> keys{};
    keys[kTaskbarLayer] = keys[kBandLayer] = keys[kScreenLayer] = taskbar.key;
    for (int l = kStartMenuLayer; l <= kMenuLevelThree; ++l) keys[static_cast<size_t>(l)] = menus.key;
    return keys;
}

// The layers still to come over the windows from `first` on, as they stand now.
class TopLayers {
public:
    TopLayers(const Game& g, const EditionRoles& e) : g_(g), e_(e), keys_(top_layer_keys(g)) {}

    LayerName name(int layer) const {
        return {.id = kWindows + layer, .key = keys_[static_cast<size_t>(layer)]};
    }
    template <size_t N>
    size_t add_from(int first, std::array<LayerName, N>& to, size_t n) const {
        for (int l = first; l < kTopLayers; ++l)
            if (top_layer_drawn(g_, e_, l)) to[n++] = name(l);
        return n;
    }
    // Starts drawing layer `layer`, skipping what the ones after it cover.
    void begin(Canvas& c, int layer) const {
        std::array<LayerName, kTopLayers> later{};
        const size_t n = add_from(layer + 1, later, 0);
        c.begin_layer(name(layer), std::span(later.data(), n));
    }

private:
    const Game& g_;
    const EditionRoles& e_;
    std::array<uint64_t, kTopLayers> keys_;
};

// Every window is painted, back to front, each as a layer of the canvas: its
// pixels under a window still to come, or under the taskbar and the menus, are
// skipped when that layer covered them with an opaque fill last time, since it
// paints over them again. The layers still to come are read from the lists as
// they stand when each one is painted, as a painter may close or open windows.
void draw_windows(Game& g, WindowPainter paint, const TopLayers& top) {
    const int count = std::clamp(g.JXProgactmax, 0, kListCapacity);
    const int active = g.JXPWactive;
    std::array<LayerName, kListCapacity + 1 + kTopLayers> later{};
    const auto paint_layer = [&](int w, int next) {
        size_t n = 0;
        for (int i = next; i < count; ++i) {
            const int v = g.PROGACTIVITY[i];
            if (valid_window(v) && v != active) later[n++] = window_layer(g, v, active);
        }
        if (valid_window(active) && w != active) later[n++] = window_layer(g, active, active);
        n = top.add_from(kTaskbarLayer, later, n);
        g.cv.begin_layer(window_layer(g, w, active), std::span(later.data(), n));
        paint(g, w);
    };
    for (int i = 0; i < count; ++i) {
        const int w = g.PROGACTIVITY[i];
        if (valid_window(w) && w != active) paint_layer(w, i + 1);
    }
    if (valid_window(active)) paint_layer(active, count);
}

void draw_taskbar_buttons(Game& g, const EditionRoles& e) {
    int used = 0;
    while (used < kListCapacity && g.J31pmain[used] != -1) ++used;
    const int width = taskbar_button_width(e.taskbar, used);
    for (int slot = 0; slot < used; ++slot) {
        // A painter may close a window and compact the slots under this loop.
        const int w = g.J31pmain[slot];
        if (!valid_window(w)) break;
        e.taskbar_button(g, w, e.taskbar.x + slot * (width + e.taskbar.gap), e.taskbar.y, width, e.taskbar.height, slot);
    }
}

// Draws the edition's screen; on the desktop, the layers are left open for the
// view's band, the last of them.
void draw_edition(Game& g) {
    const EditionRoles& e = *g.edition;
    // A phase that takes over the screen (a setup page, the start-up, the
    // shut-down) shows nothing of the desktop: no windows, taskbar, buttons,
    // Start menu, menus or tooltip over it. The edition's desktop phase says
    // when the desktop shows.
    if (!in_desktop_phase(g)) {
        run(e.paint_screen, g);
        return;
    }
    const TopLayers top(g, e);
    // The desktop's screen is a layer too: what the windows and the rest cover
    // of it is not painted under them.
    std::array<LayerName, kListCapacity + kTopLayers> later{};
    size_t n = 0;
    for (int i = 0; i < std::clamp(g.JXProgactmax, 0, kListCapacity); ++i) {
        const int v = g.PROGACTIVITY[i];
        if (valid_window(v)) later[n++] = window_layer(g, v, g.JXPWactive);
    }
    n = top.add_from(kTaskbarLayer, later, n);
    g.cv.begin_layer(top.name(kScreenLayer), std::span(later.data(), n));
    run(e.paint_screen, g);
    if (!in_desktop_phase(g)) return;
    if (e.frame_painter) draw_windows(g, e.frame_painter, top);
    if (top_layer_drawn(g, e, kTaskbarLayer)) {
        top.begin(g.cv, kTaskbarLayer);
        run(e.paint_taskbar, g);
        if (e.taskbar_button) draw_taskbar_buttons(g, e);
    }
    if (top_layer_drawn(g, e, kStartMenuLayer)) {
        top.begin(g.cv, kStartMenuLayer);
        e.paint_start_menu(g);
    }
    // Each level is read when its turn comes: drawing a level may close the next.
    for (int level = 0; level < 3; ++level) {
        if (!top_layer_drawn(g, e, kMenuLevelOne + level)) continue;
        top.begin(g.cv, kMenuLevelOne + level);
        e.menu_placement(g, open_menu(g, level));
    }
    top.begin(g.cv, kBandLayer);
    if (e.tooltip && g.nvdrwttvar == 1) JXPDRWTT(g, g.nvdrwttpx, g.nvdrwttpy, g.nvdrwttxt);
}

// Whatever a painter put beyond the room (a full-screen fill, a window dragged
// low) is not shown: the view outside the room is black.
void blank_outside_room(Game& g) {
    const ScreenSize room = room_size(g);
    Canvas& c = g.cv;
    const int kept = c.colour();
    c.set_alpha(1.0);
    c.set_colour(0);
    if (c.width() > room.w) c.fill_box(room.w, 0, c.width() - room.w, c.height());
    if (c.height() > room.h) c.fill_box(0, room.h, room.w, c.height() - room.h);
    c.set_colour(kept);
}

// The frame's drawing is noted and put on the screen at its end, only where it
// differs from the last frame's (Canvas::begin_frame). The painters run whole,
// for their timers, hover rules and recorded presses, unless they would paint
// exactly what they painted last time (core/painting_repeat.h): then their
// calls are the last frame's, and the pointer and what lies over the layers
// are drawn over them again.
void draw_frame(Game& g) {
    Canvas& c = g.cv;
    c.reset_target();
    c.begin_frame();
    c.set_alpha(1.0);
    if (g.painting.may_repeat(g) && c.repeat_layers()) {
        g.painting.repeated(g);
    } else {
        const PaintingRepeat::Painting painting(g);
        if (controller_screen_showing(g)) {
            const ControllerScreen* s = controller_screen(g.global.level);
            if (s && s->paint)
                s->paint(g);
            else
                paint_startup_room(g);
        } else {
            draw_edition(g);
        }
        c.reset_target();
        blank_outside_room(g);
    }
    c.end_layers();
    c.set_alpha(1.0);
    draw_pointer(g);
    // Click marks, fades and the debug menu; the fades cover all but the overlay.
    g.objects.draw(c);
    c.set_alpha(1.0);
    draw_overlay(g);
    g.prompt.draw(c);
    c.reset_target();
    c.end_frame();
    // Between frames no drawing call holds a picture, so the bank may drop some.
    g.sprites.keep_within_budget();
}

}  // namespace

// What decides how much of the screen a window paints over: its size and
// state, and where it stands. A window drawn again with the same key is
// expected to cover the same, moved with it.
LayerName window_layer(const Game& g, int w, int active) {
    KeyMix k;
    for (int v : {g.W31SX[w], g.W31SY[w], g.W31MZ[w], g.W31MX[w], w == active ? 1 : 0}) k.mix(static_cast<uint32_t>(v));
    const Value& state = g.MULTIP[w];
    k.mix(state.is_num() ? std::bit_cast<uint64_t>(state.num()) : std::hash<std::string>{}(state.str()));
    return {.id = w, .key = k.key, .x = g.W31PX[w], .y = g.W31PY[w]};
}

void game_frame(Game& g, const InputFrame& in, FrameCost* cost) {
    if (g.rooms.count() == 0) begin_startup(g);
    const bool was_in_main_room = in_main_room(g);
    g.objects.step();
    const auto timed_draw = [&](auto&& draw) {
        const uint64_t changes = g.cv.screen_changes();
        const auto draw_start = std::chrono::steady_clock::now();
        draw();
        if (!cost) return;
        const auto drawn = std::chrono::steady_clock::now() - draw_start;
        cost->draw_us = std::chrono::duration<double, std::micro>(drawn).count();
        cost->changed = g.cv.screen_changes() != changes;
    };
    if (!in_main_room(g)) {
        // Before the first room the view is drawn at once, whole.
        timed_draw([&] {
            g.cv.clear(0);
            g.objects.draw(g.cv);
        });
        return;
    }
    if (!was_in_main_room) controller_begins(g);
    fit_view(g);
    OverlayInput overlay;
    frame_update(g, in, overlay);
    input_events(g, in, overlay);
    timed_draw([&] { draw_frame(g); });
    keep_settings(g);
}

// The screen follows the running edition; on the controller's own screens
// (before any edition, and after one restarts or powers off), the main room's.
ScreenSize room_size(const Game& g) {
    if (!g.edition || controller_screen_showing(g)) return kControllerScreen;
    return {.w = g.edition->screen_w, .h = g.edition->screen_h};
}

void fit_view(Game& g) {
    const ScreenSize view = view_for_room(room_size(g));
    if (g.cv.screen().width() != view.w || g.cv.screen().height() != view.h) g.cv.resize_screen(view.w, view.h);
}

void JXPDRWTT(Game& g, int x, int y, std::string_view text) {
    Canvas& c = g.cv;
    const int w = 5 * typed_length(text) + 7, h = 13;
    c.rect_colour(x, y, x + w - 1, y + h - 1, kTooltipFill);
    c.rect_colour(x, y, x + w - 1, y + h - 1, 0, true);
    c.set_font("sans7");
    c.set_halign(HAlign::Left);
    c.text_colour(x + 2, y + 2, text, 0);
}

}  // namespace rd

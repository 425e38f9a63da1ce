/*
 * Runs the game in a window, one frame per turn of the loop. Each turn drains the SDL events
 * through take_event into an InputQueue, takes one InputFrame from it for game_frame, shows the
 * resulting screen through Display, and sleeps until the next frame is due. Display owns the
 * window, renderer and texture and maps window points to game coordinates with the same viewport
 * it draws with, so clicks match the picture. The SDL objects must be gone before SDL_Quit, and
 * the game must let go of the sound sink before the sink dies.
 */
#include "app/sdl_frontend.h"

#include <SDL.h>
#include <iostream>
#include <optional>
#include "app/input_queue.h"
#include "app/sdl_audio.h"
#include "app/viewport.h"
#include "core/frame.h"
#include "core/pointer.h"

namespace rd {

namespace {

constexpr int kStartScale = 2;
constexpr int kMaxFramesBehind = 5;  // further behind than this, the game slows down instead of rushing

struct KeyRow {
    SDL_Keycode code;
    Key key;
    bool repeats;  // held down, the key comes again
};

// clang-format off
constexpr KeyRow kKeys[] = {
    {.code = SDLK_RETURN,    .key = Key::Enter,     .repeats = false},
    {.code = SDLK_KP_ENTER,  .key = Key::Enter,     .repeats = false},
    {.code = SDLK_ESCAPE,    .key = Key::Escape,    .repeats = false},
    {.code = SDLK_SPACE,     .key = Key::Space,     .repeats = false},
    {.code = SDLK_TAB,       .key = Key::Tab,       .repeats = true},
    {.code = SDLK_BACKSPACE, .key = Key::Backspace, .repeats = true},
    {.code = SDLK_RIGHT,     .key = Key::Next,      .repeats = true},
    {.code = SDLK_DOWN,      .key = Key::Next,      .repeats = true},
    {.code = SDLK_PAGEDOWN,  .key = Key::Next,      .repeats = true},
    {.code = SDLK_LEFT,      .key = Key::Previous,  .repeats = true},
    {.code = SDLK_UP,        .key = Key::Previous,  .repeats = true},
    {.code = SDLK_PAGEUP,    .key = Key::Previous,  .repeats = true},
};
// clang-format on

// The host usually keeps Ctrl+Alt+Delete for itself, so Ctrl+Alt+End and F12
// stand in for it.
bool is_ctrl_alt_del(const SDL_Keysym& k) {
    // Each KMOD mask covers the left and right key, so either one will do.
    const bool ctrl_alt = (k.mod & KMOD_CTRL) && (k.mod & KMOD_ALT);
    return k.sym == SDLK_F12 || (ctrl_alt && (k.sym == SDLK_DELETE || k.sym == SDLK_END));
}

// Has to be tested before game_key, whose table would turn Alt+Enter into a plain Enter for the
// game.
bool is_fullscreen_toggle(const SDL_Keysym& k) {
    return k.sym == SDLK_F11 || ((k.mod & KMOD_ALT) && (k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER));
}

std::optional<Key> game_key(const SDL_KeyboardEvent& e) {
    // A held combination counts once: its repeats give no key at all.
    if (is_ctrl_alt_del(e.keysym)) return e.repeat ? std::nullopt : std::optional(Key::CtrlAltDel);
    for (const auto& row : kKeys)
        if (row.code == e.keysym.sym) return (e.repeat && !row.repeats) ? std::nullopt : std::optional(row.key);
    // Letters and other keys missing from the table give nothing here; typed characters arrive as
    // SDL_TEXTINPUT.
    return std::nullopt;
}

// The handles start null and are released in reverse order of creation, so a Display whose open
// failed halfway is still cleaned up properly. The methods other than open need an open that
// returned true.
class Display {
public:
    ~Display() {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool open(int logical_w, int logical_h) {
        int scale = kStartScale;
        SDL_Rect usable{};
        // Shrinks the first window until it fits the desktop: a 640 by 480 view at scale 2 needs
        // 1280 by 960, so with 1200 by 800 usable it opens at scale 1. Scale 1 is kept even if it
        // does not fit, and a failed query leaves the starting scale.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
            while (scale > 1 && (logical_w * scale > usable.w || logical_h * scale > usable.h)) --scale;
        window_ = SDL_CreateWindow("retrodesk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, logical_w * scale,
                                   logical_h * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return false;
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        return renderer_ != nullptr;
    }

    void toggle_fullscreen() {
        const bool on = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, on ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    // A point in window coordinates on the screen of the given logical size.
    LogicalPoint to_game(double wx, double wy, int logical_w, int logical_h) const {
        // Events come in window units while the viewport is in output pixels, and the two differ
        // on high-density displays. With a window 800 wide and an output of 1600, wx = 100 becomes
        // 200 before the viewport is taken off. A window without area gives a default point, which
        // also keeps the division below from dividing by zero.
        int win_w = 0, win_h = 0, out_w = 0, out_h = 0;
        SDL_GetWindowSize(window_, &win_w, &win_h);
        SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
        if (win_w <= 0 || win_h <= 0) return {};
        const Viewport vp = fit_viewport(out_w, out_h, logical_w, logical_h);
        return to_logical(vp, logical_w, logical_h, wx * out_w / win_w, wy * out_h / win_h);
    }

    // A touch position (0..1 across the window).
    LogicalPoint touch_to_game(float fx, float fy, int logical_w, int logical_h) const {
        int win_w = 0, win_h = 0;
        SDL_GetWindowSize(window_, &win_w, &win_h);
        return to_game(static_cast<double>(fx) * win_w, static_cast<double>(fy) * win_h, logical_w, logical_h);
    }

    void show_pointer(bool shown) {
        // Mouse motion calls this for every event, so SDL is asked only on a change. That relies
        // on pointer_shown_ starting true, as SDL's cursor starts visible.
        if (shown == pointer_shown_) return;
        SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
        pointer_shown_ = shown;
    }

    bool present(const Bitmap& screen) {
        // The texture has the size of the game's screen, not of the window, so resizing the window
        // keeps it and a change of the game's screen size makes a new one.
        if (!texture_ || tex_w_ != screen.width() || tex_h_ != screen.height()) {
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         screen.width(), screen.height());
            if (!texture_) return false;
            SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
            tex_w_ = screen.width();
            tex_h_ = screen.height();
        }
        // The last argument is the length of a row in bytes, at four bytes for each ARGB pixel.
        SDL_UpdateTexture(texture_, nullptr, screen.data(), screen.width() * 4);
        int out_w = 0, out_h = 0;
        SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
        const Viewport vp = fit_viewport(out_w, out_h, screen.width(), screen.height());
        const SDL_Rect dst{vp.x, vp.y, vp.w, vp.h};
        // The black clear paints whatever the viewport leaves uncovered; without it the bars
        // around the picture could show old contents.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
        SDL_RenderPresent(renderer_);
        return true;
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int tex_w_ = 0, tex_h_ = 0;
    bool pointer_shown_ = true;
};

// The game draws its pointer's tip kPointerTipDrop px below the pointer
// position it keeps, so the position handed in is the host's point moved up by
// that much: the drawn tip then lies exactly under the host cursor or finger.
LogicalPoint tip_to_pointer(LogicalPoint p) {
    p.y -= kPointerTipDrop;
    return p;
}

// Feeds one machine event to the input queue; false when the player closed the window.
bool take_event(const SDL_Event& e, Display& display, const Bitmap& screen, InputQueue& input) {
    const int lw = screen.width(), lh = screen.height();
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_KEYDOWN:
            // Repeats of the toggle are swallowed inside this branch, so holding Alt+Enter neither
            // flickers between modes nor reaches the game as Enter.
            if (is_fullscreen_toggle(e.key.keysym)) {
                if (!e.key.repeat) display.toggle_fullscreen();
            } else if (const auto k = game_key(e.key)) {
                input.key(*k);
            }
            break;
        case SDL_TEXTINPUT: input.text(e.text.text); break;
        case SDL_MOUSEMOTION: {
            // Mouse events that SDL makes up from touches are dropped here and for the buttons, as
            // SDL_FINGERDOWN already queues the tap.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const auto p = tip_to_pointer(display.to_game(e.motion.x, e.motion.y, lw, lh));
            // Over the bars around the picture the host cursor comes back. The shift by
            // tip_to_pointer changes y alone, so inside still speaks of the host's real point.
            display.show_pointer(!p.inside);  // the game draws its own pointer
            input.move(p.x, p.y);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
            const Button b = e.button.button == SDL_BUTTON_LEFT ? Button::Left : Button::Right;
            const auto p = tip_to_pointer(display.to_game(e.button.x, e.button.y, lw, lh));
            if (e.type == SDL_MOUSEBUTTONDOWN) input.press(b, p.x, p.y);
            else input.release(b, p.x, p.y);
            break;
        }
        case SDL_FINGERDOWN: {
            const auto p = tip_to_pointer(display.touch_to_game(e.tfinger.x, e.tfinger.y, lw, lh));
            input.tap(p.x, p.y);
            break;
        }
        case SDL_WINDOWEVENT:
            // A button let go outside an unfocused window is never reported; let go of it here.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The queued position is where the pointer will be once earlier events are taken,
                // so these releases do not move it.
                input.release(Button::Left, input.queued_x(), input.queued_y());
                input.release(Button::Right, input.queued_x(), input.queued_y());
            } else if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
                display.show_pointer(true);
            }
            break;
        default: break;
    }
    return true;
}

}  // namespace

}  // namespace rd

extern "C" int retrodesk_play_in_window(rd::Game& g) {
    using namespace rd;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");   // taps come as taps, not as mouse presses
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // sharp pixels
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "retrodesk: cannot start the display: " << SDL_GetError() << "\n";
        return 1;
    }
    int code = 0;
    {
        // The enclosing block ends the lives of display and sound before SDL_Quit runs below.
        Display display;
        // The window opens at the view the start-up gives every room, before the first frame sizes the canvas.
        if (!display.open(kStartView.w, kStartView.h)) {
            std::cerr << "retrodesk: cannot open a window: " << SDL_GetError() << "\n";
            code = 1;
        } else {
            SdlAudioSink sound;
            if (sound.is_open()) g.audio.set_sink(&sound);
            SDL_StartTextInput();

            InputQueue input;
            const Uint64 freq = SDL_GetPerformanceFrequency();
            // Times are in ticks of the performance counter, freq of them a second.
            const Uint64 step = freq / kFramesPerSecond;
            Uint64 next = SDL_GetPerformanceCounter();
            bool running = true;
            while (running) {
                // All waiting events are drained before one frame is taken; the queue spreads over
                // later frames what one frame cannot hold.
                SDL_Event e;
                while (running && SDL_PollEvent(&e)) running = take_event(e, display, g.cv.screen(), input);
                if (!running) break;
                // The frame may change the size of the screen, so present looks at the screen
                // afresh afterwards.
                game_frame(g, input.next_frame());
                if (!display.present(g.cv.screen())) {
                    std::cerr << "retrodesk: cannot show the screen: " << SDL_GetError() << "\n";
                    code = 1;
                    break;
                }
                // Adding to the due time, and not to the present time, keeps small oversleeps from
                // piling up.
                next += step;
                // With freq 1000000 and step 20000, being 15500 ticks early sleeps 15 ms. Being up
                // to 100000 ticks late skips the sleep until the loop has caught up; beyond that
                // the schedule restarts from now and the lost time is given up.
                const Uint64 now = SDL_GetPerformanceCounter();
                if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
                else if (now - next > step * kMaxFramesBehind) next = now;
            }
            // The game holds a pointer to the local sound, so it is taken back while sound is
            // still alive. Both ways out of the loop pass here.
            g.audio.set_sink(nullptr);
        }
    }
    SDL_Quit();
    return code;
}

// The classic window frame, one set of steps for every classic edition: the
// frame and face, the descriptor's extension, the title bar with its title,
// the caption buttons, the menu-bar labels, the client area through the
// edition's content chain, and the title-bar icon. What differs between the
// editions (their looks, pictures, where the buttons sit, whether a held
// button shows pressed, what the client area draws) is the ClassicFrame they
// pass; a child dialog inside a window has a frame of its own from the same data.
#pragma once
#include <string_view>

namespace rd {

struct Game;
struct Look;

// A caption button's pictures in the caption-button sprite: shown, held down
// (the shown one where the edition has no pressed look), greyed (-1 none).
struct CaptionFrames {
    int shown, pressed, greyed;
};

// The five buttons' pictures in one caption-button sprite.
struct CaptionButtonFrames {
    CaptionFrames close, maximise, restore, minimise, help;
};

// J95bbar1's frames: its buttons shown, held down (8 to 12) and greyed. 95
// and 2000 show no held look, so a held button keeps its shown picture.
// clang-format off
inline constexpr CaptionButtonFrames kBar1Held = {
    .close    = {.shown = 1, .pressed = 8,  .greyed = 0},
    .maximise = {.shown = 3, .pressed = 10, .greyed = 6},
    .restore  = {.shown = 4, .pressed = 11, .greyed = 6},
    .minimise = {.shown = 5, .pressed = 12, .greyed = 7},
    .help     = {.shown = 2, .pressed = 9,  .greyed = -1},
};
inline constexpr CaptionButtonFrames kBar1Unheld = {
    .close    = {.shown = 1, .pressed = 1, .greyed = 0},
    .maximise = {.shown = 3, .pressed = 3, .greyed = 6},
    .restore  = {.shown = 4, .pressed = 4, .greyed = 6},
    .minimise = {.shown = 5, .pressed = 5, .greyed = 7},
    .help     = {.shown = 2, .pressed = 2, .greyed = -1},
};
// clang-format on

// Where the caption buttons lie, from the window's right edge, all `top` below
// its top; help takes the maximise place when the window has neither a
// minimise nor a maximise box.
struct CaptionPlaces {
    int close, maximise, minimise, help;
    int top;
};

// Where NT 4.0 and 2000 put them, each 16 wide.
inline constexpr CaptionPlaces kNtCaptionPlaces = {.close = 21, .maximise = 39, .minimise = 55, .help = 73, .top = 5};
inline constexpr int kNtCaptionButtonW = 16;

struct ClassicFrame {
    // Whether window w is drawn as its content alone, whatever W31MZ holds.
    bool (*splash)(const Game& g, int w);
    // The look of the phase running now, and the one a child dialog keeps.
    const Look& (*look)(const Game& g);
    const Look* child_look;
    // The edition's steps: the descriptor's extension, the menu-bar labels,
    // the client area, and a child dialog's contents (null: its owner draws them).
    void (*extension)(Game& g, int w);
    void (*menu_bar)(Game& g);
    void (*contents)(Game& g, int w);
    void (*child_contents)(Game& g, int kind);

    std::string_view caption_buttons;
    CaptionButtonFrames buttons;
    CaptionPlaces places;
    // The box a held button answers in, when the edition shows it pressed.
    bool shows_press;
    int button_w, button_h;
    // Whether a child dialog shows its close box always or only when the
    // owner's descriptor asks for one.
    bool child_close_always;

    std::string_view title_icons;
    int icon_dx, icon_dy;
    // Whether the title-bar icon follows the descriptor and window that the
    // client area leaves (a box drawn over it), or the ones the frame began with.
    bool icon_after_contents;
};

// Draws window w once and leaves `window` at w (or at the box the client area
// drew over it). A window outside the table, closed or minimised, draws nothing.
void classic_window_frame(Game& g, int w, const ClassicFrame& f);

// A dialog inside a window, always active: frame, title bar and title, the
// close box, then its contents. Keeps kind, place, size and title in the
// winchild values for the dialog's contents.
void classic_child_frame(Game& g, int kind, int x, int y, int w, int h, std::string_view title,
                         const ClassicFrame& f);

}  // namespace rd

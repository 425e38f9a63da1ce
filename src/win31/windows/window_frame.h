// The two 3.1 window frames: the sizable one with its 3-px border and corner
// notches, and the fixed one with a single outline. Where a frame puts its
// title bar, caption buttons and menu bar is data here, read alike by the
// painter and the press handler, so what is drawn is what is hit.
#pragma once
#include <string_view>

#include "platform/rect.h"
#include "win31/windows/window_table.h"

namespace rd {

struct Game;

struct FrameGeometry31 {
    int inset;               // of the title bar and the control-menu box from the frame's edge
    int title_text_y;
    int minimise_from_right; // the minimise button's x is SX minus this
    int maximise_from_right; // 0: no maximise button
    int label_y;             // the menu-bar labels
    int menu_line_y;         // the line under the menu bar, the drop-downs' top above it
};

// clang-format off
inline constexpr FrameGeometry31 kSizableFrame31 = {.inset = 5, .title_text_y = 5, .minimise_from_right = 32, .maximise_from_right = 18, .label_y = 20, .menu_line_y = 33};
inline constexpr FrameGeometry31 kFixedFrame31   = {.inset = 1, .title_text_y = 2, .minimise_from_right = 14, .maximise_from_right = 0,  .label_y = 16, .menu_line_y = 29};
// clang-format on

inline constexpr int kTitleBarHeight31 = 14;

constexpr const FrameGeometry31& frame_geometry(Frame31 f) { return f == Frame31::Sizable ? kSizableFrame31 : kFixedFrame31; }

// The caption buttons, by their J31button1 frame.
enum class CaptionButton31 { ControlMenu = 0, Minimise = 1, Maximise = 2, Restore = 3 };

// Boxes relative to the window's origin, for a window of width sx.
Rect title_bar_box(const FrameGeometry31& f, int sx);
Rect control_menu_box(const FrameGeometry31& f);
Rect minimise_box(const FrameGeometry31& f, int sx);
Rect maximise_box(const FrameGeometry31& f, int sx);  // empty without a maximise button

// The part of w's frame under the pointer, by the boxes as drawn (the
// pointer's tip on the control); the caption buttons before the title bar.
enum class FrameControl31 { None, ControlMenu, Minimise, MaximiseRestore, TitleBar };
FrameControl31 frame_control_at31(const Game& g, int w);

// Whether w's title bar shows active: Program Manager while it or a group
// window is active, any other window while it is; none under a modal box.
bool title_bar_active31(const Game& g, int w);
// Whether w's title text is white: as its bar, but Program Manager's stays
// white under a modal box while it or a group is active.
bool title_text_white31(const Game& g, int w);

// Draws w's frame body, title bar, caption buttons, menu-bar line (when it has
// a menu bar) and, on the sizable frame, the corner notches.
void paint_window_frame31(Game& g, int w);
// The same in two steps, for a window that fills part of its body between
// them: the body, then everything from the title bar on.
void paint_frame_body31(Game& g, int w);
void paint_frame_caption31(Game& g, int w);

// Draws w's title at SX / 2 - k in the bar's text colour.
void paint_window_title31(Game& g, int w, std::string_view title, int k);

}  // namespace rd

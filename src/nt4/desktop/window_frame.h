// The NT 4.0 window frame: the classic frame's steps on NT 4.0's data. Face
// and 3D edges, the title bar active or not in the look of the phase, title
// and title icon, the caption buttons with their pressed look, and the
// menu-bar labels. Every NT 4.0 window, message box and dialog is drawn by
// it; a child dialog inside a window has a frame of its own.
#pragma once
#include <string_view>

#include "family/classic/window_frame.h"

namespace rd {

struct Game;

// Draws window w once and leaves `window` at w. Windows 13, 19 and 25 in
// their splash state (MULTIP 0) draw no frame at all, whatever W31MZ holds;
// otherwise a closed or minimised window (W31MZ not 0) draws nothing.
void JNT4WC(Game& g, int w);

// A dialog inside a window, always in the desktop look and active: face,
// edges, title bar and title, and the close box when the descriptor loaded
// last (its owner's) shows one. Keeps kind, place, size and title in the
// winchild values for the dialog's contents.
void JNT4WCI(Game& g, int kind, int x, int y, int w, int h, std::string_view title);

// Whether w is drawn as its splash picture alone.
bool in_splash_state_nt4(const Game& g, int w);

// Where the caption buttons lie, from the window's right edge R = PX + SX,
// all at PY + 5, each 16 wide; help lies at the maximise place when the
// window has neither a minimise nor a maximise box.
inline constexpr int kCloseFromRightNt4 = kNtCaptionPlaces.close;
inline constexpr int kMaximiseFromRightNt4 = kNtCaptionPlaces.maximise;
inline constexpr int kMinimiseFromRightNt4 = kNtCaptionPlaces.minimise;
inline constexpr int kHelpFromRightNt4 = kNtCaptionPlaces.help;
inline constexpr int kCaptionButtonTopNt4 = kNtCaptionPlaces.top;
inline constexpr int kCaptionButtonWNt4 = kNtCaptionButtonW;

}  // namespace rd

// Opening, closing, minimising, restoring, maximising and unmaximising 95
// windows. The NT 4.0 desktop's caption buttons use the same closer.
#pragma once

namespace rd {

struct Game;

// Window close and restore modes.
enum CloserMode : int { kClose = 0, kMinimise = 1, kRestore = 2, kMaximise = 3, kUnmaximise = 4 };

// Opens w where and as it was left: a taskbar slot when its descriptor asks for
// one, shown, active, appended to the open-window list. An open window keeps
// its slot and list place. A window for which the lists have no room stays
// closed (nothing is shown half-listed).
void J95PROGOPENER(Game& g, int w);

// Mode 0 close, 1 minimise, 2 restore (show and activate), 3 maximise,
// 4 unmaximise; every mode on a listed window chooses the active window anew.
void J95PROGCLOSER(Game& g, int w, int mode);

// The maximised rectangle of the 95 look.
inline constexpr int kMaximisedX = -5, kMaximisedY = -3, kMaximisedW = 488, kMaximisedH = 349;

// Saves w's rectangle and gives it the maximised one (W31MX 1); and back.
void maximise_in_place(Game& g, int w);
void unmaximise_in_place(Game& g, int w);

}  // namespace rd

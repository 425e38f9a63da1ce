// The face of Windows Update (window 35): its task pane of links, the status
// box with its band and button, the summary of the update settings and the
// offer of updates for more products. Nothing on it acts.
#pragma once

namespace rd {

struct Game;

inline constexpr int kWindowsUpdateVista = 35;

void draw_windows_update_vista(Game& g);

}  // namespace rd

// A press inside one of the XP folder windows (My Computer, My Documents,
// My Music, My Pictures, My Sample Pictures, Local Disk (C:)): its icons
// select and open, My Computer scrolls, and Local Disk (C:) shows its
// hidden contents by its link.
#pragma once

namespace rd {

struct Game;

// The press on the active window, one of the folder windows. Every box is
// taken from that window's own place and width.
void press_folder_window_xp(Game& g);

}  // namespace rd

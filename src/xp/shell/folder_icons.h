// The icons of the XP folder windows (My Computer, My Documents, My Music,
// My Pictures, My Sample Pictures, Local Disk (C:)) as one table of boxes
// that the contents painter draws them in and the folder clicks test, so a
// press on what shows always lands on the box that shows it. The places that
// take no press on their icons (the Control Panel's categories, the desktop
// folder, the network, Shared Documents) show theirs from the same table.
#pragma once
#include <span>

#include "platform/rect.h"

namespace rd {

struct Game;

inline constexpr int kMyComputerXp = 0, kMyDocumentsXp = 1, kMyMusicXp = 2, kMyPicturesXp = 3;
inline constexpr int kSamplePicturesXp = 4, kLocalDiskXp = 16;

// How an icon is laid out in its box: the picture left of its label, the
// picture above it, or a thumbnail frame above it holding the picture small
// (a folder) or filling it (a photograph).
enum class IconLookXp { Tile, Icon, Thumbnail, Photo };

// My Computer's layouts: wide when it is wider than kMyComputerWideXp, else
// one column scrolled to the top (MULTIP[0] 0) or down (1).
enum class LayoutXp { Any, Wide, NarrowTop, NarrowDown };
inline constexpr int kMyComputerWideXp = 458;

struct FolderIconXp {
    int w;
    LayoutXp layout;
    int icon;             // the number JXPICM takes, from 1
    int x1, x2, y1, y2;   // as drawn, in the window's coordinates
    bool shifted;         // moved left by the window's contents shift
    IconLookXp look;
    int picture;          // frame of JXPfoldericon1
    const char* label;    // "#" breaks the line
};

// The icons of window w that show in its present state, boxes in the
// window's own coordinates before the shift.
std::span<const FolderIconXp> folder_icons_xp(int w);
bool folder_icon_shown_xp(const Game& g, const FolderIconXp& icon);
// The box of a shown icon on the screen, moved by w's own shift.
Rect folder_icon_box_xp(const Game& g, const FolderIconXp& icon);

// My Computer's scroll bar, and the Local Disk (C:) link that shows its
// hidden contents, as drawn in the window's coordinates.
inline constexpr Rect kScrollDownBoxXp = {433, 226, 446, 338};
inline constexpr Rect kScrollUpBoxXp = {433, 87, 446, 127};
inline constexpr Rect kShowDriveLinkXp = {167, 209, 325, 221};

// Whether w is one of the folder windows this table lays out.
bool folder_window_xp(int w);

// Draws the icons of the folder window in `window`, moved by `align`.
void draw_folder_icons_xp(Game& g);

}  // namespace rd

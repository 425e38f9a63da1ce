// What each Vista folder window of the first content painter shows around
// its items: its column headers, by the kind of files it holds, and its own
// picture for the details pane.
#pragma once
#include "vista/windows/explorer_layout.h"

namespace rd {

struct Game;

// The column headers of the window being drawn, with their dividers.
void draw_folder_columns(Game& g);

// Folder window w's column headers, the first one left.
std::span<const ColumnHeader> folder_columns(int w);

// Folder window w's own picture in the details pane.
PaneThumbnail folder_thumbnail(int w);

// The big folder picture of a folder that opens window w: what it holds
// peeks out of it.
int folder_picture_frame(int w);

}  // namespace rd

// Which 95 windows are drawn by the folder view, and with which table.
#pragma once
#include "ed95/windows/folders/folder_view.h"

namespace rd {

struct Game;

// The view window w shows now, or null for a window that is no folder view.
const FolderView* folder_view_of(const Game& g, int w);

// The content branch of every folder-view window (the window being drawn).
void paint_folder_window(Game& g);

// The press branch of the folder windows that select and open (the active window).
void press_folder_window(Game& g, int w);

}  // namespace rd

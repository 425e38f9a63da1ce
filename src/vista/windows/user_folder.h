// The user's own folder's face (window 58, titled with the user's name): its
// eleven sub-folders as tiles in two columns, drawn from the window's press
// table into the shared clipping surface at the window's scroll offset, the
// scroll bar with the thumb at the top or the bottom, the column headers and
// the details pane. It leaves the offset in menosY for the next press.
#pragma once

namespace rd {

struct Game;

// The clipped item area, from the window's corner; the same whether or not
// the window is maximised.
inline constexpr int kUserFolderAreaX = 107, kUserFolderAreaY = 93;
inline constexpr int kUserFolderAreaW = 358, kUserFolderAreaH = 204;

void draw_user_folder_vista(Game& g);

}  // namespace rd

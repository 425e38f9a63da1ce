// The Vista folders that hold nothing (windows 11 "Documents", 24 "Public
// Documents" and 25 "Public Downloads") and the saved searches that find
// nothing (16 and 18 to 22): their column headers, the note where the items
// would be and the details pane's "0 items".
#pragma once

namespace rd {

struct Game;

void draw_empty_folder_vista(Game& g);

}  // namespace rd

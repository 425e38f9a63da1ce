// The Vista folders that list their items as rows (windows 10 "Local Disk
// (C:)", 17 "Searches" and 23 "Public"), drawn from the handlers' row lists:
// each row's icon, name, date and type, the selected row and the row under
// the pointer, the column headers and the details pane.
#pragma once

namespace rd {

struct Game;

void draw_folder_rows_vista(Game& g);

}  // namespace rd

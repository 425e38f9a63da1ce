// The empty folders: NetMeeting's Received Files (window 43) and the five
// subfolders of The Microsoft Network's Temp (windows 49 to 53).
#include "ed95/windows/folders/folder_tables.h"

namespace rd {

constexpr FolderView kEmptyFolderView = {.total_left = "0 object(s)", .total_right = "0 bytes", .selection = false};

}  // namespace rd

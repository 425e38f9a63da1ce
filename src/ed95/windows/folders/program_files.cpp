// Program Files (window 29): seven program folders, each opening its window.
#include "ed95/windows/folders/folder_tables.h"

namespace rd {

namespace {

// One icon frame for all seven items; only label, place and command tell them apart.
constexpr int kFolder = 27;

// clang-format off
constexpr FolderItem kItems[] = {
    {.column = 0, .row = 0, .icon = kFolder, .label = "Accessories",                        .label_x = 19,  .box = {17, 78, 66, 88},    .command = 62},
    {.column = 1, .row = 0, .icon = kFolder, .label = "ICW-Internet# Connection#    Wizard", .label_x = 92,  .box = {90, 78, 147, 109},  .command = 63},
    {.column = 2, .row = 0, .icon = kFolder, .label = "Internet Explorer",                  .label_x = 165, .box = {163, 78, 236, 88},  .command = 64},
    {.column = 0, .row = 1, .icon = kFolder, .label = "NetMeeting",                         .label_x = 19,  .box = {17, 154, 66, 164},  .command = 65},
    {.column = 1, .row = 1, .icon = kFolder, .label = " Online#Services",                   .label_x = 102, .box = {100, 154, 138, 175}, .command = 66},
    {.column = 2, .row = 1, .icon = kFolder, .label = "The Microsoft#    Network",          .label_x = 169, .box = {167, 154, 225, 175}, .command = 67},
    {.column = 0, .row = 2, .icon = kFolder, .label = " Windows#Messaging",                 .label_x = 21,  .box = {19, 230, 66, 251},  .command = 68},
};
// clang-format on

}  // namespace

// A # in a label starts a new line, and the label's box grows with it: 10 pixels high for one line
// (78 to 88), 21 for two (154 to 175), 31 for three (78 to 109). Each label starts 2 pixels right
// of its box's left edge, as with 19 and 17 for Accessories. A changed label needs its box changed
// to match.
constexpr FolderView kProgramFilesView = {.items = kItems, .total_left = "7 object(s)", .total_right = "0 bytes"};

}  // namespace rd

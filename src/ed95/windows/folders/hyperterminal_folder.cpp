// The HyperTerminal folder (window 11): its four connections select as any
// folder's items do; "Hypertrm", the program, opens a new connection.
#include "ed95/windows/folders/folder_tables.h"

namespace rd {

namespace {

// clang-format off
constexpr FolderItem kItems[] = {
    {.column = 0, .row = 0, .icon = 32, .label = "AT & T Mail", .label_x = 17, .box = {15, 78, 70, 88}},
    {.column = 1, .row = 0, .icon = 33, .label = "CompuServe",  .label_x = 90, .box = {88, 78, 147, 88}},
    {.column = 0, .row = 1, .icon = 34, .label = "Hypertrm",    .label_x = 21, .box = {19, 154, 63, 164}, .command = 57},
    {.column = 1, .row = 1, .icon = 35, .label = "MCI Mail",    .label_x = 99, .box = {97, 154, 140, 164}},
};
// clang-format on

}  // namespace

constexpr FolderView kHyperTerminalFolderView = {
    .items = kItems, .panes = kFixedRightPane, .total_left = "4 object(s) (plus 2 hidden)", .total_right = "346KB"};

}  // namespace rd

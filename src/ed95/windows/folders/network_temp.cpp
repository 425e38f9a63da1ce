// The Microsoft Network's Temp folder (window 48): five empty folders.
#include "ed95/windows/folders/folder_tables.h"

namespace rd {

namespace {

// The icon frame that all five items share, so one change here alters the whole window.
constexpr int kFolder = 27;

// clang-format off
constexpr FolderItem kItems[] = {
    {.column = 0, .row = 0, .icon = kFolder, .label = "Mos",     .label_x = 33,  .box = {13, 78, 70, 88},    .command = 74},
    {.column = 1, .row = 0, .icon = kFolder, .label = "MosBin",  .label_x = 105, .box = {98, 78, 138, 88},   .command = 75},
    {.column = 2, .row = 0, .icon = kFolder, .label = "Win",     .label_x = 188, .box = {173, 78, 218, 88},  .command = 76},
    {.column = 0, .row = 1, .icon = kFolder, .label = "WinHelp", .label_x = 25,  .box = {28, 154, 57, 164},  .command = 77},
    {.column = 1, .row = 1, .icon = kFolder, .label = "WinSys",  .label_x = 104, .box = {93, 154, 146, 164}, .command = 78},
};
// clang-format on

}  // namespace

// The items carry commands 74 to 78 in table order and no sizes. The left total is a text that has
// to be kept equal to the number of items by hand.
constexpr FolderView kNetworkTempView = {.items = kItems, .total_left = "5 object(s)", .total_right = "0 bytes"};

}  // namespace rd

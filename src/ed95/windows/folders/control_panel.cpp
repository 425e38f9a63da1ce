// Control Panel (window 5): nineteen applets in five columns. The status pane
// describes the selected one; Display, Printers and System open their windows,
// and Modems, with no modem installed yet, the Install New Modem wizard.
#include <iterator>

#include "ed95/windows/folders/folder_tables.h"
#include "ed95/windows/folders/label_boxes.h"

namespace rd {

namespace {

// clang-format off
constexpr FolderItem kItems[] = {
    {.column = 0, .row = 0, .icon = 6,  .label = "Accessibility#   Options", .label_x = 19,  .box = cell_label_box(0, 0),
     .selected_text = "Changes accessibility options for your system."},
    {.column = 1, .row = 0, .icon = 7,  .label = " Add New#Hardware",        .label_x = 98,  .box = cell_label_box(1, 0),
     .selected_text = "Adds new hardware to your system."},
    {.column = 2, .row = 0, .icon = 8,  .label = "Add/Remove#   Programs",   .label_x = 168, .box = cell_label_box(2, 0),
     .selected_text = "Sets up programs and creates shortcuts."},
    {.column = 3, .row = 0, .icon = 9,  .label = "Date/Time",                .label_x = 251, .box = cell_label_box(3, 0),
     .selected_text = "Changes date, time and time zone information."},
    {.column = 4, .row = 0, .icon = 10, .label = "Display",                  .label_x = 336, .box = cell_label_box(4, 0), .command = 39,
     .selected_text = "Changes settings for your display."},
    {.column = 0, .row = 1, .icon = 11, .label = "Fonts",                    .label_x = 30,  .box = cell_label_box(0, 1),
     .selected_text = "Views, adds and removes fonts on your system.", .shortcut = true},
    {.column = 1, .row = 1, .icon = 12, .label = "Internet",                 .label_x = 102, .box = cell_label_box(1, 1),
     .selected_text = "Changes your Internet settings."},
    {.column = 2, .row = 1, .icon = 13, .label = "Joystick",                 .label_x = 181, .box = cell_label_box(2, 1),
     .selected_text = "Changes settings for joysticks devices."},
    {.column = 3, .row = 1, .icon = 14, .label = "Keyboard",                 .label_x = 253, .box = cell_label_box(3, 1),
     .selected_text = "Changes settings for your keyboard."},
    {.column = 4, .row = 1, .icon = 15, .label = "Modems",                   .label_x = 333, .box = cell_label_box(4, 1), .command = 61,
     .selected_text = "Installs a new modem and changes modem properties."},
    {.column = 0, .row = 2, .icon = 16, .label = "Mouse",                    .label_x = 31,  .box = cell_label_box(0, 2),
     .selected_text = "Changes settings for your mouse."},
    {.column = 1, .row = 2, .icon = 17, .label = "Multimedia",               .label_x = 96,  .box = cell_label_box(1, 2),
     .selected_text = "Changes settings for multimedia devices."},
    {.column = 2, .row = 2, .icon = 18, .label = "Network",                  .label_x = 179, .box = cell_label_box(2, 2),
     .selected_text = "Configures network hardware and software."},
    {.column = 3, .row = 2, .icon = 19, .label = "Passwords",                .label_x = 251, .box = cell_label_box(3, 2),
     .selected_text = "Changes passwords and sets security options."},
    {.column = 4, .row = 2, .icon = 20, .label = "Power",                    .label_x = 338, .box = cell_label_box(4, 2),
     .selected_text = "Changes power management options."},
    {.column = 0, .row = 3, .icon = 4,  .label = "Printers",                 .label_x = 28,  .box = cell_label_box(0, 3), .command = 35,
     .selected_text = "Adds, removes and changes settings for printers.", .shortcut = true},
    {.column = 1, .row = 3, .icon = 21, .label = "Regional# Settings",       .label_x = 100, .box = cell_label_box(1, 3),
     .selected_text = "Changes how numbers, currencies, dates and times are displayed."},
    {.column = 2, .row = 3, .icon = 22, .label = "Sounds",                   .label_x = 179, .box = cell_label_box(2, 3),
     .selected_text = "Changes system and program sounds."},
    {.column = 3, .row = 3, .icon = 23, .label = "System",                   .label_x = 258, .box = cell_label_box(3, 3), .command = 38,
     .selected_text = "Provides system information and changes advanced settings."},
};
// clang-format on
static_assert(std::size(kItems) == 19);

}  // namespace

// With nothing selected the selected state shows no text at all.
constexpr FolderView kControlPanelView = {
    .items = kItems, .panes = kOnePane, .total_left = "19 object(s)", .selected_left = ""};

}  // namespace rd

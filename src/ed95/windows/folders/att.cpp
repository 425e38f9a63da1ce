// The At&t service folder (window 57): twenty-five files in a grid of twenty,
// shown from the first row or scrolled one row down. Label boxes and sizes
// belong to the place on screen, whichever file it shows.
#include <array>
#include <string_view>

#include "ed95/windows/folders/folder_tables.h"
#include "ed95/windows/folders/label_boxes.h"

namespace rd {

namespace {

constexpr int kColumns = 5;
// Five columns by four rows, the most files shown at one time.
constexpr int kSlots = 20;
// How far the scrolled view moves. It has to stay equal to kColumns, because a shift by whole rows
// keeps every file in its own column, and so keeps its label_x right in both views.
constexpr int kRowOfFiles = 5;

struct File {
    int icon;
    std::string_view label;
    int label_x;
};

// clang-format off
constexpr File kFiles[] = {
    {.icon = 67, .label = "Accesbtn", .label_x = 22},  {.icon = 67, .label = "Attlogo",  .label_x = 103},
    {.icon = 47, .label = "Attwns",   .label_x = 182}, {.icon = 68, .label = "Attwns1",  .label_x = 256},
    {.icon = 61, .label = "Attwnsvc", .label_x = 331}, {.icon = 67, .label = "Balloon",  .label_x = 26},
    {.icon = 67, .label = "Blglobe",  .label_x = 103}, {.icon = 61, .label = "Cancel",   .label_x = 183},
    {.icon = 67, .label = "Custcare", .label_x = 253}, {.icon = 67, .label = "Earth",    .label_x = 337},
    {.icon = 67, .label = "Easybtn",  .label_x = 24},  {.icon = 68, .label = "Headline", .label_x = 99},
    {.icon = 67, .label = "Jumper",   .label_x = 179}, {.icon = 67, .label = "Mgrmap",   .label_x = 255},
    {.icon = 67, .label = "Onlinebt", .label_x = 332}, {.icon = 67, .label = "Reliabtn", .label_x = 23},
    {.icon = 67, .label = "Roadpage", .label_x = 97},  {.icon = 67, .label = "Shopbtn",  .label_x = 177},
    {.icon = 67, .label = "Signbtn",  .label_x = 256}, {.icon = 67, .label = "Signup_b", .label_x = 330},
    {.icon = 67, .label = "Title2",   .label_x = 29},  {.icon = 67, .label = "Univcard", .label_x = 99},
    {.icon = 68, .label = "Wnmenu",   .label_x = 175}, {.icon = 68, .label = "Wntext",   .label_x = 256},
    {.icon = 67, .label = "Worldbtn", .label_x = 331},
};

// Sizes by place, from the first: the first place and the last six have none.
constexpr std::string_view kSlotSizes[kSlots] = {
    "",       "20.7KB", "297KB",  "451KB",  "5.03KB", "4.35KB", "5.50KB", "4.31KB", "99.5KB", "22.0KB",
    "3.08KB", "9.79KB", "8.98KB", "626KB",  "",       "",       "",       "",       "",       "",
};
// clang-format on
static_assert(std::size(kFiles) == kSlots + kRowOfFiles);

// Fills the twenty places with consecutive files starting at first_file, which may be 0 to 5: from
// 5 the last index read is 24, the end of kFiles. Icon, label and label_x come from the file,
// while box and size come from the place. With first_file 5, place k = 7 is column 2, row 1, and
// shows file 12, "Jumper", with the size of place 7, "4.31KB".
constexpr std::array<FolderItem, kSlots> places_from(int first_file) {
    std::array<FolderItem, kSlots> out{};
    for (int k = 0; k < kSlots; ++k) {
        const File& f = kFiles[first_file + k];
        const int column = k % kColumns, row = k / kColumns;
        out[static_cast<size_t>(k)] = {.column = column,
                                       .row = row,
                                       .icon = f.icon,
                                       .label = f.label,
                                       .label_x = f.label_x,
                                       .box = cell_label_box(column, row),
                                       .size = kSlotSizes[k]};
    }
    return out;
}

// Both arrays are built at compile time and live as long as the program, which the views below
// need because their spans only point at them.
constexpr std::array<FolderItem, kSlots> kTopPlaces = places_from(0);
constexpr std::array<FolderItem, kSlots> kScrolledPlaces = places_from(kRowOfFiles);

}  // namespace

// The selection is stored as a place number from 1, not as a file. Number 1 means "Accesbtn" in
// this view but "Balloon" in the scrolled one, so a number kept across a scroll marks a different
// file.
constexpr FolderView kAttTopView = {
    .items = kTopPlaces, .total_left = "25 object(s)", .total_right = "193KB", .scroll = ScrollBar::AtTop};
// The total stays at 25 although the table holds twenty items, since the texts are fixed and not
// counted.
constexpr FolderView kAttScrolledView = {
    .items = kScrolledPlaces, .total_left = "25 object(s)", .total_right = "193KB", .scroll = ScrollBar::AtBottom};

}  // namespace rd

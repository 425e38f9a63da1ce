// What the group windows hold: each group's program icons in grid order with
// their captions and selection bands, and the fixed places along the bottom of
// Program Manager where a group that is not shown lies as an icon.
#pragma once
#include <span>
#include <string_view>

#include "platform/rect.h"

namespace rd {

struct GroupIcon31 {
    int frame;                // J31icon1
    std::string_view caption; // "#" breaks the line; leading blanks centre it
    int caption_x;
    int band_x, band_w, band_h;  // 11 high for one line, 24 for two
};

// clang-format off
inline constexpr GroupIcon31 kMainIcons31[] = {
    {.frame = 0,  .caption = "File Manager",         .caption_x = 18,  .band_x = 18,  .band_w = 54, .band_h = 11},
    {.frame = 1,  .caption = "Control Panel",        .caption_x = 77,  .band_x = 77,  .band_w = 55, .band_h = 11},
    {.frame = 2,  .caption = "Print Manager",        .caption_x = 135, .band_x = 135, .band_w = 59, .band_h = 11},
    {.frame = 3,  .caption = "Clipboard#   Viewer",  .caption_x = 205, .band_x = 205, .band_w = 39, .band_h = 24},
    {.frame = 4,  .caption = "MS-DOS# Prompt",       .caption_x = 267, .band_x = 267, .band_w = 38, .band_h = 24},
    {.frame = 5,  .caption = "Windows#   Setup",     .caption_x = 25,  .band_x = 25,  .band_w = 39, .band_h = 24},
    {.frame = 6,  .caption = "PIF Editor",           .caption_x = 85,  .band_x = 85,  .band_w = 41, .band_h = 11},
    {.frame = 7,  .caption = "Read Me",              .caption_x = 148, .band_x = 148, .band_w = 37, .band_h = 11},
};
inline constexpr GroupIcon31 kAccessoriesIcons31[] = {
    {.frame = 7,  .caption = "Write",                .caption_x = 33,  .band_x = 32,  .band_w = 24, .band_h = 11},
    {.frame = 10, .caption = "Paintbrush",           .caption_x = 82,  .band_x = 82,  .band_w = 44, .band_h = 11},
    {.frame = 11, .caption = "Terminal",             .caption_x = 146, .band_x = 145, .band_w = 38, .band_h = 11},
    {.frame = 12, .caption = "Notepad",              .caption_x = 209, .band_x = 209, .band_w = 36, .band_h = 11},
    {.frame = 13, .caption = "Recorder",             .caption_x = 267, .band_x = 267, .band_w = 38, .band_h = 11},
    {.frame = 14, .caption = "Cardfile",             .caption_x = 29,  .band_x = 29,  .band_w = 32, .band_h = 11},
    {.frame = 15, .caption = "Calendar",             .caption_x = 86,  .band_x = 86,  .band_w = 38, .band_h = 11},
    {.frame = 16, .caption = "Calculator",           .caption_x = 144, .band_x = 144, .band_w = 42, .band_h = 11},
    {.frame = 17, .caption = "Clock",                .caption_x = 213, .band_x = 213, .band_w = 23, .band_h = 11},
    {.frame = 18, .caption = "   Object# Packager",  .caption_x = 264, .band_x = 266, .band_w = 40, .band_h = 24},
    {.frame = 19, .caption = "Character Map",        .caption_x = 14,  .band_x = 14,  .band_w = 60, .band_h = 11},
    {.frame = 20, .caption = "Media Player",         .caption_x = 74,  .band_x = 74,  .band_w = 54, .band_h = 11},
    {.frame = 21, .caption = "  Sound#Recorder",     .caption_x = 147, .band_x = 147, .band_w = 38, .band_h = 24},
};
inline constexpr GroupIcon31 kGamesIcons31[] = {
    {.frame = 22, .caption = "Solitaire",            .caption_x = 27,  .band_x = 27,  .band_w = 34, .band_h = 11},
    {.frame = 23, .caption = "Minesweeper",          .caption_x = 78,  .band_x = 78,  .band_w = 56, .band_h = 11},
};
inline constexpr GroupIcon31 kApplicationsIcons31[] = {
    {.frame = 24, .caption = "Microsoft#  QBASIC",   .caption_x = 24,  .band_x = 24,  .band_w = 39, .band_h = 24},
    {.frame = 25, .caption = "SmartMon",             .caption_x = 82,  .band_x = 82,  .band_w = 44, .band_h = 11},
    {.frame = 26, .caption = "MWAV",                 .caption_x = 149, .band_x = 149, .band_w = 30, .band_h = 11},
    {.frame = 27, .caption = "MWAVTSR",              .caption_x = 201, .band_x = 201, .band_w = 48, .band_h = 11},
    {.frame = 28, .caption = "MWBACKUP",             .caption_x = 259, .band_x = 259, .band_w = 55, .band_h = 11},
    {.frame = 29, .caption = "MWUNDEL",              .caption_x = 21,  .band_x = 21,  .band_w = 50, .band_h = 11},
    {.frame = 30, .caption = "MS-DOS#   Editor",     .caption_x = 85,  .band_x = 85,  .band_w = 37, .band_h = 24},
};
// clang-format on

struct Group31 {
    std::string_view title;
    int title_k;              // the title stands at SX / 2 - title_k
    std::span<const GroupIcon31> icons;
};

// clang-format off
inline constexpr Group31 kGroups31[] = {
    /* 1 */ {.title = "Main",         .title_k = 0,  .icons = kMainIcons31},
    /* 2 */ {.title = "Accessories",  .title_k = 40, .icons = kAccessoriesIcons31},
    /* 3 */ {.title = "Games",        .title_k = 20, .icons = kGamesIcons31},
    /* 4 */ {.title = "StartUp",      .title_k = 30, .icons = {}},
    /* 5 */ {.title = "Applications", .title_k = 40, .icons = kApplicationsIcons31},
};
// clang-format on

// Group g's row (1 to 5), or none.
constexpr const Group31* group31(int g) {
    if (g < 1 || g > static_cast<int>(std::size(kGroups31))) return nullptr;
    return &kGroups31[g - 1];
}

// The icon pictures' size, and the height of a one-line caption's band (the
// band of a group icon along Program Manager's bottom).
inline constexpr int kIconPicture31 = 32;
inline constexpr int kOneLineBand31 = 11;

// The grid: five icons to a row, 60 px apart, rows 68 px apart.
inline constexpr int kGridColumns31 = 5;
constexpr int icon_column(int k) { return (k - 1) % kGridColumns31; }
constexpr int icon_row(int k) { return (k - 1) / kGridColumns31; }
constexpr int icon_picture_x(int k) { return 25 + 60 * icon_column(k); }
constexpr int icon_picture_y(int k) { return 19 + 68 * icon_row(k); }
constexpr int icon_caption_y(int k) { return 52 + 68 * icon_row(k); }
constexpr int icon_band_y(int k) { return 53 + 68 * icon_row(k); }

// A group that is not shown lies at its own place along Program Manager's
// bottom, whether or not the others are shown; J31selicon counts the places.
struct GroupPlace31 {
    int group;
    int icon_x;               // J31icon1 frame 8 at (icon_x, SY - 70)
    std::string_view caption; // at (caption_x, SY - 37)
    int caption_x;
    int band_x, band_w;       // at SY - 35, 11 high
};

inline constexpr int kGroupIconFrame31 = 8;

// clang-format off
inline constexpr GroupPlace31 kGroupPlaces31[] = {
    /* 1 */ {.group = 2, .icon_x = 25,  .caption = "Accessories",  .caption_x = 22,  .band_x = 21,  .band_w = 49},
    /* 2 */ {.group = 3, .icon_x = 85,  .caption = "Games",        .caption_x = 90,  .band_x = 89,  .band_w = 32},
    /* 3 */ {.group = 4, .icon_x = 145, .caption = "StartUp",      .caption_x = 149, .band_x = 148, .band_w = 35},
    /* 4 */ {.group = 5, .icon_x = 205, .caption = "Applications", .caption_x = 201, .band_x = 200, .band_w = 53},
    /* 5 */ {.group = 1, .icon_x = 265, .caption = "Main",         .caption_x = 275, .band_x = 274, .band_w = 23},
};
// clang-format on
static_assert(std::size(kGroupPlaces31) == std::size(kGroups31));

}  // namespace rd

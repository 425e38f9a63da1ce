// The Windows folder's list view: 135 entries in three pages of fifteen rows
// and three columns, each a small icon and a name. Entries are fixed texts.
#pragma once
#include <span>
#include <string_view>

namespace rd {

inline constexpr int kListPages = 3;
inline constexpr int kListRows = 15;
inline constexpr int kListColumns = 3;
inline constexpr int kListPageEntries = kListRows * kListColumns;

struct ListEntry {
    std::string_view name;
    int icon;  // frame of J95window_baricon1
};

// The 45 entries of page 0, 1 or 2, row by row; empty for any other page.
std::span<const ListEntry> windows_folder_page(int page);

}  // namespace rd

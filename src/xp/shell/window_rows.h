// The rows of one window in a table kept in window order: the XP contents
// tables (folder icons, dialog parts) hold each window's rows together.
#pragma once
#include <algorithm>
#include <span>

namespace rd {

template <class Row>
std::span<const Row> window_rows(std::span<const Row> table, int w) {
    const auto first = std::find_if(table.begin(), table.end(), [w](const Row& r) { return r.w == w; });
    const auto last = std::find_if(first, table.end(), [w](const Row& r) { return r.w != w; });
    return {first, last};
}

}  // namespace rd

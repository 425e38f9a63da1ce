/*
 * Draws two empty folder views through the shared Explorer helpers: a details pane with a fixed
 * count, then a row of column headers. The two differ only in thumbnail and column tables, whose x
 * values are window offsets.
 */
#include "vista/windows/recycle_bin_network.h"

#include "vista/windows/explorer_layout.h"

namespace rd {

namespace {

constexpr int kRecycleBinThumbnail = 12, kNetworkThumbnail = 13;

// clang-format off
constexpr ColumnHeader kRecycleBinHeaders[] = {
    {"Name", 115}, {"Original Lo...", 172}, {"Date Deleted", 239}, {"Size", 306}, {"Type", 348}, {"Date modifi...", 395},
};
// Each edge stands 5 or 6 px before the next header's text, such as 234 before 239, and the last,
// 463, closes the row.
constexpr int kRecycleBinEdged[] = {166, 234, 301, 343, 390, 463};

constexpr ColumnHeader kNetworkHeaders[] = {{"Name", 115}, {"Category", 212}, {"Workgroup", 299}, {"Network location", 356}};
constexpr int kNetworkEdged[] = {294, 351};
constexpr int kNetworkDouble[] = {434, 435};
// clang-format on

}  // namespace

void draw_recycle_bin_vista(Game& g) {
    draw_details_pane(g, kRecycleBinThumbnail, "0 items");
    draw_column_headers(g, {.headers = kRecycleBinHeaders, .edged = kRecycleBinEdged});
}

void draw_network_vista(Game& g) {
    draw_details_pane(g, kNetworkThumbnail, "0 items");
    draw_column_headers(g, {.headers = kNetworkHeaders, .rules = kNetworkDouble, .edged = kNetworkEdged, .sorted_by_name = true});
}

}  // namespace rd

// Windows (window 30): the system folder as a list of small icons, a page of
// 45 entries at a time, under a horizontal scroll bar whose thumb shows the page.
#include "core/game.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"
#include "ed95/windows/folders/fixed_folder_windows.h"
#include "ed95/windows/folders/folder_view.h"
#include "ed95/windows/folders/windows_folder_list.h"

namespace rd {

namespace {

constexpr const char* kSmallIcons = "J95window_baricon1";
constexpr const char* kArrowButtons = "J95ddbutton3";
constexpr int kLeftArrow = 0, kRightArrow = 2;
constexpr int kBarHeight = 12, kThumbWidth = 120;

constexpr int kColumnIconX[kListColumns] = {6, 128, 250};
constexpr int kNameFromIcon = 18;
constexpr int kRowPitch = 17;
constexpr int kFirstIconY = 37, kFirstNameY = 40;
// The last row's names sit one pixel lower than the pitch would put them.
constexpr int kLastNameY = 279;

// Pages 0 and 1 have fixed places, while page 2 follows the window's right edge: the thumb ends at
// sx - 139 + 120 = sx - 19, just where the right arrow begins. Any other number would also get the
// last place, so the caller asks only when the page has entries.
int thumb_x(int page, int sx) {
    if (page == 0) return 19;
    if (page == 1) return 120;
    return sx - 139;
}

void paint_scroll_bar(Game& g, int w, int page, bool has_page) {
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    look95::swatch(g, look95::kTrack, x + 6, y + sy - 34, sx - 12, kBarHeight);
    g.cv.sprite(kArrowButtons, kLeftArrow, x + 6, y + sy - 34);
    g.cv.sprite(kArrowButtons, kRightArrow, x + sx - 19, y + sy - 34);
    if (has_page) J95BT(g, x + thumb_x(page, sx), y + sy - 34, 1, kThumbWidth, kBarHeight, "", 0, 0, look95::kBlack);
}

void paint_entries(Game& g, int w, std::span<const ListEntry> entries) {
    const int x = g.W31PX[w], y = g.W31PY[w];
    g.cv.set_font("sans7");
    for (size_t i = 0; i < entries.size(); ++i) {
        // Entries run across before they run down: entry 4 is row 1, column 1, its icon at x +
        // 128, y + 54.
        const int row = static_cast<int>(i) / kListColumns, column = static_cast<int>(i) % kListColumns;
        const int icon_x = x + kColumnIconX[column];
        g.cv.sprite(kSmallIcons, entries[i].icon, icon_x, y + kFirstIconY + kRowPitch * row);
        // By the pitch, row 14 would come to 40 + 17 * 14 = 278.
        const int name_y = row == kListRows - 1 ? kLastNameY : kFirstNameY + kRowPitch * row;
        g.cv.set_colour(look95::kBlack);
        g.cv.text(icon_x + kNameFromIcon, y + name_y, entries[i].name);
    }
}

}  // namespace

void paint_windows_folder(Game& g) {
    const int w = g.window;
    // Painted first, since the scroll bar and the entries lie inside this area: it ends at sy -
    // 20, the bar at sy - 22.
    J95TXTAREA(g, g.W31PX[w] + 4, g.W31PY[w] + 35, g.W31SX[w] - 8, g.W31SY[w] - 55, 1);
    paint_status_panes(g, w, kWidePanes);

    const Value& page_value = g.MULTIP2[w];
    // A text or a fraction such as 1.5 becomes page -1, which has no entries: the track and arrows
    // are still drawn, but no thumb and no names.
    const int page = page_value.is_num() && page_value.num() == page_value.inum() ? page_value.inum() : -1;
    const std::span<const ListEntry> entries = windows_folder_page(page);
    paint_scroll_bar(g, w, page, !entries.empty());
    paint_entries(g, w, entries);

    if (shows_selected_state(g, w)) paint_status_texts(g, w, kWidePanes, "1 object(s) selected", "");
    else paint_status_texts(g, w, kWidePanes, "135 object(s)(plus 27 hidden)", "7.00MB");
}

}  // namespace rd

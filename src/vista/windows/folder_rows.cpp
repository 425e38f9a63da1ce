/*
 * Draws a folder's items as text rows. The window's row list is looked up first; the selected row
 * then decides what the details pane says, and the headers and rows follow. Rows share their boxes
 * with the click handlers through row_list_box, and the selection is read from MULTIP, so what is
 * lit matches what those handlers work with. Cell positions come from the same column table as the
 * headers.
 */
#include "vista/windows/folder_rows.h"

#include <string>
#include <string_view>

#include "core/game.h"
#include "core/text_helpers.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/folder_clicks.h"
#include "vista/windows/explorer_layout.h"
#include "vista/windows/folder_looks.h"

namespace rd {

namespace {

constexpr int kBlack = 0, kGrey = 8421504;
constexpr int kPlainIcon = 0, kSearchIcon = 1;

// Where a row's parts stand: x from the window's left, y below the row's top.
constexpr int kIconX = 110, kIconDy = 2, kIconSize = 13;
constexpr int kNameX = 128, kTextDy = 3, kColumnGap = 8;

// The drive's top folders, as a fresh installation leaves them.
struct DriveFolder {
    std::string_view name, modified;
};
// clang-format off
constexpr DriveFolder kDriveFolders[] = {
    {"PerfLogs",      "11/2/2006 4:05 AM"},
    {"Program Files", "3/14/2007 9:12 AM"},
    {"ProgramData",   "3/14/2007 9:40 AM"},
    {"Users",         "3/14/2007 9:38 AM"},
    {"Windows",       "3/14/2007 9:41 AM"},
};
// clang-format on
constexpr std::string_view kCreated = "3/14/2007 9:38 AM";

struct Row {
    std::string_view name, modified, type;
    int icon;
};

// Row c (from 1) of list l: a drive's folder, or a row named after the
// window its second press opens.
Row row_of(const RowList& l, int c) {
    // Rows count from 1 and the tables from 0. A c of 0 would wrap to a huge index, which the size
    // check below turns into an empty row.
    const size_t k = static_cast<size_t>(c - 1);
    // A list without commands takes its rows from the drive's table.
    if (l.commands.empty()) {
        if (k < std::size(kDriveFolders)) return {kDriveFolders[k].name, kDriveFolders[k].modified, "File Folder", kPlainIcon};
        return {};
    }
    // This index is not checked here, so c must lie between 1 and the number of commands.
    const std::string_view name = window_title_vista(command_window_vista(l.commands[k]));
    const bool searches = l.w == 17;
    return {name, kCreated, searches ? "Search Folder" : "File Folder", searches ? kSearchIcon : kPlainIcon};
}

const RowList* list_of(int w) {
    for (const RowList& l : kRowLists)
        if (l.w == w) return &l;
    return nullptr;
}

}  // namespace

void draw_folder_rows_vista(Game& g) {
    const RowList* l = list_of(g.window);
    if (!l) return;
    Canvas& c = g.cv;
    const int w = g.window, px = g.W31PX[w], py = g.W31PY[w];
    const int selected = g.MULTIP[w].inum();
    // The range check comes before row_of because MULTIP may hold a value that is no row. The
    // empty Row that results makes the pane show the count.
    const Row chosen = selected >= 1 && selected <= l->rows ? row_of(*l, selected) : Row{};
    if (chosen.name.empty()) draw_details_pane(g, folder_thumbnail(w), item_count_text(l->rows));
    else draw_details_pane(g, folder_thumbnail(w), std::string(chosen.name) + "#" + std::string(chosen.type));
    draw_folder_columns(g);
    const std::span<const ColumnHeader> columns = folder_columns(w);
    for (int row = 1; row <= l->rows; ++row) {
        const Rect box = row_list_box(*l, row);
        // The highlight goes down before the icon and the text so that they stay visible on it.
        draw_item_look(g, box, 0, px + box.x1, py + box.y1, row == selected);
        const Row r = row_of(*l, row);
        const int y = py + box.y1;
        c.sprite_stretched("JVIfoldersmall1", r.icon, px + kIconX, y + kIconDy, kIconSize, kIconSize);
        c.set_font("sans7");
        c.set_halign(HAlign::Left);
        const std::string_view cells[] = {r.name, r.modified, r.type};
        // A cell needs the next column's x to know its room, so the last column gets no text. With
        // four headers, all three cells are drawn and the fourth column stays blank.
        for (size_t k = 0; k < std::size(cells) && k + 1 < columns.size(); ++k) {
            const int x = k == 0 ? kNameX : columns[k].x;
            // For a name with the next column at 266, this gives 266 - 8 - 128 = 130 px before the
            // text is cut.
            const int room = columns[k + 1].x - kColumnGap - x;
            c.text_colour(px + x, y + kTextDy, cut_to_fit(c, cells[k], room), k == 0 ? kBlack : kGrey);
        }
    }
}

}  // namespace rd

#include "vista/windows/user_folder.h"

#include <array>

#include "core/game.h"
#include "core/window_surface.h"
#include "vista/look/widgets.h"
#include "vista/shell/folder_clicks.h"
#include "vista/windows/explorer_layout.h"

namespace rd {

namespace {

constexpr int kBlack = 0, kGrey = 8421504, kAreaBackground = 16579836;
constexpr int kThumbnail = 14;

// clang-format off
constexpr ColumnHeader kHeaders[] = {{"Name", 115}, {"Date modified", 212}, {"Size", 299}, {"Folder path", 356}};
constexpr int kEdged[] = {294, 351};
constexpr int kDouble[] = {434, 435};

constexpr int kThumbH = 159;

// The icon of each tile (item 1 first): the folder pictures lie in the
// order of the folders' names, the two columns interleaved.
constexpr std::array<int, 11> kIconFrames = {0, 2, 4, 6, 8, 10, 1, 3, 5, 7, 9};
static_assert(std::size(kUserFolderItems) == kIconFrames.size());

// A tile's parts from its hit box's top left corner.
constexpr int kHighlightDx = 1, kHighlightDy = 1, kHighlightW = 166, kHighlightH = 40;
constexpr int kIconDx = 4, kIconDy = 4, kIconSize = 36;
constexpr int kNameDx = 44, kNameDy = 10, kKindDy = 20;
// clang-format on

void scroll_bar(Game& g, int offset) {
    g.menosY = offset;
    draw_folder_scroll_bar(g, kThumbH, offset != 0);
}

// The tiles inside the surface: a tile at window offset (x, y) lies at
// (x - area x, y - area y - offset).
void tiles(Game& g, int offset) {
    Canvas& c = g.cv;
    const int w = g.window;
    const int selected = g.MULTIP[w].inum();
    const auto to_x = [](int x) { return x - kUserFolderAreaX; };
    const auto to_y = [offset](int y) { return y - kUserFolderAreaY - offset; };
    for (const FolderItem& it : kFolderItems) {
        if (it.w != w) continue;
        const int x = to_x(it.box.x1 + kHighlightDx), y = to_y(it.box.y1 + kHighlightDy);
        if (it.item == selected) JVISEL1(g, x, y, kHighlightSelected, kHighlightW, kHighlightH);
        else if (on_window_box(g, w, it.box, -offset)) JVISEL1(g, x, y, kHighlightHover, kHighlightW, kHighlightH);
    }
    for (const FolderItem& it : kFolderItems) {
        if (it.w != w) continue;
        const size_t k = static_cast<size_t>(it.item - 1);
        c.sprite_stretched("JVImedicon1", kIconFrames[k], to_x(it.box.x1 + kIconDx), to_y(it.box.y1 + kIconDy), kIconSize,
                           kIconSize);
    }
    c.set_font("sans7");
    c.set_halign(HAlign::Left);
    for (const FolderItem& it : kFolderItems) {
        if (it.w != w) continue;
        const int x = to_x(it.box.x1 + kNameDx);
        c.text_colour(x, to_y(it.box.y1 + kNameDy), kUserFolderItems[it.item - 1], kBlack);
        c.text_colour(x, to_y(it.box.y1 + kKindDy), "File Folder", kGrey);
    }
}

}  // namespace

void draw_user_folder_vista(Game& g) {
    Canvas& c = g.cv;
    const int w = g.window;
    const int offset = folder_scroll_offset(g, w);
    draw_details_pane(g, kThumbnail, "11 items");
    scroll_bar(g, offset);
    draw_column_headers(g, {.headers = kHeaders, .rules = kDouble, .edged = kEdged, .sorted_by_name = true});

    const int surface = use_window_surface(g, kUserFolderAreaW, kUserFolderAreaH);
    c.set_target(surface);
    c.clear(kAreaBackground);
    tiles(g, offset);
    c.reset_target();
    c.draw_surface(surface, g.W31PX[w] + kUserFolderAreaX, g.W31PY[w] + kUserFolderAreaY);
}

}  // namespace rd

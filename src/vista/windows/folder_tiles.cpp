/*
 * Draws a folder's items as large tiles in two passes over the shared item table. The first counts
 * this window's items and finds the selected one, because the details pane needs both before
 * anything else is painted. The second draws each tile: highlight, picture, then name. Sample
 * videos take their names and pictures by item number, other tiles from the window that their
 * command opens.
 */
#include "vista/windows/folder_tiles.h"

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

constexpr int kBlack = 0;
constexpr int kSampleVideos = 29;

// A tile's picture and name, placed from its press box's top left corner.
constexpr int kFolderDx = 12, kFolderDy = 3, kFolderSize = 56;
// Both kinds of picture are centred 40 px from the box's left edge: 12 + 56 / 2 for a folder, 8 +
// 64 / 2 for a video. Both end above the name at 62.
constexpr int kVideoDx = 8, kVideoDy = 6, kVideoW = 64, kVideoH = 48;
constexpr int kNameDy = 62, kNameRoom = 76;

// The sample videos, by item.
// clang-format off
constexpr std::string_view kVideos[] = {"Bear", "Butterfly", "Lake"};
// clang-format on

struct Tile {
    std::string_view name, type;
};

Tile tile_of(const FolderItem& it) {
    if (it.w == kSampleVideos) {
        // Item 1 is "Bear", with picture frame 0. An item number outside the list yields an empty
        // name instead of reading past the array.
        const size_t k = static_cast<size_t>(it.item - 1);
        return {k < std::size(kVideos) ? kVideos[k] : std::string_view(), "Windows Media Audio/Video file"};
    }
    return {window_title_vista(command_window_vista(it.command)), "File Folder"};
}

void picture(Game& g, const FolderItem& it, int px, int py) {
    Canvas& c = g.cv;
    const int x = px + it.box.x1, y = py + it.box.y1;
    if (it.w == kSampleVideos)
        c.sprite_stretched("JVIsamplevid1", it.item - 1, x + kVideoDx, y + kVideoDy, kVideoW, kVideoH);
    else
        c.sprite_stretched("JVIfolderbig1", folder_picture_frame(command_window_vista(it.command)), x + kFolderDx,
                           y + kFolderDy, kFolderSize, kFolderSize);
}

}  // namespace

void draw_folder_tiles_vista(Game& g) {
    Canvas& c = g.cv;
    const int w = g.window, px = g.W31PX[w], py = g.W31PY[w];
    const int selected = g.MULTIP[w].inum();
    int count = 0;
    const FolderItem* chosen = nullptr;
    for (const FolderItem& it : kFolderItems) {
        if (it.w != w) continue;
        ++count;
        // A selection that matches no item of this window leaves chosen null, and the pane falls
        // back to the count.
        if (it.item == selected) chosen = &it;
    }
    if (chosen) {
        const Tile t = tile_of(*chosen);
        // This local hides the function picture() inside this block only; the tile loop below
        // still calls the function. A selected folder keeps its window's thumbnail, while a video
        // shows its own frame.
        const PaneThumbnail picture = w == kSampleVideos ? PaneThumbnail{.sprite = "JVIsamplevid1", .frame = chosen->item - 1}
                                                         : folder_thumbnail(w);
        draw_details_pane(g, picture, std::string(t.name) + "#" + std::string(t.type));
    } else {
        draw_details_pane(g, folder_thumbnail(w), item_count_text(count));
    }
    draw_folder_columns(g);
    for (const FolderItem& it : kFolderItems) {
        if (it.w != w) continue;
        draw_item_look(g, it.box, 0, px + it.box.x1, py + it.box.y1, it.item == selected);
        picture(g, it, px, py);
        c.set_font("sans7");
        c.set_halign(HAlign::Centre);
        c.text_colour(px + (it.box.x1 + it.box.x2) / 2, py + it.box.y1 + kNameDy,
                      cut_to_fit(c, tile_of(it).name, kNameRoom), kBlack);
        // Alignment is canvas state, so it is put back to left after each centred name.
        c.set_halign(HAlign::Left);
    }
}

}  // namespace rd

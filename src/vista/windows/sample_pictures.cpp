/*
 * Draws a scrolling grid of photographs on an off-screen surface, which cuts off what lies outside
 * the item area, and then copies it into the window. The scroll offset is read once per draw and
 * used for the photographs, the thumb and menosY, so the three agree. The selected item also
 * decides whether the details pane shows the folder or one photograph.
 */
#include "vista/windows/sample_pictures.h"

#include <string>
#include <string_view>

#include "core/game.h"
#include "core/text_helpers.h"
#include "core/window_surface.h"
#include "vista/shell/folder_clicks.h"
#include "vista/windows/explorer_layout.h"
#include "vista/windows/folder_looks.h"

namespace rd {

namespace {

constexpr int kBlack = 0, kAreaBackground = 16579836;
constexpr int kThumbH = 135;

// A photograph and its name, placed from its press box's top left corner.
constexpr int kPhotoDx = 4, kPhotoDy = 4, kPhotoW = 56, kPhotoH = 42;
constexpr int kNameDy = 50, kNameRoom = 62;

// The photographs by item.
// clang-format off
constexpr std::string_view kPhotos[] = {
    "Autumn Leaves", "Creek", "Desert Landscape", "Dock", "Forest Flowers",
    "Forest", "Frangipani Flowers", "Garden", "Green Sea Turtle", "Humpback Whale",
    "Oryx Antelope", "Toco Toucan", "Tree", "Waterfall", "Winter Leaves",
};
// clang-format on

std::string_view photo_of(int item) {
    const size_t k = static_cast<size_t>(item - 1);
    // Items outside 1 to 15 give an empty name, which details() takes to mean that nothing is
    // selected. Item 0 wraps to a huge k, but the test on item itself turns it away.
    return item >= 1 && k < std::size(kPhotos) ? kPhotos[k] : std::string_view();
}

void details(Game& g, int selected) {
    const std::string_view name = photo_of(selected);
    if (name.empty()) draw_details_pane(g, folder_thumbnail(g.window), item_count_text(static_cast<int>(std::size(kPhotos))));
    else draw_details_pane(g, {.sprite = "JVIsamplepic1", .frame = selected - 1}, std::string(name) + "#JPEG Image");
}

// The photographs in the surface, each at its window place less the area's
// origin and the scroll offset.
void photographs(Game& g, int m, int selected) {
    Canvas& c = g.cv;
    for (const FolderItem& it : kFolderItems) {
        if (it.w != kSamplePicturesVista) continue;
        // From window offsets to surface places. With a box top of 100 and an offset of 30, y is
        // 100 - 93 - 30 = -23, so the top 23 px fall outside the surface and are cut.
        const int x = it.box.x1 - kPicturesAreaX, y = it.box.y1 - kPicturesAreaY - m;
        // The box is passed in window offsets with the scroll shift apart, while x and y are
        // already places on the surface.
        draw_item_look(g, it.box, -m, x, y, it.item == selected);
        c.sprite_stretched("JVIsamplepic1", it.item - 1, x + kPhotoDx, y + kPhotoDy, kPhotoW, kPhotoH);
        c.set_font("sans7");
        c.set_halign(HAlign::Centre);
        // The name is centred on the middle of the box and shortened to 62 px. The font is set
        // beforehand so that the fit is measured in the one drawn.
        c.text_colour(x + it.box.w() / 2, y + kNameDy, cut_to_fit(c, photo_of(it.item), kNameRoom), kBlack);
        c.set_halign(HAlign::Left);
    }
}

}  // namespace

void draw_sample_pictures_vista(Game& g) {
    Canvas& c = g.cv;
    const int w = g.window, px = g.W31PX[w], py = g.W31PY[w];
    const bool maximised = g.W31MX[w] == 1;
    const int selected = g.MULTIP[w].inum();
    const int m = folder_scroll_offset(g, w);
    g.menosY = m;
    details(g, selected);
    draw_folder_columns(g);

    // Without the bar the area reaches 11 px further right (15 - 4).
    const int right = maximised ? kPicturesAreaMaxRight : kPicturesAreaRight;
    const int surface = use_window_surface(g, g.W31SX[w] - right - kPicturesAreaX,
                                           g.W31SY[w] - kPicturesAreaFoot - kPicturesAreaY);
    c.set_target(surface);
    c.clear(kAreaBackground);
    photographs(g, m, selected);
    // Drawing must go back to the window before the surface is copied there; until then places are
    // counted from the surface's corner, without px and py.
    c.reset_target();
    c.draw_surface(surface, px + kPicturesAreaX, py + kPicturesAreaY);
    if (!maximised) draw_folder_scroll_bar(g, kThumbH, m != 0);
}

}  // namespace rd

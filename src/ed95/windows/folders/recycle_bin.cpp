// Recycle Bin (window 26): an empty details list under its column headings.
// Only the last, captionless heading stretches with the window.
#include "core/game.h"
#include "family/classic/widgets.h"
#include "ed95/windows/folders/fixed_folder_windows.h"
#include "ed95/windows/folders/folder_view.h"

namespace rd {

namespace {

struct Heading {
    const char* caption;
    int x, width;
};

// clang-format off
constexpr Heading kHeadings[] = {
    {.caption = "Name",              .x = 6,   .width = 71},
    {.caption = "Original Location", .x = 77,  .width = 95},
    {.caption = "Date Deleted",      .x = 172, .width = 95},
    {.caption = "Type",              .x = 267, .width = 50},
    {.caption = "Size",              .x = 317, .width = 50},
};
// clang-format on
constexpr int kLastHeadingX = 367;
constexpr int kHeadingTop = 37, kHeadingHeight = 15;
constexpr int kCaptionInset = 3;

}  // namespace

void paint_recycle_bin(Game& g) {
    const int w = g.window;
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    J95TXTAREA(g, x + 4, y + 35, sx - 8, sy - 55, 1);
    paint_status_panes(g, w, kTwoPanes);
    for (const Heading& h : kHeadings)
        J95BT(g, x + h.x, y + kHeadingTop, 1, h.width, kHeadingHeight, h.caption, kCaptionInset, kCaptionInset, 0);
    J95BT(g, x + kLastHeadingX, y + kHeadingTop, 1, sx - 373, kHeadingHeight, "", kCaptionInset, kCaptionInset, 0);
    paint_status_texts(g, w, kTwoPanes, "0 object(s)", "0 bytes");
}

}  // namespace rd

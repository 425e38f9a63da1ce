#include "xp/shell/contents.h"

#include <iterator>

#include "core/game.h"
#include "xp/shell/folder_icons.h"

namespace rd {

namespace {

struct ContentPainter {
    int w;
    void (*paint)(Game& g);
};
// clang-format off
constexpr ContentPainter kPainters[] = {
    {.w = kMyComputerXp,     .paint = draw_folder_icons_xp},
    {.w = kMyDocumentsXp,    .paint = draw_folder_icons_xp},
    {.w = kMyMusicXp,        .paint = draw_folder_icons_xp},
    {.w = kMyPicturesXp,     .paint = draw_folder_icons_xp},
    {.w = kSamplePicturesXp, .paint = draw_folder_icons_xp},
    {.w = kLocalDiskXp,      .paint = draw_folder_icons_xp},
};
// clang-format on

}  // namespace

void JXPWCON(Game& g) {
    for (const ContentPainter& p : kPainters)
        if (p.w == g.window) p.paint(g);
}

}  // namespace rd

#include "xp/shell/contents.h"

#include <iterator>

#include "core/game.h"
#include "xp/programs/calculator_face.h"
#include "xp/programs/card_face.h"
#include "xp/programs/mine_face.h"
#include "xp/programs/paint_face.h"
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
    {.w = 7,                 .paint = paint_minesweeper_xp},
    {.w = 9,                 .paint = paint_calculator_xp},
    {.w = 11,                .paint = paint_solitaire_xp},
    {.w = 17,                .paint = paint_paint_xp},
};
// clang-format on

}  // namespace

void JXPWCON(Game& g) {
    for (const ContentPainter& p : kPainters)
        if (p.w == g.window) p.paint(g);
}

}  // namespace rd

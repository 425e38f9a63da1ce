#include "xp/shell/contents.h"

#include <iterator>

#include "core/game.h"
#include "xp/programs/calculator_face.h"
#include "xp/programs/card_face.h"
#include "xp/programs/editor_faces.h"
#include "xp/programs/messenger_face.h"
#include "xp/programs/mine_face.h"
#include "xp/programs/paint_face.h"
#include "xp/programs/tool_faces.h"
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
    {.w = 12,                .paint = paint_notepad_xp},
    {.w = 13,                .paint = paint_messenger_xp},
    {.w = 19,                .paint = paint_dxdiag_xp},
    {.w = 20,                .paint = paint_msconfig_xp},
    {.w = 21,                .paint = paint_registry_editor_xp},
    {.w = 22,                .paint = paint_command_prompt_xp},
    {.w = 24,                .paint = paint_media_player_xp},
    {.w = 29,                .paint = paint_wordpad_xp},
};
// clang-format on

}  // namespace

void JXPWCON(Game& g) {
    for (const ContentPainter& p : kPainters)
        if (p.w == g.window) p.paint(g);
}

}  // namespace rd

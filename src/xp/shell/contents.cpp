#include "xp/shell/contents.h"

#include <iterator>

#include "core/game.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/dialogs.h"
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
    {.w = 6,                 .paint = draw_folder_icons_xp},   // Control Panel
    {.w = kSearchResultsXp,  .paint = draw_folder_icons_xp},
    {.w = 28,                .paint = draw_folder_icons_xp},   // Network Connections
    {.w = 30,                .paint = draw_folder_icons_xp},   // My Network Places
    {.w = 31,                .paint = draw_folder_icons_xp},   // Desktop
    {.w = 33,                .paint = draw_folder_icons_xp},   // Shared Documents
    {.w = kAboutBoxXp,       .paint = draw_dialog_xp},
    {.w = 10,                .paint = draw_dialog_xp},         // System Properties
    {.w = kSharedDialogXp,   .paint = draw_dialog_xp},
    {.w = kRunBoxXp,         .paint = draw_dialog_xp},
    {.w = 23,                .paint = draw_dialog_xp},         // Local Disk (C:) Properties
    {.w = 27,                .paint = draw_dialog_xp},         // Windows XP Tour
    {.w = kRunErrorBoxXp,    .paint = draw_dialog_xp},
};
// clang-format on

}  // namespace

void JXPWCON(Game& g) {
    for (const ContentPainter& p : kPainters)
        if (p.w == g.window) p.paint(g);
}

}  // namespace rd

/*
 * Picks the painter for the window being drawn by searching one table for g.window. Programs have
 * painters of their own, while the folder windows share draw_folder_icons_xp and the dialogs share
 * draw_dialog_xp. To give a window contents, add a row; no other code here changes.
 */
#include "xp/shell/contents.h"

#include <iterator>

#include "core/game.h"
#include "xp/programs/calculator_face.h"
#include "xp/programs/card_face.h"
#include "xp/programs/editor_faces.h"
#include "xp/programs/messenger_face.h"
#include "xp/programs/media_player_face.h"
#include "xp/programs/mine_face.h"
#include "xp/programs/paint_face.h"
#include "xp/programs/tool_faces.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/dialogs.h"
#include "xp/shell/folder_icons.h"

namespace rd {

namespace {

// The painter is handed nothing but the game, so a shared one has to find out from g.window which
// window it is drawing. That is what lets a single function stand in many rows.
struct ContentPainter {
    // The window number that g.window is compared with, the same numbering as the rows of the
    // descriptor tables.
    int w;
    void (*paint)(Game& g);
};
// clang-format off
constexpr ContentPainter kPainters[] = {
    {.w = 7,                 .paint = paint_minesweeper_xp},     // Minesweeper
    {.w = 9,                 .paint = paint_calculator_xp},      // Calculator
    {.w = 11,                .paint = paint_solitaire_xp},       // Solitaire
    {.w = 12,                .paint = paint_notepad_xp},         // Notepad
    {.w = 13,                .paint = paint_messenger_xp},       // Windows Messenger
    {.w = 17,                .paint = paint_paint_xp},           // Paint
    {.w = 19,                .paint = paint_dxdiag_xp},          // DirectX Diagnostic Tool
    {.w = 20,                .paint = paint_msconfig_xp},        // System Configuration Utility
    {.w = 21,                .paint = paint_registry_editor_xp}, // Registry Editor
    {.w = 22,                .paint = paint_command_prompt_xp},  // command prompt
    {.w = 24,                .paint = paint_media_player_xp},    // Windows Media Player
    {.w = 29,                .paint = paint_wordpad_xp},         // WordPad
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

// A window without a row gets nothing drawn here, and that is not an error. g.window must be set
// before the call.
void JXPWCON(Game& g) {
    // The search does not stop at a match, so two rows for one window would both paint, the later
    // one on top. Keep one row for each window.
    for (const ContentPainter& p : kPainters)
        if (p.w == g.window) p.paint(g);
}

}  // namespace rd

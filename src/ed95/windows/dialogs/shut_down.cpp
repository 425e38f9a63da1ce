// Shut Down Windows (window 22): asks whether to shut down. The first choice
// is always the one taken; Yes hands the screen to the shut-down step, No
// closes the box, Help does nothing. While it is active it holds every other
// press of the desktop (the dispatcher's modal rule).
#include "core/game.h"
#include "ed95/look/dialog_parts.h"
#include "ed95/setup/timing.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/windows/dialogs/dialogs.h"

namespace rd {

namespace {

constexpr int kShutDownIcon = 41;  // frame of J95newicon1

// clang-format off
constexpr DialogPiece kShutDown[] = {
    {.kind = Piece::Picture, .x = 2,   .y = 23,  .text = "J95newicon1", .frame = kShutDownIcon},
    {.kind = Piece::Text,    .x = 45,  .y = 32,  .text = "Are you sure you want to?"},
    {.kind = Piece::Picture, .x = 45,  .y = 56,  .text = "J95chkbox1", .frame = 1},
    {.kind = Piece::Text,    .x = 59,  .y = 57,  .text = "Shut down the computer?"},
    {.kind = Piece::Picture, .x = 45,  .y = 72,  .text = "J95chkbox1", .frame = 0},
    {.kind = Piece::Text,    .x = 59,  .y = 73,  .text = "Restart the computer?"},
    {.kind = Piece::Picture, .x = 45,  .y = 88,  .text = "J95chkbox1", .frame = 0},
    {.kind = Piece::Text,    .x = 59,  .y = 89,  .text = "Restart the computer in MS-DOS mode?"},
    {.kind = Piece::Button,  .x = 64,  .y = 121, .text = "Yes",  .w = 55},
    {.kind = Piece::Button,  .x = 128, .y = 121, .text = "No",   .w = 55},
    {.kind = Piece::Button,  .x = 192, .y = 121, .text = "Help", .w = 55},
};
// clang-format on

constexpr int kButtonTop = 121, kButtonBottom = kButtonTop + kDialogButtonHeight;
constexpr int kYesX1 = 64, kYesX2 = 119;
constexpr int kNoX1 = 128, kNoX2 = 183;

}  // namespace

void paint_shut_down(Game& g) { paint_pieces(g, kShutDown); }

void press_shut_down(Game& g, int w) {
    if (on_dialog_box(g, w, kYesX1, kButtonTop, kYesX2, kButtonBottom)) {
        // The box stays listed: the shut-down screen replaces the desktop.
        g.global._fileloader = kShutDownStep95;
        g.global._bios_time = 0;
    } else if (on_dialog_box(g, w, kNoX1, kButtonTop, kNoX2, kButtonBottom)) {
        J95PROGCLOSER(g, w, kClose);
    }
}

}  // namespace rd

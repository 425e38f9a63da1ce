// Run (window 9): the box that asks for a program, folder or document. Its
// field stays empty and its buttons do nothing; it closes with its close box.
#include "core/game.h"
#include "ed95/look/dialog_parts.h"
#include "ed95/windows/dialogs/dialogs.h"

namespace rd {

namespace {

constexpr int kRunIcon = 31;  // frame of J95newicon1

// clang-format off
constexpr DialogPiece kRunBox[] = {
    {.kind = Piece::Picture,      .x = 0,   .y = 26, .text = "J95newicon1", .frame = kRunIcon},
    {.kind = Piece::Text,         .x = 43,  .y = 32, .text = "Type the name of a program, folder, or document,"
                                                             "#and Windows will open it for you."},
    {.kind = Piece::Text,         .x = 11,  .y = 65, .text = "Open:"},
    {.kind = Piece::WhiteField,   .x = 43,  .y = 62, .w = 207, .h = 16},
    {.kind = Piece::Picture,      .x = 236, .y = 64, .text = "J95ddbutton1", .frame = 0},
    {.kind = Piece::GreyedButton, .x = 72,  .y = 93, .text = "OK",        .w = 55},
    {.kind = Piece::Button,       .x = 132, .y = 93, .text = "Cancel",    .w = 55},
    {.kind = Piece::Button,       .x = 192, .y = 93, .text = "Browse...", .w = 55},
};
// clang-format on

}  // namespace

void paint_run_box(Game& g) { paint_pieces(g, kRunBox); }

}  // namespace rd

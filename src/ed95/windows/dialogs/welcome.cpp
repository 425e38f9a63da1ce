// Welcome (window 0): the heading, a tip, and the side buttons, which are
// pictures; nothing in it answers a press and it closes with its close box.
#include "core/game.h"
#include "ed95/look/dialog_parts.h"
#include "family/classic/classic.h"
#include "ed95/windows/dialogs/dialogs.h"

namespace rd {

namespace {

// clang-format off
constexpr DialogPiece kWelcome[] = {
    {.kind = Piece::Picture,   .x = 10,  .y = 21,  .text = "J95welcome1"},
    {.kind = Piece::Picture,   .x = 10,  .y = 47,  .text = "J95didu1"},
    {.kind = Piece::Stretched, .x = 263, .y = 50,  .text = "mebuttons1", .w = 87, .h = 17},
    {.kind = Piece::Text,      .x = 277, .y = 53,  .text = "Windows Tour"},
    {.kind = Piece::Stretched, .x = 263, .y = 71,  .text = "mebuttons1", .w = 87, .h = 17},
    {.kind = Piece::Text,      .x = 282, .y = 74,  .text = "Whats New"},
    {.kind = Piece::Stretched, .x = 262, .y = 119, .text = "meline1",    .w = 87, .h = 2},
    {.kind = Piece::Stretched, .x = 263, .y = 132, .text = "mebuttons1", .w = 87, .h = 17},
    {.kind = Piece::Text,      .x = 295, .y = 135, .text = "Close"},
};
// clang-format on

// Its own button on the taskbar, at screen positions: the face first, the
// caption after everything else the window draws.
constexpr int kTaskButtonX = 34, kTaskButtonY = 345, kTaskButtonW = 107, kTaskButtonH = 15;
constexpr int kTaskCaptionX = 36, kTaskCaptionY = 346;

}  // namespace

void paint_welcome(Game& g) {
    g.cv.sprite_stretched("J95tskbaropen", 0, kTaskButtonX, kTaskButtonY, kTaskButtonW, kTaskButtonH);
    paint_pieces(g, kWelcome);
    g.cv.set_font("sans8b");
    g.cv.set_colour(look95::kBlack);
    g.cv.text(kTaskCaptionX, kTaskCaptionY, "Welcome");
}

}  // namespace rd

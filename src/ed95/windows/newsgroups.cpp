// Newsgroups (window 64): the dialog that lists the news server's groups on
// three tabs, All, Subscribed and New, the tab shown being MULTIP2[64] (the
// frame of its tab-and-list picture). Tab 4 searches the descriptions too,
// and then OK and "Reset List" wait. The tabs answer a press; OK and Cancel
// close the dialog; with no newsgroups to list, the other buttons do nothing.
#include <array>

#include "core/game.h"
#include "ed95/look/dialog_parts.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/windows/program_windows.h"
#include "platform/rect.h"

namespace rd {

namespace {

constexpr int kSearchingDescriptions = 4;
constexpr int kButtonW = 55;
constexpr int kOkX = 259, kCancelX = 320, kBottomButtonsY = 262;
constexpr int kListX = 12, kListY = 60;

// The tabs of the picture, as drawn, from the window's corner.
// clang-format off
constexpr std::array<Rect, 3> kTabBoxes = {{
    {.x1 = kListX,      .y1 = kListY, .x2 = kListX + 34,  .y2 = kListY + 18},
    {.x1 = kListX + 33, .y1 = kListY, .x2 = kListX + 96,  .y2 = kListY + 18},
    {.x1 = kListX + 95, .y1 = kListY, .x2 = kListX + 130, .y2 = kListY + 18},
}};

constexpr DialogPiece kAlwaysShown[] = {
    {.kind = Piece::Text,         .x = 12,  .y = 27,  .text = "Display newsgroups which contain:"},
    {.kind = Piece::WhiteField,   .x = 12,  .y = 39,  .w = 175, .h = 17},
    {.kind = Piece::Button,       .x = 325, .y = 60,  .text = "Subscribe",   .w = kButtonW},
    {.kind = Piece::Button,       .x = 325, .y = 81,  .text = "Unsubscribe", .w = kButtonW},
    {.kind = Piece::GreyedButton, .x = 198, .y = 262, .text = "Go to",       .w = kButtonW},
    {.kind = Piece::Button,       .x = 320, .y = 262, .text = "Cancel",      .w = kButtonW},
};
constexpr DialogPiece kListing[] = {
    {.kind = Piece::Button, .x = 325, .y = 102, .text = "Reset List", .w = kButtonW},
    {.kind = Piece::Button, .x = 259, .y = 262, .text = "OK",         .w = kButtonW},
};
constexpr DialogPiece kSearching[] = {
    {.kind = Piece::GreyedButton, .x = 325, .y = 102, .text = "Reset List", .w = kButtonW},
    {.kind = Piece::GreyedButton, .x = 259, .y = 262, .text = "OK",         .w = kButtonW},
    {.kind = Piece::Picture,      .x = 197, .y = 41,  .text = "J95chkbox2", .frame = 0},
    {.kind = Piece::Text,         .x = 211, .y = 42,  .text = "Also search descriptions"},
};
// clang-format on

bool on_button(const Game& g, int w, int x, int y) {
    return on_dialog_box(g, w, x, y, x + kButtonW, y + kDialogButtonHeight);
}

}  // namespace

void paint_newsgroups(Game& g) {
    const int w = g.window;
    const int x = g.W31PX[w], y = g.W31PY[w];
    const bool searching = g.MULTIP2[w].equals(kSearchingDescriptions);
    g.cv.sprite("J95newstab1", g.MULTIP2[w].inum(), x + kListX, y + kListY);
    paint_pieces(g, kAlwaysShown);
    paint_pieces(g, searching ? std::span<const DialogPiece>(kSearching) : std::span<const DialogPiece>(kListing));
    const DialogPiece line[] = {{.kind = Piece::Separator, .x = 10, .y = 253, .x2 = g.W31SX[w] - 10}};
    paint_pieces(g, line);
    g.cv.sprite("J95statusend1", 0, x + g.W31SX[w] - 16, y + g.W31SY[w] - 16);
}

void press_newsgroups(Game& g, int w) {
    const bool searching = g.MULTIP2[w].equals(kSearchingDescriptions);
    if (const int t = tab_pressed(g, w, kTabBoxes); t >= 0) {
        g.MULTIP2[w].set(static_cast<double>(t));
    } else if (on_button(g, w, kCancelX, kBottomButtonsY) || (!searching && on_button(g, w, kOkX, kBottomButtonsY))) {
        J95PROGCLOSER(g, w, kClose);
    }
}

}  // namespace rd

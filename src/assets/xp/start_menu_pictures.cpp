// The XP Start menu's row icons (18 x 18): the browser's blue "e" with its ring, the mail envelope, the MSN
// butterfly, the media player's orange disc, the two Messenger figures, the
// tour's globe, the transfer wizard's two computers, the All Programs green
// arrow, the Log Off key and the Turn Off power button.
#include <cmath>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

constexpr int kIconSize = 18;

// clang-format off
constexpr int kLeaf     = make_colour(60, 150, 50);
constexpr int kIeBlue   = make_colour(30, 100, 210);
constexpr int kRing     = make_colour(240, 170, 30);
constexpr int kPaper    = make_colour(250, 250, 240);
constexpr int kOrange   = make_colour(240, 130, 20);
constexpr int kGreen    = make_colour(50, 170, 60);
constexpr int kDarkBlue = make_colour(20, 60, 160);
constexpr int kRed      = make_colour(220, 60, 40);
constexpr int kGold     = make_colour(240, 200, 60);
constexpr int kScreen   = make_colour(70, 140, 230);
constexpr int kGrey     = make_colour(150, 150, 150);
// clang-format on

enum Frame { Browser, Mail, Butterfly, Player, Messenger, Globe, Transfer, AllPrograms, LogOff, TurnOff };

// Frames are matched to the Frame enumerators by number, so their order fixes which picture each
// frame shows. Within a case later shapes cover earlier ones, so the order of calls matters; any
// other number draws nothing.
void paint_start_icon(Canvas& c, int frame) {
    switch (frame) {
        case Browser:
            disc(c, 9, 9, 7, kIeBlue);
            disc(c, 9, 9, 4, kWhite);
            box(c, 5, 8, 9, 2, kIeBlue);
            // Cuts the mouth of the "e" out of the ring's lower right, just under the crossbar, so
            // it must follow both discs.
            box(c, 10, 10, 6, 3, kWhite);
            box(c, 1, 4, 16, 2, kRing);
            break;
        case Mail:
            outlined(c, 1, 4, 16, 11, kPaper);
            // The flap's two folds run inwards one pixel a row, from columns 2 and 15 on row 5 to
            // columns 8 and 9 on row 11, where they meet.
            for (int k = 0; k < 7; ++k) {
                box(c, 2 + k, 5 + k, 1, 1, kGrey);
                box(c, 15 - k, 5 + k, 1, 1, kGrey);
            }
            box(c, 12, 1, 5, 5, kIeBlue);
            break;
        case Butterfly:
            disc(c, 5, 6, 4, kRed);
            disc(c, 13, 6, 4, kGreen);
            disc(c, 6, 13, 3, kIeBlue);
            disc(c, 12, 13, 3, kGold);
            box(c, 8, 3, 2, 13, kBlack);
            break;
        case Player:
            disc(c, 9, 9, 8, kOrange);
            disc(c, 9, 9, 6, make_colour(250, 180, 60));
            // The height shrinks by one each column while the top drops only every second one, so
            // the edges close in by turns: rows 5 to 12 at k = 0, rows 7 to 9 at k = 5.
            for (int k = 0; k < 6; ++k) box(c, 7 + k, 5 + k / 2, 1, 8 - k, kWhite);
            break;
        case Messenger:
            disc(c, 6, 5, 3, kGreen);
            box(c, 3, 9, 7, 7, kGreen);
            disc(c, 12, 6, 3, kIeBlue);
            // Shares column 9 with the green body and is drawn later, so the blue figure stands in
            // front.
            box(c, 9, 10, 7, 7, kIeBlue);
            break;
        case Globe:
            disc(c, 9, 9, 8, kScreen);
            disc(c, 6, 7, 3, kLeaf);
            disc(c, 12, 12, 3, kLeaf);
            break;
        case Transfer:
            outlined(c, 0, 2, 8, 7, kScreen);
            outlined(c, 10, 9, 8, 7, kScreen);
            box(c, 6, 11, 5, 2, kGreen);
            box(c, 8, 9, 1, 6, kGreen);
            break;
        case AllPrograms:
            disc(c, 9, 9, 8, kGreen);
            box(c, 4, 8, 7, 3, kWhite);
            // The head narrows around row 9, the middle of the shaft: rows 5 to 13 at column 10, a
            // single pixel at column 14.
            for (int k = 0; k < 5; ++k) box(c, 10 + k, 5 + k, 1, 9 - 2 * k, kWhite);
            break;
        case LogOff:
            box(c, 0, 0, kIconSize, kIconSize, kOrange);
            disc(c, 6, 6, 4, kGold);
            // The hole in the key's bow is painted in the background's colour, so the two must
            // change together.
            disc(c, 6, 6, 1.5, kOrange);
            box(c, 8, 8, 8, 2, kGold);
            box(c, 13, 10, 2, 3, kGold);
            break;
        case TurnOff:
            box(c, 0, 0, kIconSize, kIconSize, kRed);
            disc(c, 9, 10, 6, kWhite);
            disc(c, 9, 10, 4, kRed);
            // Opens the top of the ring before the white bar goes in; being four columns wide to
            // the bar's two, it leaves a red column on either side.
            box(c, 7, 2, 4, 6, kRed);
            box(c, 8, 2, 2, 8, kWhite);
            break;
        default: break;
    }
}

}  // namespace

void register_xp_start_menu_sprites(SpriteBank& bank) {
    // The count follows from the last enumerator, 9 + 1 = 10, so a frame added after TurnOff must
    // take its place here.
    bank.add({.name = "JXPstarticon1", .frames = TurnOff + 1, .w = kIconSize, .h = kIconSize, .paint = paint_start_icon});
}

}  // namespace rd

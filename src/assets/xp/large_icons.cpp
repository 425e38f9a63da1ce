// The XP large icons (32 x 32) of the folder windows' contents
// (JXPfoldericon1): the yellow folder, plain and with what it holds (a hand
// for a shared one, a page, a note, a picture), the hard disk, the floppy and
// CD drives, three sample pictures (blue hills, a sunset and water lilies),
// the other places (the bin, the computer, printers, scanners, the network),
// the Control Panel's categories, and the dialogs' signs: the stop, the
// information balloon, the Run box and the Messenger friends.
#include "assets/families.h"
#include "assets/pixel_art.h"
#include "assets/xp/large_icons.h"

namespace rd {

namespace {

using namespace art;
using namespace xp_icons;

// clang-format off
constexpr int kSize = 32, kFrames = kLargeIconCount;
// These yellows and the kWhite below are declared inside this unnamed namespace, so here they win
// over same-named colours that `using namespace art` makes visible. Another file's kYellow can be
// a different shade.
constexpr int kYellow     = make_colour(250, 212, 90);
constexpr int kYellowLit  = make_colour(255, 236, 160);
constexpr int kFolderEdge = make_colour(190, 150, 40);
constexpr int kWhite      = make_colour(255, 255, 255);
constexpr int kPaper      = make_colour(250, 250, 245);
constexpr int kGrey       = make_colour(170, 170, 170);
constexpr int kSilver     = make_colour(210, 212, 215);
constexpr int kDark       = make_colour(70, 70, 70);
constexpr int kBlue       = make_colour(40, 100, 220);
constexpr int kGreen      = make_colour(60, 170, 70);
constexpr int kSky        = make_colour(120, 180, 240);
constexpr int kSkin       = make_colour(240, 200, 160);
// clang-format on


// The category's panel and the thing on it, by category.
struct CategoryInk {
    // Packed colours: `panel` fills the 28 x 24 background and `thing` the 14 x 14 square centred
    // on it. The categories share this one shape and differ only in these two colours.
    int panel, thing;
};
// Indexed by frame - kFirstCategory, so the rows must stay in frame order and number ten, as many
// as the enum spans from kFirstCategory to kLastCategory. Frame 23, for instance, takes row 2, add
// or remove programs.
constexpr CategoryInk kCategoryInks[] = {
    {.panel = make_colour(90, 140, 230),  .thing = make_colour(250, 200, 60)},   // appearance and themes
    {.panel = make_colour(60, 150, 90),   .thing = make_colour(90, 160, 240)},   // network and internet
    {.panel = make_colour(200, 120, 50),  .thing = make_colour(250, 250, 245)},  // add or remove programs
    {.panel = make_colour(110, 110, 200), .thing = make_colour(60, 60, 60)},     // sounds and audio
    {.panel = make_colour(120, 150, 170), .thing = make_colour(60, 190, 80)},    // performance and maintenance
    {.panel = make_colour(170, 170, 170), .thing = make_colour(80, 80, 80)},     // printers and hardware
    {.panel = make_colour(230, 170, 60),  .thing = make_colour(240, 200, 160)},  // user accounts
    {.panel = make_colour(70, 120, 200),  .thing = make_colour(250, 250, 245)},  // date, time, language
    {.panel = make_colour(40, 150, 200),  .thing = make_colour(250, 250, 245)},  // accessibility
    {.panel = make_colour(200, 60, 50),   .thing = make_colour(250, 220, 80)},   // security center
};

// The folder's back with its tab, then the front leaning over what it holds.
void folder_back(Canvas& c) {
    // The tab goes first, since the back overlaps its lowest row (row 7).
    box(c, 2, 5, 12, 3, kFolderEdge);
    outlined(c, 2, 7, 27, 20, kYellow);
}
// Covers rows 12 to 28, so whatever is painted between folder_back and this call shows only above
// row 12. Anything painted afterwards lies on the folder's front instead, as the music note and
// the sharing hand do.
void folder_front(Canvas& c) {
    outlined(c, 1, 12, 28, 17, kYellow);
    box(c, 2, 13, 26, 2, kYellowLit);
}

void paper(Canvas& c, int x, int y, int w, int h) {
    outlined(c, x, y, w, h, kPaper);
    // A text line every third row, two pixels in from each side and clear of the bottom edge. For
    // the documents' sheet (y = 2, h = 18) that gives rows 5, 8, 11, 14 and 17, of which the
    // folder's front leaves the first three in sight.
    for (int r = y + 3; r < y + h - 2; r += 3) box(c, x + 2, r, w - 4, 1, kGrey);
}

// Paints a landscape into columns 2 to 29 and rows 4 to 27: a sky fading from `top` to `bottom`,
// an optional sun, then hills in `ground`. The colours are packed with red in the low byte, and a
// negative `sun` means none.
void scene(Canvas& c, int top, int bottom, int ground, int sun) {
    for (int y = 4; y < 28; ++y) {
        const int k = (y - 4) * 255 / 24;
        // Each channel is unpacked and blended separately, because blending the packed number
        // would let one channel spill into the next. In the hills picture red runs from 70 towards
        // 190: at row 16 k is 127 and red is 70 + 120 * 127 / 255 = 129. The last row has k = 244,
        // so it stops just short of `bottom`.
        box(c, 2, y, 28, 1, make_colour((top & 0xFF) + (((bottom & 0xFF) - (top & 0xFF)) * k) / 255,
                                         ((top >> 8) & 0xFF) + ((((bottom >> 8) & 0xFF) - ((top >> 8) & 0xFF)) * k) / 255,
                                         ((top >> 16) & 0xFF) + ((((bottom >> 16) & 0xFF) - ((top >> 16) & 0xFF)) * k) / 255));
    }
    if (sun >= 0) disc(c, 20, 14, 4, sun);
    // Two hills inside the picture's frame.
    for (int y = 4; y < 28; ++y)
        for (int x = 2; x < 30; ++x) {
            // Squared distances to two circle centres below the picture, so only the caps show.
            // With radii 12 and 11 the left hill begins at row 19 and the right one at row 22, and
            // they meet at row 23.
            const int a = (x - 10) * (x - 10) + (y - 30) * (y - 30), b = (x - 26) * (x - 26) + (y - 32) * (y - 32);
            if (a < 144 || b < 121 || y >= 24) box(c, x, y, 1, 1, ground);
        }
}

// Each case paints back to front, later shapes covering earlier ones, so the order of calls within
// a case is part of the picture.
void paint_large_icon(Canvas& c, int frame) {
    switch (frame) {
        case kFolder:
            folder_back(c);
            folder_front(c);
            break;
        case kShared:
            folder_back(c);
            folder_front(c);
            box(c, 4, 26, 22, 4, kSkin);  // the hand that holds it out
            box(c, 1, 28, 5, 4, kBlue);
            break;
        case kDocuments:
            folder_back(c);
            paper(c, 8, 2, 16, 18);
            folder_front(c);
            break;
        case kMusic:
            folder_back(c);
            folder_front(c);
            disc(c, 14, 24, 3, kBlue);
            box(c, 16, 14, 2, 10, kBlue);
            box(c, 16, 14, 6, 2, kBlue);
            break;
        case kPictures:
            folder_back(c);
            outlined(c, 8, 3, 18, 14, kSky);
            box(c, 9, 12, 16, 4, kGreen);
            folder_front(c);
            break;
        case kHardDisk:
            outlined(c, 2, 11, 28, 12, kSilver);
            box(c, 3, 12, 26, 3, kWhite);
            box(c, 3, 23, 26, 2, kDark);
            box(c, 23, 18, 3, 2, kGreen);
            break;
        case kFloppy:
            outlined(c, 5, 4, 22, 24, kDark);
            outlined(c, 10, 5, 12, 8, kSilver);
            box(c, 17, 6, 3, 6, kDark);
            outlined(c, 8, 17, 16, 10, kPaper);
            break;
        case kCd:
            outlined(c, 2, 15, 28, 10, kSilver);
            box(c, 3, 24, 26, 2, kDark);
            // The disc follows the drive so that it overlaps the body, and the white hub comes
            // last because the pink sheen would cover part of it.
            disc(c, 16, 11, 9, make_colour(200, 220, 240));
            disc(c, 14, 9, 4, make_colour(240, 200, 240));
            disc(c, 16, 11, 2, kWhite);
            break;
        case kHills: scene(c, make_colour(70, 130, 230), make_colour(190, 215, 250), make_colour(40, 80, 170), -1); break;
        case kSunset: scene(c, make_colour(250, 150, 50), make_colour(250, 220, 120), make_colour(60, 40, 30), make_colour(255, 245, 200)); break;
        case kLilies:
            scene(c, make_colour(30, 60, 90), make_colour(40, 110, 120), make_colour(30, 90, 50), -1);
            disc(c, 10, 16, 4, make_colour(250, 200, 220));
            disc(c, 22, 20, 3, make_colour(250, 200, 220));
            break;
        case kBin:
            outlined(c, 8, 6, 16, 3, kSilver);
            outlined(c, 9, 9, 14, 20, make_colour(200, 225, 240));
            for (int x = 12; x < 22; x += 3) box(c, x, 11, 1, 16, kSky);
            break;
        case kComputer:
            outlined(c, 4, 3, 24, 18, kSilver);
            box(c, 6, 5, 20, 14, kBlue);
            outlined(c, 8, 23, 16, 6, kSilver);
            break;
        case kPrinter:
            paper(c, 9, 2, 14, 10);
            outlined(c, 3, 12, 26, 12, kSilver);
            box(c, 4, 21, 24, 2, kDark);
            // Painted after the body and its dark slot, so the sheet seems to come out of the
            // slot.
            paper(c, 9, 22, 14, 8);
            break;
        case kScanner:
            outlined(c, 2, 14, 28, 10, kSilver);
            box(c, 3, 15, 26, 2, kSky);
            outlined(c, 8, 4, 14, 10, kDark);
            disc(c, 15, 9, 3, kSky);
            break;
        case kConnection:
            outlined(c, 3, 5, 18, 14, kSilver);
            box(c, 5, 7, 14, 10, kBlue);
            box(c, 20, 18, 8, 2, kDark);
            box(c, 26, 18, 2, 10, kDark);
            // The green box covers the lower end of the cable.
            outlined(c, 22, 24, 8, 6, kGreen);
            break;
        case kNetworkPlaces:
            disc(c, 16, 16, 12, kSky);
            box(c, 9, 10, 8, 6, kGreen);
            box(c, 17, 18, 8, 8, kGreen);
            outlined(c, 2, 20, 12, 10, kSilver);
            break;
        case kStop:
            disc(c, 16, 16, 13, make_colour(220, 40, 30));
            // Thirteen overlapping 3 x 3 blocks per stroke, stepping one pixel diagonally, make a
            // solid cross from 9 to 23 both ways, centred on the disc's 16.
            for (int i = -6; i <= 6; ++i) {
                box(c, 15 + i, 15 + i, 3, 3, kWhite);
                box(c, 15 + i, 15 - i, 3, 3, kWhite);
            }
            break;
        case kInformation:
            disc(c, 16, 16, 13, make_colour(40, 110, 220));
            box(c, 14, 8, 4, 4, kWhite);
            box(c, 14, 14, 4, 11, kWhite);
            break;
        case kRun:
            outlined(c, 3, 6, 26, 20, kSilver);
            box(c, 4, 7, 24, 4, kBlue);
            outlined(c, 8, 14, 16, 8, kWhite);
            break;
        case kFriends:
            disc(c, 11, 10, 5, kGreen);
            box(c, 5, 16, 12, 12, kGreen);
            disc(c, 21, 12, 5, kBlue);
            box(c, 15, 18, 12, 11, kBlue);
            break;
        default:
            // The range test keeps the index within the table's 0 to 9; a frame that is neither
            // named above nor a category paints nothing.
            if (frame >= kFirstCategory && frame <= kLastCategory) {
                const CategoryInk& ink = kCategoryInks[frame - kFirstCategory];
                outlined(c, 2, 4, 28, 24, ink.panel);
                outlined(c, 9, 9, 14, 14, ink.thing);
            }
            break;
    }
}

}  // namespace

void register_xp_large_icon_sprites(SpriteBank& bank) {
    // The frame count comes from the enum's closing kLargeIconCount, so a new icon placed before
    // it is counted automatically, but inserting one shifts the frame numbers of those after it.
    bank.add({.name = "JXPfoldericon1", .frames = kFrames, .w = kSize, .h = kSize, .paint = paint_large_icon});
}

}  // namespace rd

/*
 * Paints Messenger's window in one of two states, signed in or not, as read from the window's own
 * slots in MULTIP3 and MULTIP. The band and the contact list change with that state; the heading
 * and the tasks do not. The list hangs from the window's top and the tasks from its bottom, so a
 * taller window widens the gap between them.
 */
#include "xp/programs/messenger_face.h"

#include <string>

#include "core/game.h"
#include "xp/look/look_xp.h"

namespace rd {

namespace {

constexpr int kMessenger = 13;
constexpr int kSignedIn = 2;

constexpr int kPale = make_colour(214, 227, 250), kBandBlue = make_colour(236, 242, 253);
constexpr int kLinkBlue = make_colour(0, 70, 213), kHeading = make_colour(33, 61, 145);

constexpr int kBandLeft = 8, kBandRightGap = 5, kBandTop = 96, kBandBottom = 134;
constexpr int kHeaderTop = 40, kListTop = 142;

}  // namespace

// Counts from the window's corner, so the painter moves it by the window's place before use. Only
// the right edge depends on the width: a window 200 wide has its band from x 8 to 195.
Rect messenger_band_xp(int sx) {
    return {.x1 = kBandLeft, .y1 = kBandTop, .x2 = sx - kBandRightGap, .y2 = kBandBottom};
}

void paint_messenger_xp(Game& g) {
    const int w = kMessenger;
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    // The pale blue page with the program's mark at its top.
    g.cv.rect_colour(x + 4, y + kHeaderTop, x + sx - 5, y + sy - 5, kPale);
    g.cv.sprite("JXPmsnbuddy1", 0, x + 10, y + 48);
    g.cv.set_font("sans8b");
    g.cv.text_colour(x + 40, y + 54, "Windows Messenger", kHeading);

    const Rect band = messenger_band_xp(sx).moved(x, y);
    g.cv.rect_colour(band.x1, band.y1, band.x2 - 1, band.y2 - 1, kBandBlue);
    g.cv.rect_colour(band.x1, band.y1, band.x2 - 1, band.y2 - 1, look_xp::kShadow, true);
    g.cv.sprite("JXPmsnbuddy1", 0, band.x1 + 4, band.y1 + 7);
    // Must be set before the name is measured below, or the text after it would be placed by the
    // width of the bold heading font.
    g.cv.set_font("sans7");
    // Only the value 2 counts as signed in; every other value shows the invitation to sign in.
    const bool signed_in = g.MULTIP3[w].equals(kSignedIn);
    if (signed_in) {
        // MULTIP holds the display name as text here, and it is read only in the signed-in state.
        const std::string& name = g.MULTIP[w].str();
        g.cv.text_colour(band.x1 + 32, band.y1 + 8, name, look_xp::kBlack);
        // Starts where the name ends, so the two pieces read as one line whatever the name's
        // length.
        g.cv.text_colour(band.x1 + 32 + g.cv.text_width(name), band.y1 + 8, " (Online)", look_xp::kBlack);
        g.cv.text_colour(band.x1 + 32, band.y1 + 20, "My Status: Online", kHeading);
        g.cv.text_colour(x + 14, y + kListTop, "Online (0)#Not Online (0)##You have no contacts.", look_xp::kBlack);
    } else {
        g.cv.text_colour(band.x1 + 32, band.y1 + 8, "Click here to sign in", kLinkBlue);
        g.cv.text_colour(band.x1 + 32, band.y1 + 20, "You are not signed in.", look_xp::kBlack);
        g.cv.text_colour(x + 14, y + kListTop, "When you are signed in you can see#which of your contacts are online.",
                         look_xp::kBlack);
    }
    g.cv.set_font("sans7b");
    // The heading and its three lines are placed up from the bottom edge, 78 and 64 pixels above
    // it.
    g.cv.text_colour(x + 14, y + sy - 78, "I want to...", kHeading);
    g.cv.set_font("sans7");
    g.cv.text_colour(x + 20, y + sy - 64, "Add a Contact#Send an Instant Message#Send a File or Photo", kLinkBlue);
}

}  // namespace rd

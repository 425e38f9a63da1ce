// Internet Explorer (window 24): MULTIP[24] 0 connecting, with a dark page,
// for 50 counted frames (MULTIP2[24]); then 1, the local blank page, and the
// browser's message box in front of it. There is no network: the page is
// always the same. The count runs only while the window is painted, so a
// minimised browser waits where it stood.
#include <array>

#include "core/game.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"
#include "ed95/shell/command_bank.h"
#include "ed95/windows/program_windows.h"
#include "ed95/windows/toolbar_band.h"

namespace rd {

namespace {

using namespace look95;

constexpr int kConnectFrames = 50;
constexpr int kMessageCommand = 102;  // the browser's message box
constexpr int kConnecting = 0, kShown = 1;

constexpr int kButtonsY = 38, kCaptionsY = 66;

// The eight buttons connecting and once the page is shown.
// clang-format off
constexpr std::array<BandButton, 8> kConnectingButtons = {{
    {.x = 20,  .frame = 1,  .caption = "Back",      .caption_x = 26,  .live = true},
    {.x = 71,  .frame = 2,  .caption = "Forward",   .caption_x = 68,  .live = false},
    {.x = 122, .frame = 4,  .caption = "Stop",      .caption_x = 126, .live = false},
    {.x = 173, .frame = 6,  .caption = "Refresh",   .caption_x = 172, .live = false},
    {.x = 224, .frame = 7,  .caption = "Home",      .caption_x = 227, .live = true},
    {.x = 275, .frame = 8,  .caption = "Search",    .caption_x = 277, .live = true},
    {.x = 326, .frame = 9,  .caption = "Favorites", .caption_x = 320, .live = true},
    {.x = 377, .frame = 11, .caption = "Print",     .caption_x = 383, .live = false},
}};
constexpr std::array<BandButton, 8> kShownButtons = {{
    {.x = 20,  .frame = 0,  .caption = "Back",      .caption_x = 26,  .live = false},
    {.x = 71,  .frame = 2,  .caption = "Forward",   .caption_x = 68,  .live = false},
    {.x = 122, .frame = 3,  .caption = "Stop",      .caption_x = 126, .live = true},
    {.x = 173, .frame = 5,  .caption = "Refresh",   .caption_x = 172, .live = true},
    {.x = 224, .frame = 7,  .caption = "Home",      .caption_x = 227, .live = true},
    {.x = 275, .frame = 8,  .caption = "Search",    .caption_x = 277, .live = true},
    {.x = 326, .frame = 9,  .caption = "Favorites", .caption_x = 320, .live = true},
    {.x = 377, .frame = 10, .caption = "Print",     .caption_x = 383, .live = true},
}};
// clang-format on

constexpr int kDarkPage = 3, kGreyPage = 0;
constexpr int kBrowserIcon = 41;  // J95window_baricon1
constexpr int kScrollW = 12;

// The blank page's own parts: its address, "Done.", the page icon in the
// status bar and the page's scroll bar.
void paint_shown_page(Game& g, int x, int y, int w, int h) {
    g.cv.set_font(kLook95.body_font);
    g.cv.set_colour(kBlack);
    g.cv.text(x + 64, y + 89, "C:\\WINDOWS\\SYSTEM\\BLANK.HTM");
    g.cv.text(x + 8, y + h - 16, "Done.");
    g.cv.sprite("J95window_baricon1", kBrowserIcon, x + 415, y + h - 18);
    swatch(g, kTrack, x + w - 18, y + 112, kScrollW, h - 134);
    g.cv.sprite("J95ddbutton1", 1, x + w - 18, y + 112);
    g.cv.sprite("J95ddbutton1", 0, x + w - 18, y + h - 35);
}

// Counted on every painted frame of the connecting state; the frame after
// the 50th shows the page and the message.
void count_connection(Game& g, int w) {
    if (g.MULTIP2[w].num() < kConnectFrames) {
        g.MULTIP2[w].set(g.MULTIP2[w].num() + 1);
        return;
    }
    g.MULTIP2[w].set(0.0);
    g.MULTIP[w].set(static_cast<double>(kShown));
    J95MCBANK(g, kMessageCommand);
}

}  // namespace

void paint_internet_explorer(Game& g) {
    const int w = g.window;
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    const bool shown = g.MULTIP[w].equals(kShown);
    J95TXTAREA(g, x + 4, y + 110, sx - 8, sy - 130, shown ? kGreyPage : kDarkPage);
    paint_band_field(g, "Address:", 61, 367, 414);
    g.cv.set_colour(kBlack);
    g.cv.text(x + 447, y + 89, "Links");
    paint_band_status(g, 304, 310, 413);
    paint_band_frame(g);
    paint_band_buttons(g, kButtonsY, kCaptionsY, shown ? kShownButtons : kConnectingButtons);
    if (shown) paint_shown_page(g, x, y, sx, sy);
    if (g.MULTIP[w].equals(kConnecting)) count_connection(g, w);
}

}  // namespace rd

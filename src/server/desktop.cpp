/*
 * Paints the installed system's desktop or sign-in screen, and the taskbar, and answers presses on
 * that bar. Painting and pressing test the pointer against the same boxes, so an icon lights where
 * a press on it acts. No button state is kept here: each paint works it out afresh from the
 * pointer, the active window, the window list and the minimised flags.
 */
#include "server/desktop.h"

#include <iterator>
#include <string>

#include "assets/server/screens.h"
#include "core/clock_text.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "server/lifecycle.h"
#include "server/paint.h"
#include "server/sign_in.h"
#include "server/steps.h"
#include "server/windows.h"

namespace rd {

namespace {

// clang-format off
constexpr int kBand      = make_colour(16, 16, 16);
constexpr int kLit       = make_colour(52, 52, 52);
constexpr int kShownLit  = make_colour(40, 40, 40);
constexpr int kUnderline = make_colour(118, 185, 237);
constexpr int kWhite     = make_colour(255, 255, 255);

// The pinned tools, each its icon of J19taskicon1.
struct PinnedTool {
    int window;
    int icon;
    Rect place;
};
constexpr PinnedTool kPinned[] = {
    {.window = kFileExplorerServer, .icon = 0, .place = Rect::sized(48, 560, 48, 40)},
    {.window = kPowerShellServer,   .icon = 1, .place = Rect::sized(96, 560, 48, 40)},
};

constexpr Rect kClockServer = Rect::sized(692, 560, 80, 40);
constexpr int kNetworkIconX = 636, kSpeakerIconX = 664, kNotesIconX = 774, kTrayIconY = 568;
// clang-format on

bool listed(const Game& g, int w) {
    // Scans every slot, so a window is found wherever it stands in the list.
    for (int i = 0; i < kListCapacity; ++i)
        if (g.PROGACTIVITY[i] == w) return true;
    return false;
}

// Both tests are needed: minimising sets W31MZ but leaves the window listed.
bool shown(const Game& g, int w) { return listed(g, w) && g.W31MZ[w] == 0; }

void start_button(Game& g) {
    const Rect b = kStartButtonServer;
    // A press sets `_program` to 1, which keeps the button lit after the pointer has left it.
    const bool lit = g.global._program == 1 || hit_drawn(g, b);
    if (lit) fill(g, b, kLit);
    g.cv.sprite("J19logo1", lit ? 2 : 1, b.x1 + 16, b.y1 + 12);
}

// A pinned icon: lighter under the pointer or while its window is active, and
// a line under it while its window is shown.
void pinned(Game& g, const PinnedTool& p) {
    // The pointer is tested first, so its lighter shade wins over the active window's.
    if (hit_drawn(g, p.place)) fill(g, p.place, kLit);
    else if (g.JXPWactive == p.window && shown(g, p.window)) fill(g, p.place, kShownLit);
    g.cv.sprite("J19taskicon1", p.icon, p.place.x1 + 12, p.place.y1 + 8);
    if (shown(g, p.window)) fill(g, Rect::sized(p.place.x1 + 4, p.place.y2 - 2, p.place.w() - 8, 2), kUnderline);
}

// The tray: the network and the speaker, the time over the date, the notifications.
void tray(Game& g) {
    g.cv.sprite("J19taskicon1", 2, kNetworkIconX, kTrayIconY);
    g.cv.sprite("J19taskicon1", 3, kSpeakerIconX, kTrayIconY);
    g.cv.sprite("J19taskicon1", 4, kNotesIconX, kTrayIconY);
    // One reading serves both lines, so time and date cannot disagree around midnight.
    const DateTime t = g.clock.now();
    const std::string time = clock_time_text(t, false);
    const std::string date = std::to_string(t.month) + "/" + std::to_string(t.day) + "/" + std::to_string(t.year);
    // Set before measuring, since text_width goes by the canvas's current font.
    g.cv.set_font("segoeui8");
    const Rect c = kClockServer;
    // Centred in the 80 pixel clock box: a text 40 wide starts at 692 + 20 = 712.
    words(g, c.x1 + (c.w() - g.cv.text_width(time)) / 2, c.y1 + 5, time, kWhite, "segoeui8");
    words(g, c.x1 + (c.w() - g.cv.text_width(date)) / 2, c.y1 + 21, date, kWhite, "segoeui8");
}

}  // namespace

bool desktop_phase_server(const Game& g) {
    return g.global.level == kSystemLevelServer && g.global._fileloader == kDesktopServer;
}

void paint_server_screen(Game& g) {
    if (desktop_phase_server(g)) draw_desktop_background(g.cv);
    else paint_server_sign_in(g);
}

void paint_server_taskbar(Game& g) {
    // The band goes first; painted later it would cover the icons.
    fill(g, kTaskbarServer, kBand);
    start_button(g);
    for (const PinnedTool& p : kPinned) pinned(g, p);
    tray(g);
}

bool press_server_taskbar(Game& g) {
    if (!hit_drawn(g, kTaskbarServer)) return false;
    if (hit_drawn(g, kStartButtonServer)) {
        g.global._program = 1;
        g.multipurposes = 0;
    }
    for (const PinnedTool& p : kPinned)
        if (hit_drawn(g, p.place)) J19PROGOPENER(g, p.window);
    // Presses on the tray or bare band do nothing, yet still count as taken.
    return true;
}

}  // namespace rd

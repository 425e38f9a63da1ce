// NetMeeting (window 37): MULTIP[37] 0 the splash, 1 the main window with an
// empty call list. The splash stands, frameless, until the release flag
// MULTIP2[37] is set; the setup wizard sets it when it is finished, and a
// press on the splash opens that setup. Cancelling the setup ends NetMeeting.
#include <array>

#include "core/game.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"
#include "ed95/shell/command_bank.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/windows/program_windows.h"
#include "look/pieces.h"
#include "platform/rect.h"

namespace rd {

namespace {

using namespace look95;

constexpr int kNetMeeting = 37;
constexpr Rect kMainWindow = Rect::sized(20, 20, 340, 300);
constexpr int kHeadersY = 121, kHeaderH = 15;

struct Column {
    int x, width;
    std::string_view title;
};
constexpr std::array<Column, 2> kColumns = {{{6, 71, "Name"}, {77, 95, "Connection"}}};
constexpr int kSharingX = 172;

void release(Game& g, int w) {
    g.MULTIP2[w].set(0.0);
    g.W31PX[w] = kMainWindow.x1;
    g.W31PY[w] = kMainWindow.y1;
    g.W31SX[w] = kMainWindow.w();
    g.W31SY[w] = kMainWindow.h();
    g.W31MZ[w] = 0;
    g.W31MX[w] = 0;  // the main rectangle whatever the splash had, maximised or not
    g.MULTIP[w].set(1.0);
}

void paint_main_window(Game& g, int x, int y, int w, int h) {
    etched_line(g.cv, kLook95, x + 4, y + 34, x + w - 8, y + 34);
    g.cv.sprite("J95netmbar1", 0, x + 6, y + 45);
    J95TXTAREA(g, x + 4, y + 119, w - 8, h - 139, 1);
    for (const Column& c : kColumns) J95BT(g, x + c.x, y + kHeadersY, 1, c.width, kHeaderH, c.title, 4, 3, kBlack);
    J95BT(g, x + kSharingX, y + kHeadersY, 1, w - 178, kHeaderH, "Sharing", 4, 3, kBlack);
    J95TBAR(g, x + 4, y + h - 18, w - 58, 14, 0);
    J95TBAR(g, x + w - 52, y + h - 18, 48, 14, 0);
    g.cv.sprite("J95netmicon1", 0, x + w - 49, y + h - 16);
    g.cv.sprite("J95statusend1", 0, x + w - 16, y + h - 16);
    g.cv.set_font(kLook95.body_font);
    g.cv.set_colour(kBlack);
    g.cv.text(x + 8, y + h - 16, "Not in a call");
}

}  // namespace

void paint_netmeeting(Game& g) {
    const int w = g.window;
    const int x = g.W31PX[w], y = g.W31PY[w];
    if (g.MULTIP[w].equals(0)) {
        g.cv.sprite("J95nplash1", 0, x, y);
        if (g.MULTIP2[w].equals(1)) release(g, w);
        return;
    }
    paint_main_window(g, x, y, g.W31SX[w], g.W31SY[w]);
}

// A press on the splash asks for the setup that ends it.
void press_netmeeting(Game& g, int w) {
    if (g.MULTIP[w].equals(0) && !g.MULTIP2[w].equals(1)) ask_for_setup(g, kCommandNetMeetingSetup);
}

void netmeeting_configured(Game& g) { g.MULTIP2[kNetMeeting].set(1.0); }

void netmeeting_setup_cancelled(Game& g) { J95PROGCLOSER(g, kNetMeeting, kClose); }

}  // namespace rd

#include "server/contents.h"

#include <cmath>
#include <string>

#include "assets/server/tool_faces.h"
#include "core/default_geometry.h"
#include "core/game.h"
#include "server/windows.h"

namespace rd {

namespace {

// A tool whose client area is one face below its title bar (or ribbon).
struct Face {
    int w;
    const char* sprite;
    int dx, dy;
};
// clang-format off
constexpr Face kFaces[] = {
    {.w = kFileExplorerServer, .sprite = "J19we1",  .dx = 1, .dy = 56},  // This PC, below the ribbon
    {.w = kTaskManagerServer,  .sprite = "J19tsk1", .dx = 1, .dy = 31},
    {.w = kAdminToolsServer,   .sprite = "J19adt1", .dx = 1, .dy = 47},  // below the ribbon
    {.w = kControlPanelServer, .sprite = "J19cp1",  .dx = 1, .dy = 23},
    {.w = kEventViewerServer,  .sprite = "J19ev1",  .dx = 1, .dy = 24},
};

constexpr int kWhite = 16777215, kBlack = 0;
constexpr const char* kFont = "segoeui9";
constexpr int kFaceFrame = 1;

// PowerShell's console shows its prompt once it has started.
constexpr int kPowerShellStarted = 100;
// The ISE: "Starting..." until 100, "Loading..." until 300, then its working
// window, whose second picture shows from 100.
constexpr int kIseLoading = 100, kIseLoaded = 300, kIseWorkingEnd = 200, kIseWorkingReady = 100;
constexpr int kIseTextDy = 124;
constexpr Rect kIseWorking = Rect::sized(47, 62, 706, 476);

// The Remote Desktop computer name's field in the picture.
constexpr Rect kNameCover = {86, 115, 244, 129};
constexpr int kNameDx = 87, kNameDy = 114, kCaretDy = 116, kCaretBack = 2;
constexpr int kCaretShownTo = 10;

// The message box by its variant: its rectangle, set on every draw, and picture.
struct MessageVariant {
    Rect box;
    const char* sprite;
};
constexpr MessageVariant kMessageVariants[] = {
    {.box = Rect::sized(152, 226, 496, 146), .sprite = "J19multip1"},  // no computer name given
    {.box = Rect::sized(121, 226, 558, 146), .sprite = "J19multip2"},  // the computer is not found
};
constexpr int kMessageDx = 54, kMessageDy = 51;
// clang-format on

int rounded(double v) { return static_cast<int>(std::lround(v)); }

// Counts up to `end` and stops there.
int count_to(Value& counter, int end) {
    if (counter.num() < end) counter.set(counter.num() + 1);
    return static_cast<int>(counter.num());
}

void powershell(Game& g, int x, int y) {
    const int n = count_to(g.MULTIP[kPowerShellServer], kPowerShellStarted);
    draw_tool_face(g.cv, "J19pw1", n < kPowerShellStarted ? 0 : 1, x + 1, y + 31);
}

void ise(Game& g, int w, int x, int y) {
    Value& n = g.MULTIP[w];
    if (g.MULTIP2[w].equals(0)) {
        draw_tool_face(g.cv, "J19ise1", 0, x, y);
        const int count = count_to(n, kIseLoaded);
        g.global._busy = count < kIseLoading ? 1 : 2;
        const char* text = count < kIseLoading ? "Starting..." : "Loading...";
        Canvas& c = g.cv;
        c.set_font(kFont);
        c.set_halign(HAlign::Left);
        c.text_colour(x + rounded(g.W31SX[w] / 2.0) - rounded(c.text_width(text) / 2.0), y + kIseTextDy, text, kWhite);
        if (count >= kIseLoaded) {
            g.global._busy = 0;
            g.MULTIP2[w].set(g.MULTIP2[w].num() + 1);
            n.set(0.0);
            place_window(g, w, kIseWorking);
        }
        return;
    }
    const int count = count_to(n, kIseWorkingEnd);
    draw_tool_face(g.cv, "J19ise2", count < kIseWorkingReady ? 0 : 1, x + 1, y + 31);
}

void remote_desktop(Game& g, int x, int y) {
    Canvas& c = g.cv;
    draw_tool_face(c, "J19rm1", kFaceFrame, x + 1, y + 25);
    const std::string& name = g.MULTIP[kRemoteDesktopServer].str();
    c.set_font(kFont);
    c.set_halign(HAlign::Left);
    if (!name.empty()) {
        const Rect cover = kNameCover.moved(x, y);
        c.rect_colour(cover.x1, cover.y1, cover.x2, cover.y2, kWhite);
        c.text_colour(x + kNameDx, y + kNameDy, name, kBlack);
    }
    if (g._gif.at_most(kCaretShownTo)) c.sprite("xpcursortext", 0, x + kNameDx + c.text_width(name) - kCaretBack, y + kCaretDy);
}

void remote_message(Game& g, int w) {
    const bool named = g.MULTIP[w].equals(1);
    const MessageVariant& v = kMessageVariants[named ? 1 : 0];
    place_window(g, w, v.box);
    const int x = v.box.x1, y = v.box.y1;
    draw_tool_face(g.cv, v.sprite, kFaceFrame, x + 1, y + 23);
    if (!named) return;
    // The name is not cut: a long one runs past the box, as on the real system.
    const std::string& name = g.MULTIP[kRemoteDesktopServer].str();
    const std::string text = "Remote Desktop can't find the computer '" + name + "'. This might mean that '" + name +
                             "' does not#belong to the specified network. Verify computer name and domain that you "
                             "are trying to#connect to.";
    g.cv.set_font(kFont);
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(x + kMessageDx, y + kMessageDy, text, kBlack);
}

}  // namespace

void J19CON(Game& g) {
    const int w = g.window;
    const int x = g.W31PX[w], y = g.W31PY[w];
    for (const Face& f : kFaces)
        if (f.w == w) draw_tool_face(g.cv, f.sprite, kFaceFrame, x + f.dx, y + f.dy);
    switch (w) {
        case kPowerShellServer: powershell(g, x, y); break;
        case kPowerShellIseServer: ise(g, w, x, y); break;
        case kRemoteDesktopServer: remote_desktop(g, x, y); break;
        case kRemoteMessageServer: remote_message(g, w); break;
        default: break;
    }
}

}  // namespace rd

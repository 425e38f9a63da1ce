/*
 * Paints one window from back to front: glass frame, explorer header if it has one, clipped
 * contents, menu bar, caption buttons and, on a plain frame, icon and title. JVIWC calls JVIEXT
 * first, and the helpers then read the window's description from fields of Game such as WEXP,
 * XPICOP and XPWNAME. Whether the window is the active one picks the frame of most glass pictures.
 * Positions are offsets from the window's top left corner, while sx and sy bring in its size.
 */
#include "vista/shell/window_frame.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "vista/look/widgets.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/menu_bar.h"
#include "vista/windows/contents.h"

namespace rd {

namespace {

// clang-format off
constexpr int kPlainBarH = 22, kExplorerBarH = 50;
constexpr int kBarEndW = 6, kBorderW = 4;
constexpr int kFaceColour = 16579836;
constexpr const char* kTitleFont = "sans7";
constexpr int kTitleColour = 0;

// The title bar's icon and title, also the browser's.
constexpr int kIconX = 5, kIconY = 4, kTitleY = 7, kIconTitleX = 23, kBareTitleX = 9;

// The explorer header.
constexpr int kRoundX = 8, kRoundY = 18;
constexpr int kAddressX = 78, kBoxY = 24, kAddressW = 281, kBoxH = 18;
constexpr int kSearchX = 364, kSearchW = 111;
constexpr int kAddressIconX = 80, kAddressIconY = 26;
constexpr int kAddressArrowX = 104, kAddressTextX = 112, kAddressTextY = 29, kArrowGap = 3;
constexpr int kBrowserIcon = 54, kBrowserAddressX = 99;
constexpr int kRefreshX = 343, kMagnifierX = 459, kBoxMarkY = 26;
constexpr int kDividerX = 339, kDividerY1 = 24, kDividerY2 = 42, kDividerColour = 6183251;
constexpr int kPlaceholderX = 371, kPlaceholderY = 29, kPlaceholderColour = 4802889;
constexpr int kBackOnlyTitleX = 62, kBackOnlyIconX = 41, kBackOnlyIconY = 26;

// The command bar's band and the column strip under it.
constexpr int kCommandBarX = 4, kCommandBarY = 50, kCommandBarH = 23;
constexpr int kStripY = 74, kStripH = 19;
// Each cut is taken off the window's width. At 480 wide, the strip beside the pane runs from 107
// for 369 pixels and ends at 476, against the right border; the bare one runs from 4 for 353 and
// ends at 357.
constexpr int kPaneStripX = 107, kPaneStripCut = 111, kBareStripX = 4, kBareStripCut = 127;
constexpr int kNavWithPane = 1, kNavWithoutPane = 2;

// One caption box: which button, the descriptor's code that shows it, and its
// frames of JVIwindow_button1 active, inactive and under the pointer (-1 no
// look under the pointer); the maximise box has another look (restore) while
// its window is maximised.
enum class Box { Close, Max, Min };
// A negative active frame marks the whole set as absent, which is how caption_buttons knows that a
// box has no maximised look.
struct Looks {
    int active = -1, inactive = -1, lit = -1;
};
struct CaptionBox {
    Box box;
    int code;
    Looks looks;
    Looks maximised = {};  // none: the same looks
};
constexpr CaptionBox kCaptionBoxes[] = {
    {.box = Box::Close, .code = 1,  .looks = {3, 13, 8}},
    {.box = Box::Max,   .code = 1,  .looks = {1, 10, 6}, .maximised = {2, 11, 7}},
    {.box = Box::Max,   .code = -1, .looks = {4, 12, -1}},
    {.box = Box::Min,   .code = 1,  .looks = {0, 9, 5}},
};
// clang-format on

int dx_of(Box b) {
    switch (b) {
        case Box::Close: return kVistaCloseDx;
        case Box::Max: return kVistaMaxDx;
        case Box::Min: return kVistaMinDx;
    }
    return kVistaCloseDx;
}

// The close box is drawn on every window, whatever its code.
int code_of(const Game& g, Box b) {
    switch (b) {
        case Box::Close: return 1;
        case Box::Max: return g.XPBUTTONMAX;
        case Box::Min: return g.XPBUTTONMIN;
    }
    // A code of 0 matches no row of kCaptionBoxes, so such a box would not be drawn.
    return 0;
}

// The bar and side border pictures hold left and right frames in pairs, 0 and 1 active, 2 and 3
// inactive; the stretched bar body and bottom have one frame for each state.
void frame(Game& g, int w, int px, int py, int sx, int sy, int h) {
    Canvas& c = g.cv;
    const bool active = g.JXPWactive == w;
    const bool plain = g.WEXP == 0;
    const char* bar = plain ? "JVIwindow_bar1" : "JVIwindow_bar2";
    const char* body = plain ? "JVIwindow_barbody1" : "JVIwindow_barbody2";
    c.rect_colour(px + kBorderW, py + h, px + sx - kBorderW - 1, py + sy - kBorderW - 1, kFaceColour);
    c.sprite(bar, active ? 0 : 2, px, py);
    c.sprite_stretched(body, active ? 0 : 1, px + kBarEndW, py, sx - 2 * kBarEndW, h);
    c.sprite(bar, active ? 1 : 3, px + sx - kBarEndW, py);
    c.sprite_stretched("JVIwindow_border1", active ? 0 : 2, px, py + h, kBorderW, sy - h);
    c.sprite_stretched("JVIwindow_border1", active ? 1 : 3, px + sx - kBorderW, py + h, kBorderW, sy - h);
    // Drawn after the side borders because it overlaps their lowest four rows, starting 2 pixels
    // in from each side.
    c.sprite_stretched("JVIwindow_bottom1", active ? 0 : 1, px + 2, py + sy - kBorderW, sx - 4, kBorderW);
}

void title_text(Game& g, int x, int y) {
    g.cv.set_font(kTitleFont);
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(x, y, g.XPWNAME, kTitleColour);
}

// A negative frame number means the window has no icon, so callers can pass XPICOP unchecked.
void icon(Game& g, int frame, int x, int y) {
    if (frame >= 0) g.cv.sprite("JVIwindow_baricon1", frame, x, y);
}

// In the browser the address box shows the fixed start address, and the window's own icon and
// title go up into the title bar. In other windows the box itself holds that icon and title,
// between two arrows.
void address_row(Game& g, int px, int py) {
    Canvas& c = g.cv;
    JVITXTAREA(g, px + kAddressX, py + kBoxY, kAddressW, kBoxH, kTextBoxPaleBlue);
    JVITXTAREA(g, px + kSearchX, py + kBoxY, kSearchW, kBoxH, kTextBoxPaleBlue);
    c.set_font(kTitleFont);
    c.set_halign(HAlign::Left);
    if (g.IEMODE == 1) {
        c.text_colour(px + kBrowserAddressX, py + kAddressTextY, kBrowserStartAddress, kTitleColour);
        icon(g, kBrowserIcon, px + kAddressIconX, py + kAddressIconY);
        title_text(g, px + kIconTitleX, py + kTitleY);
        icon(g, g.XPICOP, px + kIconX, py + kIconY);
    } else {
        icon(g, g.XPICOP, px + kAddressIconX, py + kAddressIconY);
        c.sprite("J95moremenu1", 0, px + kAddressArrowX, py + kAddressTextY);
        title_text(g, px + kAddressTextX, py + kAddressTextY);
        // Measured right after title_text has set the title's font. A title 40 pixels wide puts
        // the second arrow at 112 + 40 + 3 = 155.
        const int after = px + kAddressTextX + c.text_width(g.XPWNAME) + kArrowGap;
        c.sprite("J95moremenu1", 0, after, py + kAddressTextY);
    }
    c.sprite("JVItoolbar_icon1", 0, px + kRefreshX, py + kBoxMarkY);
    c.sprite("JVItoolbar_icon1", 1, px + kMagnifierX, py + kBoxMarkY);
    c.rect_colour(px + kDividerX, py + kDividerY1, px + kDividerX + 1, py + kDividerY2, kDividerColour);
}

// The title goes into the address row or, without one, beside the lone back button. JVIWC draws a
// title itself only when WEXP is 0, so an explorer window with neither VIABAR nor VIBCK at 1 gets
// none from this painter.
void explorer_header(Game& g, int w, int px, int py, int sx) {
    Canvas& c = g.cv;
    const int round_frame = g.JXPWactive == w ? 0 : 1;
    if (g.VIBCK == 2) c.sprite("JVIwindow_bckfwd1", round_frame, px + kRoundX, py + kRoundY);
    if (g.VIBCK == 1) c.sprite("JVIwindow_bckonly1", round_frame, px + kRoundX, py + kRoundY);
    if (g.VIABAR == 1) {
        address_row(g, px, py);
    } else if (g.VIBCK == 1) {
        title_text(g, px + kBackOnlyTitleX, py + kAddressTextY);
        icon(g, g.XPICOP, px + kBackOnlyIconX, py + kBackOnlyIconY);
    }
    if (g.XPNav == kNavWithPane || g.XPNav == kNavWithoutPane) {
        c.sprite_stretched("JVIwindow_expbarbody1", 0, px + kCommandBarX, py + kCommandBarY, sx - 2 * kCommandBarX, kCommandBarH);
        const bool pane = g.XPNav == kNavWithPane;
        const int strip_x = pane ? kPaneStripX : kBareStripX;
        const int strip_w = sx - (pane ? kPaneStripCut : kBareStripCut);
        c.sprite_stretched("JVIexplorer_fdetail1", 0, px + strip_x, py + kStripY, strip_w, kStripH);
    }
    // Only the folders with the pane offer a search.
    if (g.XPNav == kNavWithPane) c.text_colour(px + kPlaceholderX, py + kPlaceholderY, "Search", kPlaceholderColour);
}

void caption_buttons(Game& g, int w, int px, int py, int sx) {
    const bool active = g.JXPWactive == w;
    const bool maximised = g.W31MX[w] != 0;
    for (const CaptionBox& b : kCaptionBoxes) {
        // For the maximise box a code of 1 takes the second row and -1 the third, which has no
        // glow; any other value leaves the box out.
        if (code_of(g, b.box) != b.code) continue;
        const Looks& l = maximised && b.maximised.active >= 0 ? b.maximised : b.looks;
        // At 480 wide the boxes start at 390, 419 and 448; being 28 wide, they stand one pixel
        // apart.
        const int x = px + sx - dx_of(b.box), y = py + kVistaCaptionY;
        const bool lit = l.lit >= 0 && hit_drawn_box(g, x, y, kVistaCaptionW, kVistaCaptionH, kVistaCaptionDrop);
        // The glow wins over the window's state, so a button of an inactive window lights up too.
        g.cv.sprite("JVIwindow_button1", lit ? l.lit : active ? l.active : l.inactive, x, y);
    }
}

}  // namespace

void JVIWC(Game& g, int w) {
    // Set before the early return, so it changes even for a hidden window; painters such as
    // draw_notepad_vista read it to find their frame.
    g.window = w;
    // The range test comes first so that W31MZ is not indexed with a bad w.
    if (w < 0 || w > kLastWindowVista || g.W31MZ[w] != 0) return;
    JVIEXT(g, w);
    const int px = g.W31PX[w], py = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    // Any WEXP other than 0 gets the tall bar, but only 1 gets the explorer header on it.
    const int h = g.WEXP == 0 ? kPlainBarH : kExplorerBarH;
    frame(g, w, px, py, sx, sy, h);
    if (g.WEXP == 1) explorer_header(g, w, px, py, sx);
    // What a window holds stays inside it.
    g.cv.push_clip(Rect::sized(px, py, sx, sy));
    JVICON(g, w);
    g.cv.pop_clip();
    JVIWM(g);
    caption_buttons(g, w, px, py, sx);
    if (g.WEXP == 0) {
        icon(g, g.XPICOP, px + kIconX, py + kIconY);
        // Without an icon the title moves left, from 23 to 9, into the space the icon would take.
        title_text(g, px + (g.XPICOP >= 0 ? kIconTitleX : kBareTitleX), py + kTitleY);
    }
}

}  // namespace rd

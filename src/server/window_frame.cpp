#include "server/window_frame.h"

#include "core/game.h"
#include "server/caption_cells.h"
#include "server/contents.h"
#include "server/descriptor.h"
#include "server/windows.h"

namespace rd {

namespace {

// clang-format off
constexpr int kWhite = 16777215, kBlack = 0;
constexpr int kInactiveTitle = 11381421;
constexpr int kTabLine = 14605278;
constexpr const char* kTitleFont = "segoeui9";
constexpr const char* kTabFont = "segoeui8";
constexpr const char* kGlyphs = "J19button1";
constexpr const char* kTitleIcons = "J19window_baricon1";

constexpr int kTitleDx = 30, kToolbarTitleDx = 111, kTitleDy = 7;
constexpr int kIconDx = 9, kIconDy = 8;
constexpr int kGlyphDy = 5;
// clang-format on

// One caption glyph: the button whose code shows it, the code, the frame, the
// frame under the pointer or while maximised (-1 the same), its x from the right.
enum class Button { Close, Max, Min };
struct Glyph {
    Button button;
    int code;
    int frame;
    int alt = -1;  // close: under the pointer; maximise: while maximised
    int dx;
};
// clang-format off
constexpr Glyph kGlyphTable[] = {
    {.button = Button::Close, .code = 0,  .frame = 0,           .dx = 32},
    {.button = Button::Close, .code = 1,  .frame = 5, .alt = 8, .dx = 32},
    {.button = Button::Max,   .code = 1,  .frame = 4, .alt = 7, .dx = 78},
    {.button = Button::Max,   .code = -1, .frame = 1,           .dx = 78},
    {.button = Button::Min,   .code = 1,  .frame = 3,           .dx = 123},
    {.button = Button::Min,   .code = -1, .frame = 2,           .dx = 123},
};

// The quick-access toolbar between File Explorer's icon and its title.
struct ToolbarPiece {
    const char* sprite;
    int frame, dx, dy;
};
constexpr ToolbarPiece kQuickAccess[] = {
    {.sprite = "J19sep1",            .frame = 0, .dx = 31,  .dy = 9},
    {.sprite = "J19window_baricon1", .frame = 1, .dx = 42,  .dy = 8},   // properties
    {.sprite = "J19window_baricon1", .frame = 2, .dx = 64,  .dy = 8},   // new folder
    {.sprite = "J19mw1",             .frame = 0, .dx = 86,  .dy = 13},  // customise
    {.sprite = "J19sep1",            .frame = 0, .dx = 101, .dy = 9},
};

// The ribbon's tabs: the windows that have them, where the line under them runs.
struct Ribbon {
    int w;
    int line_dy;   // the line from y+line_dy to y+line_dy+1
    int label_dy;
};
constexpr Ribbon kRibbons[] = {
    {.w = kFileExplorerServer, .line_dy = 54, .label_dy = 36},
    {.w = kAdminToolsServer,   .line_dy = 45, .label_dy = 27},
};
struct TabLabel {
    const char* text;
    int dx;
};
constexpr TabLabel kTabLabels[] = {
    {.text = "File", .dx = 21}, {.text = "Home", .dx = 72}, {.text = "Share", .dx = 130}, {.text = "View", .dx = 188},
};
// clang-format on

int code_of(const Game& g, Button b) {
    switch (b) {
        case Button::Close: return g.XPBUTTONCLOSE;
        case Button::Max: return g.XPBUTTONMAX;
        case Button::Min: return g.XPBUTTONMIN;
    }
    return 0;
}

// Every cell lights under the pointer, also over a greyed or absent button.
void light_cells(Game& g, int w) {
    for (const CaptionCell* c : {&kCloseCell, &kMaximiseCell, &kMinimiseCell}) {
        if (!pointer_in_cell(g, *c, w)) continue;
        const Rect r = cell_box(g, *c, w);
        g.cv.rect_colour(r.x1, r.y1, r.x2 + 1, r.y2, c->lit);
    }
}

void caption_glyphs(Game& g, int w, int x, int y, int sx) {
    for (const Glyph& gl : kGlyphTable) {
        if (code_of(g, gl.button) != gl.code) continue;
        const bool alt = gl.alt >= 0 && (gl.button == Button::Close ? pointer_in_cell(g, kCloseCell, w) : g.W31MX[w] == 1);
        g.cv.sprite(kGlyphs, alt ? gl.alt : gl.frame, x + sx - gl.dx, y + kGlyphDy);
    }
}

}  // namespace

void J19WM(Game& g) {
    const int w = g.window;
    for (const Ribbon& r : kRibbons) {
        if (r.w != w) continue;
        const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w];
        g.cv.rect_colour(x + 1, y + r.line_dy, x + sx - 1, y + r.line_dy + 1, kTabLine);
        g.cv.set_font(kTabFont);
        g.cv.set_halign(HAlign::Left);
        for (const TabLabel& l : kTabLabels) g.cv.text_colour(x + l.dx, y + r.label_dy, l.text, kBlack);
    }
}

void J19WC(Game& g, int w) {
    g.window = w;
    // The splash stands in place of the frame until the ISE has loaded.
    if (w == kPowerShellIseServer && g.MULTIP2[w].equals(0)) {
        J19CON(g);
        return;
    }
    if (g.W31MZ[w] != 0) return;
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    Canvas& c = g.cv;
    c.rect_colour(x, y, x + sx, y + sy, kWhite);
    c.rect_colour(x, y, x + sx, y + sy, kBlack, true);
    J19WEXT(g, w);
    c.set_font(kTitleFont);
    c.set_halign(HAlign::Left);
    c.text_colour(x + (g.XPTOOLS == 1 ? kToolbarTitleDx : kTitleDx), y + kTitleDy, g.XPWNAME,
                  g.JXPWactive == w ? kBlack : kInactiveTitle);
    light_cells(g, w);
    caption_glyphs(g, w, x, y, sx);
    J19WM(g);
    J19CON(g);
    if (g.XPICOP >= 0) c.sprite(kTitleIcons, g.XPICOP, x + kIconDx, y + kIconDy);
    if (g.XPTOOLS == 1)
        for (const ToolbarPiece& p : kQuickAccess) c.sprite(p.sprite, p.frame, x + p.dx, y + p.dy);
}

}  // namespace rd

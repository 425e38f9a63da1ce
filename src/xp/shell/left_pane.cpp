/*
 * Draws the pane at the left of an explorer window and, during the same drawing, handles the press
 * meant for it. MULTIPSRCH picks the Search Companion, the folder tree or the task pane. The first
 * two are lists of pieces with a close button; the task pane stacks up to three sections that
 * collapse, and those below move up by what those above give away. A press waits in
 * g.JXPClicknavb: the first header, link or button it hits uses it up, and what is left is cleared
 * at the end.
 */
#include "xp/shell/left_pane.h"

#include <array>
#include <span>

#include "core/game.h"
#include "core/hit_test.h"
#include "core/sounds.h"
#include "xp/shell/command_bank.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/task_pane_tables.h"
#include "xp/shell/taskbar_button.h"
#include "xp/shell/toolbar.h"

namespace rd {

namespace {

constexpr const char* kBody = "JXPwindow_body1";
constexpr int kOutline = 1, kHeaderStrip = 2, kPaneBack = 4, kBoxInside = 5, kLine = 6, kTreeLine = 7;
constexpr int kLinkPointer = 3;
constexpr int kClickSound = 2;

// clang-format off
constexpr int kTitleBlue = 13789440, kLinkBlue = 9061632;
constexpr int kPaneX = 5, kPaneY = 87, kPaneW = 148, kPaneBottomOff = 92;
constexpr int kBoxX = 9, kBoxDy = 19, kBoxW = 139, kCollapseX = 126;
constexpr int kTitleX = 18, kTitleDy = 3, kLinkTextX = 31, kLinkTextDy = 2;
// The places of the second and third headers when the first two sections are expanded with no
// empty link; task_pane subtracts from them.
constexpr int kSecondHeaderY = 223, kThirdHeaderY = 338;
constexpr int kSlotHeight = 16;                 // an empty slot's share of its box
// What the sections below gain when the first is collapsed or missing.
constexpr int kFirstBoxH = 106, kFirstShiftCollapsed = 107, kFirstShiftAbsent = 70;
constexpr int kSecondBoxH = 89, kSecondShiftCollapsed = 90, kSecondLinkDy = 25;
constexpr int kDetailsBoxH = 38, kDetailsNameDy = 25, kDetailsKindDy = 38;
constexpr int kSearchFrames = 13, kSearchFrameDivider = 7;
// clang-format on

// The pieces of the Search Companion and the folder tree: swatches
// stretched over a box, sprites at a place and texts, in drawing order.
enum class Kind { Fill, Sprite, Animation, Text, BoldText };
// Coordinates are the window's own. Text and sprites use x and y; w and h matter to swatches
// alone, and a swatch without a height grows with the window.
struct Piece {
    Kind kind;
    const char* name = nullptr;  // sprite or text
    int frame = 0;
    int x = 0, y = 0, w = 0, h = 0;  // h 0: to the pane's bottom
};
// clang-format off
constexpr Piece kSearchCompanion[] = {
    {.kind = Kind::Fill,     .frame = kPaneBack,    .x = 5,   .y = 87,  .w = 148},
    {.kind = Kind::Fill,     .frame = kHeaderStrip, .x = 5,   .y = 87,  .w = 148, .h = 17},
    {.kind = Kind::Fill,     .frame = kLine,        .x = 5,   .y = 104, .w = 148, .h = 1},
    {.kind = Kind::Fill,     .frame = kOutline,     .x = 9,   .y = 110, .w = 139, .h = 150},
    {.kind = Kind::Fill,     .frame = kBoxInside,   .x = 10,  .y = 111, .w = 137, .h = 148},
    {.kind = Kind::Sprite,   .name = "JXPsearchb1",   .x = 7,  .y = 105},
    {.kind = Kind::Sprite,   .name = "JXPsearchb2",   .x = 7,  .y = 255},
    {.kind = Kind::Animation,.name = "JXPsearchdog1", .x = 42, .y = 266},
    {.kind = Kind::Sprite,   .name = "JXPsearchbt1",  .x = 18, .y = 142},
    {.kind = Kind::Sprite,   .name = "JXPsearchbt1",  .x = 18, .y = 157},
    {.kind = Kind::Sprite,   .name = "JXPsearchbt1",  .x = 18, .y = 187},
    {.kind = Kind::Sprite,   .name = "JXPsearchbt1",  .x = 18, .y = 202},
    {.kind = Kind::Sprite,   .name = "JXPsearchbth1", .x = 15, .y = 219},
    {.kind = Kind::Text,     .name = "Search Companion", .x = 11, .y = 90},
    {.kind = Kind::Text,     .name = "Pictures, music, or video", .x = 32, .y = 142},
    {.kind = Kind::Text,     .name = "Documents (word#processing,#spreadsheets, etc.)", .x = 32, .y = 157},
    {.kind = Kind::Text,     .name = "All files and folders.", .x = 32, .y = 187},
    {.kind = Kind::Text,     .name = "Computers or people", .x = 32, .y = 202},
    {.kind = Kind::Text,     .name = "Information in Help and#Support Center", .x = 32, .y = 219},
    {.kind = Kind::BoldText, .name = "X", .x = 137, .y = 90},
    {.kind = Kind::BoldText, .name = "What do you want to#search for?", .x = 18, .y = 117},
};

// Later pieces cover earlier ones, so the swatches come first. The rows are pictures and text
// alone; the "X" is the one part that answers a press.
constexpr Piece kFolderTree[] = {
    {.kind = Kind::Fill,     .frame = kOutline,     .x = 5,   .y = 87,  .w = 148},
    {.kind = Kind::Fill,     .frame = kHeaderStrip, .x = 5,   .y = 87,  .w = 148, .h = 17},
    {.kind = Kind::Fill,     .frame = kTreeLine,    .x = 5,   .y = 104, .w = 148, .h = 1},
    {.kind = Kind::Fill,     .frame = kHeaderStrip, .x = 149, .y = 87,  .w = 4},
    {.kind = Kind::Sprite,   .name = "JXPwindow_baricon1",  .frame = 7,  .x = 7,  .y = 107},
    {.kind = Kind::Text,     .name = "Desktop",             .x = 23, .y = 109},
    {.kind = Kind::Sprite,   .name = "JXPwindow_plusicon1", .frame = 0,  .x = 9,  .y = 123},
    {.kind = Kind::Sprite,   .name = "JXPwindow_baricon1",  .frame = 1,  .x = 20, .y = 121},
    {.kind = Kind::Text,     .name = "My Documents",        .x = 36, .y = 123},
    {.kind = Kind::Sprite,   .name = "JXPwindow_plusicon1", .frame = 0,  .x = 9,  .y = 137},
    {.kind = Kind::Sprite,   .name = "JXPwindow_baricon1",  .frame = 0,  .x = 20, .y = 135},
    {.kind = Kind::Text,     .name = "My Computer",         .x = 36, .y = 137},
    {.kind = Kind::Sprite,   .name = "JXPwindow_plusicon1", .frame = 0,  .x = 9,  .y = 151},
    {.kind = Kind::Sprite,   .name = "JXPwindow_baricon1",  .frame = 42, .x = 20, .y = 149},
    {.kind = Kind::Text,     .name = "My Network Places",   .x = 36, .y = 151},
    {.kind = Kind::Sprite,   .name = "JXPwindow_baricon1",  .frame = 6,  .x = 20, .y = 163},
    {.kind = Kind::Text,     .name = "Recycle Bin",         .x = 36, .y = 165},
    {.kind = Kind::Text,     .name = "Folders",             .x = 11, .y = 90},
    {.kind = Kind::BoldText, .name = "X",                   .x = 137, .y = 90},
};
// clang-format on

struct Pane {
    // One drawing's view of a window, holding its place and height as they were at the start. The
    // reference to Game is not owned, so a Pane must not outlive it.
    Game& g;
    int w, px, py, sy;
    bool active;

    // Limited to the active window, so that another window drawn earlier cannot take the press.
    bool pending() const { return active && g.JXPClicknavb == kPanePressXp; }
    // Must follow an answered press, or a later test in the same drawing would answer it again.
    void consume() { g.JXPClicknavb = 0; }

    // Skips a size of zero or less, which a low window gives: at a height of 80, 80 - 92 = -12 and
    // nothing is drawn.
    void fill(int frame, int x, int y, int width, int height) {
        if (width > 0 && height > 0) g.cv.sprite_stretched(kBody, frame, px + x, py + y, width, height);
    }

    void pieces(std::span<const Piece> list) {
        g.cv.set_colour(0);
        g.cv.set_halign(HAlign::Left);
        for (const Piece& p : list) {
            switch (p.kind) {
                case Kind::Fill: fill(p.frame, p.x, p.y, p.w, p.h > 0 ? p.h : sy - kPaneBottomOff); break;
                case Kind::Sprite: g.cv.sprite(p.name, p.frame, px + p.x, py + p.y); break;
                // The frame comes from the game's counter, not from the piece.
                case Kind::Animation: g.cv.sprite(p.name, g.multipurposes, px + p.x, py + p.y); break;
                case Kind::Text:
                case Kind::BoldText:
                    g.cv.set_font(p.kind == Kind::Text ? "sans7" : "sans7b");
                    g.cv.text(px + p.x, py + p.y, p.name);
                    break;
            }
        }
    }

    // The "X" of the Search Companion and the folder tree.
    void close_test() {
        if (pending() && hit_drawn(g, px + kPaneCloseXp, py + kPaneCloseYXp, px + kPaneCloseRightXp, py + kPaneCloseBottomXp)) {
            consume();
            // The caller has already chosen what to draw, so the closed pane is painted once more
            // and the task pane follows at the next drawing.
            g.MULTIPSRCH[w].set(kTaskPaneXp);
        }
    }

    // The pointer changes on hovering; the state flips on a press. It writes through the reference
    // to the window's stored state.
    void header_test(int h, int& collapsed) {
        if (!active || !hit_drawn(g, px + kPaneHeaderXp, py + h, px + kPaneHeaderRightXp, py + h + kPaneHeaderHXp)) return;
        g.global._busy = kLinkPointer;
        if (pending()) {
            collapsed = collapsed == 0 ? 1 : 0;
            consume();
        }
    }

    bool on_link(int row) const {
        return active && hit_drawn(g, px + kLinkXp, py + row, px + kLinkRightXp, py + row + kLinkHXp);
    }

    void link_test(int slot, int row) {
        if (!on_link(row)) return;
        g.global._busy = kLinkPointer;
        if (pending()) {
            // The slot's number in NVGTO is the command run, so it must match the text in NVTXT at
            // the same index.
            JXPMCBANK(g, g.NVGTO[slot]);
            JPCsnd(g, kClickSound);
            consume();
        }
    }

    // A section's header with its test, and its collapse button.
    void header(int h, int& collapsed) {
        g.cv.sprite("JXPwindow_navy1", 0, px + kBoxX, py + h);
        header_test(h, collapsed);
    }

    int empty_links(std::span<const int> slots) const {
        int k = 0;
        for (int s : slots) k += g.NVTXT[s].empty() ? 1 : 0;
        return k;
    }
};

// A section: its header with its test, its box (16 pixels shorter for each
// empty link) while expanded, and its collapse button. Returns how far the
// sections below move up.
int section(Pane& p, int h, int& collapsed, int box_h, int empty_links, int collapsed_shift) {
    // The header is tested before collapsed is read, so a press shows its result in this same
    // drawing.
    p.header(h, collapsed);
    int shift = collapsed_shift;
    if (collapsed == 0) {
        // With two empty links, the first box is 106 - 32 = 74 pixels high and the sections below
        // rise by 32.
        shift = kSlotHeight * empty_links;
        p.fill(kOutline, kBoxX, h + kBoxDy, kBoxW, box_h - shift);
        p.fill(kBoxInside, kBoxX + 1, h + kBoxDy + 1, kBoxW - 2, box_h - 2 - shift);
    }
    // The state doubles as the button's frame, which is why it stays 0 or 1.
    p.g.cv.sprite("JXPwindow_navybutton1", collapsed, p.px + kCollapseX, p.py + h);
    return shift;
}

struct ShownLink {
    int slot, row;
};

void task_pane(Pane& p) {
    Game& g = p.g;
    const int w = p.w;
    // Comes before the reads of NVM and NVTXT below, which decide the sections and links.
    JXPWNV(g);
    p.fill(kPaneBack, kPaneX, kPaneY, kPaneW, p.sy - kPaneBottomOff);
    int nv2 = kSecondHeaderY, nv3 = kThirdHeaderY;
    const bool first = !g.NVM[0].empty(), second = !g.NVM[1].empty(), third = !g.NVM[2].empty();
    if (first) {
        // One empty link puts the lower headers at 207 and 322; a collapsed first section puts
        // them at 116 and 231.
        const int shift = section(p, kFirstHeaderYXp, g.navigatorxp1[w], kFirstBoxH, p.empty_links(kTaskSlotsXp), kFirstShiftCollapsed);
        nv2 -= shift;
        nv3 -= shift;
    } else {
        nv2 -= kFirstShiftAbsent;
        nv3 -= kFirstShiftAbsent;
    }
    // Moves the third header alone, since its own header is already placed.
    if (second) nv3 -= section(p, nv2, g.navigatorxp2[w], kSecondBoxH, p.empty_links(kPlaceSlotsXp), kSecondShiftCollapsed);
    // Nothing lies below, so the returned shift is dropped.
    if (third) section(p, nv3, g.navigatorxp3[w], kDetailsBoxH, 0, 0);
    // Each slot keeps its row; an empty one leaves a gap.
    std::array<ShownLink, std::size(kTaskSlotsXp) + std::size(kPlaceSlotsXp)> shown{};
    size_t n = 0;
    // Draws the link icons, tests the press and records the rows, so the text pass below uses the
    // same places. The array has room for all slots of both sections and cannot overflow.
    const auto links = [&](std::span<const int> slots, int top) {
        for (size_t i = 0; i < slots.size(); ++i) {
            const int slot = slots[i], row = top + kLinkStepXp * static_cast<int>(i);
            if (g.NVTXT[slot].empty()) continue;
            g.cv.sprite("JXPwindow_navicon1", g.NVTXTI[slot], p.px + kLinkXp, p.py + row);
            p.link_test(slot, row);
            shown[n++] = {.slot = slot, .row = row};
        }
    };
    // A collapsed section has neither links to draw nor links to press.
    if (first && g.navigatorxp1[w] == 0) links(kTaskSlotsXp, kFirstLinkRowXp);
    if (second && g.navigatorxp2[w] == 0) links(kPlaceSlotsXp, nv2 + kSecondLinkDy);
    // A press that hit no header or link does nothing.
    if (p.pending()) p.consume();

    g.cv.set_font("sans8b");
    g.cv.set_colour(kTitleBlue);
    g.cv.set_halign(HAlign::Left);
    // Built after the shifts, so the titles follow their headers.
    const int title_y[] = {kFirstHeaderYXp + kTitleDy, nv2 + kTitleDy, nv3 + kTitleDy};
    for (int s = 0; s < 3; ++s)
        if (!g.NVM[s].empty()) g.cv.text(p.px + kTitleX, p.py + title_y[s], g.NVM[s]);
    const bool details = g.navigatorxp3[w] == 0;
    g.cv.set_colour(0);
    if (details) g.cv.text(p.px + kTitleX, p.py + nv3 + kDetailsNameDy, g.NVTXT[kDetailsNameSlotXp]);
    g.cv.set_font("sans7");
    g.cv.set_colour(kLinkBlue);
    for (size_t i = 0; i < n; ++i) {
        const ShownLink& l = shown[i];
        // The name and its underline are read back from single fields of g, so this call stays
        // inside the loop, ahead of both.
        JXPDRWNVIT(g, g.NVTXT[l.slot]);
        const int x = p.px + kLinkTextX, y = p.py + l.row + kLinkTextDy;
        g.cv.text(x, y, g.NVTXTNAME);
        if (p.on_link(l.row)) {
            g.cv.text(x, y, g.undrl);
            JXPNVTT(g, g.NVTXT[l.slot]);
        }
    }
    g.cv.set_colour(0);
    if (details) g.cv.text(p.px + kTitleX, p.py + nv3 + kDetailsKindDy, g.NVTXT[kDetailsKindSlotXp]);
}

// The dog's picture changes every eighth drawing.
void animate_search(Game& g) {
    // The divider counts 0 to 7, then the frame moves on; 13 frames of 8 drawings make a cycle of
    // 104. Both counters are shared, so two open Search Companions speed each other up.
    if (g.multipurposes2 >= kSearchFrameDivider) {
        g.multipurposes = g.multipurposes >= kSearchFrames - 1 ? 0 : g.multipurposes + 1;
        g.multipurposes2 = 0;
    } else {
        ++g.multipurposes2;
    }
}

}  // namespace

// The comparison is strict: a window exactly kNoPaneWidthXp wide has no pane.
bool pane_shown_xp(const Game& g, int w) { return g.W31SX[w] > kNoPaneWidthXp; }

// Follows the same test as the pane, so the contents move left just when the pane is gone.
int contents_shift_xp(const Game& g, int w) { return pane_shown_xp(g, w) ? 0 : kNoPaneShiftXp; }

void draw_left_pane_xp(Game& g) {
    const int w = g.window;
    if (!explorer_window_xp(w) || !pane_shown_xp(g, w)) return;
    Pane p{.g = g, .w = w, .px = g.W31PX[w], .py = g.W31PY[w], .sy = g.W31SY[w], .active = g.JXPWactive == w};
    if (g.MULTIPSRCH[w].equals(kSearchPaneXp)) {
        p.close_test();
        animate_search(g);
        p.pieces(kSearchCompanion);
    } else if (g.MULTIPSRCH[w].equals(kFolderPaneXp)) {
        p.close_test();
        p.pieces(kFolderTree);
    } else {
        // Clears its own leftover press, hence the return.
        task_pane(p);
        return;
    }
    // The choices and the tree rows do nothing.
    if (p.pending()) p.consume();
}

}  // namespace rd

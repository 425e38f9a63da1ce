/*
 * Paints the Undelete window from fixed offsets and describes its menu bar as constant tables. The
 * painter works from back to front: frame, grey face, caption, toolbar, panels, then texts and
 * menu labels. The menus reach the rest of the program through the exported menu bar, whose run
 * function acts on the Exit command alone.
 */
#include "win31/programs/undelete.h"

#include <string_view>

#include "core/game.h"
#include "look/scheme31.h"
#include "win31/programs/program_parts.h"
#include "win31/shell/window_actions.h"
#include "win31/windows/window_frame.h"

namespace rd {

namespace {

constexpr int kWindow = kUndelete31;
constexpr int kTitleK = 55;
constexpr int kGreySwatch = 5;
// The step equals the button width, so the six buttons stand edge to edge and cover 6 * 63 = 378
// px from the window's left edge.
constexpr int kButtons = 6, kButtonStep = 63, kButtonW = 63, kButtonH = 43;

// A text with its offset from the window's corner. A "#" inside the text starts a new line, which
// puts "Path:" under "Deleted Date: N/A".
struct Label { int x, y; std::string_view text; };

// clang-format off
constexpr Label kTexts[] = {
    {5, 79, "File"}, {126, 79, "Condition"}, {205, 79, "Size"}, {262, 79, "Date"}, {309, 79, "Time"},
    {10, 225, "Deleted Date: N/A#Path:"}, {130, 225, "Deleted Time: N/A"}, {243, 225, "Protected by: N/A"},
    {33, 93, "C:\\DOS"}, {15, 107, "No deleted files found"},
};
// clang-format on

enum Row { kOnlyCloses = 0, kExit };

void run_row(Game& g, int command) {
    // It closes this window by its own number, not whichever is active. Other commands do nothing
    // here.
    if (command == kExit) close_31(g, kWindow);
}

// The row that parts groups of entries, shared by all three menus.
constexpr MenuRow kLine = {.text = "-"};

// clang-format off
constexpr MenuRow kFile[] = {
    {.text = "Undelete", .enabled = kGreyed, .shortcut = "Alt+U"}, {.text = "Undelete to...", .enabled = kGreyed}, kLine,
    {.text = "Change Drive/Directory...", .shortcut = "Alt+D"}, {.text = "Find Deleted File...", .shortcut = "Alt+N"},
    {.text = "File Info...", .shortcut = "Alt+I"}, kLine, {.text = "Purge Delete Sentry File...", .enabled = kGreyed}, kLine,
    {.text = "Print List", .enabled = kGreyed}, {.text = "Print Setup...", .enabled = kGreyed}, kLine,
    {.text = "Exit", .command = kExit},
};
constexpr MenuRow kOptions[] = {
    {.text = "Sort by...", .shortcut = "Alt+S"}, {.text = "Select by Name..."}, {.text = "Unselect by Name..."}, kLine,
    {.text = "Configure Delete Protection..."},
};
constexpr MenuRow kHelp[] = {{.text = "Index"}, {.text = "Keyboard"}, {.text = "Glossary"}, {.text = "Using Help"}, kLine, {.text = "About Undelete..."}};
// Each box_x equals its title_x, so an open list hangs flush with the left edge of its title. Help
// has no shortcuts and therefore no shortcut_x.
constexpr DropDown31 kMenus[] = {
    {.label = "File",    .label_x = 5,  .title_x = 1,  .title_w = 30, .box_x = 1,  .box_w = 239, .shortcut_x = 203, .rows = kFile},
    {.label = "Options", .label_x = 32, .title_x = 31, .title_w = 47, .box_x = 31, .box_w = 239, .shortcut_x = 203, .rows = kOptions},
    {.label = "Help",    .label_x = 83, .title_x = 82, .title_w = 27, .box_x = 82, .box_w = 118, .rows = kHelp},
};
// clang-format on

}  // namespace

// The extern declaration in the header gives this const object external linkage; without it the
// name would be local to this unit.
const MenuBar31 kUndeleteMenuBar31 = {.menus = kMenus, .run = run_row};

void paint_undelete31(Game& g) {
    g.window = kWindow;
    if (g.W31MZ[kWindow] != 0) return;
    const int x = g.W31PX[kWindow], y = g.W31PY[kWindow], sx = g.W31SX[kWindow], sy = g.W31SY[kWindow];
    paint_frame_body31(g, kWindow);
    // The inset leaves one pixel of the frame visible at the left, right and bottom.
    swatch31(g, kGreySwatch, x + 1, y + 30, sx - 2, sy - 31);
    paint_frame_caption31(g, kWindow);
    paint_window_title31(g, kWindow, "Microsoft Undelete", kTitleK);
    for (int i = 0; i < kButtons; ++i)
        g.cv.sprite_stretched("J31buttonb1", 0, x + kButtonStep * i, y + 29, kButtonW, kButtonH);
    for (int i = 0; i < kButtons; ++i) g.cv.sprite("J31Undel", i, x + 7 + kButtonStep * i, y + 31);
    g.cv.sprite_stretched("J31MSAVmsg1", 0, x + 5, y + 218, 370, 47);
    // Drawn after the buttons because it shares their top row, y + 29, and would otherwise be
    // hidden under them.
    swatch31(g, kDarkSwatch31, x + 1, y + 29, sx - 2, 1);
    swatch31(g, kInsideSwatch31, x + 5, y + 91, 368, 122);
    // Left and top lie one pixel outside the list's fill, which starts at (5, 91).
    g.cv.rect_colour(x + 4, y + 90, x + 373, y + 213, look31::kBlack, true);
    g.cv.sprite("J31MUF1", 0, x + 7, y + 92);
    g.cv.sprite("J31MUS1", 0, x + 5, y + 91);
    g.cv.set_font(kTextFont31);
    g.cv.set_halign(HAlign::Left);
    // The texts come after the panels since several lie on them, such as "C:\DOS" at (33, 93)
    // inside the list.
    for (const Label& l : kTexts) g.cv.text_colour(x + l.x, y + l.y, l.text, look31::kBlack);
    paint_menu_labels31(g, kWindow);
}

}  // namespace rd

/*
 * Draws a toolbar window and supplies its three menus as constant data. The painter takes place
 * and width from the game state, lays the buttons and dividing lines on the body, then adds the
 * title, the button captions and the menu labels. A chosen row comes back through the run callback
 * of the menu bar, which closes the window for Exit and ignores other commands.
 */
#include "win31/programs/print_manager.h"

#include <string_view>

#include "core/game.h"
#include "look/scheme31.h"
#include "win31/programs/program_parts.h"
#include "win31/shell/window_actions.h"
#include "win31/windows/window_frame.h"

namespace rd {

namespace {

constexpr int kWindow = kPrintManager31;
constexpr int kTitleK = 40;
constexpr int kButtonW = 52, kButtonH = 20, kButtonY = 34;

// Both offsets are from the window's left edge. With kButtonW at 52 the buttons touch without
// overlapping: 5 + 52 = 57 and 57 + 52 = 109.
struct ToolButton {
    int x;
    int caption_x;
    std::string_view caption;
};
constexpr ToolButton kButtons[] = {{5, 14, "Pause"}, {57, 60, "Resume"}, {109, 116, "Delete"}};

enum Row { kOnlyCloses = 0, kExit };

void run_row(Game& g, int command) {
    if (command == kExit) close_31(g, kWindow);
}

constexpr MenuRow kLine = {.text = "-"};

// clang-format off
constexpr MenuRow kView[] = {
    {.text = "Time/Date Sent", .icon = kMark}, {.text = "Print File Size", .icon = kMark}, kLine,
    {.text = "Refresh                           F5", .enabled = kGreyed}, kLine,
    {.text = "Selected Net Queue...", .enabled = kGreyed}, {.text = "Other Net Queue...", .enabled = kGreyed}, kLine,
    {.text = "Exit", .command = kExit},
};
constexpr MenuRow kOptions[] = {
    {.text = "Low Priority"}, {.text = "Medium Priority", .icon = kMark}, {.text = "High Priority"}, kLine,
    {.text = "Alert Always"}, {.text = "Flash if Inactive", .icon = kMark}, {.text = "Ignore if Inactive"}, kLine,
    {.text = "Network Settings..."}, {.text = "Network Connections..."}, kLine, {.text = "Printer Setup..."},
};
constexpr MenuRow kHelp[] = {
    {.text = "Contents"}, {.text = "Search for Help On..."}, {.text = "How to Use Help"}, kLine, {.text = "About Print Manager..."},
};
constexpr DropDown31 kMenus[] = {
    {.label = "View",    .label_x = 10, .title_x = 5,  .title_w = 36, .box_x = 5,  .box_w = 157, .rows = kView},
    {.label = "Options", .label_x = 41, .title_x = 40, .title_w = 47, .box_x = 40, .box_w = 148, .rows = kOptions},
    {.label = "Help",    .label_x = 88, .title_x = 87, .title_w = 28, .box_x = 87, .box_w = 144, .rows = kHelp},
};
// clang-format on

}  // namespace

// The header's extern declaration gives this const object the external linkage it would otherwise
// lack.
const MenuBar31 kPrintManagerMenuBar31 = {.menus = kMenus, .run = run_row};

void paint_print_manager31(Game& g) {
    g.window = kWindow;
    if (g.W31MZ[kWindow] != 0) return;
    const int x = g.W31PX[kWindow], y = g.W31PY[kWindow], sx = g.W31SX[kWindow];
    paint_frame_body31(g, kWindow);
    for (const ToolButton& b : kButtons)
        g.cv.sprite_stretched("mebutton1", 0, x + b.x, y + kButtonY, kButtonW, kButtonH);
    swatch31(g, kDarkSwatch31, x + 166, y + kButtonY, 1, kButtonH);
    // 54 is kButtonY + kButtonH, the first row below the buttons, so this number has to change
    // with either of them.
    swatch31(g, kDarkSwatch31, x + 4, y + 54, sx - 8, 1);
    paint_frame_caption31(g, kWindow);
    paint_window_title31(g, kWindow, "Print Manager", kTitleK);
    g.cv.set_font(kTextFont31);
    g.cv.set_halign(HAlign::Left);
    // The shadow colour instead of black gives the captions their disabled look. They are drawn
    // after the button sprites, which would otherwise cover them.
    for (const ToolButton& b : kButtons) g.cv.text_colour(x + b.caption_x, y + 37, b.caption, look31::kLook31.roles.shadow);
    paint_menu_labels31(g, kWindow);
}

}  // namespace rd

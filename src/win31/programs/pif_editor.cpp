/*
 * Draws a form from constant tables of marks, boxes, captions and labels, placed from the window's
 * origin, and supplies its menu bar as data. The game state adds the window's place and height,
 * whether it is shown, and six entries of J31PIFDATA. Font and alignment are set on the shared
 * canvas along the way, so the text calls depend on the order they stand in. A chosen row comes
 * back through run_row.
 */
#include "win31/programs/pif_editor.h"

#include <iterator>
#include <string_view>

#include "core/game.h"
#include "look/scheme31.h"
#include "win31/programs/program_parts.h"
#include "win31/shell/window_actions.h"
#include "win31/windows/window_frame.h"

namespace rd {

namespace {

constexpr int kWindow = kPifEditor31;
constexpr int kTitleK = 70;
constexpr std::string_view kMarks = "J31RC1";
// The values are image indexes into the kMarks sprite, so their order must follow that of its
// images.
enum Mark { kCheckClear = 0, kCheckTicked, kOptionClear, kOptionSelected };

// The labels stand on rows 24 px apart, two lines of the form's 12-px line.
constexpr int kRowStep = 24;
// The index fixes the row: label k stands at y + 37 + 24k, so the video label, k = 4, falls at
// 133, level with its three option marks. The runs of spaces inside a label leave room for marks
// between the words; changing them moves the words away from the marks.
constexpr std::string_view kLabels[] = {
    "Program Filename:", "Window Title:", "Optional Parameters:", "Start-up Directory:",
    "Video Memory:               Text      Low Graphics      High Graphics", "Memory Requeriments:",
    "EMS Memory:", "XMS Memory:", "Display Usage:                                        Execution:",
};

struct MarkAt { int x, y; Mark mark; };
struct Box { int x1, y1, x2, y2; };  // both corners inclusive
struct Caption { int x, y; std::string_view text; };

// clang-format off
constexpr MarkAt kFormMarks[] = {
    {126, 133, kOptionSelected}, {170, 133, kOptionClear}, {262, 133, kOptionClear},
    {104, 230, kOptionSelected}, {104, 253, kOptionClear}, {291, 230, kCheckClear}, {291, 253, kCheckClear},
    {18, 273, kCheckTicked},
};
constexpr Box kBoxes[] = {
    {158, 36, 376, 51}, {158, 60, 334, 75}, {158, 85, 376, 100}, {158, 109, 376, 124},
    {241, 155, 268, 170}, {349, 155, 377, 170}, {234, 179, 272, 194}, {338, 179, 377, 194},
    {234, 203, 272, 218}, {338, 203, 377, 218},
};
constexpr Caption kCaptions[] = {
    {160, 157, "KB Required"}, {275, 157, "KB Desired"}, {160, 181, "KB Required"}, {275, 181, "KB Limit"},
    {160, 205, "KB Required"}, {275, 205, "KB Limit"}, {119, 230, "Full Screen"}, {119, 254, "Windowed"},
    {306, 230, "Background"}, {306, 254, "Exclusive"}, {33, 273, "Close Window on Exit"}, {188, 273, "Advanced..."},
};
// clang-format on

enum Row { kOnlyCloses = 0, kExit };

// Acts on kExit alone; any other command does nothing here.
void run_row(Game& g, int command) {
    if (command == kExit) close_31(g, kWindow);
}

constexpr MenuRow kLine = {.text = "-"};

// clang-format off
constexpr MenuRow kFile[] = {{.text = "New"}, {.text = "Open..."}, {.text = "Save"}, {.text = "Save As..."}, kLine, {.text = "Exit", .command = kExit}};
constexpr MenuRow kMode[] = {{.text = "Standard"}, {.text = "386 Enhanced", .icon = kMark}};
constexpr MenuRow kHelp[] = {
    {.text = "Contents"}, {.text = "Search for Help On..."}, kLine, {.text = "Standard Options"},
    {.text = "386 Enhanced Options"}, {.text = "Advanced Options"}, kLine, {.text = "How to Use Help"}, kLine,
    {.text = "About PIF Editor"},
};
constexpr DropDown31 kMenus[] = {
    {.label = "File", .label_x = 10, .title_x = 5,  .title_w = 32, .box_x = 5,  .box_w = 105, .rows = kFile},
    {.label = "Mode", .label_x = 37, .title_x = 36, .title_w = 32, .box_x = 36, .box_w = 139, .rows = kMode},
    {.label = "Help", .label_x = 74, .title_x = 73, .title_w = 27, .box_x = 73, .box_w = 144, .rows = kHelp},
};
// clang-format on

// Entries from `first` of J31PIFDATA, one a row, right-aligned at x.
void memory_column(Game& g, int x, int first) {
    // The caller must already have set right alignment. With first = 5 the loop draws entries 5, 6
    // and 7 at 157, 181 and 205 below the window's top, level with the KB captions; with first = 8
    // it reads up to index 10.
    for (int k = 0; k < 3; ++k)
        g.cv.text_colour(x, g.W31PY[kWindow] + 157 + kRowStep * k, g.J31PIFDATA[static_cast<size_t>(first + k)].str(),
                         look31::kBlack);
}

}  // namespace

// Visible to other sources although const, because the included header declares it extern.
const MenuBar31 kPifEditorMenuBar31 = {.menus = kMenus, .run = run_row};

void paint_pif_editor31(Game& g) {
    g.window = kWindow;
    if (g.W31MZ[kWindow] != 0) return;
    const int x = g.W31PX[kWindow], y = g.W31PY[kWindow];
    paint_frame_body31(g, kWindow);
    paint_status_bar31(g, kWindow);
    paint_frame_caption31(g, kWindow);
    for (const MarkAt& m : kFormMarks) g.cv.sprite(kMarks, m.mark, x + m.x, y + m.y);
    for (const Box& b : kBoxes) g.cv.rect_colour(x + b.x1, y + b.y1, x + b.x2, y + b.y2, look31::kBlack, true);
    // Comes before the captions because "Advanced..." at (188, 273) lies on this button.
    g.cv.sprite_stretched("mebutton1", 0, x + 181, y + 270, 83, 20);
    paint_window_title31(g, kWindow, "PIF Editor - (Untitled)", kTitleK);
    g.cv.set_font("cor5");
    g.cv.set_halign(HAlign::Left);
    // Measured up from the bottom edge, so the text follows the window's height.
    g.cv.text_colour(x + 19, y + g.W31SY[kWindow] - 19, "Press F1 for Help on Program Filename", look31::kBlack);
    g.cv.set_font(kTextFont31);
    for (int k = 0; k < static_cast<int>(std::size(kLabels)); ++k)
        g.cv.text_colour(x + 11, y + 37 + kRowStep * k, kLabels[k], look31::kBlack);
    g.cv.set_halign(HAlign::Right);
    memory_column(g, x + 266, 5);
    memory_column(g, x + 375, 8);
    // Without the return to Left, each caption would end at its x instead of starting there.
    g.cv.set_halign(HAlign::Left);
    for (const Caption& c : kCaptions) g.cv.text_colour(x + c.x, y + c.y, c.text, look31::kBlack);
    paint_menu_labels31(g, kWindow);
}

}  // namespace rd

// The pictures of the 95 Welcome window: its heading (J95welcome1), the tip
// panel with the light bulb (J95didu1), the face of its side buttons
// (mebuttons1), the etched rule between them (meline1), and the pressed
// taskbar button it shows for itself (J95tskbaropen).
#include <string_view>

#include "assets/classic/icon_palette.h"
#include "assets/families.h"
#include "look/pieces.h"

namespace rd {

namespace {

using namespace art;

// ---- The heading ----------------------------------------------------------------

constexpr int kHeadingW = 250, kHeadingH = 24;

void paint_heading(Canvas& c, int) {
    c.set_font("sans12");
    c.set_colour(kBlack);
    c.text(0, 3, "Welcome to");
    const int x = c.text_width("Welcome to ") + 2;
    c.set_font("msans10b");
    c.text(x, 3, "Windows");
    // The version in white, lifted off the face by a grey shadow.
    const int nx = x + c.text_width("Windows") + 2;
    c.set_colour(kShadow);
    c.text(nx + 1, 4, "95");
    c.set_colour(kWhite);
    c.text(nx, 3, "95");
}

// ---- The tip panel --------------------------------------------------------------

constexpr int kPanelW = 245, kPanelH = 185;
constexpr int kStripW = 52;  // the grey band that holds the bulb

// clang-format off
constexpr std::string_view kBulb[] = {
    "........KKKKKKK.........",
    "......KKYYYYYYYKK.......",
    ".....KYYYYYYYYYYYK......",
    "....KYYYWWWYYYYYYYK.....",
    "...KYYYWWWYYYYYYYYYK....",
    "...KYYWWWYYYYYYYYYYK....",
    "..KYYYWWYYYYYYYYYYYYK...",
    "..KYYWWYYYYYYYYYYYYYK...",
    "..KYYWWYYYYYYYYYYYYYK...",
    "..KYYYYYYYYYYYYYYYYYK...",
    "..KYYYYYYYYYYYYYYYYyK...",
    "...KYYYYYYYYYYYYYYyK....",
    "...KYYYYYYYYYYYYYyyK....",
    "....KYYYYYYYYYYYyyK.....",
    ".....KYYYYYYYYYyyK......",
    "......KYYYYYYYyyK.......",
    ".......KYYYYYyyK........",
    ".......KYYYYYyyK........",
    ".......KKKKKKKKK........",
    ".......KLLLLLLGK........",
    ".......KGGGGGGGK........",
    ".......KLLLLLLGK........",
    ".......KGGGGGGGK........",
    ".......KLLLLLLGK........",
    "........KGGGGGK.........",
    ".........KKKKK..........",
};
// clang-format on

void paint_tip_panel(Canvas& c, int) {
    sunken_box(c, 0, 0, kPanelW, kPanelH, kWhite);
    box(c, 2, 2, kStripW, kPanelH - 4, kShadow);
    picture(c, 16, 14, kBulb, kIcon95Inks);
    c.set_font("sans10b");
    c.set_colour(kBlack);
    c.text(kStripW + 12, 20, "Did you know...");
    c.set_font("sans7");
    c.text(kStripW + 12, 50,
           "To open a program, click the Start#button, point to Programs, and then#click the program you want.##"
           "You can move a window anywhere on#the screen by dragging its title bar.");
}

// ---- The side buttons and the rule between them ---------------------------------

constexpr int kButtonW = 87, kButtonH = 17;

void paint_side_button(Canvas& c, int) { raised_box(c, 0, 0, kButtonW, kButtonH); }

void paint_rule(Canvas& c, int) { etched_line(c, look95::kLook95, 0, 0, kButtonW - 1, 0); }

// ---- The pressed taskbar button -------------------------------------------------

constexpr int kTaskButtonW = 107, kTaskButtonH = 15;

// The active window's button: pressed in, its face checkered with white.
void paint_open_task_button(Canvas& c, int) {
    pressed_box(c, 0, 0, kTaskButtonW, kTaskButtonH);
    c.set_colour(kWhite);
    for (int y = 2; y < kTaskButtonH - 2; ++y)
        for (int x = 2; x < kTaskButtonW - 2; ++x)
            if ((x + y) % 2 == 0) c.pixel(x, y);
}

}  // namespace

void register_dialogs95_welcome_sprites(SpriteBank& bank) {
    bank.add({.name = "J95welcome1", .w = kHeadingW, .h = kHeadingH, .paint = paint_heading});
    bank.add({.name = "J95didu1", .w = kPanelW, .h = kPanelH, .paint = paint_tip_panel});
    bank.add({.name = "mebuttons1", .w = kButtonW, .h = kButtonH, .paint = paint_side_button});
    bank.add({.name = "meline1", .w = kButtonW, .h = 2, .paint = paint_rule});
    bank.add({.name = "J95tskbaropen", .w = kTaskButtonW, .h = kTaskButtonH, .paint = paint_open_task_button});
}

}  // namespace rd

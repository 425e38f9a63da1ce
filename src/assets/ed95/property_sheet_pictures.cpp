// The pictures of the 95 property sheets: the computer of System Properties'
// General page (J95pcp), the device list of its Device Manager (J95pcd1), the
// profile icon and profile list of its Hardware Profiles (J95pcf1, J95pcf2),
// and the taskbar preview of Taskbar Properties (J95tskprop1).
#include <iterator>
#include <string_view>

#include "assets/classic/icon_palette.h"
#include "assets/classic/window_flag.h"
#include "assets/families.h"
#include "look/bevels.h"

namespace rd {

namespace {

using namespace art;

constexpr const char* kSmallIcons = "J95window_baricon1";

// Each letter of `rows` as a square of `scale` pixels.
void scaled(Canvas& c, int x, int y, Rows rows, int scale) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int i = 0; i < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++i) {
            const char letter = rows[static_cast<size_t>(r)][static_cast<size_t>(i)];
            for (const Ink& ink : kIcon95Inks)
                if (ink.letter == letter) box(c, x + i * scale, y + r * scale, scale, scale, ink.colour);
        }
}

// ---- The computer on the General page --------------------------------------------

constexpr int kComputerW = 126, kComputerH = 122;

void paint_computer(Canvas& c, int) {
    // The monitor: bezel, screen with the flag, the neck.
    raised_box(c, 13, 0, 100, 80);
    sunken_box(c, 21, 7, 84, 62, kTeal);
    scaled(c, 39, 18, kWindowFlag, 3);
    box(c, 108, 73, 3, 2, make_colour(0, 255, 0));  // the power light
    box(c, 48, 80, 30, 6, kShadow);
    box(c, 38, 86, 50, 3, kBlack);
    // The system unit under it, with its drive slots.
    raised_box(c, 0, 89, kComputerW, 33);
    sunken_box(c, 72, 96, 42, 6, kFace);
    box(c, 75, 98, 36, 2, kBlack);
    sunken_box(c, 72, 106, 42, 6, kFace);
    box(c, 9, 98, 6, 3, make_colour(0, 255, 0));
    box(c, 9, 105, 6, 3, make_colour(255, 255, 0));
}

// ---- The device list of Device Manager --------------------------------------------

constexpr int kListW = 270, kListH = 200;
constexpr int kRowPitch = 15;

// Small device glyphs, 16 px wide, for the classes that no program icon shows.
// clang-format off
constexpr std::string_view kAdapterCard[] = {
    "................",
    "................",
    "..KKKKKKKKKKKKK.",
    "..KeeeeeeeeeeeK.",
    "..KeKKeKKKeYYeK.",
    "..KeKKeKKKeYYeK.",
    "..KeeeeeeeeeeeK.",
    "..KKKKKKKKKKKKK.",
    "...YKYKYKYKYK...",
    "...YKYKYKYKYK...",
    "................",
};
constexpr std::string_view kKeyboard[] = {
    "................",
    "................",
    "................",
    ".KKKKKKKKKKKKKK.",
    ".KLWLWLWLWLWLWK.",
    ".KLLLLLLLLLLLLK.",
    ".KWLWLWLWLWLWLK.",
    ".KLLLLLLLLLLLLK.",
    ".KLLWWWWWWWLLLK.",
    ".KKKKKKKKKKKKKK.",
    "................",
};
constexpr std::string_view kMonitor[] = {
    "..KKKKKKKKKKKK..",
    "..KLLLLLLLLLLK..",
    "..KLccccccccLK..",
    "..KLccccccccLK..",
    "..KLccccccccLK..",
    "..KLccccccccLK..",
    "..KLLLLLLLLLLK..",
    "..KKKKKKKKKKKK..",
    "......KGGK......",
    "....KKKKKKKK....",
    "................",
};
constexpr std::string_view kMouse[] = {
    "........K.......",
    ".......K........",
    ".....KKKKK......",
    "....KWWKWWK.....",
    "....KWWKWWK.....",
    "....KKKKKKK.....",
    "....KWWWWWK.....",
    "....KWWWWWK.....",
    "....KWWWWWK.....",
    ".....KWWWK......",
    "......KKK.......",
};
constexpr std::string_view kPort[] = {
    "................",
    "................",
    ".KKKKKKKKKKKKKK.",
    ".KLLLLLLLLLLLLK.",
    "..KLKLKLKLKLK...",
    "...KLLLLLLLK....",
    "....KKKKKKK.....",
    "......K.........",
    "......K.........",
    "......KKKKKK....",
    "................",
};
constexpr std::string_view kSpeaker[] = {
    "........K.......",
    ".......KK...K...",
    "......KLK....K..",
    "..KKKKLLK..K..K.",
    "..KLLLLLK...K.K.",
    "..KLLLLLK...K.K.",
    "..KKKKLLK..K..K.",
    "......KLK....K..",
    ".......KK...K...",
    "........K.......",
    "................",
};
// clang-format on

struct DeviceRow {
    int depth;
    int small_icon;  // frame of the program icons, or -1 for `glyph`
    Rows glyph;
    std::string_view name;
};

// clang-format off
constexpr DeviceRow kDevices[] = {
    {.depth = 0, .small_icon = 0,  .glyph = {},           .name = "Computer"},
    {.depth = 1, .small_icon = 33, .glyph = {},           .name = "CDROM"},
    {.depth = 1, .small_icon = 3,  .glyph = {},           .name = "Disk drives"},
    {.depth = 1, .small_icon = -1, .glyph = kAdapterCard, .name = "Display adapters"},
    {.depth = 1, .small_icon = -1, .glyph = kAdapterCard, .name = "Floppy disk controllers"},
    {.depth = 1, .small_icon = -1, .glyph = kAdapterCard, .name = "Hard disk controllers"},
    {.depth = 1, .small_icon = -1, .glyph = kKeyboard,    .name = "Keyboard"},
    {.depth = 1, .small_icon = -1, .glyph = kMonitor,     .name = "Monitor"},
    {.depth = 1, .small_icon = -1, .glyph = kMouse,       .name = "Mouse"},
    {.depth = 1, .small_icon = -1, .glyph = kPort,        .name = "Ports (COM & LPT)"},
    {.depth = 1, .small_icon = -1, .glyph = kSpeaker,     .name = "Sound, video and game controllers"},
    {.depth = 1, .small_icon = 0,  .glyph = {},           .name = "System devices"},
};
// clang-format on
constexpr int kSelectedDevice = 0;

void paint_device_list(Canvas& c, int) {
    sunken_box(c, 0, 0, kListW, kListH, kWhite);
    c.set_font("sans7");
    const int first_y = 4;
    const int last_y = first_y + (static_cast<int>(std::size(kDevices)) - 1) * kRowPitch;
    // The line from the computer down to its classes.
    dotted_line(c, 12, first_y + 16, 12, last_y + 7, kShadow);
    for (int i = 0; i < static_cast<int>(std::size(kDevices)); ++i) {
        const DeviceRow& d = kDevices[i];
        const int y = first_y + i * kRowPitch;
        const int icon_x = 4 + d.depth * 19;
        if (d.depth > 0) {
            dotted_line(c, 13, y + 7, icon_x - 1, y + 7, kShadow);
            branch_box(c, 8, y + 3, false);
        }
        if (d.small_icon >= 0) c.sprite(kSmallIcons, d.small_icon, icon_x, y - 1);
        else picture(c, icon_x, y + 1, d.glyph, kIcon95Inks);
        list_label(c, icon_x + 19, y + 2, d.name, i == kSelectedDevice);
    }
}

// ---- Hardware Profiles: the icon and the list -------------------------------------

constexpr int kProfileIconSize = 32;

// clang-format off
constexpr std::string_view kProfileIcon[] = {
    "................................",
    "..KKKKKKKKKKKKKKKKKK............",
    "..KLLLLLLLLLLLLLLLLK............",
    "..KLKKKKKKKKKKKKKKLK............",
    "..KLKccccccccccccKLK............",
    "..KLKccccccccccccKLK............",
    "..KLKccccccccccccKLK............",
    "..KLKccccccccccccKLK............",
    "..KLKccccccccccccKLK............",
    "..KLKKKKKKKKKKKKKKLK............",
    "..KLLLLLLLLLLLLLLLLK............",
    "..KKKKKKKKKKKKKKKKKK............",
    "......KGGGGGGGK.................",
    "..KKKKKKKKKKKKKKKKKKKK..........",
    "..KLLLLLLLLLLLLLLLLLLK..........",
    "..KLLLLLLLLLLLLKKKKKLKKKKKKKKKK.",
    "..KLEELLLLLLLLLLLLLLLKWWWWWWWWK.",
    "..KKKKKKKKKKKKKKKKKKKKWKKKKKWWK.",
    "...................KWWWWWWWWWWK.",
    "...................KWKKKKKKKWWK.",
    "...................KWWWWWWWWWWK.",
    "...................KWKKKKKWWWWK.",
    "...................KWWWWWWWWWWK.",
    "...................KWKKKKKKKWWK.",
    "...................KWWWWWWWWWWK.",
    "...................KKKKKKKKKKKK.",
    "................................",
};
// clang-format on

constexpr int kProfileListW = 270, kProfileListH = 80;

void paint_profile_icon(Canvas& c, int) { picture(c, 0, 0, kProfileIcon, kIcon95Inks); }

void paint_profile_list(Canvas& c, int) {
    sunken_box(c, 0, 0, kProfileListW, kProfileListH, kWhite);
    c.set_font("sans7");
    constexpr std::string_view kProfile = "Original Configuration";
    box(c, 3, 3, c.text_width(kProfile) + 4, 12, kSelectionBlue);
    c.set_colour(kWhite);
    c.text(5, 4, kProfile);
}

// ---- The taskbar preview of Taskbar Properties -------------------------------------

constexpr int kPreviewW = 207, kPreviewH = 100;
constexpr int kPreviewTaskbarY = 74;

void paint_preview_window(Canvas& c) {
    raised_box(c, 14, 10, 150, 60);
    box(c, 17, 13, 144, 12, kNavy);
    c.set_font("sans7");
    c.set_colour(kWhite);
    c.text(20, 14, "Untitled - Notepad");
    box(c, 17, 26, 144, 10, kFace);
    c.set_colour(kBlack);
    c.text(19, 26, "File  Edit  Search  Help");
    sunken_box(c, 17, 37, 144, 30, kWhite);
}

void paint_preview_taskbar(Canvas& c) {
    const int y = kPreviewTaskbarY;
    // The band is a dialog frame whose sides and bottom lie past the picture's
    // edges: only its face and its two top edges show.
    draw_bevel(c, Rect{-2, y, c.width() + 2, c.height() + 2}, bevels::dialog_frame(look95::kLook95.roles));
    // The Start button and one window's button, pressed in.
    raised_box(c, 2, y + 4, 46, 18);
    picture(c, 5, y + 7, kWindowFlag, kIcon95Inks);
    c.set_font("sans7b");
    c.set_colour(kBlack);
    c.text(21, y + 8, "Start");
    pressed_box(c, 51, y + 4, 95, 18);
    c.set_font("sans7");
    c.set_colour(kBlack);
    c.text(55, y + 9, "Untitled - Notepad");
    // The clock in its shallow tray.
    draw_bevel(c, Rect::sized(150, y + 4, 55, 18), bevels::shallow_well(look95::kLook95.roles));
    c.set_colour(kBlack);
    c.text(162, y + 9, "12:00 PM");
}

void paint_taskbar_preview(Canvas& c, int) {
    box(c, 0, 0, kPreviewW, kPreviewTaskbarY, kTeal);
    paint_preview_window(c);
    paint_preview_taskbar(c);
}

}  // namespace

void register_dialogs95_system_sprites(SpriteBank& bank) {
    bank.add({.name = "J95pcp", .w = kComputerW, .h = kComputerH, .paint = paint_computer});
    bank.add({.name = "J95pcd1", .w = kListW, .h = kListH, .paint = paint_device_list});
    bank.add({.name = "J95pcf1", .w = kProfileIconSize, .h = kProfileIconSize, .paint = paint_profile_icon});
    bank.add({.name = "J95pcf2", .w = kProfileListW, .h = kProfileListH, .paint = paint_profile_list});
    bank.add({.name = "J95tskprop1", .w = kPreviewW, .h = kPreviewH, .paint = paint_taskbar_preview});
}

}  // namespace rd

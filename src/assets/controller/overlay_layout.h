// Where things lie on the input overlay's pictures: the parts of the on-screen
// mouse panel and the keys of the on-screen keyboard. The pictures are painted
// from these tables and the taps are hit-tested against the same tables, so a
// key always answers where it is drawn. Coordinates are the overlay's 800x600
// layout, relative to the picture's top left.
#pragma once
#include <array>
#include <string_view>

#include "platform/rect.h"

namespace rd {

constexpr int kOverlayW = 800;
constexpr int kOverlayH = 600;

// ---------------------------------------------------------------- mouse panel

constexpr int kMousePanelW = 222;
constexpr int kMousePanelH = 252;

enum class PanelPart { UpLeft, Up, UpRight, Left, Right, DownLeft, Down, DownRight, LeftButton, RightButton };

struct PanelPartBox {
    PanelPart part;
    Rect box;    // a tap hits the pixels a fill of it covers
    int dx, dy;  // direction the pointer moves (arrows), 0 0 for the buttons
};

// clang-format off
constexpr std::array<PanelPartBox, 10> kMousePanelParts{{
    {.part = PanelPart::UpLeft,      .box = Rect::sized( 30,  14, 52, 52), .dx = -1, .dy = -1},
    {.part = PanelPart::Up,          .box = Rect::sized( 85,  14, 52, 52), .dx =  0, .dy = -1},
    {.part = PanelPart::UpRight,     .box = Rect::sized(140,  14, 52, 52), .dx =  1, .dy = -1},
    {.part = PanelPart::Left,        .box = Rect::sized( 30,  69, 52, 52), .dx = -1, .dy =  0},
    {.part = PanelPart::Right,       .box = Rect::sized(140,  69, 52, 52), .dx =  1, .dy =  0},
    {.part = PanelPart::DownLeft,    .box = Rect::sized( 30, 124, 52, 52), .dx = -1, .dy =  1},
    {.part = PanelPart::Down,        .box = Rect::sized( 85, 124, 52, 52), .dx =  0, .dy =  1},
    {.part = PanelPart::DownRight,   .box = Rect::sized(140, 124, 52, 52), .dx =  1, .dy =  1},
    {.part = PanelPart::LeftButton,  .box = Rect::sized( 14, 186, 94, 56), .dx =  0, .dy =  0},
    {.part = PanelPart::RightButton, .box = Rect::sized(114, 186, 94, 56), .dx =  0, .dy =  0},
}};
// clang-format on

// ---------------------------------------------------------------- keyboard

constexpr int kKeyboardW = 800;
constexpr int kKeyboardH = 240;

// A row of character keys: key i lies at x + i * pitch, w wide.
struct CharKeyRow {
    int x, y, w, h, pitch;
    std::string_view normal;   // what the key types
    std::string_view shifted;  // with Shift or Caps (Caps only shifts letters)
};

// clang-format off
constexpr std::array<CharKeyRow, 4> kCharKeyRows{{
    {.x =   4, .y =  38, .w = 50, .h = 38, .pitch = 54, .normal = "`1234567890-=",  .shifted = "~!@#$%^&*()_+"},
    {.x =  84, .y =  80, .w = 50, .h = 38, .pitch = 54, .normal = "qwertyuiop[]\\", .shifted = "QWERTYUIOP{}|"},
    {.x = 108, .y = 122, .w = 50, .h = 38, .pitch = 54, .normal = "asdfghjkl;'",    .shifted = "ASDFGHJKL:\""},
    {.x = 140, .y = 164, .w = 50, .h = 38, .pitch = 54, .normal = "zxcvbnm,./",     .shifted = "ZXCVBNM<>?"},
}};
// clang-format on

enum class PadKey { Hide, Escape, Move, Backspace, Tab, Caps, Enter, Shift, Up, Delete, Ctrl, Alt, Space, Left, Down, Right };

struct SpecialKey {
    PadKey key;
    int x, y, w, h;
    std::string_view label;
};

// clang-format off
constexpr std::array<SpecialKey, 16> kSpecialKeys{{
    {.key = PadKey::Hide,      .x =   4, .y =   4, .w =  90, .h = 30, .label = "Hide"},
    {.key = PadKey::Escape,    .x =  98, .y =   4, .w =  60, .h = 30, .label = "Esc"},
    {.key = PadKey::Move,      .x = 640, .y =   4, .w = 156, .h = 30, .label = "Move"},
    {.key = PadKey::Backspace, .x = 706, .y =  38, .w =  90, .h = 38, .label = "Backspace"},
    {.key = PadKey::Tab,       .x =   4, .y =  80, .w =  76, .h = 38, .label = "Tab"},
    {.key = PadKey::Caps,      .x =   4, .y = 122, .w = 100, .h = 38, .label = "Caps"},
    {.key = PadKey::Enter,     .x = 702, .y = 122, .w =  94, .h = 38, .label = "Enter"},
    {.key = PadKey::Shift,     .x =   4, .y = 164, .w = 132, .h = 38, .label = "Shift"},
    {.key = PadKey::Up,        .x = 690, .y = 164, .w =  50, .h = 38, .label = "^"},
    {.key = PadKey::Delete,    .x = 744, .y = 164, .w =  52, .h = 38, .label = "Del"},
    {.key = PadKey::Ctrl,      .x =   4, .y = 206, .w =  96, .h = 32, .label = "Ctrl"},
    {.key = PadKey::Alt,       .x = 104, .y = 206, .w =  66, .h = 32, .label = "Alt"},
    {.key = PadKey::Space,     .x = 174, .y = 206, .w = 456, .h = 32, .label = ""},
    {.key = PadKey::Left,      .x = 636, .y = 206, .w =  50, .h = 32, .label = "<"},
    {.key = PadKey::Down,      .x = 690, .y = 206, .w =  50, .h = 32, .label = "v"},
    {.key = PadKey::Right,     .x = 744, .y = 206, .w =  52, .h = 32, .label = ">"},
}};
// clang-format on

constexpr const SpecialKey& special_key(PadKey k) {
    for (const SpecialKey& s : kSpecialKeys)
        if (s.key == k) return s;
    return kSpecialKeys[0];
}

// The modifier lights (sprite kbf1), relative to the keyboard's top left; each
// lies on its key.
struct ModifierLight {
    PadKey key;
    int x, y;
};

// clang-format off
constexpr std::array<ModifierLight, 4> kModifierLights{{
    {.key = PadKey::Caps,  .x =  82, .y = 142},
    {.key = PadKey::Alt,   .x = 117, .y = 213},
    {.key = PadKey::Ctrl,  .x =  12, .y = 213},
    {.key = PadKey::Shift, .x =  97, .y = 187},
}};
// clang-format on
constexpr int kLightW = 14;
constexpr int kLightH = 8;

// The move mark (newkb1) over the Move key while the keyboard is being moved.
constexpr int kMoveMarkX = 675;
constexpr int kMoveMarkY = 8;
constexpr int kMoveMarkW = 110;
constexpr int kMoveMarkH = 22;

// ---------------------------------------------------------------- settings

constexpr int kSettingsButtonSize = 90;  // NTconfig1

constexpr int kMouseIconW = 70, kMouseIconH = 88;
constexpr int kTouchIconW = 80, kTouchIconH = 64;
constexpr int kKbIconW = 104, kKbIconH = 42;

}  // namespace rd

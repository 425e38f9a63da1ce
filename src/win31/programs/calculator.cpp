/*
 * Builds the key table at compile time from the keypad picture's own list, and paints the window
 * from the engine's strings. Each key gets a window position and the code it sends, and a press is
 * looked up in that table. Painting reads calcdigit and calcM; Copy and Paste go between calcdigit
 * and calcclpbrd, with a paste replayed as key presses.
 */
#include "win31/programs/calculator.h"

#include <string_view>

#include "assets/win31/calculator_keypad.h"
#include "core/dispatch.h"
#include "core/engines/engines.h"
#include "core/game.h"
#include "look/scheme31.h"
#include "win31/programs/program_parts.h"
#include "win31/windows/drop_down.h"
#include "win31/windows/window_frame.h"

namespace rd {

namespace {

constexpr int kTitleK = 30;
constexpr int kWellX = 17, kWellY = 40, kWellW = 150, kWellH = 19;
constexpr int kDigitsRight = 155, kDigitsY = 45;
constexpr int kMemoryMarkX = 139, kMemoryMarkY = 68;
constexpr int kMenuLineY = 29;

// The engine's code for a key's caption; "%" computes nothing.
constexpr const char* engine_code(std::string_view caption) {
    struct Named {
        std::string_view caption;
        const char* code;
    };
    constexpr Named kNamed[] = {{"Back", "BACK"}, {"sqrt", "SQRT"}, {"%", nullptr}};
    for (const Named& n : kNamed)
        if (n.caption == caption) return n.code;
    // The view is handed on as a C string, so a caption in the key table must be a whole
    // null-terminated literal, not a slice of a longer one.
    return caption.data();  // the other captions are the codes
}

struct KeyFaces {
    CalculatorKeyFace face[keypad31::kKeyCount];
};

constexpr KeyFaces key_faces() {
    KeyFaces f{};
    for (int i = 0; i < keypad31::kKeyCount; ++i) {
        const keypad31::Key& k = keypad31::kKeys[i];
        // Key positions are stored relative to the picture. Adding the origin at which the sprite
        // is drawn keeps the keys on it if the picture is moved.
        f.face[i] = {.x = keypad31::kPictureX + k.x, .y = keypad31::kPictureY + k.y, .w = k.w,
                     .caption = k.caption, .colour = k.colour, .code = engine_code(k.caption)};
    }
    return f;
}

constexpr KeyFaces kFaces = key_faces();
constexpr auto kKeys = calculator_keys(kFaces.face, keypad31::kKeyH);

// A clipboard text that is a number: an optional minus, digits with at most
// one point, and at least one digit.
bool is_number(std::string_view s) {
    if (s.starts_with('-')) s.remove_prefix(1);
    int digits = 0, points = 0;
    for (char c : s) {
        if (c >= '0' && c <= '9') ++digits;
        else if (c == '.') ++points;
        else return false;
    }
    // Accepts "-.5" and "5.", and turns down "", "-", "." and "1.2.3".
    return digits > 0 && points <= 1;
}

}  // namespace

void paint_calculator31(Game& g) {
    const int w = kCalculator31;
    g.window = w;
    if (g.W31MZ[w] != 0) return;
    const int x = g.W31PX[w], y = g.W31PY[w];
    paint_frame_body31(g, w);
    swatch31(g, kDarkSwatch31, x + kWellX, y + kWellY, kWellW, kWellH);
    // One pixel in on each side, 148 by 17 inside 150 by 19, so the dark swatch shows as an
    // outline.
    swatch31(g, kInsideSwatch31, x + kWellX + 1, y + kWellY + 1, kWellW - 2, kWellH - 2);
    paint_frame_caption31(g, w);
    paint_window_title31(g, w, "Calculator", kTitleK);
    g.cv.sprite("J31calc", 0, x + keypad31::kPictureX, y + keypad31::kPictureY);
    swatch31(g, kDarkSwatch31, x + 1, y + kMenuLineY, g.W31SX[w] - 2, 1);

    g.cv.set_font(kTextFont31);
    g.cv.set_halign(HAlign::Right);
    g.cv.text_colour(x + kDigitsRight, y + kDigitsY, g.calcdigit, look31::kBlack);
    g.cv.set_halign(HAlign::Left);
    if (g.calcM != "0") g.cv.text_colour(x + kMemoryMarkX, y + kMemoryMarkY, "M", look31::kBlack);
    paint_menu_labels31(g, w);
}

void press_calculator31(Game& g) { press_calculator_key(g, kCalculator31, kKeys); }

void copy_display31(Game& g) { g.calcclpbrd = g.calcdigit; }

void paste_number31(Game& g) {
    const std::string text = g.calcclpbrd;
    if (!is_number(text)) return;
    for (char c : text)
        if (c != '-') J31calculator(g, std::string(1, c));
    // The sign goes last, after the digits it applies to: "-12" is sent as 1, 2, +/-.
    if (text.starts_with('-')) J31calculator(g, "+/-");
}

}  // namespace rd

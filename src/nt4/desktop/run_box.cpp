/*
 * Draws the Run box and its error box and answers their buttons. The typed text goes from
 * g.JNT4run to JNT4RUNP, which looks it up in a small word table, hands a command number to
 * JNT4MCBANK, plays a sound and closes the Run box whether or not the word was found. The painters
 * also manage the focus: while their box is active they write tabLimit, and once per marker in
 * MULTIP2 they set tabIndex and tabChoise.
 */
#include "nt4/desktop/run_box.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

#include "core/game.h"
#include "core/hit_test.h"
#include "core/sounds.h"
#include "nt4/desktop/command_bank.h"
#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/lifecycle.h"
#include "nt4/look/buttons.h"
#include "nt4/look/fields.h"
#include "nt4/look/look_nt4.h"

namespace rd {

namespace {

using namespace look_nt4;

struct RunWord {
    const char* word;
    int command;
};
// clang-format off
constexpr RunWord kRunWords[] = {
    {.word = "calc",    .command = 24},  // Calculator
    {.word = "mspaint", .command = 33},  // Paint
    {.word = "sol",     .command = 51},  // Solitaire
    {.word = "winmine", .command = 52},  // Minesweeper
};
// clang-format on
static_assert(std::size(kRunWords) == 4);

constexpr int kRunErrorCommand = 44;
constexpr int kClickSound = 2, kCriticalSound = 3;
// Stored in MULTIP2 of the window once its first focus is set. Without this marker the painters
// would put the focus back on every paint, and Tab could not move it.
constexpr double kFocusSet = 79;

// The Run box's places, from its corner.
// clang-format off
constexpr Rect kOkButton     = Rect::sized(96,  136, 75, 23);
constexpr Rect kCancelButton = Rect::sized(177, 136, 75, 23);
constexpr Rect kBrowseButton = Rect::sized(258, 136, 75, 23);
constexpr Rect kOpenField    = Rect::sized(57,  82,  281, 20);
constexpr Rect kErrorOk      = Rect::sized(228, 82,  41,  23);
// Starts one pixel left of the drawn button, at 227 against 228; the right edge is 269 for both.
constexpr Rect kErrorOkPress = {.x1 = 227, .y1 = 82, .x2 = 269, .y2 = 105};
// clang-format on
constexpr int kOpenIndex = 0, kOkIndex = 1, kCancelIndex = 2, kBrowseIndex = 3;
constexpr int kWhiteField = 1;
constexpr const char* kRunIcon = "J95newicon1";
constexpr int kRunIconFrame = 31;
constexpr const char* kNotice = "J95notice";
constexpr int kCriticalStop = 2;

std::string lower(std::string_view text) {
    std::string s(text);
    // Taking the character as unsigned char matters: std::tolower is undefined for negative values
    // other than EOF, which a plain char above 127 can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Compares the whole text, so "CALC.EXE" gives 24 while "calc" with a space after it gives 0. Zero
// means not found, so no table row may use command 0.
int command_of(std::string_view text) {
    const std::string s = lower(text);
    for (const RunWord& r : kRunWords)
        if (s == r.word || s == std::string(r.word) + ".exe") return r.command;
    return 0;
}

// The box is given from the window's corner and follows the window: with window 10 at 100, 200 the
// OK button is tested from 196, 336.
bool on(const Game& g, int w, const Rect& box) { return hit_drawn(g, box.moved(g.W31PX[w], g.W31PY[w])); }

void text_at(Game& g, int x, int y, std::string_view text, int colour) {
    g.cv.set_colour(colour);
    g.cv.text(x, y, text);
}

void run_box_at(Game& g, int x, int y) {
    const int w = kRunBoxNt4;
    g.tabDefault = kOkIndex;
    if (g.JXPWactive == w) {
        g.tabLimit = kBrowseIndex;
        if (!g.MULTIP2[w].equals(kFocusSet)) {
            g.MULTIP2[w].set(kFocusSet);
            g.tabIndex = kOpenIndex;
            g.tabChoise = kOkIndex;
        }
    }
    g.cv.sprite(kRunIcon, kRunIconFrame, x + 13, y + 38);
    g.cv.set_font("msans7");
    g.cv.set_halign(HAlign::Left);
    text_at(g, x + 57, y + 37, "Type the name of a program, folder, or document,#and Windows will open it for you.", kBlack);
    text_at(g, x + 14, y + 83, "Open:", kBlack);
    const Rect f = kOpenField.moved(x, y);
    JNT4TXTAREA(g, f.x1, f.y1, f.w(), f.h(), kWhiteField, kOpenIndex, w, g.JNT4run);
    g.cv.sprite("J95ddbutton1", 0, x + 320, y + 84);
    g.cv.sprite("J95chkbox2", 2, x + 57, y + 105);
    g.cv.set_font("msans7");
    text_at(g, x + 74, y + 104, "Run in Separate Memory Space", kWhite);
    text_at(g, x + 73, y + 103, "Run in Separate Memory Space", kDarkGrey);
    const auto button = [&](const Rect& b, int enabled, const char* caption, int index) {
        const Rect p = b.moved(x, y);
        JNT4BT(g, p.x1, p.y1, enabled, p.w(), p.h(), caption, kBlack, index, w);
    };
    // An empty text passes 0 for enabled; run_box_ok makes the same test itself, so a press on the
    // button then does nothing.
    button(kOkButton, g.JNT4run.empty() ? 0 : 1, "OK", kOkIndex);
    button(kCancelButton, 1, "Cancel", kCancelIndex);
    button(kBrowseButton, 1, "Browse...", kBrowseIndex);
}

void run_error_box_at(Game& g, int x, int y) {
    const int w = kRunErrorBoxNt4;
    if (g.JXPWactive == w) {
        g.tabLimit = 0;
        // The first focus waits until _bios_time has reached 1. Until then the marker stays unset,
        // so the next paint tries again.
        if (!g.MULTIP2[w].equals(kFocusSet) && g.global._bios_time >= 1) {
            g.tabIndex = 0;
            g.tabChoise = 0;
            g.MULTIP2[w].set(kFocusSet);
        }
    }
    g.cv.sprite(kNotice, kCriticalStop, x + 13, y + 33);
    g.cv.set_font("msans7");
    g.cv.set_halign(HAlign::Left);
    // The typed text is read at each paint, not kept from when the box opened, so JNT4run has to
    // outlast the Run box that JNT4RUNP closes.
    text_at(g, x + 64, y + 32,
            "Cannot find the file'" + g.JNT4run +
                "' (or one of its components). Make sure the path and#filename are correct and that all required libraries are available.",
            kBlack);
    const Rect b = kErrorOk.moved(x, y);
    JNT4BT(g, b.x1, b.y1, 1, b.w(), b.h(), "OK", kBlack, 0, w);
}

}  // namespace

void JNT4RUNP(Game& g, std::string_view text) {
    // "sol.exe" gives 51 and the click sound; "notepad" gives 0, which takes the other branch to
    // command 44 and the critical sound.
    if (const int command = command_of(text)) {
        JNT4MCBANK(g, command);
        JPCsnd(g, kClickSound);
    } else {
        JNT4MCBANK(g, kRunErrorCommand);
        JPCsnd(g, kCriticalSound);
    }
    JNT4PROGCLOSER(g, kRunBoxNt4, kClose);
}

void paint_run_box_nt4(Game& g) { run_box_at(g, g.W31PX[kRunBoxNt4], g.W31PY[kRunBoxNt4]); }
void paint_run_error_box_nt4(Game& g) { run_error_box_at(g, g.W31PX[kRunErrorBoxNt4], g.W31PY[kRunErrorBoxNt4]); }

void run_box_ok(Game& g) {
    // The text is handed over as it stands: the parser only compares it.
    if (!g.JNT4run.empty()) JNT4RUNP(g, std::string(g.JNT4run));
}

void run_box_cancel(Game& g) { JNT4PROGCLOSER(g, kRunBoxNt4, kClose); }

void run_error_ok(Game& g) { JNT4PROGCLOSER(g, kRunErrorBoxNt4, kClose); }

void press_run_box(Game& g) {
    const int w = kRunBoxNt4;
    if (on(g, w, kOkButton)) run_box_ok(g);
    else if (on(g, w, kCancelButton)) run_box_cancel(g);
}

void press_run_error_box(Game& g) {
    if (on(g, kRunErrorBoxNt4, kErrorOkPress)) run_error_ok(g);
}

}  // namespace rd

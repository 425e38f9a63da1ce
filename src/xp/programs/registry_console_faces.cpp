// The Registry Editor shows the five root keys under My Computer, none
// opened; the command prompt shows the system's banner and the prompt of
// the first account's folder, then the console's text with its caret.
#include "core/console.h"
#include "core/game.h"
#include "xp/logon/logon_screens.h"
#include "xp/look/look_xp.h"
#include "xp/programs/editor_faces.h"

namespace rd {

namespace {

constexpr int kRegistry = 21, kConsole = 22;

constexpr const char* kRootKeys[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS",
                                     "HKEY_CURRENT_CONFIG"};
constexpr int kTreeW = 165, kRowH = 16;
constexpr int kGuide = make_colour(160, 160, 160);
constexpr int kConsoleGrey = make_colour(192, 192, 192);
constexpr int kLineH = 14;

}  // namespace

void paint_registry_editor_xp(Game& g) {
    const int w = kRegistry;
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    const int top = y + 40, bottom = y + sy - 24;
    g.cv.rect_colour(x + 4, top, x + kTreeW, bottom, look_xp::kWhite);
    g.cv.rect_colour(x + kTreeW + 4, top, x + sx - 5, bottom, look_xp::kWhite);
    g.cv.rect_colour(x + 4, top, x + kTreeW, bottom, look_xp::kShadow, true);
    g.cv.rect_colour(x + kTreeW + 4, top, x + sx - 5, bottom, look_xp::kShadow, true);
    g.cv.sprite("JXPwindow_baricon1", 0, x + 8, top + 3);
    g.cv.set_font("sans7");
    g.cv.text_colour(x + 27, top + 6, "My Computer", look_xp::kBlack);
    for (int i = 0; i < 5; ++i) {
        const int ry = top + 3 + kRowH * (i + 1);
        g.cv.rect_colour(x + 15, ry - kRowH + 14, x + 15, ry + 8, kGuide);
        g.cv.rect_colour(x + 15, ry + 8, x + 21, ry + 8, kGuide);
        // The key's "+" box: each root key has keys under it.
        g.cv.rect_colour(x + 11, ry + 4, x + 19, ry + 12, look_xp::kWhite);
        g.cv.rect_colour(x + 11, ry + 4, x + 19, ry + 12, kGuide, true);
        g.cv.rect_colour(x + 13, ry + 8, x + 17, ry + 8, look_xp::kBlack);
        g.cv.rect_colour(x + 15, ry + 6, x + 15, ry + 10, look_xp::kBlack);
        g.cv.sprite("JXPwindow_baricon1", 5, x + 22, ry);
        g.cv.text_colour(x + 41, ry + 3, kRootKeys[i], look_xp::kBlack);
    }
    // The values pane's column headings.
    g.cv.rect_colour(x + kTreeW + 5, top + 1, x + sx - 6, top + 17, look_xp::kFace);
    g.cv.text_colour(x + kTreeW + 10, top + 5, "Name", look_xp::kBlack);
    g.cv.text_colour(x + kTreeW + 90, top + 5, "Type", look_xp::kBlack);
    g.cv.text_colour(x + kTreeW + 150, top + 5, "Data", look_xp::kBlack);
    g.cv.text_colour(x + 8, y + sy - 19, "My Computer", look_xp::kBlack);
}

void paint_command_prompt_xp(Game& g) {
    const int w = kConsole;
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    g.cv.rect_colour(x + 4, y + 22, x + sx - 5, y + sy - 5, look_xp::kBlack);
    compose_console(g, g.W31MX[w] == 0 ? kConsoleRowsXp : kConsoleRowsMaximisedXp);
    g.cv.set_font("vgatext");
    const int tx = x + 6, ty = y + 24;
    g.cv.text_colour(tx, ty, "Microsoft Windows XP [Version 5.1.2600]#(C) Copyright 1985-2001 Microsoft Corp.", kConsoleGrey);
    // The prompt of the user's folder, the console's text after it.
    const int py = ty + 3 * kLineH;
    int px = tx;
    // The folder of the account that logged on; a machine that named none has its owner's.
    const std::string_view user = logged_on_account_xp(g);
    for (const std::string_view part : {std::string_view("C:\\Documents and Settings\\"), user, std::string_view(">")}) {
        g.cv.text_colour(px, py, part, kConsoleGrey);
        px += g.cv.text_width(part);
    }
    g.cv.text_colour(px, py, g.JXPCMDRAW, kConsoleGrey);
}

}  // namespace rd

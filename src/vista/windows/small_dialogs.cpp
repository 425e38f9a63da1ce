/*
 * Draws two fixed-layout dialogs, the permission prompt and the Run box. Both take the window's
 * place and size through origin_of and set their push buttons with buttons(), which measures from
 * the right edge. The prompt is plain pictures and text, while the Run box also shows the text
 * held in the window's MULTIP value, with a blinking caret.
 */
#include "vista/windows/small_dialogs.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/game.h"
#include "vista/look/widgets.h"

namespace rd {

namespace {

constexpr int kBlack = 0, kFootGrey = make_colour(240, 240, 240), kRule = 14605005, kCaretLit = 10;
constexpr int kShield = 14, kRunIcon = 24, kProgramIcon = 15;  // frames of the title icons

struct Origin {
    int x, y, sx, sy;
};
Origin origin_of(const Game& g) {
    const int w = g.window;
    return {g.W31PX[w], g.W31PY[w], g.W31SX[w], g.W31SY[w]};
}

// A row of push buttons, each (caption, left edge from the right, width).
struct ButtonPlace {
    std::string_view caption;
    int from_right;
    int w;
};
void buttons(Game& g, const Origin& o, int y, std::initializer_list<ButtonPlace> row) {
    // from_right reaches to the button's left edge, so its right edge lies from_right - w from the
    // window's. Continue (160, 73) ends 87 px from the right, 5 px before Cancel starts at 82.
    for (const ButtonPlace& b : row) JVIBT(g, o.x + o.sx - b.from_right, o.y + y, kButtonNormal, b.w, 21, b.caption, 0, 0, kBlack);
}

}  // namespace

void draw_user_account_control_vista(Game& g) {
    Canvas& c = g.cv;
    const Origin o = origin_of(g);
    c.set_halign(HAlign::Left);
    // The band that says who asks, with its shield.
    c.sprite_stretched("JVIuacband1", 0, o.x + 4, o.y + 22, o.sx - 8, 36);
    // The band covers 36 px from y 22, so this 1 px rule lies directly under it at 58.
    c.rect_colour(o.x + 4, o.y + 58, o.x + o.sx - 5, o.y + 58, kRule);
    c.sprite_stretched("JVIwindow_baricon1", kShield, o.x + 12, o.y + 28, 24, 24);
    c.set_font("sans8b");
    c.text_colour(o.x + 44, o.y + 34, "Windows needs your permission to continue", make_colour(0, 51, 153));
    c.set_font("sans7");
    c.text_colour(o.x + 16, o.y + 66, "If you started this action, continue.", kBlack);
    // The program that asks.
    c.sprite_stretched("JVIwindow_baricon1", kProgramIcon, o.x + 20, o.y + 82, 24, 24);
    c.set_font("sans7b");
    c.text_colour(o.x + 52, o.y + 84, "Microsoft Management Console", kBlack);
    c.set_font("sans7");
    c.text_colour(o.x + 52, o.y + 95, "Microsoft Windows", kBlack);
    c.sprite("JVIwindow_newmore1", 0, o.x + 16, o.y + 121);
    c.text_colour(o.x + 28, o.y + 118, "Details", kBlack);
    buttons(g, o, 113, {{"Continue", 160, 73}, {"Cancel", 82, 73}});
    // The foot with what the dialog is for.
    c.rect_colour(o.x + 4, o.y + 139, o.x + o.sx - 5, o.y + o.sy - 5, kFootGrey);
    // Drawn after the grey fill, whose top row it covers.
    c.rect_colour(o.x + 4, o.y + 139, o.x + o.sx - 5, o.y + 139, kRule);
    c.set_font("sans7");
    c.text_colour(o.x + 12, o.y + 147, "User Account Control helps stop unauthorized changes to your computer.", kBlack);
}

void draw_run_box_vista(Game& g) {
    Canvas& c = g.cv;
    const Origin o = origin_of(g);
    c.set_halign(HAlign::Left);
    c.sprite_stretched("JVIwindow_baricon1", kRunIcon, o.x + 12, o.y + 32, 32, 32);
    c.set_font("sans7");
    // Each # starts a new line.
    c.text_colour(o.x + 54, o.y + 32,
                  "Type the name of a program, folder, document, or#Internet resource, and Windows will open it for#you.",
                  kBlack);
    c.text_colour(o.x + 12, o.y + 77, "Open:", kBlack);
    // The command line, its text clipped to the box, the caret after it.
    const Rect field = kRunCommandLine.moved(o.x, o.y);
    JVITXTAREA(g, field.x1, field.y1, field.w(), field.h(), kTextBoxWhite);
    c.sprite("JVImoremenu1", 0, field.x2 - 10, field.y1 + 8);
    const std::string& typed = g.MULTIP[g.window].str();
    // Long text is cut 14 px before the field's right edge, which keeps it off the arrow drawn at
    // 10 px from that edge.
    c.push_clip({field.x1 + 2, field.y1 + 1, field.x2 - 14, field.y2});
    c.text_colour(field.x1 + 4, field.y1 + 5, typed, kBlack);
    // The caret shows only while _gif is 10 or less, which makes it blink as that value runs.
    if (g._gif.at_most(kCaretLit)) {
        // The text starts 4 px into the field, so the caret stands 1 px past its measured end, or
        // at 5 px when nothing is typed. It is drawn inside the clip too, so it disappears once
        // the text outgrows the field.
        const int x = field.x1 + 5 + c.text_width(typed);
        c.rect_colour(x, field.y1 + 3, x, field.y2 - 4, kBlack);
    }
    // The clip has to end here, or the buttons below would be cut to the field.
    c.pop_clip();
    buttons(g, o, 98, {{"OK", 187, 58}, {"Cancel", 125, 58}, {"Browse...", 63, 58}});
}

}  // namespace rd

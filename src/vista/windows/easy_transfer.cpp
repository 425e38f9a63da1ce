/*
 * Paints the transfer wizard's welcome page in the window being drawn. The entry function turns
 * the window's position into the page's own corner and lays the white page; the title row, the
 * welcome text and the foot then go on top, measured from that corner. The close control is the
 * exception: its place comes from the press table, in screen coordinates.
 */
#include "vista/windows/easy_transfer.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "vista/look/widgets.h"
#include "vista/shell/descriptor.h"
#include "vista/shell/panel_clicks.h"

namespace rd {

namespace {

constexpr int kBlack = 0, kWhite = 16777215, kHeadingBlue = make_colour(0, 51, 153), kRule = 14605005;
constexpr int kTitleBand = make_colour(222, 232, 245), kFoot = make_colour(240, 240, 240);
constexpr int kCloseNormal = 3, kCloseLit = 8;  // the caption buttons' close faces

// The page from the window's client corner, which stands at the screen's
// top left, 2 px down: the window lies past the screen's edges.
constexpr int kClientX = 4, kClientY = 22, kPageW = 480;
// Rows below the page's corner. Neighbouring bands share their edge row, and the rules at 30 and
// 294 are painted on those shared rows.
constexpr int kTitleBottom = 30, kPageBottom = 294, kFootBottom = 327;
constexpr int kTextX = 40;

struct Page {
    int x, y;
};

void title_row(Game& g, const Page& p) {
    Canvas& c = g.cv;
    c.rect_colour(p.x, p.y, p.x + kPageW - 1, p.y + kTitleBottom, kTitleBand);
    c.rect_colour(p.x, p.y + kTitleBottom, p.x + kPageW - 1, p.y + kTitleBottom, kRule);
    c.sprite("JVIwindow_bckonly1", 1, p.x + 6, p.y + 4);
    c.sprite_stretched("JVIeasytransfer1", 0, p.x + 40, p.y + 8, 24, 16);
    c.set_font("sans8");
    c.set_halign(HAlign::Left);
    c.text_colour(p.x + 70, p.y + 10, "Windows Easy Transfer", kBlack);
    // The close control is tested on the screen, wherever the window lies,
    // and stands where the pointer's tip is when its press lands.
    const PanelBox& b = panel_box_of(kFullScreenVista, PanelAction::CloseFullScreen);
    // The hover test below uses the box as the table has it, while the picture stands
    // kRawControlDrop lower. Moving the tested box as well would part the lit look from the place
    // where a press counts.
    const Rect drawn = b.box.moved(0, kRawControlDrop);
    // The corner moves in by one pixel and the size shrinks by one, so the right and bottom edges
    // stay on the box's own.
    c.sprite_stretched("JVIwindow_button1", hit_raw(g, b.box) ? kCloseLit : kCloseNormal, drawn.x1 + 1, drawn.y1 + 1,
                       drawn.w() - 1, drawn.h() - 1);
}

void welcome_page(Game& g, const Page& p) {
    Canvas& c = g.cv;
    const int x = p.x + kTextX;
    c.set_halign(HAlign::Left);
    c.set_font("segoeui14");
    c.text_colour(x, p.y + 44, "Welcome to Windows Easy Transfer", kHeadingBlue);
    c.set_font("sans8");
    c.text_colour(x, p.y + 82,
                  "Windows Easy Transfer enables you to transfer files and settings#"
                  "from one computer to another. No information is deleted from#your old computer.",
                  kBlack);
    c.text_colour(x, p.y + 128, "You can transfer:", kBlack);
    c.text_colour(x + 12, p.y + 144,
                  "User accounts#Files and folders#Program settings#Internet settings and favorites#"
                  "E-mail settings, contacts, and messages",
                  kBlack);
    // One 3 x 3 square for each of the five lines above. The step of 13 has to match the line
    // height of "sans8": the first square starts at 149 and the last at 149 + 13 * 4 = 201.
    for (int k = 0; k < 5; ++k) c.rect_colour(x + 4, p.y + 149 + 13 * k, x + 6, p.y + 151 + 13 * k, kBlack);
    c.sprite("JVIeasytransfer1", 0, p.x + 340, p.y + 128);
    c.text_colour(x, p.y + 226,
                  "Tip: Close all programs before continuing. If you use a user#"
                  "account that is protected, you will be asked to confirm.",
                  kHeadingBlue);
}

void foot(Game& g, const Page& p) {
    Canvas& c = g.cv;
    c.rect_colour(p.x, p.y + kPageBottom, p.x + kPageW - 1, p.y + kFootBottom, kFoot);
    c.rect_colour(p.x, p.y + kPageBottom, p.x + kPageW - 1, p.y + kPageBottom, kRule);
    // The button is 21 high and starts 6 px into the foot, at 300, so it ends at 321, 6 px above
    // kFootBottom.
    JVIBT(g, p.x + 388, p.y + kPageBottom + 6, kButtonNormal, 75, 21, "Next", 0, 0, kBlack);
}

}  // namespace

void draw_easy_transfer_vista(Game& g) {
    const Page p = {g.W31PX[g.window] + kClientX, g.W31PY[g.window] + kClientY};
    // The white has to come first: it also covers rows 30 and 294, where the title row and the
    // foot then draw their rules.
    g.cv.rect_colour(p.x, p.y + kTitleBottom, p.x + kPageW - 1, p.y + kPageBottom, kWhite);
    title_row(g, p);
    welcome_page(g, p);
    foot(g, p);
}

}  // namespace rd

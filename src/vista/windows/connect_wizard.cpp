/*
 * Paints the wizard's page from the window's position and size alone: the question, one row for
 * each entry of the table of ways, the check box and link, and the foot with its button. The upper
 * content is placed from the window's top left corner, while the foot is placed from its bottom
 * and right edges. No press or choice is read here.
 */
#include "vista/windows/connect_wizard.h"

#include <string_view>

#include "core/game.h"
#include "vista/look/widgets.h"

namespace rd {

namespace {

constexpr int kBlack = 0, kGrey = 6710886, kLinkBlue = 13985280, kHeadingBlue = make_colour(0, 51, 153);
constexpr int kRule = 14605005, kFootGrey = make_colour(240, 240, 240);
constexpr int kOptionArrow = 3;  // the arrow among the wizard's pictures

// The ways to connect, each with its picture (a frame of the wizard's
// pictures), its name and what it uses.
struct Way {
    int picture;
    std::string_view name, uses;
};
constexpr Way kWays[] = {
    {0, "Wireless", "Connect using a wireless router or a wireless network."},
    {1, "Broadband (PPPoE)", "Connect using DSL or cable that requires a user name and password."},
    {2, "Dial-up", "Connect using a dial-up modem or ISDN."},
};
// The rows start at 86, 126 and 166. A fourth would start at 206, on top of the check box at 204.
constexpr int kFirstWayY = 86, kWayPitch = 40, kWayX = 30;

}  // namespace

void draw_connect_wizard_vista(Game& g) {
    Canvas& c = g.cv;
    const int w = g.window;
    const int px = g.W31PX[w], py = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    c.set_halign(HAlign::Left);
    c.set_font("sans10");
    c.text_colour(px + 22, py + 60, "How do you want to connect?", kHeadingBlue);
    int y = py + kFirstWayY;
    for (const Way& way : kWays) {
        c.sprite("JVIconnect1", kOptionArrow, px + kWayX, y + 4);
        c.sprite("JVIconnect1", way.picture, px + kWayX + 26, y + 4);
        // Each pass sets both fonts, since the row before leaves the smaller one in force.
        c.set_font("sans8");
        c.text_colour(px + kWayX + 58, y + 4, way.name, kHeadingBlue);
        c.set_font("sans7");
        c.text_colour(px + kWayX + 58, y + 19, way.uses, kGrey);
        y += kWayPitch;
    }
    c.sprite("JVIchkbox1", 0, px + 24, py + 204);
    c.set_font("sans7");
    c.text_colour(px + 42, py + 205, "Show connection options that this computer is not set up to use", kBlack);
    c.text_colour(px + 24, py + 222, "Help me choose", kLinkBlue);
    c.rect_colour(px + 4, py + sy - 34, px + sx - 5, py + sy - 5, kFootGrey);
    // Drawn after the foot so that this one-pixel line replaces the foot's top row; in the other
    // order the foot would hide it.
    c.rect_colour(px + 4, py + sy - 34, px + sx - 5, py + sy - 34, kRule);
    JVIBT(g, px + sx - 88, py + sy - 29, kButtonNormal, 75, 21, "Cancel", 0, 0, kBlack);
}

}  // namespace rd

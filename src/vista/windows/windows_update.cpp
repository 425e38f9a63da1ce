/*
 * Paints the Windows Update window as a fixed picture: the task pane, the heading, the status box,
 * the summary of settings and the offer box. The window's position and size are the only state it
 * reads, and the texts are constants, so nothing here looks for updates. Each helper sets the
 * alignment and font it needs, because the canvas keeps the settings of whoever drew before.
 */
#include "vista/windows/windows_update.h"

#include "core/game.h"
#include "vista/look/widgets.h"

namespace rd {

namespace {

constexpr int kBlack = 0, kWhite = 16777215, kNavy = 8388608, kLinkBlue = 13985280;
constexpr int kBoxEdge = 15387325, kOfferFill = 13041663;
constexpr int kPaneW = 125, kPaneTop = 50;

// y counts from the window's top, so the links stay in place when the height changes. The default
// font lets plain links leave it out.
struct PaneLink {
    int y;
    const char* text;
    const char* font = "sans7";
};
// clang-format off
constexpr PaneLink kPaneLinks[] = {
    {58,  "Check for updates"},
    {78,  "Change settings"},
    {98,  "View update history"},
    {118, "Restore hidden updates"},
    {138, "Updates: frequently#asked questions"},
    {279, "See also", "sans7b"},
    {299, "Security Center"},
    {319, "Installed updates"},
};
// clang-format on
constexpr int kPaneTextX = 21;

void task_pane(Game& g, int px, int py, int sx, int sy) {
    Canvas& c = g.cv;
    // The height leaves out the 50 px above the pane and 4 px below it. The background goes first,
    // or it would cover the icons and links.
    c.sprite_stretched("JVImypcdetbck1", 0, px + 4, py + kPaneTop, kPaneW, sy - 54);
    c.sprite("JVIwindow_baricon1", 37, px + 4, py + 57);
    c.sprite("JVIwindow_baricon1", 38, px + 4, py + 142);
    c.sprite("JVIwindow_baricon1", 38, px + sx - 21, py + 52);
    c.set_halign(HAlign::Left);
    for (const PaneLink& l : kPaneLinks) {
        c.set_font(l.font);
        c.text_colour(px + kPaneTextX, py + l.y, l.text, kWhite);
    }
}

void status_box(Game& g, int px, int py, int sx) {
    Canvas& c = g.cv;
    c.sprite_stretched("JVIupdbar1", 0, px + 144, py + 85, 326, 26);
    c.sprite("JVIwupdi1", 0, px + 150, py + 87);
    // The outline follows the bar, so the bar cannot hide its edge.
    c.rect_colour(px + 144, py + 85, px + sx - 8, py + 145, kBoxEdge, true);
    c.rect_colour(px + 144, py + 110, px + sx - 8, py + 110, kBoxEdge);
    c.set_halign(HAlign::Left);
    c.set_font("sans8");
    c.text_colour(px + 177, py + 92, "Check for updates for your computer", kNavy);
    c.set_font("sans7");
    c.text_colour(px + 177, py + 117,
                  "Always install the latest updates to enhance#your computer's security and performance.", kBlack);
    JVIBT(g, px + 380, py + 118, kButtonNormal, 80, 17, "Check for updates", 0, 0, kBlack);
}

void settings_summary(Game& g, int px, int py) {
    Canvas& c = g.cv;
    c.set_halign(HAlign::Left);
    c.set_font("sans7");
    // Labels and values are two separate blocks that must match line by line. The double # leaves
    // an empty label beside "(recommended)", so that "You receive updates:" meets "For Windows
    // only." on the fifth line.
    c.text_colour(px + 144, py + 162,
                  "Most recent check for updates:#Updates were installed:#You have Windows set to:##You receive updates:",
                  kBlack);
    c.text_colour(px + 273, py + 162,
                  "Never#Never#Automatically install updates everyday at 3:00AM#(recommended)#For Windows only.", kBlack);
}

void offer_box(Game& g, int px, int py) {
    Canvas& c = g.cv;
    // Fill first, then the outline on the same rectangle; the other way round the fill would cover
    // the edge.
    c.rect_colour(px + 270, py + 230, px + 423, py + 250, kOfferFill);
    c.rect_colour(px + 270, py + 230, px + 423, py + 250, kBoxEdge, true);
    c.sprite("JVIwupdbom1", 0, px + 276, py + 232);
    c.set_halign(HAlign::Left);
    c.set_font("sans7");
    c.text_colour(px + 293, py + 235, "Get updates for more products", kLinkBlue);
}

}  // namespace

void draw_windows_update_vista(Game& g) {
    Canvas& c = g.cv;
    const int w = g.window;
    const int px = g.W31PX[w], py = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    task_pane(g, px, py, sx, sy);
    c.set_halign(HAlign::Left);
    c.set_font("sans8");
    c.text_colour(px + 144, py + 59, "Windows Update", kNavy);
    status_box(g, px, py, sx);
    settings_summary(g, px, py);
    offer_box(g, px, py);
}

}  // namespace rd

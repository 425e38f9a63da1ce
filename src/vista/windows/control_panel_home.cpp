// The Control Panel's home page: the left pane with its two labels and ten
// category blocks in two columns, each with its badge, heading and links,
// lit under the pointer within the box its press is tested in.
#include <span>
#include <string_view>

#include "core/game.h"
#include "vista/look/widgets.h"
#include "vista/shell/panel_clicks.h"
#include "vista/shell/window_boxes.h"
#include "vista/windows/control_panel.h"

namespace rd {

namespace {

constexpr int kGreen = 1207808, kLinkBlue = 13985280;
constexpr int kBadgeSize = 36;

struct Spot {
    int x, y;
};

struct CategoryBlock {
    // This is the value of a press command, not a window number of the page table: System and
    // Maintenance has 39 here, while its page there is window 41.
    int command;      // the block's box is the handler's box of this command
    Rect highlight;   // as drawn; a right side from kSX
    // A frame of the home page's badge pictures: even numbers stand in the left column, odd ones
    // in the right.
    int badge;
    Spot badge_at;
    std::string_view heading;
    Spot heading_at;
    std::string_view links;
    Spot links_at;
    std::string_view more_links;  // a second text, after a shield
    Spot more_links_at;
    // Only refers to the spots, so the arrays must outlive the table, as the constants above it
    // do.
    std::span<const Spot> shields;
};

// clang-format off
constexpr Spot kSecurityShields[] = {{175, 150}};
constexpr Spot kAccountsShields[] = {{355, 87}, {355, 107}};

// Within a column each highlight starts where the one above ends, as with 51 to 96 and then 96 to
// 171. Changing one edge means changing its neighbour too.
constexpr CategoryBlock kBlocks[] = {
    {39, {130, 51, 310, 96},        0, {135, 54},  "System and Maintenance",             {173, 58},
         "Get started with Windows#Back up your computer", {175, 73}, {}, {}, {}},
    {40, {130, 96, 310, 171},       2, {135, 99},  "Security",                           {173, 103},
         "Check for updates#Check this computer's security#status", {175, 118},
         "Allow a program through#Windows Firewall", {191, 148}, kSecurityShields},
    {41, {130, 171, 310, 226},      4, {135, 174}, "Network and Internet",               {173, 178},
         "Connect to the Internet#View network status and tasks#Set up file sharing", {175, 193}, {}, {}, {}},
    {43, {130, 226, 310, 290},      6, {135, 229}, "Hardware and Sound",                 {173, 233},
         "Play CDs or other media#automatically#Printer#Mouse", {175, 248}, {}, {}, {}},
    {37, {130, 290, 310, 335},      8, {135, 293}, "Programs",                           {173, 297},
         "Uninstall a program#Change startup programs", {175, 312}, {}, {}, {}},
    {33, {310, 51, kSX - 7, 128},   1, {315, 54},  "User Accounts#and Family Safety",    {355, 58},
         "Set up parental control#for any user#Add or remove user#accounts", {371, 85}, {}, {}, kAccountsShields},
    {42, {310, 128, kSX - 7, 195},  3, {315, 131}, "Appearance and#Personalization",     {355, 135},
         "Change desktop background#Change the color scheme#Adjust screen resolution", {357, 162}, {}, {}, {}},
    {38, {310, 195, kSX - 7, 252},  5, {315, 198}, "Clock, Language,#and Region",        {355, 202},
         "Change keyboards or other#input methods", {357, 229}, {}, {}, {}},
    {36, {310, 252, kSX - 7, 296},  7, {315, 255}, "Ease of Access",                     {355, 259},
         "Let Windows suggest setting#Optimize visual display", {357, 274}, {}, {}, {}},
    {35, {310, 296, kSX - 7, 335},  9, {315, 299}, "Additional Options",                 {355, 302},
         {}, {}, {}, {}, {}},
};

constexpr PaneText kHomeLabels[] = {{58, "Control Panel Home"}, {78, "Classic View"}};
// One pixel below the top of the first label, at 58, to set the marker beside it.
constexpr int kHomeMarkerY = 59;
// clang-format on

const PanelBox* box_of(int command) {
    // All three conditions are needed: the table also serves other windows, and a value says which
    // command is meant only when the action is a command.
    for (const PanelBox& b : kPanelBoxes)
        if (b.w == kControlPanelVista && b.action == PanelAction::Command && b.value == command) return &b;
    // The block is still drawn in this case; it just never lights.
    return nullptr;
}

void block(Game& g, const CategoryBlock& b, int px, int py) {
    Canvas& c = g.cv;
    const PanelBox* box = box_of(b.command);
    // The test uses the handler's box, but the light is drawn from the block's own highlight, so
    // the lit area can be shaped without moving where the press lands. When a press box moves,
    // check both.
    if (box && on_window_box(g, g.window, box->box)) {
        const Rect h = window_box(g, g.window, b.highlight);
        JVISEL1(g, h.x1, h.y1, kHighlightHover, h.w(), h.h());
    }
    c.sprite_stretched("JVICP1", b.badge, px + b.badge_at.x, py + b.badge_at.y, kBadgeSize, kBadgeSize);
    // Shields are drawn at their natural size, unlike the badge, which is stretched to 36 by 36.
    for (const Spot& s : b.shields) c.sprite("JVIUACopt1", 0, px + s.x, py + s.y);
    c.set_font("sans8");
    c.text_colour(px + b.heading_at.x, py + b.heading_at.y, b.heading, kGreen);
    c.set_font("sans7");
    c.text_colour(px + b.links_at.x, py + b.links_at.y, b.links, kLinkBlue);
    c.text_colour(px + b.more_links_at.x, py + b.more_links_at.y, b.more_links, kLinkBlue);
}

}  // namespace

void draw_control_panel_home_vista(Game& g) {
    const int px = g.W31PX[g.window], py = g.W31PY[g.window];
    draw_panel_pane_vista(g, kHomeMarkerY);
    // Must come before the blocks: it sets left alignment, which block() relies on and does not
    // set itself.
    draw_panel_labels_vista(g, kHomeLabels, 0, "sans7b");
    for (const CategoryBlock& b : kBlocks) block(g, b, px, py);
}

}  // namespace rd

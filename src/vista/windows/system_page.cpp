#include "vista/windows/system_page.h"

#include <string_view>

#include "core/game.h"
#include "vista/shell/folder_clicks.h"
#include "vista/windows/computer_details.h"
#include "vista/windows/page_scroll_bar.h"
#include "vista/windows/welcome_pages.h"

namespace rd {

static_assert(kWelcomeDetails.find(kVistaEditionName) != std::string_view::npos);
static_assert(kWelcomeDetails.find(kVistaProcessor) != std::string_view::npos);
static_assert(kWelcomeDetails.find(kVistaMemory) != std::string_view::npos);

namespace {

constexpr int kWhite = 16777215, kBlack = 0, kGrey = 6710886, kLinkBlue = 13985280;
constexpr int kHeadingBlue = make_colour(30, 57, 145), kRule = 14605005, kLogoGrey = 8421504;
constexpr int kShield = 14;  // the shield among the title icons

// The task pane: its background, its headings and its links (the links with
// a shield change settings that need an administrator).
constexpr int kPaneX = 4, kPaneW = 125, kPaneTextX = 21, kPaneHeadingX = 10;
struct PaneLine {
    std::string_view text;
    int y;                 // from the top; below 0: from the bottom
    bool heading = false;
    bool shielded = false;
};
constexpr PaneLine kPane[] = {
    {.text = "Tasks", .y = 58, .heading = true},
    {.text = "Device Manager", .y = 76, .shielded = true},
    {.text = "Remote settings", .y = 92, .shielded = true},
    {.text = "System protection", .y = 108, .shielded = true},
    {.text = "Advanced system#settings", .y = 124, .shielded = true},
    {.text = "See also", .y = -82, .heading = true},
    {.text = "Windows Update", .y = -66},
    {.text = "Security Center", .y = -52},
    {.text = "Performance", .y = -38},
};

// The information, from the top of the page (before the scroll).
constexpr int kInfoLeft = 137, kLabelX = 147, kValueX = 240;
struct Section {
    std::string_view title;
    int y;
};
constexpr Section kSections[] = {
    {"Windows edition", 84},
    {"System", 146},
    {"Computer name, domain, and workgroup settings", 226},
    {"Windows activation", 306},
};
// A line of a section: a label and its value, or a line of text alone. The
// computer's name is the one value that changes: the lines that show it
// take it as they are drawn.
struct InfoLine {
    std::string_view label;
    int y;
    std::string_view value = {};
    bool link = false;
    bool computer_name = false;
};
constexpr InfoLine kLines[] = {
    {.label = "", .y = 100, .value = kVistaEditionName},
    {.label = "", .y = 114, .value = "Copyright (c) 2007 Microsoft Corporation.#All rights reserved."},
    {.label = "Rating:", .y = 162, .value = "System rating is not available", .link = true},
    {.label = "Processor:", .y = 176, .value = kVistaProcessor},
    {.label = "Memory (RAM):", .y = 190, .value = kVistaMemory},
    {.label = "System type:", .y = 204, .value = kVistaSystemType},
    {.label = "Computer name:", .y = 242, .computer_name = true},
    {.label = "Full computer name:", .y = 256, .computer_name = true},
    {.label = "Computer description:", .y = 270},
    {.label = "Workgroup:", .y = 284, .value = kVistaWorkgroup},
    {.label = "", .y = 322, .value = "Windows is activated"},
    {.label = "", .y = 336, .value = "Product ID: 89578-OEM-7332157-00204"},
};
constexpr int kSettingsLinkY = 242, kProductKeyLinkY = 336, kGenuineY = 358;

void task_pane(Game& g, int px, int py, int sy) {
    Canvas& c = g.cv;
    c.sprite_stretched("JVImypcdetbck1", 0, px + kPaneX, py + 50, kPaneW, sy - 54);
    c.set_halign(HAlign::Left);
    for (const PaneLine& l : kPane) {
        const int y = py + (l.y >= 0 ? l.y : sy + l.y);
        c.set_font(l.heading ? "sans7b" : "sans7");
        c.text_colour(px + (l.heading ? kPaneHeadingX : kPaneTextX), y, l.text, kWhite);
        if (l.shielded) c.sprite_stretched("JVIwindow_baricon1", kShield, px + kPaneHeadingX - 1, y - 1, 10, 10);
    }
}

// A link with the shield before it.
void shielded_link(Game& g, int x, int y, std::string_view text) {
    g.cv.sprite_stretched("JVIwindow_baricon1", kShield, x, y - 1, 10, 10);
    g.cv.text_colour(x + 13, y, text, kLinkBlue);
}

void information(Game& g, int px, int sx, int top) {
    Canvas& c = g.cv;
    c.set_halign(HAlign::Left);
    c.set_font("sans10");
    c.text_colour(px + kInfoLeft, top + 58, "View basic information about your computer", kHeadingBlue);
    c.set_font("sans7");
    for (const Section& s : kSections) {
        c.text_colour(px + kInfoLeft, top + s.y, s.title, kHeadingBlue);
        c.rect_colour(px + kInfoLeft + c.text_width(s.title) + 4, top + s.y + 5, px + sx - 24, top + s.y + 5, kRule);
    }
    for (const InfoLine& l : kLines) {
        const int x = l.label.empty() ? kLabelX : kValueX;
        if (!l.label.empty()) c.text_colour(px + kLabelX, top + l.y, l.label, kGrey);
        c.text_colour(px + x, top + l.y, l.computer_name ? std::string_view(g.global._userpc) : l.value,
                      l.link ? kLinkBlue : kBlack);
    }
    // The flag in its disc beside the edition's name.
    c.sprite("JVIlogo1", 0, px + sx - 156, top + 96);
    c.set_font("sans10");
    c.text_colour(px + sx - 112, top + 110, "Windows Vista", kLogoGrey);
    c.set_font("sans7");
    shielded_link(g, px + sx - 104, top + kSettingsLinkY, "Change settings");
    c.text_colour(px + sx - 104, top + kProductKeyLinkY, "Change product key", kLinkBlue);
    c.sprite("JVIgenuine1", 0, px + kLabelX, top + kGenuineY);
    c.text_colour(px + kLabelX + 52, top + kGenuineY + 8, "Learn more online...", kLinkBlue);
}

}  // namespace

void draw_system_page_vista(Game& g) {
    const int w = g.window;
    const int px = g.W31PX[w], py = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    const bool bottom = g.MULTIP2[w].inum() == 1;
    task_pane(g, px, py, sy);
    g.cv.push_clip(Rect{px + kPaneX + kPaneW, py + 50, px + sx - 17, py + sy - 4});
    information(g, px, sx, py - (bottom ? kSystemBottomOffset : 0));
    g.cv.pop_clip();
    // The thumb shows how much of the page is in view, at the top or the bottom.
    const int room = sy - 74, thumb_h = room * 7 / 10;
    const ScrollArrows& a = scroll_arrows_of(kSystemVista);
    draw_page_scroll_bar(g, a.up, a.down, bottom ? 59 + room - thumb_h : 59, thumb_h);
}

}  // namespace rd

#include "vista/shell/sidebar.h"

#include <iterator>
#include <string_view>

#include "core/clock_text.h"
#include "core/game.h"
#include "vista/shell/desktop.h"

namespace rd {

namespace {

// clang-format off
constexpr int kSidebarW = 480 - kSidebarX;
constexpr double kShade = 0.28;                   // the dark glass behind the gadgets
constexpr int kClockX = 404, kClockY = 24;        // the dial's top left
constexpr int kPivotX = kClockX + 32, kPivotY = kClockY + 32;
constexpr int kSlidesX = 396, kSlidesY = 102;
constexpr int kFeedX = 396, kFeedY = 174;
constexpr const char* kGadgetFont = "sans7";
constexpr int kWhite = 16777215, kPaleText = 15263976;
constexpr double kDegreesPerStep = -6;            // counterclockwise angles: the hands turn clockwise

// The headlines gadget's first page: its heading and three headlines of two
// lines each.
constexpr std::string_view kFeedHeading = "Headlines";
constexpr int kFirstHeadline = 23, kHeadlinePitch = 21, kLinePitch = 9;
constexpr std::string_view kHeadlines[] = {"Welcome to your", "new desktop", "Pictures of the", "week", "Tips for the", "Sidebar"};
// clang-format on

void hand(Game& g, int frame, double steps) {
    g.cv.sprite_ext("JVIclockhands1", frame, kPivotX, kPivotY, 1.0, 1.0, kDegreesPerStep * steps, kWhite, 1.0);
}

void clock_gadget(Game& g) {
    const DateTime t = g.clock.now();
    g.cv.sprite("JVIgadgetclock1", 0, kClockX, kClockY);
    hand(g, 0, hour_hand_position(t.hour, t.minute));
    hand(g, 1, t.minute);
    hand(g, 2, t.second);
}

void feed_gadget(Game& g) {
    Canvas& c = g.cv;
    c.sprite("JVIgadgetfeed1", 0, kFeedX, kFeedY);
    c.set_font(kGadgetFont);
    c.set_halign(HAlign::Left);
    c.text_colour(kFeedX + 5, kFeedY + 5, kFeedHeading, kWhite);
    for (size_t i = 0; i < std::size(kHeadlines); ++i) {
        const int y = kFeedY + kFirstHeadline + static_cast<int>(i / 2) * kHeadlinePitch + static_cast<int>(i % 2) * kLinePitch;
        c.text_colour(kFeedX + 5, y, kHeadlines[i], kPaleText);
    }
}

}  // namespace

void paint_vista_sidebar(Game& g) {
    Canvas& c = g.cv;
    c.set_alpha(kShade);
    c.rect_colour(kSidebarX, 0, kSidebarX + kSidebarW - 1, kTaskbarTopVista - 1, 0);
    c.set_alpha(1);
    // The Sidebar's own bar along its top: add a gadget, page back and on.
    c.set_font(kGadgetFont);
    c.set_halign(HAlign::Left);
    c.text_colour(kSidebarX + 6, 4, "+", kWhite);
    c.text_colour(kSidebarX + kSidebarW - 20, 4, "<  >", kWhite);
    clock_gadget(g);
    c.sprite("JVIgadgetslides1", 0, kSlidesX, kSlidesY);
    feed_gadget(g);
}

}  // namespace rd

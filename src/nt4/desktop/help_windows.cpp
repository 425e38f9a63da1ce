/*
 * Paints windows whose whole content is a ready-made picture, placed from the window's present
 * corner so that it follows the window when dragged. The help page and the topics window also read
 * their MULTIP entry, the first to choose a pop-up and the second as the sprite's frame. Painting
 * changes no state here, so pages and pop-ups are switched elsewhere.
 */
#include "nt4/desktop/help_windows.h"

#include <array>

#include "core/game.h"
#include "nt4/desktop/descriptor.h"

namespace rd {

namespace {

constexpr int kWelcome = kWelcomeWindowNt4, kHelp = kNtHelpWindowNt4, kTopics = kHelpTopicsNt4, kBooks = kBooksOnlineNt4;
constexpr int kPictureX = 2, kPictureY = 21;

// The pop-ups of the help page, 1 to 3, and the part of the shadow each casts.
struct Popup {
    const char* sprite;
    int shadow_w, shadow_h;
};
// clang-format off
constexpr std::array<Popup, 3> kPopups = {{
    {.sprite = "JNT4shtdwnh1", .shadow_w = 269, .shadow_h = 75},
    {.sprite = "JNT4shtdwnh2", .shadow_w = 272, .shadow_h = 75},
    {.sprite = "JNT4shtdwnh3", .shadow_w = 248, .shadow_h = 60},
}};
// clang-format on
constexpr int kPopupX = 10, kPopupY = 231, kShadowDrop = 6;

void picture(Game& g, int w, const char* sprite, int frame = 0) {
    g.cv.sprite(sprite, frame, g.W31PX[w] + kPictureX, g.W31PY[w] + kPictureY);
}

}  // namespace

void paint_welcome_nt4(Game& g) { picture(g, kWelcome, "JNT4wscr1"); }

void paint_nt_help_nt4(Game& g) {
    picture(g, kHelp, "JNT4shutdownhelp1");
    const double shown = g.MULTIP[kHelp].num();
    // A value that equals no index from 1 to 3, such as the 0 left by closing, draws the page
    // alone.
    for (size_t i = 0; i < kPopups.size(); ++i) {
        if (shown != static_cast<double>(i + 1)) continue;
        const Popup& p = kPopups[i];
        const int x = g.W31PX[kHelp] + kPopupX, y = g.W31PY[kHelp] + kPopupY;
        // The shadow goes first so the pop-up covers all but its offset edge: with the window at
        // 510, 59 the pop-up lies at 520, 290 and the shadow at 526, 296.
        g.cv.sprite_part("JNT4dot1", 0, 0, 0, p.shadow_w, p.shadow_h, x + kShadowDrop, y + kShadowDrop);
        g.cv.sprite(p.sprite, 0, x, y);
    }
}

void paint_help_topics_nt4(Game& g) { picture(g, kTopics, "JNT4helpt1", static_cast<int>(g.MULTIP[kTopics].num())); }

void paint_books_online_nt4(Game& g) { picture(g, kBooks, "JNT4onlineb1"); }

}  // namespace rd

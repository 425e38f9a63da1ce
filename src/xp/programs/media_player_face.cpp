// The wizard runs 0 (welcome), 1 or 2 (the privacy page with its choice),
// 3 or 4 (the file types page with its choice), then the player (7). The
// player's picture moves by a frame count it keeps in MULTIP3, so it stands
// still while the window is minimised.
#include <array>
#include <string_view>

#include "core/game.h"
#include "xp/look/fields.h"
#include "xp/look/look_xp.h"
#include "xp/programs/media_player_face.h"

namespace rd {

namespace {

// Page numbers below 7 show the wizard; 7 and above show the player.
constexpr int kPlayer = 24, kPlayerPage = 7;

// clang-format off
constexpr std::array<FaceControlXp, 3> kWizardButtons = {{
    {.caption = "< Back", .box = {.x1 = 253, .y1 = 311, .x2 = 308, .y2 = 327}},
    {.caption = "Next >", .box = {.x1 = 309, .y1 = 311, .x2 = 364, .y2 = 327}},
    {.caption = "Finish", .box = {.x1 = 366, .y1 = 311, .x2 = 420, .y2 = 327}},
}};
// The captions are empty because the wording changes from page to page. The wizard writes the
// labels from WizardPage, while these boxes fix where each choice stands.
constexpr std::array<FaceControlXp, 2> kChoices = {{
    {.caption = "", .box = {.x1 = 120, .y1 = 68, .x2 = 270, .y2 = 90}},
    {.caption = "", .box = {.x1 = 275, .y1 = 68, .x2 = 415, .y2 = 90}},
}};
constexpr FaceControlXp kSettings = {.caption = "Settings...", .box = kMediaSettingsButtonXp};

// One wizard screen. An empty first choice tells the painter to draw no option buttons at all.
struct WizardPage {
    std::string_view heading, text;
    std::string_view first = {}, second = {};  // the page's two choices, none on the welcome page
};
// Three screens serve five page numbers, since pages 1 and 2 share the second entry and pages 3
// and 4 the third.
constexpr std::array<WizardPage, 3> kPages = {{
    {.heading = "Welcome to Windows Media Player 9 Series",
     .text    = "This wizard helps you set up the Player.##Read the privacy statement to learn how the Player#"
                "uses information from the Internet, then click Next."},
    {.heading = "Select Your Privacy Options",
     .text    = "Choose how the Player gets information about your music#and videos from the Internet.",
     .first   = "Recommended settings", .second = "Custom settings"},
    {.heading = "Customize the Installation Options",
     .text    = "Choose the file types that the Player opens for you.",
     .first   = "All media file types", .second = "Only music files"},
}};

// The features along the player's left edge.
constexpr std::array<std::string_view, 7> kFeatures = {
    "Now Playing", "Media Guide", "Copy from CD", "Media Library", "Radio Tuner", "Copy to CD#or Device", "Skin Chooser",
};
// clang-format on

constexpr int kHeaderBlue = make_colour(40, 80, 170), kPaleBlue = make_colour(198, 214, 245);
constexpr int kFeatureBlue = make_colour(56, 92, 190), kScreen = make_colour(0, 0, 0);
constexpr int kBars = 24;
constexpr int kOptionDx = 6, kOptionDy = 5;

int page_of(const Game& g) { return static_cast<int>(g.MULTIP[kPlayer].num()); }

// Draws the blue header, the text, the choices if the page has them, and the three buttons. The
// page number carries the user's choice as well as the screen, so no other state is read.
void wizard(Game& g, int x, int y, int sx) {
    const int page = page_of(g);
    // Page 0 takes the first entry, 1 and 2 the second, and numbers from 3 up the third, so the
    // index stays inside the table.
    const WizardPage& p = kPages[static_cast<size_t>(page == 0 ? 0 : page <= 2 ? 1 : 2)];
    g.cv.rect_colour(x + 4, y + 22, x + sx - 5, y + 62, kHeaderBlue);
    g.cv.sprite("JXPwmplogo1", 0, x + 12, y + 26);
    g.cv.set_font("sans8b");
    g.cv.text_colour(x + 52, y + 36, p.heading, look_xp::kWhite);
    g.cv.rect_colour(x + 4, y + 300, x + sx - 5, y + 300, look_xp::kShadow);
    g.cv.set_font("sans7");
    g.cv.text_colour(x + 24, y + 100, p.text, look_xp::kBlack);
    if (!p.first.empty()) {
        // The odd page of each pair means that the first choice is taken.
        const bool first = page == 1 || page == 3;
        for (int i = 0; i < 2; ++i) {
            const Rect c = kChoices[static_cast<size_t>(i)].box.moved(x, y);
            // The comparison lights exactly one of the two. On page 2 first is false, so i = 0
            // gives false and i = 1 gives true.
            xp_option_button(g, c.x1 + kOptionDx, c.y1 + kOptionDy, first == (i == 0));
            g.cv.text_colour(c.x1 + kOptionDx + 18, c.y1 + kOptionDy + 2, i == 0 ? p.first : p.second, look_xp::kBlack);
        }
    }
    face_buttons_xp(g, kPlayer, kWizardButtons);
}

// Everything is laid out from the window's current size: the screen stretches with it, while the
// controls keep their distance from the bottom edge.
void player(Game& g, int x, int y, int sx, int sy) {
    // The features taskbar, the screen with its moving bars, the controls.
    g.cv.rect_colour(x + 4, y + 38, x + sx - 5, y + sy - 5, kPaleBlue);
    g.cv.rect_colour(x + 4, y + 38, x + 100, y + sy - 46, kFeatureBlue);
    g.cv.set_font("sans7");
    for (int i = 0; i < static_cast<int>(kFeatures.size()); ++i)
        g.cv.text_colour(x + 12, y + 50 + 28 * i, kFeatures[static_cast<size_t>(i)], look_xp::kWhite);
    const Rect screen = {.x1 = x + 108, .y1 = y + 44, .x2 = x + sx - 12, .y2 = y + sy - 54};
    g.cv.rect_colour(screen.x1, screen.y1, screen.x2 - 1, screen.y2 - 1, kScreen);
    const int t = static_cast<int>(g.MULTIP3[kPlayer].num());
    // Whole pixels per bar; what the division leaves over stays black at the right. A screen 310
    // wide gives bars of 12 and 22 spare pixels.
    const int bar_w = screen.w() / kBars;
    for (int b = 0; b < kBars; ++b) {
        // Mixes the bar's number with the frame count, so bars differ from one another and shift
        // with each frame without stored heights or random numbers. Bar 2 at frame 5 gives 29 % 23
        // + 9 % 11 = 15. The largest level is 22 + 10 = 32.
        const int level = (b * 7 + t * 3) % 23 + (t + b * b) % 11;
        // Scales by 34, a little above the largest level, so even the tallest bar stops short of
        // the screen's top. On a screen 214 high, level 15 rises 15 * 204 / 34 = 90 pixels.
        const int top = screen.y2 - 1 - level * (screen.h() - 10) / 34;
        g.cv.rect_colour(screen.x1 + b * bar_w + 2, top, screen.x1 + (b + 1) * bar_w - 2, screen.y2 - 2,
                         make_colour(60 + 7 * b, 200 - 5 * b, 255));
    }
    const int controls = y + sy - 40;
    for (int i = 0; i < 5; ++i) g.cv.sprite("JXPwmpbutton1", i, x + 120 + 26 * i, controls);
    g.cv.rect_colour(x + 260, controls + 8, x + sx - 20, controls + 11, look_xp::kDarkShadow);
    g.cv.text_colour(x + 108, y + sy - 16, "Ready", look_xp::kBlack);
}

}  // namespace

std::span<const FaceControlXp> media_wizard_buttons_xp() { return kWizardButtons; }
std::span<const FaceControlXp> media_wizard_choices_xp() { return kChoices; }

void paint_media_player_xp(Game& g) {
    const int w = kPlayer;
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    if (page_of(g) >= kPlayerPage) {
        // The count goes up once per paint and only on the player's page, before the picture reads
        // it. Painting more often therefore makes the bars move faster.
        g.MULTIP3[w].set(g.MULTIP3[w].num() + 1);
        player(g, x, y, sx, sy);
    } else {
        wizard(g, x, y, sx);
    }
    // Drawn after the page because the player's background fills would cover it. The span wraps
    // the single button so that it can go through the shared routine.
    face_buttons_xp(g, w, std::span(&kSettings, 1));
}

}  // namespace rd

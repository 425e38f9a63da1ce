// The setup help's pictures, the topic of the network adapter's cable types:
// the button bar (JNT4helpbutton1: 0 with Back greyed while there is no
// history, 1 with it live), the topic with its six terms in the hotspot green
// (JNT4helpcontent1), each term as it shows with the keyboard focus
// (JNT4txthelp1, frames 0 to 5), the definitions that pop up over the topic
// (JNT4help1 to JNT4help5 and JNT4help7), and the grey shadow a definition
// or a help pop-up throws (JNT4dot1).
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

// clang-format off
constexpr int kBarW = 200, kBarH = 19, kBarButtonW = 50;
constexpr int kTopicW = 300, kTopicH = 210;
constexpr int kTermTop = 85, kTermGap = 16, kTermX = 8;   // the terms' rows in the topic
constexpr int kHotspotGreen = 32768;
constexpr int kPopupFill = 16777215;
constexpr int kShadowW = 320, kShadowH = 160;

constexpr std::string_view kBarButtons[] = {"Contents", "Index", "Back", "Print"};
constexpr std::string_view kTerms[] = {
    "AutoSense", "AutoSense No_Nway", "100BaseTx, 100BaseTx Full_Duplex",
    "10BaseT (Twisted Pair), 10BaseT Full_Duplex", "100BaseT4", "100BaseFx",
};
constexpr std::string_view kTopicText =
    "Choose the connection type that matches the cable#and the hub or switch the adapter is wired to.##"
    "Click a term to see what it means:";

// A definition: its size (that of its shadow) and its text.
struct Definition {
    const char* name;
    int w, h;
    std::string_view text;
};
constexpr Definition kDefinitions[] = {
    {.name = "JNT4help1", .w = 314, .h = 154, .text =
        "The adapter finds the connection type by itself#each time the computer starts. It asks the hub#"
        "or switch which speeds it offers (Nway), and#takes the fastest both ends can use:##"
        "100BaseTx Full_Duplex, 100BaseTx,#10BaseT Full_Duplex, 10BaseT.##"
        "Choose AutoSense when you are not sure."},
    {.name = "JNT4help2", .w = 281, .h = 42,  .text = "As AutoSense, without asking the hub or#switch (for hubs that do not answer Nway)."},
    {.name = "JNT4help3", .w = 276, .h = 42,  .text = "100 Mb/s over two twisted pairs; Full_Duplex#sends and receives at the same time."},
    {.name = "JNT4help4", .w = 310, .h = 90,  .text =
        "10 Mb/s over two twisted pairs of category 3#or better, to a 10BaseT hub.##"
        "Full_Duplex sends and receives at the same time;#the switch must be set the same way."},
    {.name = "JNT4help5", .w = 272, .h = 42,  .text = "100 Mb/s over four twisted pairs of#category 3 cable."},
    {.name = "JNT4help7", .w = 279, .h = 42,  .text = "100 Mb/s over two strands of fiber, to a#100BaseFx hub or switch."},
};
// clang-format on

void paint_bar(Canvas& c, int frame) {
    c.set_font("msans7");
    for (int i = 0; i < static_cast<int>(std::size(kBarButtons)); ++i) {
        const int x = i * kBarButtonW;
        art::raised_box(c, x, 0, kBarButtonW, kBarH);
        const int w = c.text_width(kBarButtons[i]);
        const bool greyed = i == 2 && frame == 0;
        if (greyed) c.text_colour(x + (kBarButtonW - w) / 2 + 1, 3, kBarButtons[i], art::kWhite);
        c.text_colour(x + (kBarButtonW - w) / 2, 2, kBarButtons[i], greyed ? art::kShadow : art::kBlack);
    }
}

void paint_topic(Canvas& c, int) {
    art::box(c, 0, 0, kTopicW, kTopicH, art::kWhite);
    c.set_font("msans7b");
    c.text_colour(8, 4, "Connection Type", art::kBlack);
    c.set_font("msans7");
    c.text_colour(8, 26, kTopicText, art::kBlack);
    for (int k = 0; k < static_cast<int>(std::size(kTerms)); ++k) {
        const int y = kTermTop + kTermGap * k;
        c.text_colour(kTermX, y, kTerms[k], kHotspotGreen);
        // The popup hotspot's dotted underline.
        art::dotted_line(c, kTermX, y + 13, kTermX + c.text_width(kTerms[k]) - 1, y + 13, kHotspotGreen);
    }
}

// A focused term: inverted, as the help marks the hotspot Tab has reached.
void paint_focused_term(Canvas& c, int frame) {
    c.set_font("msans7");
    const int w = c.text_width(kTerms[frame]);
    art::box(c, 0, 0, w + 2, 14, art::kBlack);
    c.text_colour(1, 0, kTerms[frame], art::kWhite);
}

template <int N>
void paint_definition(Canvas& c, int) {
    const Definition& d = kDefinitions[N];
    art::outlined(c, 0, 0, d.w, d.h, kPopupFill);
    c.set_font("msans7");
    c.text_colour(6, 4, d.text, art::kBlack);
}

// Every other pixel dark: the shadow lets the topic show through.
void paint_shadow(Canvas& c, int) {
    for (int y = 0; y < kShadowH; ++y)
        for (int x = y % 2; x < kShadowW; x += 2) art::box(c, x, y, 1, 1, art::kBlack);
}

}  // namespace

void register_nt4_setup_help_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "JNT4helpbutton1",  .frames = 2, .w = kBarW,   .h = kBarH,   .paint = paint_bar});
    bank.add({.name = "JNT4helpcontent1", .frames = 1, .w = kTopicW, .h = kTopicH, .paint = paint_topic});
    bank.add({.name = "JNT4txthelp1",     .frames = static_cast<int>(std::size(kTerms)), .w = kTopicW, .h = 14, .paint = paint_focused_term});
    bank.add({.name = "JNT4dot1",         .frames = 1, .w = kShadowW, .h = kShadowH, .paint = paint_shadow});
    // clang-format on
    constexpr FramePainter kDefinitionPainters[] = {paint_definition<0>, paint_definition<1>, paint_definition<2>,
                                                    paint_definition<3>, paint_definition<4>, paint_definition<5>};
    for (int i = 0; i < static_cast<int>(std::size(kDefinitions)); ++i)
        bank.add({.name = kDefinitions[i].name, .frames = 1, .w = kDefinitions[i].w, .h = kDefinitions[i].h,
                  .paint = kDefinitionPainters[i]});
}

}  // namespace rd

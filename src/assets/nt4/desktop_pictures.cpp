// The NT 4.0 desktop's own pictures: the six desktop icons (32 x 32) of
// JNT4desktopicon1 - My Computer, Network Neighborhood, Inbox, Recycle Bin,
// Internet Explorer and My Briefcase - and the Start menu's banner reading
// "Windows NT Server" up its left side. The pictures NT 4.0 shares with 95
// (the message-box signs of J95notice among them) are the 95 ones.
#include <array>
#include <string_view>

#include "assets/classic/icon_palette.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

constexpr int kIconSize = 32;
constexpr const char* kIcons95 = "J95desktopicon1";
constexpr const char* kLargeIcons95 = "J95newicon1";
constexpr int kNetwork95 = 18;  // J95newicon1's network

// clang-format off
constexpr std::string_view kBriefcase[] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "............KKKKKKKK............",
    "...........KYYYYYYYYK...........",
    "...........KYKKKKKKYK...........",
    "...........KYK....KYK...........",
    "...KKKKKKKKKKKKKKKKKKKKKKKKKK...",
    "..KWYYYYYYYYYYYYYYYYYYYYYYYYoK..",
    "..KWYYYYYYYYYYYYYYYYYYYYYYYYoK..",
    "..KWYYYYYYYYYYYYYYYYYYYYYYYYoK..",
    "..KWYYYYYYYYYYYYYYYYYYYYYYYYoK..",
    "..KWYYYYYYYYYYKKKKYYYYYYYYYYoK..",
    "..KooooooooooKWWWKoooooooooooK..",
    "..KWYYYYYYYYYKWKKKYYYYYYYYYYoK..",
    "..KWYYYYYYYYYYKKKYYYYYYYYYYYoK..",
    "..KWYYYYYYYYYYYYYYYYYYYYYYYYoK..",
    "..KWYYYYYYYYYYYYYYYYYYYYYYYYoK..",
    "..KWYYYYYYYYYYYYYYYYYYYYYYYYoK..",
    "..KWYYYYYYYYYYYYYYYYYYYYYYYYoK..",
    "..KWYYYYYYYYYYYYYYYYYYYYYYYYoK..",
    "..KooooooooooooooooooooooooooK..",
    "...KKKKKKKKKKKKKKKKKKKKKKKKKK...",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};
// clang-format on

// The briefcase's leather: yellow ochre with its darker edge.
constexpr int kLeather = make_colour(224, 176, 64);
constexpr int kLeatherDark = make_colour(144, 96, 16);

void briefcase(Canvas& c) {
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const char ink = kBriefcase[y][static_cast<size_t>(x)];
            if (ink == '.') continue;
            c.set_colour(ink == 'K' ? kBlack : ink == 'W' ? kWhite : ink == 'o' ? kLeatherDark : kLeather);
            c.pixel(x, y);
        }
}

// The network: two computers on the 95 network picture's cable.
void network_neighborhood(Canvas& c) { c.sprite(kLargeIcons95, kNetwork95, 0, 0); }

// The 95 desktop's frames: My Computer 0, Inbox 1, Recycle Bin 2, The Internet 3.
void my_computer(Canvas& c) { c.sprite(kIcons95, 0, 0, 0); }
void inbox(Canvas& c) { c.sprite(kIcons95, 1, 0, 0); }
void recycle_bin(Canvas& c) { c.sprite(kIcons95, 2, 0, 0); }
void internet_explorer(Canvas& c) { c.sprite(kIcons95, 3, 0, 0); }

using IconPainter = void (*)(Canvas& c);
constexpr std::array<IconPainter, 6> kDesktopIcons = {
    my_computer, network_neighborhood, inbox, recycle_bin, internet_explorer, briefcase,
};

void paint_desktop_icon(Canvas& c, int frame) { kDesktopIcons[static_cast<size_t>(frame)](c); }

// The banner as painted before it is turned a quarter: as long as the menu's
// rows, as wide as the strip beside them.
constexpr int kBannerLength = 232;
constexpr int kBannerWidth = 21;

void paint_banner(Canvas& c, int) {
    box(c, 0, 0, kBannerLength, kBannerWidth, kGrey);
    c.set_halign(HAlign::Left);
    c.set_font("msans10b");
    c.set_colour(kBlack);
    c.text(6, 2, "Windows");
    const int x = 6 + c.text_width("Windows ");
    c.set_colour(kWhite);
    c.text(x, 2, "NT Server");
}

}  // namespace

void register_nt4_desktop_sprites(SpriteBank& bank) {
    bank.add({.name = "JNT4desktopicon1", .frames = static_cast<int>(kDesktopIcons.size()), .w = kIconSize, .h = kIconSize, .paint = paint_desktop_icon});
    bank.add({.name = "JNT4startbanner1", .frames = 1, .w = kBannerLength, .h = kBannerWidth, .paint = paint_banner});
}

}  // namespace rd

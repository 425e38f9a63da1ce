// The pictures of the 95 Internet programs: the toolbar buttons that the
// browser and the mail and news readers share (J95ieb1), the band's grips
// (J95ieg1, J95ieg2) and the browser's logo (J95ielog1), the mail envelope
// closed and open (J95imailread1), the Newsgroups dialog's tabs and list
// (J95newstab1), and NetMeeting's splash, toolbar and status icon
// (J95nplash1, J95netmbar1, J95netmicon1).
#include <array>
#include <iterator>
#include <string_view>

#include "assets/classic/icon_palette.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

// ---- Toolbar buttons ---------------------------------------------------------------

constexpr int kButtonW = 48, kButtonH = 22;
constexpr int kGlyphX = 14, kGlyphY = 1;  // a glyph's 20 x 20 box inside the frame

// How a glyph is inked: in its colours (live and hot in the browser, hot in
// the readers), in greys (the readers' live buttons, as the readers draw
// them until the pointer comes), or embossed (dead).
enum class Ink { Colour, Grey, Dead };

// The colours a glyph's parts take.
struct Tint {
    int outline, main, accent, light;
};

constexpr Tint tint_for(Ink ink, int main, int accent) {
    switch (ink) {
        case Ink::Colour: return {.outline = kBlack, .main = main, .accent = accent, .light = kWhite};
        case Ink::Grey: return {.outline = kBlack, .main = kGrey, .accent = kDark, .light = kLight};
        case Ink::Dead: break;
    }
    return {.outline = kGrey, .main = kGrey, .accent = kGrey, .light = kGrey};
}

using GlyphPainter = void (*)(Canvas& c, int x, int y, const Tint& t);

// A thick arrow pointing left (dir -1) or right (dir 1), centred in the box:
// the head's point 8 px from the middle, the shaft behind it.
void arrow(Canvas& c, int x, int y, const Tint& t, int dir) {
    const int cx = x + 10, cy = y + 10;
    const int shaft_x = dir < 0 ? cx - 1 : cx - 8;
    outlined(c, shaft_x, cy - 3, 10, 7, t.main);
    for (int i = 0; i <= 7; ++i) {
        const int hx = cx + dir * (8 - i);
        box(c, hx, cy - i, 1, 2 * i + 1, t.outline);
        if (i > 0 && i < 7) box(c, hx, cy - i + 1, 1, 2 * i - 1, t.main);
    }
}

void back(Canvas& c, int x, int y, const Tint& t) { arrow(c, x, y, t, -1); }
void forward(Canvas& c, int x, int y, const Tint& t) { arrow(c, x, y, t, 1); }

// The stop sign: an octagon with a bar.
void stop(Canvas& c, int x, int y, const Tint& t) {
    disc(c, x + 10, y + 10, 9, t.outline);
    disc(c, x + 10, y + 10, 8, t.main);
    box(c, x + 5, y + 9, 11, 3, t.light);
}

// Two arrows chasing round a page.
void refresh(Canvas& c, int x, int y, const Tint& t) {
    outlined(c, x + 4, y + 2, 12, 16, t.light);
    c.set_colour(t.main);
    for (int i = 0; i < 4; ++i) {
        c.line(x + 6 + i, y + 5, x + 13, y + 5 + i);
        c.line(x + 14 - i, y + 15, x + 7, y + 15 - i);
    }
}

void home(Canvas& c, int x, int y, const Tint& t) {
    for (int i = 0; i < 9; ++i) box(c, x + 10 - i, y + 1 + i, 2 * i + 1, 1, t.accent);
    outlined(c, x + 3, y + 10, 15, 9, t.light);
    outlined(c, x + 8, y + 13, 5, 6, t.main);
}

void search(Canvas& c, int x, int y, const Tint& t) {
    disc(c, x + 8, y + 8, 7, t.outline);
    disc(c, x + 8, y + 8, 6, t.main);
    disc(c, x + 6, y + 6, 2, t.light);
    c.set_colour(t.outline);
    for (int i = 0; i < 3; ++i) c.line(x + 12 + i, y + 13, x + 18 + i, y + 19);
}

void favorites(Canvas& c, int x, int y, const Tint& t) {
    outlined(c, x + 1, y + 6, 18, 12, t.accent);
    outlined(c, x + 1, y + 4, 8, 3, t.accent);
    disc(c, x + 13, y + 7, 5, t.outline);
    disc(c, x + 13, y + 7, 4, t.main);
}

void print(Canvas& c, int x, int y, const Tint& t) {
    outlined(c, x + 5, y + 1, 10, 8, t.light);
    outlined(c, x + 1, y + 8, 18, 8, t.main);
    outlined(c, x + 5, y + 13, 10, 6, t.light);
}

void envelope(Canvas& c, int x, int y, const Tint& t) {
    outlined(c, x + 1, y + 5, 18, 12, t.light);
    c.set_colour(t.outline);
    c.line(x + 1, y + 5, x + 10, y + 11);
    c.line(x + 18, y + 5, x + 10, y + 11);
}

void new_message(Canvas& c, int x, int y, const Tint& t) {
    envelope(c, x, y, t);
    box(c, x + 13, y + 1, 2, 9, t.main);  // the pen writing it
    box(c, x + 13, y + 10, 2, 2, t.accent);
}

void reply_author(Canvas& c, int x, int y, const Tint& t) {
    envelope(c, x, y + 2, t);
    arrow(c, x - 2, y - 6, t, -1);
}

void reply_all(Canvas& c, int x, int y, const Tint& t) {
    envelope(c, x + 2, y + 2, t);
    envelope(c, x - 1, y, t);
    arrow(c, x - 2, y - 6, t, -1);
}

void forward_message(Canvas& c, int x, int y, const Tint& t) {
    envelope(c, x, y + 2, t);
    arrow(c, x + 2, y - 6, t, 1);
}

void send_receive(Canvas& c, int x, int y, const Tint& t) {
    envelope(c, x, y + 1, t);
    box(c, x + 3, y, 6, 2, t.main);
    box(c, x + 11, y + 18, 6, 2, t.accent);
}

void delete_message(Canvas& c, int x, int y, const Tint& t) {
    c.set_colour(t.main);
    for (int i = 0; i < 3; ++i) {
        c.line(x + 3 + i, y + 3, x + 15 + i, y + 17);
        c.line(x + 15 + i, y + 3, x + 3 + i, y + 17);
    }
}

void newspaper(Canvas& c, int x, int y, const Tint& t) {
    outlined(c, x + 2, y + 2, 16, 16, t.light);
    box(c, x + 4, y + 4, 12, 2, t.outline);
    for (int i = 0; i < 4; ++i) box(c, x + 4, y + 8 + i * 2, i % 2 ? 8 : 12, 1, t.main);
}

void reply_group(Canvas& c, int x, int y, const Tint& t) {
    newspaper(c, x, y + 1, t);
    arrow(c, x - 2, y - 6, t, -1);
}

void newsgroup(Canvas& c, int x, int y, const Tint& t) {
    newspaper(c, x - 2, y, t);
    outlined(c, x + 9, y + 8, 10, 11, t.accent);
}

// Two plugs about to meet.
void connect(Canvas& c, int x, int y, const Tint& t) {
    outlined(c, x + 1, y + 7, 7, 7, t.main);
    outlined(c, x + 12, y + 7, 7, 7, t.main);
    box(c, x + 8, y + 8, 3, 1, t.outline);
    box(c, x + 8, y + 12, 3, 1, t.outline);
}

struct ButtonFrame {
    GlyphPainter glyph;
    Ink ink;
    int main, accent;
};

// clang-format off
constexpr ButtonFrame kButtonFrames[] = {
    {.glyph = back,            .ink = Ink::Dead,   .main = kGreen,     .accent = kDarkGreen},  //  0 Back, dead
    {.glyph = back,            .ink = Ink::Colour, .main = kGreen,     .accent = kDarkGreen},  //  1 Back
    {.glyph = forward,         .ink = Ink::Dead,   .main = kGreen,     .accent = kDarkGreen},  //  2 Forward, dead
    {.glyph = stop,            .ink = Ink::Colour, .main = kRed,       .accent = kMaroon},     //  3 Stop
    {.glyph = stop,            .ink = Ink::Dead,   .main = kRed,       .accent = kMaroon},     //  4 Stop, dead
    {.glyph = refresh,         .ink = Ink::Colour, .main = kGreen,     .accent = kDarkGreen},  //  5 Refresh
    {.glyph = refresh,         .ink = Ink::Dead,   .main = kGreen,     .accent = kDarkGreen},  //  6 Refresh, dead
    {.glyph = home,            .ink = Ink::Colour, .main = kBrown,     .accent = kRed},        //  7 Home
    {.glyph = search,          .ink = Ink::Colour, .main = kBlue,      .accent = kNavy},       //  8 Search
    {.glyph = favorites,       .ink = Ink::Colour, .main = kYellow,    .accent = kFolderFace}, //  9 Favorites
    {.glyph = print,           .ink = Ink::Colour, .main = kLight,     .accent = kGrey},       // 10 Print
    {.glyph = print,           .ink = Ink::Dead,   .main = kLight,     .accent = kGrey},       // 11 Print, dead
    {.glyph = new_message,     .ink = Ink::Grey,   .main = kBlue,      .accent = kYellow},     // 12 New Message
    {.glyph = new_message,     .ink = Ink::Colour, .main = kBlue,      .accent = kYellow},     // 13 New Message, hot
    {.glyph = reply_author,    .ink = Ink::Grey,   .main = kGreen,     .accent = kDarkGreen},  // 14 Reply to Author
    {.glyph = reply_author,    .ink = Ink::Colour, .main = kGreen,     .accent = kDarkGreen},  // 15 Reply to Author, hot
    {.glyph = reply_author,    .ink = Ink::Dead,   .main = kGreen,     .accent = kDarkGreen},  // 16 Reply to Author, dead
    {.glyph = reply_all,       .ink = Ink::Grey,   .main = kGreen,     .accent = kDarkGreen},  // 17 Reply to All
    {.glyph = reply_all,       .ink = Ink::Colour, .main = kGreen,     .accent = kDarkGreen},  // 18 Reply to All, hot
    {.glyph = reply_all,       .ink = Ink::Dead,   .main = kGreen,     .accent = kDarkGreen},  // 19 Reply to All, dead
    {.glyph = forward_message, .ink = Ink::Grey,   .main = kGreen,     .accent = kDarkGreen},  // 20 Forward
    {.glyph = forward_message, .ink = Ink::Colour, .main = kGreen,     .accent = kDarkGreen},  // 21 Forward, hot
    {.glyph = forward_message, .ink = Ink::Dead,   .main = kGreen,     .accent = kDarkGreen},  // 22 Forward, dead
    {.glyph = send_receive,    .ink = Ink::Grey,   .main = kBlue,      .accent = kRed},        // 23 Send and Receive
    {.glyph = send_receive,    .ink = Ink::Colour, .main = kBlue,      .accent = kRed},        // 24 Send and Receive, hot
    {.glyph = delete_message,  .ink = Ink::Grey,   .main = kRed,       .accent = kMaroon},     // 25 Delete
    {.glyph = delete_message,  .ink = Ink::Colour, .main = kRed,       .accent = kMaroon},     // 26 Delete, hot
    {.glyph = delete_message,  .ink = Ink::Dead,   .main = kRed,       .accent = kMaroon},     // 27 Delete, dead
    {.glyph = new_message,     .ink = Ink::Dead,   .main = kBlue,      .accent = kYellow},     // 28 New Message (news), dead
    {.glyph = reply_group,     .ink = Ink::Dead,   .main = kGreen,     .accent = kDarkGreen},  // 29 Reply to Group, dead
    {.glyph = newsgroup,       .ink = Ink::Dead,   .main = kBlue,      .accent = kFolderFace}, // 30 Newsgroup, dead
    {.glyph = newsgroup,       .ink = Ink::Grey,   .main = kBlue,      .accent = kFolderFace}, // 31 Newsgroup
    {.glyph = newsgroup,       .ink = Ink::Colour, .main = kBlue,      .accent = kFolderFace}, // 32 Newsgroup, hot
    {.glyph = connect,         .ink = Ink::Dead,   .main = kYellow,    .accent = kOlive},      // 33 Connect, dead
};
// clang-format on

void paint_button(Canvas& c, int frame) {
    const ButtonFrame& f = kButtonFrames[frame];
    if (f.ink == Ink::Dead) {
        const Tint white = {.outline = kWhite, .main = kWhite, .accent = kWhite, .light = kWhite};
        f.glyph(c, kGlyphX + 1, kGlyphY + 1, white);
    }
    f.glyph(c, kGlyphX, kGlyphY, tint_for(f.ink, f.main, f.accent));
}

// ---- The band's grips and the logo ---------------------------------------------------

constexpr int kGripW = 3, kButtonGripH = 36, kFieldGripH = 22;
constexpr int kLogoW = 42, kLogoH = 38;

void grip(Canvas& c, int h) {
    box(c, 0, 0, kGripW, h, kWhite);
    box(c, 1, 1, kGripW - 1, h - 1, kGrey);
    box(c, 1, 1, 1, h - 2, kLight);
}

void paint_button_grip(Canvas& c, int) { grip(c, kButtonGripH); }
void paint_field_grip(Canvas& c, int) { grip(c, kFieldGripH); }

// The blue "e" with the ring round it, on black.
void paint_logo(Canvas& c, int) {
    box(c, 0, 0, kLogoW, kLogoH, kBlack);
    disc(c, 21, 20, 12, kBlue);
    disc(c, 21, 20, 7, kBlack);
    box(c, 13, 18, 17, 3, kBlue);
    box(c, 24, 22, 11, 5, kBlack);
    c.set_colour(kYellow);
    for (int i = 0; i < 36; ++i) c.pixel(4 + i, 26 - (i * i) / 60 - (i > 18 ? (i - 18) / 2 : 0));
}

// ---- The mail envelope -----------------------------------------------------------------

constexpr int kEnvelopeW = 16, kEnvelopeH = 16;

// Frame 0 closed (unread), 1 opened with the letter showing (read).
void paint_mail_envelope(Canvas& c, int frame) {
    if (frame == 1) {
        outlined(c, 3, 1, 10, 8, kWhite);
        for (int i = 0; i < 3; ++i) box(c, 5, 3 + i * 2, 6, 1, kGrey);
    }
    outlined(c, 0, 5, 16, 10, kFolderFace);
    c.set_colour(kBlack);
    c.line(0, 5, 7, 10);
    c.line(15, 5, 8, 10);
}

// ---- The Newsgroups dialog's tabs and list ---------------------------------------------

constexpr int kNewsTabsW = 305, kNewsTabsH = 195;

struct NewsTab {
    int x, w;
    std::string_view caption;
};
constexpr std::array<NewsTab, 3> kNewsTabs = {{{0, 34, "All"}, {33, 63, "Subscribed"}, {95, 35, "New"}}};

// Frame k shows tab k (a frame past the three wraps back).
void paint_news_tabs(Canvas& c, int frame) {
    const int shown = frame % 3;
    raised_box(c, 0, 17, kNewsTabsW, kNewsTabsH - 17);
    c.set_font("sans7");
    for (int i = 0; i < 3; ++i) {
        const NewsTab& t = kNewsTabs[static_cast<size_t>(i)];
        const bool front = i == shown;
        const int top = front ? 0 : 2;
        raised_box(c, t.x, top, t.w, 19 - top);
        if (front) box(c, t.x + 1, 17, t.w - 2, 2, kFace);
        c.set_colour(kBlack);
        c.text(t.x + 7, top + 4, t.caption);
    }
    sunken_box(c, 8, 26, kNewsTabsW - 16, kNewsTabsH - 34, kWhite);
    c.set_colour(kGrey);
    c.text(14, 32, shown == 1 ? "(No subscribed newsgroups)" : "(No newsgroups)");
}

// ---- NetMeeting --------------------------------------------------------------------------

constexpr int kSplashW = 480, kSplashH = 320;
constexpr int kBarW = 326, kBarH = 62;
constexpr int kStatusIconW = 16, kStatusIconH = 12;

void paint_netmeeting_splash(Canvas& c, int) {
    raised_box(c, 0, 0, kSplashW, kSplashH);
    box(c, 3, 3, kSplashW - 6, 214, kNavy);
    c.sprite_stretched("J95newicon1", 64, 40, 40, 128, 128);
    c.set_font("sans8b");
    c.set_colour(kWhite);
    c.text(200, 80, "Microsoft");
    c.text(200, 100, "NetMeeting");
    c.set_font("sans7");
    c.text(200, 124, "Talk, share and work together over the Internet");
    c.set_colour(kBlack);
    c.text(20, 240, "Microsoft NetMeeting");
    c.text(20, 256, "Copyright (C) 1996 Microsoft Corp. All rights reserved.");
    c.text(20, 288, "Initializing...");
}

// The toolbar: Call, Hang Up, Directory, Share, Collaborate, Chat, Whiteboard.
void paint_netmeeting_bar(Canvas& c, int) {
    constexpr std::array<std::string_view, 6> kTools = {"Call", "Hang Up", "Directory", "Share", "Chat", "Whiteboard"};
    constexpr std::array<int, 6> kIcons = {64, 64, 18, 62, 63, 66};  // J95newicon1
    c.set_font("sans7");
    for (size_t i = 0; i < kTools.size(); ++i) {
        const int x = static_cast<int>(i) * 54;
        raised_box(c, x, 0, 52, kBarH);
        c.sprite(kIcons[i] == 18 ? "J95window_baricon1" : "J95newicon1", kIcons[i], x + 10, 6);
        c.set_colour(i == 1 ? kGrey : kBlack);
        c.text(x + 26 - c.text_width(kTools[i]) / 2, 46, kTools[i]);
    }
}

// The little microphone and speaker of the audio pane.
void paint_netmeeting_icon(Canvas& c, int) {
    box(c, 1, 1, 4, 7, kDark);
    box(c, 2, 8, 2, 3, kBlack);
    box(c, 8, 3, 3, 5, kBlack);
    for (int i = 0; i < 3; ++i) box(c, 11 + i, 2 - i + 1, 1, 5 + 2 * i - 2, kBlack);
}

}  // namespace

void register_win95_internet_pictures(SpriteBank& bank) {
    constexpr int kButtonFrameCount = static_cast<int>(std::size(kButtonFrames));
    // clang-format off
    bank.add({.name = "J95ieb1",       .frames = kButtonFrameCount, .w = kButtonW,    .h = kButtonH,     .paint = paint_button});
    bank.add({.name = "J95ieg1",       .w = kGripW,      .h = kButtonGripH,  .paint = paint_button_grip});
    bank.add({.name = "J95ieg2",       .w = kGripW,      .h = kFieldGripH,   .paint = paint_field_grip});
    bank.add({.name = "J95ielog1",     .w = kLogoW,      .h = kLogoH,        .paint = paint_logo});
    bank.add({.name = "J95imailread1", .frames = 2,      .w = kEnvelopeW,    .h = kEnvelopeH,   .paint = paint_mail_envelope});
    bank.add({.name = "J95newstab1",   .frames = 3,      .w = kNewsTabsW,    .h = kNewsTabsH,   .paint = paint_news_tabs});
    bank.add({.name = "J95nplash1",    .w = kSplashW,    .h = kSplashH,      .paint = paint_netmeeting_splash});
    bank.add({.name = "J95netmbar1",   .w = kBarW,       .h = kBarH,         .paint = paint_netmeeting_bar});
    bank.add({.name = "J95netmicon1",  .w = kStatusIconW, .h = kStatusIconH, .paint = paint_netmeeting_icon});
    // clang-format on
}

}  // namespace rd

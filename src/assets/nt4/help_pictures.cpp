// The pictures of the NT 4.0 Welcome and help windows: the Welcome screen
// with its tip of the day and its buttons (JNT4wscr1), the Windows NT Help
// page on shutting down (JNT4shutdownhelp1) with its three pop-up
// explanations (JNT4shtdwnh1 to 3), which throw the setup help's shadow
// (JNT4dot1), the Help Topics tabs with their books (JNT4helpt1) and Books Online (JNT4onlineb1).
#include <array>
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kWelcomeW = 484, kWelcomeH = 322;
constexpr int kHelpW    = 277, kHelpH    = 254;
constexpr int kTopicsW  = 430, kTopicsH  = 405;
constexpr int kBooksW   = 430, kBooksH   = 261;
// The fill of the pop-up boxes, a very pale yellow.
constexpr int kPopupTip = make_colour(255, 255, 225);
constexpr int kLink     = make_colour(0, 128, 0);
constexpr int kBook     = make_colour(128, 0, 128);
constexpr int kBulb     = make_colour(255, 255, 0);
// clang-format on

void write(Canvas& c, int x, int y, std::string_view text, const char* font = "msans7", int colour = kBlack) {
    // Font, alignment and colour are set on every call, so a caller need not restore what an
    // earlier drawing left behind. A # in the text marks a line break.
    c.set_font(font);
    c.set_halign(HAlign::Left);
    c.set_colour(colour);
    c.text(x, y, text);
}

void push_button(Canvas& c, int x, int y, int w, std::string_view caption) {
    box(c, x, y, w, 23, kFace);
    raised_box(c, x, y, w, 23);
    // The font is set here although write sets it again, because text_width runs before write
    // does. A 40 px caption on a 100 px button starts 30 px in; one wider than its button would
    // stick out on both sides.
    c.set_font("msans7");
    write(c, x + (w - c.text_width(caption)) / 2, y + 5, caption);
}

// A closed book, as the help contents list them.
void book(Canvas& c, int x, int y) {
    outlined(c, x, y, 14, 12, kBook);
    // The pages: a white row just above the bottom edge, running to x + 13 and so across the right
    // edge too.
    box(c, x + 2, y + 10, 12, 1, kWhite);
}

void paint_welcome(Canvas& c, int) {
    box(c, 0, 0, kWelcomeW, kWelcomeH, kFace);
    write(c, 16, 14, "Welcome to", "msans10b");
    // The 96 px step past "Welcome to" is fixed, not measured, so it has to change with that text
    // or its font.
    write(c, 16 + 96, 14, "Windows NT", "msans12");
    // The tip of the day on white, with its bulb.
    sunken_box(c, 16, 52, 340, 220, kWhite);
    disc(c, 40, 80, 12, kBulb);
    // The bulb's base starts at 92, where the disc ends (80 + 12), and its 9 px are centred on x =
    // 40.
    box(c, 36, 92, 9, 6, kShadow);
    write(c, 64, 70, "Did you know...", "msans7b");
    write(c, 64, 100,
          "To open a program, click the Start button,#point to Programs, and then click the#program you want.");
    push_button(c, 372, 52, 100, "What's New");
    push_button(c, 372, 82, 100, "Online Registration");
    push_button(c, 372, 112, 100, "Next Tip");
    // Close ends at 249 + 23 = 272, level with the bottom of the white panel (52 + 220).
    push_button(c, 372, 249, 100, "Close");
    sunken_box(c, 16, 290, 13, 13, kWhite);
    glyph(c, 19, 293, kCheckMark, kBlack);
    write(c, 36, 289, "Show this Welcome Screen next time you start Windows NT");
}

void paint_shut_down_help(Canvas& c, int) {
    box(c, 0, 0, kHelpW, kHelpH, kFace);
    push_button(c, 2, 2, 80, "Help Topics");
    push_button(c, 84, 2, 60, "Back");
    push_button(c, 146, 2, 60, "Options");
    // The page starts at 28, leaving 3 px of grey under the buttons, which end at 2 + 23 = 25.
    box(c, 0, 28, kHelpW, kHelpH - 28, kWhite);
    write(c, 8, 34, "To shut down your computer", "msans7b");
    write(c, 8, 56, "1  Click Start, and then click Shut Down.");
    write(c, 8, 76, "2  Click one of the following:");
    // The three green lines stand in the same order as their explanations in kPopups.
    write(c, 24, 96, "Shut down the computer", "msans7", kLink);
    write(c, 24, 114, "Restart the computer", "msans7", kLink);
    write(c, 24, 132, "Close all programs and log on", "msans7", kLink);
    write(c, 8, 152, "3  Click Yes.");
    write(c, 8, 180, "Tip", "msans7b");
    write(c, 8, 198, "Always shut down before you turn off#your computer, so no data is lost.");
}

// The pop-ups: a pale box with a black edge and its explanation.
constexpr std::array<std::string_view, 3> kPopups = {
    "Closes all programs and prepares the computer#to be switched off. Wait until a message says#that it is safe to turn off your computer.",
    "Closes all programs, shuts Windows NT down#and then starts it again. Use this after you#have installed new hardware or software.",
    "Closes all programs and logs you off, so#that another user can log on.",
};
// Widths and heights go by the index of kPopups and are set by hand to fit its line breaks. The
// third text has two lines instead of three, hence 60 instead of 75: 15 px a line.
constexpr std::array<int, 3> kPopupW = {269, 272, 248};
constexpr std::array<int, 3> kPopupH = {75, 75, 60};

// The pop-ups differ in size, and a sprite has one size for all its frames, so each gets its own
// painter instead of a frame number. N must be 0 to 2, as the array lookups are not checked.
template <int N>
void paint_popup(Canvas& c, int) {
    outlined(c, 0, 0, kPopupW[N], kPopupH[N], kPopupTip);
    write(c, 8, 8, kPopups[N]);
}

// The pop-ups' shadow: every other pixel black, as a dithered grey.
void paint_topics(Canvas& c, int) {
    box(c, 0, 0, kTopicsW, kTopicsH, kFace);
    // The tab strip: Contents in front.
    raised_box(c, 8, 8, 70, 22);
    // The front tab's word sits 2 px higher than the other two, which have no raised box of their
    // own.
    write(c, 20, 12, "Contents");
    write(c, 94, 14, "Index");
    write(c, 150, 14, "Find");
    write(c, 16, 40, "Click a book, and then click Open. Or click another tab, such as Index.");
    sunken_box(c, 16, 62, kTopicsW - 32, 290, kWhite);
    // The count is written out: an extra title will not compile, while a missing one leaves an
    // empty string and the loop still draws its book.
    constexpr std::array<std::string_view, 8> kBooks = {
        "Introducing Windows NT", "How To...", "Tips and Tricks", "Troubleshooting",
        "Administrative Tools", "Networking", "Accessibility Options", "Glossary",
    };
    for (size_t i = 0; i < kBooks.size(); ++i) {
        // Rows are 20 px apart, so the eighth starts at 70 + 7 * 20 = 210, well above the list's
        // lower edge at 352.
        const int y = 70 + static_cast<int>(i) * 20;
        book(c, 24, y);
        write(c, 44, y, kBooks[i]);
    }
    push_button(c, 162, 370, 80, "Open");
    push_button(c, 250, 370, 80, "Print...");
    push_button(c, 338, 370, 80, "Cancel");
}

void paint_books(Canvas& c, int) {
    box(c, 0, 0, kBooksW, kBooksH, kWhite);
    write(c, 16, 14, "Windows NT Server", "msans10b", kBook);
    write(c, 16, 36, "Books Online", "msans12", kBook);
    constexpr std::array<std::string_view, 5> kTitles = {
        "Start Here", "Concepts and Planning", "Networking Supplement", "Installation Guide", "Messages",
    };
    for (size_t i = 0; i < kTitles.size(); ++i) {
        // The fifth title starts at 80 + 4 * 24 = 176, which keeps it clear of the note at 220. A
        // longer list has to move that note.
        const int y = 80 + static_cast<int>(i) * 24;
        book(c, 24, y);
        write(c, 46, y, kTitles[i], "msans7", kLink);
    }
    write(c, 16, 220, "Click a title to open its book; the books need the#Windows NT Server compact disc in its drive.");
}

}  // namespace

void register_nt4_help_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "JNT4wscr1",         .w = kWelcomeW,  .h = kWelcomeH, .paint = paint_welcome});
    bank.add({.name = "JNT4shutdownhelp1", .w = kHelpW,     .h = kHelpH,    .paint = paint_shut_down_help});
    // The names count from 1 but the arrays from 0. The size and the painter must use the same
    // index, or the box would not fill its picture or would run past it.
    bank.add({.name = "JNT4shtdwnh1",      .w = kPopupW[0], .h = kPopupH[0], .paint = paint_popup<0>});
    bank.add({.name = "JNT4shtdwnh2",      .w = kPopupW[1], .h = kPopupH[1], .paint = paint_popup<1>});
    bank.add({.name = "JNT4shtdwnh3",      .w = kPopupW[2], .h = kPopupH[2], .paint = paint_popup<2>});
    bank.add({.name = "JNT4helpt1",        .w = kTopicsW,   .h = kTopicsH,  .paint = paint_topics});
    bank.add({.name = "JNT4onlineb1",      .w = kBooksW,    .h = kBooksH,   .paint = paint_books});
    // clang-format on
}

}  // namespace rd

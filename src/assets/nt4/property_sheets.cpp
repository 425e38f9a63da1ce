// The property sheets the NT 4.0 setup shows near its end, as pictures the
// player cannot change: Date/Time Properties on its Date & Time tab
// (JNT4timezone1), Display Properties on its Settings tab (JNT4display1), the
// Display Type sheet (JNT4dispt1) and the list of the adapter's modes at its
// four scroll positions (JNT4dispm1). The buttons the setup answers are drawn
// over them by the pages.
#include <cmath>
#include <string>
#include <string_view>

#include "assets/families.h"
#include "assets/nt4/dialog_art.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kTimeW    = 400, kTimeH    = 283;
constexpr int kDisplayW = 402, kDisplayH = 384;
constexpr int kTypeW    = 362, kTypeH    = 300;
constexpr int kModesW   = 313, kModesH   = 123;
constexpr int kModeRowH = 16;
// Seven rows of 16 pixels take 112, so with the edge of 2 above them they end at 114, inside the
// list's height of 123.
constexpr int kModesShown = 7;
constexpr int kTabH     = 20;
constexpr int kBlue     = 8388608;   // the selection and the title bars' navy
constexpr int kDarkGrey = 8421504;

// The order here is the order of the rows, and kCurrentMode is an index into it, so an entry put
// in before the sixth moves the selection to another mode.
constexpr const char* kModes[] = {
    "640 by 480, 16 Colors, 60 Hertz",       "640 by 480, 256 Colors, 60 Hertz",
    "640 by 480, 256 Colors, 72 Hertz",      "640 by 480, 65536 Colors, 60 Hertz",
    "800 by 600, 16 Colors, 56 Hertz",       "800 by 600, 256 Colors, 60 Hertz",
    "800 by 600, 256 Colors, 72 Hertz",      "800 by 600, 65536 Colors, 60 Hertz",
    "1024 by 768, 16 Colors, 60 Hertz",      "1024 by 768, 256 Colors, 60 Hertz",
};
// With 10 modes and 7 rows the list can start at modes 0 to 3. The four frames registered for
// JNT4dispm1 and the divisor 3 in paint_modes rest on that and do not follow this count, so they
// must change with it.
constexpr int kModeCount = static_cast<int>(std::size(kModes));
// The same mode is spelled out by hand in paint_display, as its colours, desktop area and refresh
// frequency; keep the two in step.
constexpr int kCurrentMode = 5;  // 800 by 600, 256 colours
// clang-format on

// The tab strip along the top and the page under it; `chosen` is the front tab.
void sheet(Canvas& c, int w, int h, std::initializer_list<std::string_view> tabs, int chosen) {
    box(c, 0, 0, w, h, kFace);
    // The page goes down before the tabs, because each tab's face reaches one row into it, over
    // row kTabH.
    raised_box(c, 0, kTabH, w, h - kTabH);
    int x = 2, i = 0;
    c.set_font("msans7");
    for (std::string_view tab : tabs) {
        // The width is the label's plus 6 pixels on either side, which is why the font is set
        // before the loop measures anything.
        const int tw = c.text_width(tab) + 12;
        const bool front = i++ == chosen;
        // The front tab stands 2 pixels higher and 2 wider on each side. With x = 2 and tw = 60 it
        // spans 0 to 64, while a back tab there would span 2 to 62.
        const int top = front ? 0 : 2, left = front ? x - 2 : x, right = front ? x + tw + 2 : x + tw;
        // The height ends the face at row kTabH for front and back tabs alike, wiping out the
        // page's top edge beneath; for the front tab this gap is what joins it to its page.
        box(c, left, top, right - left, kTabH + 1 - top, kFace);
        box(c, left, top + 2, 1, kTabH - 1 - top, kWhite);
        box(c, left + 2, top, right - left - 4, 1, kWhite);
        box(c, left + 1, top + 1, 1, 1, kWhite);
        box(c, right - 1, top + 2, 1, kTabH - 2 - top, kBlack);
        box(c, right - 2, top + 1, 1, kTabH - 1 - top, kShadow);
        // A back tab gets the page's white edge back, so that it seems to lie behind the page.
        if (!front) box(c, left, kTabH, right - left, 1, kWhite);
        dialog_text(c, x + 6, top + 3, tab);
        x += tw;
    }
}

// A drop-down list showing its choice.
void combo(Canvas& c, int x, int y, int w, std::string_view choice) {
    sunken_box(c, x, y, w, 21, kWhite);
    dialog_text(c, x + 4, y + 4, choice);
    raised_box(c, x + w - 18, y + 2, 16, 17);
    glyph(c, x + w - 14, y + 9, kDownArrow, kBlack);
}

// A field with its up and down arrows beside it.
void spin(Canvas& c, int x, int y, int w, std::string_view value) {
    sunken_box(c, x, y, w, 21, kWhite);
    dialog_text(c, x + 4, y + 4, value);
    raised_box(c, x + w - 17, y + 2, 15, 9);
    // The two buttons are 9 and 8 tall, which fills the 17 rows left inside the field's edges of
    // 2.
    raised_box(c, x + w - 17, y + 11, 15, 8);
    glyph(c, x + w - 13, y + 4, kUpArrow, kBlack);
    glyph(c, x + w - 13, y + 13, kDownArrow, kBlack);
}

// ---- Date/Time ---------------------------------------------------------------------

void calendar(Canvas& c, int x, int y) {
    constexpr int kCellW = 24, kCellH = 18;
    // Seven rows are one of day letters and six of weeks. This month needs only five weeks, so the
    // last row stays blank.
    sunken_box(c, x, y, 7 * kCellW + 4, 7 * kCellH + 4, kWhite);
    constexpr std::string_view kDays[] = {"S", "M", "T", "W", "T", "F", "S"};
    box(c, x + 2, y + 2, 7 * kCellW, kCellH, kDarkGrey);
    for (int d = 0; d < 7; ++d) dialog_text(c, x + 2 + d * kCellW + 9, y + 4, kDays[d], kWhite);
    // December 1996 begins on a Sunday.
    for (int day = 1; day <= 31; ++day) {
        // The 29th is cell 28: column 0, and row 28 / 7 + 1 = 5, where the 1 skips the row of
        // letters. It is therefore a Sunday.
        const int cell = day - 1, cx = x + 2 + (cell % 7) * kCellW, cy = y + 2 + (cell / 7 + 1) * kCellH;
        const bool today = day == 29;
        if (today) box(c, cx + 1, cy, kCellW - 2, kCellH, kBlue);
        const std::string n = std::to_string(day);
        c.set_font("msans7");
        // Numbers are set flush right, ending 6 pixels short of the cell's right side, so that one
        // and two digits line up.
        dialog_text(c, cx + kCellW - 6 - c.text_width(n), cy + 3, n, today ? kWhite : kBlack);
    }
}

void clock_face(Canvas& c, int cx, int cy) {
    constexpr double kPi = 3.14159265358979;
    disc(c, cx, cy, 52, kFace);
    for (int mark = 0; mark < 12; ++mark) {
        const double a = mark * kPi / 6;
        // Sine goes to x and the negated cosine to y, so mark 0 is at the top and the marks run
        // clockwise: mark 3 lands 46 pixels right of the centre.
        const int mx = cx + static_cast<int>(std::lround(std::sin(a) * 46));
        const int my = cy - static_cast<int>(std::lround(std::cos(a) * 46));
        box(c, mx - 1, my - 1, 3, 3, mark % 3 == 0 ? kBlue : kDarkGrey);
        box(c, mx - 1, my - 1, 1, 1, kWhite);
    }
    // 10:42.
    const auto hand = [&](double turns, int length, int colour) {
        const double a = turns * 2 * kPi;
        c.set_colour(colour);
        // Three lines side by side, one pixel apart, give the hand its thickness.
        for (int d = -1; d <= 1; ++d)
            c.line(cx + d, cy, cx + d + static_cast<int>(std::lround(std::sin(a) * length)),
                   cy - static_cast<int>(std::lround(std::cos(a) * length)));
    };
    // The hour hand moves on with the minutes: 10.7 / 12 is about 0.892 of a turn, or 321 degrees.
    // The divisor 60.0 keeps the fraction, which whole-number division would drop to 0. The time
    // must match the text in the field below the clock.
    hand((10 + 42 / 60.0) / 12, 26, kBlue);
    hand(42 / 60.0, 38, kBlue);
    box(c, cx - 2, cy - 2, 5, 5, kBlue);
}

void paint_date_time(Canvas& c, int) {
    sheet(c, kTimeW, kTimeH, {"Date & Time", "Time Zone"}, 0);
    // The last two numbers are the right and bottom edges, not a size: the Time group runs from
    // 210 to 390 on a sheet 400 wide.
    group_box(c, 10, 36, 200, 238, "Date");
    combo(c, 20, 50, 96, "December");
    spin(c, 124, 50, 66, "1996");
    calendar(c, 18, 80);
    group_box(c, 210, 36, 390, 238, "Time");
    clock_face(c, 300, 128);
    spin(c, 244, 204, 112, "10:42:15 AM");
    dialog_text(c, 12, 252, "Current Time Zone:  Pacific Standard Time");
}

// ---- Display -----------------------------------------------------------------------

// The colour strip of the palette, 16 colours of the 256.
void palette(Canvas& c, int x, int y, int w) {
    constexpr int kColours[] = {0,       128,     32768,   32896,   8388608, 8388736,  8421376,  12632256,
                                8421504, 255,     65280,   65535,   16711680, 16711935, 16776960, 16777215};
    sunken_box(c, x, y, w, 16, kWhite);
    // Rounded down, so a strip 166 wide has cells of 10, and 2 white pixels remain at its right
    // end.
    const int cell = (w - 4) / 16;
    for (int i = 0; i < 16; ++i) box(c, x + 2 + i * cell, y + 2, cell, 12, kColours[i]);
}

void slider(Canvas& c, int x, int y, int w, int at) {
    sunken_box(c, x, y + 8, w, 4, kFace);
    // Using w - 1 puts the last tick on the groove's final pixel: for a width of 112 the ticks
    // fall at 0, 27, 55, 83 and 111.
    for (int i = 0; i < 5; ++i) box(c, x + i * (w - 1) / 4, y + 24, 1, 4, kBlack);
    // `at` is the thumb's middle, counted from the groove's left end.
    raised_box(c, x + at - 5, y, 11, 21);
}

void paint_display(Canvas& c, int) {
    sheet(c, kDisplayW, kDisplayH, {"Background", "Screen Saver", "Appearance", "Plus!", "Settings"}, 4);
    group_box(c, 10, 44, 196, 170, "Color Palette");
    combo(c, 20, 66, 166, "256 Colors");
    palette(c, 20, 112, 166);
    group_box(c, 206, 44, 392, 170, "Desktop Area");
    dialog_text(c, 216, 68, "Less");
    dialog_text(c, 360, 68, "More");
    slider(c, 242, 66, 112, 56);
    dialog_text(c, 256, 124, "800 by 600 pixels");
    group_box(c, 10, 192, 196, 262, "Font Size");
    combo(c, 20, 216, 166, "Small Fonts");
    group_box(c, 206, 192, 392, 262, "Refresh Frequency");
    combo(c, 216, 216, 166, "60 Hertz");
}

// ---- Display Type ------------------------------------------------------------------

void fact(Canvas& c, int x, int y, std::string_view name, std::string_view value) {
    dialog_text(c, x, y, name);
    dialog_text(c, x + 110, y, value);
}

void paint_display_type(Canvas& c, int) {
    box(c, 0, 0, kTypeW, kTypeH, kFace);
    group_box(c, 6, 10, 276, 64, "Adapter Type");
    box(c, 14, 24, 22, 16, kDarkGrey);  // the adapter card
    box(c, 16, 26, 18, 12, kFace);
    box(c, 18, 40, 14, 3, 32896);
    dialog_text(c, 44, 28, "S3 Compatible Display Adapter");
    group_box(c, 6, 80, 354, 160, "Driver Information");
    fact(c, 16, 96, "Manufacturer:", "S3");
    fact(c, 16, 114, "Version Numbers:", "4.00, 4.0.0.1381");
    fact(c, 16, 132, "Current Files:", "s3.sys, s3.dll, vga.dll");
    group_box(c, 6, 176, 354, 292, "Adapter Information");
    fact(c, 16, 192, "Chip Type:", "S3 Trio64");
    fact(c, 16, 210, "DAC Type:", "S3 SDAC");
    fact(c, 16, 228, "Memory Size:", "2 MB");
    fact(c, 16, 246, "Adapter String:", "S3 Trio64");
    fact(c, 16, 264, "Bios Information:", "S3 86C764 Video BIOS. Version 1.03");
}

// ---- The list of modes -------------------------------------------------------------

void paint_modes(Canvas& c, int frame) {
    sunken_box(c, 0, 0, kModesW, kModesH, kWhite);
    // The frame number is the scroll position itself, the index of the mode in the top row.
    const int first = frame;
    for (int i = 0; i < kModesShown && first + i < kModeCount; ++i) {
        const int y = 2 + i * kModeRowH;
        const bool current = first + i == kCurrentMode;
        // The bar of the selection stops at 295, exactly where the scroll bar begins. The selected
        // row climbs as the list scrolls, from y = 82 in frame 0 to y = 34 in frame 3.
        if (current) box(c, 2, y, kModesW - 20, kModeRowH, kBlue);
        dialog_text(c, 6, y + 1, kModes[first + i], current ? kWhite : kBlack);
    }
    // The scroll bar: its track, its arrows and the thumb at the position.
    const int bar_x = kModesW - 18, track_top = 18, track_h = kModesH - 4 - 32;
    box(c, bar_x, 2, 16, kModesH - 4, kInnerLight);
    raised_box(c, bar_x, 2, 16, 16);
    raised_box(c, bar_x, kModesH - 18, 16, 16);
    glyph(c, bar_x + 4, 8, kUpArrow, kBlack);
    glyph(c, bar_x + 4, kModesH - 12, kDownArrow, kBlack);
    // The thumb takes the share of the track that the visible rows take of the list: 87 * 7 / 10
    // gives 60.
    const int thumb_h = track_h * kModesShown / kModeCount;
    // The 27 spare pixels are split into three steps, putting the thumb at 18, 27, 36 and 45; in
    // the last frame it ends at 105, against the lower arrow.
    raised_box(c, bar_x, 2 + track_top - 2 + frame * (track_h - thumb_h) / 3, 16, thumb_h);
}

}  // namespace

void register_nt4_property_sheet_sprites(SpriteBank& bank) {
    // clang-format off
    bank.add({.name = "JNT4timezone1", .frames = 1, .w = kTimeW,    .h = kTimeH,    .paint = paint_date_time});
    bank.add({.name = "JNT4display1",  .frames = 1, .w = kDisplayW, .h = kDisplayH, .paint = paint_display});
    bank.add({.name = "JNT4dispt1",    .frames = 1, .w = kTypeW,    .h = kTypeH,    .paint = paint_display_type});
    bank.add({.name = "JNT4dispm1",    .frames = 4, .w = kModesW,   .h = kModesH,   .paint = paint_modes});
    // clang-format on
}

}  // namespace rd

/*
 * Shows the Control Panel applets as dialogs described by tables: each applet is a title, a size
 * and a list of pieces, and one painter draws them all. J31mactive says which applet is open and
 * J31menuv1 whether its control menu is down; painting and pressing both start from these two
 * values. The pieces are only drawn, and a press works on OK, Cancel, the control box and its
 * menu. To change a dialog's face, edit its table rather than the painter.
 */
#include "win31/programs/applet_dialogs.h"

#include <array>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "core/clock_text.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "look/scheme31.h"
#include "platform/services.h"
#include "win31/programs/program_parts.h"
#include "win31/windows/dialog_frame.h"
#include "win31/windows/push_button.h"
#include "win31/windows/window_table.h"

namespace rd {

namespace {

constexpr int kScreenW = 480, kScreenH = 360;
constexpr std::string_view kFont = "sans8b";
constexpr int kLineH = 13;
// kClientY steps over the border and the title bar, for places such as the OK button's that are
// measured from the dialog's outer corner instead of the client corner.
constexpr int kClientX = kDialogBorder31 + 1, kClientY = kDialogBorder31 + kDialogTitleH31 + 1;
constexpr int kButtonW = 62, kButtonH = 22;

// The faces a dialog is made of (Today and Now: a field with the date or the
// time of the machine); every place is from the dialog's client corner,
// below its title bar.
enum class Part { Text, Field, Today, Now, List, Drop, Group, Slider, Check, Radio, Button, Sample, Icon };

// Rows fill the members in order, so a slider, which has no text, passes {} before its value. Text
// and value may be left out and are then empty and 0, which draws a check box or radio button
// unset.
struct Piece {
    Part part;
    Rect box;                 // a text, check box, radio button or icon uses its corner only
    std::string_view text{};  // a list's lines broken by "#"
    int value = 0;            // a check or radio button set, a slider's thumb in per cent, an icon's frame
};

// The pieces are a view of one of the constant tables below, so an Applet owns nothing and copying
// it is cheap.
struct Applet {
    std::string_view title;
    int w, h;                 // the whole dialog
    std::span<const Piece> pieces;
};

// For pieces that use only their corner; the size stays zero, so do not give it to a part that
// fills or outlines its box.
constexpr Rect at(int x, int y) { return Rect::sized(x, y, 0, 0); }
constexpr Rect box(int x, int y, int w, int h) { return Rect::sized(x, y, w, h); }

// clang-format off
constexpr Piece kColor[] = {
    {Part::Text,   at(10, 8),            "Color Schemes"},
    {Part::Drop,   box(10, 24, 170, 18), "Windows Default"},
    {Part::Button, box(10, 48, 96, 22),  "Save Scheme"},
    {Part::Button, box(112, 48, 108, 22), "Remove Scheme"},
    {Part::Sample, box(10, 78, 250, 112)},
    {Part::Button, box(10, 198, 112, 22), "Color Palette >>"},
};
// The list is exactly full: seven lines of 13 px from 2 px below the top end at 93 of its 96 px.
// An eighth line would not be drawn.
constexpr Piece kFonts[] = {
    {Part::Text,   at(10, 8),            "Installed Fonts:"},
    {Part::List,   box(10, 24, 230, 96), "Arial (TrueType)#Arial Bold (TrueType)#Courier 10,12,15#Courier New (TrueType)#Modern (Plotter)#MS Sans Serif 8,10,12,14,18,24#Symbol (TrueType)"},
    {Part::Group,  box(10, 128, 230, 46), "Sample"},
    {Part::Text,   at(20, 148),          "AaBbCcXxYyZz 123"},
    {Part::Button, box(252, 72, 62, 22), "Remove"},
    {Part::Button, box(252, 98, 62, 22), "Add..."},
    {Part::Button, box(252, 124, 62, 22), "TrueType..."},
};
// The last number of an icon row is its frame in the icon sprite; the four ports share one picture
// and differ only in caption.
constexpr Piece kPorts[] = {
    {Part::Icon,   at(20, 10),  "COM1:", 33},
    {Part::Icon,   at(70, 10),  "COM2:", 33},
    {Part::Icon,   at(120, 10), "COM3:", 33},
    {Part::Icon,   at(170, 10), "COM4:", 33},
    {Part::Button, box(224, 66, 70, 22), "Settings..."},
};
constexpr Piece kMouse[] = {
    {Part::Group,  box(10, 8, 210, 54),  "Mouse Tracking Speed"},
    {Part::Slider, box(20, 26, 190, 14), {}, 50},
    {Part::Text,   at(20, 42),           "Slow"},
    {Part::Text,   at(182, 42),          "Fast"},
    {Part::Group,  box(10, 70, 210, 54), "Double Click Speed"},
    {Part::Slider, box(20, 88, 190, 14), {}, 40},
    {Part::Text,   at(20, 104),          "Slow"},
    {Part::Text,   at(182, 104),         "Fast"},
    {Part::Field,  box(232, 86, 54, 20), "TEST"},
    {Part::Check,  at(12, 134),          "Swap Left/Right Buttons"},
    {Part::Check,  at(12, 152),          "Mouse Trails"},
};
// Pieces are painted in the order they are listed, so a group box comes before the controls that
// stand inside it.
constexpr Piece kDesktop[] = {
    {Part::Group,  box(10, 8, 190, 44),   "Pattern"},
    {Part::Text,   at(20, 28),            "Name:"},
    {Part::Drop,   box(64, 26, 126, 18),  "(None)"},
    {Part::Group,  box(10, 58, 190, 34),  "Applications"},
    {Part::Check,  at(20, 74),            "Fast \"Alt+Tab\" Switching", 1},
    {Part::Group,  box(10, 98, 190, 62),  "Screen Saver"},
    {Part::Text,   at(20, 118),           "Name:"},
    {Part::Drop,   box(64, 116, 126, 18), "(None)"},
    {Part::Text,   at(20, 140),           "Delay:       2 Minutes"},
    {Part::Group,  box(10, 166, 190, 62), "Wallpaper"},
    {Part::Text,   at(20, 186),           "File:"},
    {Part::Drop,   box(64, 184, 126, 18), "(None)"},
    {Part::Radio,  at(20, 208),           "Center", 1},
    {Part::Radio,  at(100, 208),          "Tile"},
    {Part::Group,  box(208, 58, 150, 62), "Icons"},
    {Part::Text,   at(218, 78),           "Spacing:    75 Pixels"},
    {Part::Check,  at(218, 98),           "Wrap Title", 1},
    {Part::Group,  box(208, 126, 150, 62), "Sizing Grid"},
    {Part::Text,   at(218, 146),          "Granularity:    0"},
    {Part::Text,   at(218, 164),          "Border Width:   3"},
    {Part::Text,   at(210, 200),          "Cursor Blink Rate"},
    {Part::Slider, box(210, 216, 146, 14), {}, 50},
};
constexpr Piece kKeyboard[] = {
    {Part::Group,  box(10, 8, 210, 54),  "Delay Before First Repeat"},
    {Part::Slider, box(20, 26, 190, 14), {}, 60},
    {Part::Text,   at(20, 42),           "Long"},
    {Part::Text,   at(176, 42),          "Short"},
    {Part::Group,  box(10, 70, 210, 54), "Repeat Rate"},
    {Part::Slider, box(20, 88, 190, 14), {}, 80},
    {Part::Text,   at(20, 104),          "Slow"},
    {Part::Text,   at(182, 104),         "Fast"},
    {Part::Text,   at(10, 136),          "Test Typematic:"},
    {Part::Field,  box(104, 132, 116, 20), {}},
};
constexpr Piece kPrinters[] = {
    {Part::Text,   at(10, 8),             "Default Printer"},
    {Part::Field,  box(10, 24, 230, 20),  "Generic / Text Only on LPT1:"},
    {Part::Text,   at(10, 52),            "Installed Printers:"},
    {Part::List,   box(10, 68, 230, 56),  "Generic / Text Only on LPT1:"},
    {Part::Button, box(10, 132, 74, 22),  "Connect..."},
    {Part::Button, box(88, 132, 74, 22),  "Setup..."},
    {Part::Button, box(166, 132, 74, 22), "Remove"},
    {Part::Button, box(166, 158, 74, 22), "Add >>"},
    {Part::Check,  at(10, 164),           "Use Print Manager", 1},
};
// The date and time fields carry no text of their own, because the painter fills them from the
// machine's clock; the other values are fixed.
constexpr Piece kInternational[] = {
    {Part::Text,  at(10, 10),            "Country:"},
    {Part::Drop,  box(120, 8, 150, 18),  "United States"},
    {Part::Text,  at(10, 34),            "Language:"},
    {Part::Drop,  box(120, 32, 150, 18), "English (American)"},
    {Part::Text,  at(10, 58),            "Keyboard Layout:"},
    {Part::Drop,  box(120, 56, 150, 18), "US"},
    {Part::Text,  at(10, 82),            "Measurement:"},
    {Part::Drop,  box(120, 80, 150, 18), "English"},
    {Part::Text,  at(10, 106),           "List Separator:"},
    {Part::Field, box(120, 104, 30, 18), ","},
    {Part::Group, box(10, 130, 170, 48), "Date Format"},
    {Part::Today, box(20, 146, 100, 20)},
    {Part::Group, box(188, 130, 170, 48), "Time Format"},
    {Part::Now,   box(198, 146, 100, 20)},
    {Part::Group, box(10, 184, 170, 34), "Currency Format"},
    {Part::Text,  at(20, 200),           "$1.22   ($1.22)"},
    {Part::Group, box(188, 184, 170, 34), "Number Format"},
    {Part::Text,  at(198, 200),          "1,234.22"},
};
constexpr Piece kDateTime[] = {
    {Part::Text,  at(10, 12),           "Date"},
    {Part::Today, box(50, 8, 90, 20)},
    {Part::Text,  at(10, 42),           "Time"},
    {Part::Now,   box(50, 38, 90, 20)},
};
constexpr Piece k386Enhanced[] = {
    {Part::Group,  box(10, 8, 230, 92),   "Device Contention"},
    {Part::List,   box(20, 26, 70, 64),   "COM1#COM2#COM3#COM4"},
    {Part::Radio,  at(100, 28),           "Always Warn", 1},
    {Part::Radio,  at(100, 48),           "Never Warn"},
    {Part::Radio,  at(100, 68),           "Idle (in sec.)"},
    {Part::Field,  box(200, 66, 30, 18),  "2"},
    {Part::Group,  box(10, 106, 230, 82), "Scheduling"},
    {Part::Text,   at(20, 124),           "Windows in Foreground:"},
    {Part::Field,  box(170, 122, 50, 18), "100"},
    {Part::Text,   at(20, 146),           "Windows in Background:"},
    {Part::Field,  box(170, 144, 50, 18), "50"},
    {Part::Check,  at(20, 168),           "Exclusive in Foreground"},
    {Part::Text,   at(10, 198),           "Minimum Timeslice (in msec):"},
    {Part::Field,  box(190, 196, 50, 18), "20"},
    {Part::Button, box(314, 90, 110, 22), "Virtual Memory..."},
};
constexpr Piece kDrivers[] = {
    {Part::Text,   at(10, 8),            "Installed Drivers:"},
    {Part::List,   box(10, 24, 200, 82), "MIDI Mapper#Timer#[MCI] CD Audio#[MCI] MIDI Sequencer#[MCI] Sound"},
    {Part::Button, box(222, 66, 62, 22), "Add..."},
    {Part::Button, box(222, 92, 62, 22), "Remove"},
    {Part::Button, box(222, 118, 62, 22), "Setup..."},
};
constexpr Piece kSound[] = {
    {Part::Text,   at(10, 8),             "Events:"},
    {Part::List,   box(10, 24, 130, 108), "Asterisk#Critical Stop#Default Beep#Exclamation#Question#Windows Exit#Windows Start"},
    {Part::Text,   at(150, 8),            "Files:"},
    {Part::List,   box(150, 24, 110, 108), "<none>#chimes.wav#chord.wav#ding.wav#tada.wav#[..]#[-a-]#[-c-]"},
    {Part::Check,  at(10, 142),           "Enable System Sounds", 1},
    {Part::Button, box(272, 66, 62, 22),  "Test"},
};

// The order gives the applets their numbers, counted from 1: Color is 1 and Sound is 12. Moving a
// row changes which dialog an existing number opens, and the size check below would not notice it.
constexpr Applet kApplets[] = {
    {.title = "Color",         .w = 360, .h = 252, .pieces = kColor},
    {.title = "Fonts",         .w = 400, .h = 206, .pieces = kFonts},
    {.title = "Ports",         .w = 384, .h = 122, .pieces = kPorts},
    {.title = "Mouse",         .w = 384, .h = 196, .pieces = kMouse},
    {.title = "Desktop",       .w = 450, .h = 262, .pieces = kDesktop},
    {.title = "Keyboard",      .w = 384, .h = 190, .pieces = kKeyboard},
    {.title = "Printers",      .w = 400, .h = 214, .pieces = kPrinters},
    {.title = "International", .w = 450, .h = 250, .pieces = kInternational},
    {.title = "Date & Time",   .w = 240, .h = 100, .pieces = kDateTime},
    {.title = "386 Enhanced",  .w = 440, .h = 248, .pieces = k386Enhanced},
    {.title = "Drivers",       .w = 384, .h = 150, .pieces = kDrivers},
    {.title = "Sound",         .w = 430, .h = 196, .pieces = kSound},
};
// clang-format on
static_assert(std::size(kApplets) == kApplets31);

// Numbers start at 1, so 1 reads entry 0. There is no range check: callers must first turn away
// the 0 that open_applet31 gives when no applet is open.
const Applet& applet(int n) { return kApplets[static_cast<size_t>(n - 1)]; }

// OK and Cancel stand at the top of the column along the dialog's right edge.
Rect ok_from_box(int n) { return Rect::sized(applet(n).w - kButtonW - 14, kClientY + 8, kButtonW, kButtonH); }
// Placed from OK, so both move together: 22 px of button and a gap of 6 put Cancel 28 px lower.
Rect cancel_from_box(int n) { return ok_from_box(n).moved(0, kButtonH + 6); }

// A Rect's right and bottom edges lie just outside it, so its width and height can go straight to
// the fill.
void fill(Game& g, const Rect& r, int colour) {
    g.cv.set_colour(colour);
    g.cv.fill_box(r.x1, r.y1, r.w(), r.h());
}

// This call takes the last pixel itself, not the edge after it, so 1 comes off the right and
// bottom; otherwise the frame would stand outside the area that fill covers.
void outline(Game& g, const Rect& r, int colour) {
    g.cv.rect_colour(r.x1, r.y1, r.x2 - 1, r.y2 - 1, colour, true);
}

// Sets the font and alignment on every call, so no piece depends on what was drawn before it.
void text(Game& g, int x, int y, std::string_view s, int colour = look31::kBlack) {
    g.cv.set_font(kFont);
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(x, y, s, colour);
}

void white_field(Game& g, const Rect& r) {
    fill(g, r, look31::kWhite);
    outline(g, r, look31::kBlack);
}

// Centres a line taken as 12 px high: a field 20 px high puts its text 4 px down, and one of 18 px
// puts it 3 px down.
void field(Game& g, const Rect& r, std::string_view shown) {
    white_field(g, r);
    text(g, r.x1 + 3, r.y1 + (r.h() - 12) / 2, shown);
}

// Splits the text at each # and draws the first line as the selected one, white on the selection
// colour.
void list_lines(Game& g, const Rect& r, std::string_view lines) {
    white_field(g, r);
    int y = r.y1 + 2;
    bool first = true;
    // Only whole lines are drawn and the rest are dropped: a box 56 px high takes four, because
    // the fourth ends at 54 and a fifth would end at 67.
    while (!lines.empty() && y + kLineH <= r.y2) {
        const size_t end = lines.find('#');
        // Without a further #, end is npos and substr takes all that remains as the last line.
        const std::string_view line = lines.substr(0, end);
        if (first) fill(g, Rect::sized(r.x1 + 1, y, r.w() - 2, kLineH), look31::kLook31.selection);
        text(g, r.x1 + 3, y, line, first ? look31::kWhite : look31::kBlack);
        first = false;
        y += kLineH;
        lines = end == std::string_view::npos ? std::string_view{} : lines.substr(end + 1);
    }
}

// Draws only the raised face, with white along the top and left inside the black frame. Sliders
// use it for their thumb as well as for both end buttons.
void arrow_button(Game& g, const Rect& r) {
    fill(g, r, look31::kLook31.roles.face);
    outline(g, r, look31::kBlack);
    fill(g, Rect::sized(r.x1 + 1, r.y1 + 1, r.w() - 2, 1), look31::kWhite);
    fill(g, Rect::sized(r.x1 + 1, r.y1 + 1, 1, r.h() - 2), look31::kWhite);
}

void down_arrow(Game& g, int cx, int cy) {
    g.cv.set_colour(look31::kBlack);
    // Four rows of 7, 5, 3 and 1 px, each starting 1 px further right, which keeps the point under
    // cx.
    for (int i = 0; i < 4; ++i) g.cv.fill_box(cx - 3 + i, cy + i, 7 - 2 * i, 1);
}

void slider(Game& g, const Rect& r, int percent) {
    fill(g, r, look31::kLook31.roles.face);
    outline(g, r, look31::kBlack);
    const int knob = r.h();
    arrow_button(g, Rect::sized(r.x1, r.y1, knob, knob));
    arrow_button(g, Rect::sized(r.x2 - knob, r.y1, knob, knob));
    // The thumb's travel is the width less three squares: the two end buttons and the thumb
    // itself. A slider of 190 by 14 has 148 px, so 50 per cent puts the thumb at 14 + 74 = 88, and
    // 100 per cent at 162, touching the right button. The percentage must stay within 0 to 100 or
    // the thumb covers an end button.
    const int room = r.w() - 3 * knob;
    arrow_button(g, Rect::sized(r.x1 + knob + room * percent / 100, r.y1, knob, knob));
}

void group_box(Game& g, const Rect& r, std::string_view caption) {
    outline(g, r, look31::kBlack);
    // Needed before text_width, which would otherwise measure the caption in whatever font was set
    // last.
    g.cv.set_font(kFont);
    const int tw = g.cv.text_width(caption);
    // Cuts a gap in the top line for the caption, so it must follow the outline. The gap is white
    // and reaches 6 px above the box, so it suits a white background only.
    fill(g, Rect::sized(r.x1 + 6, r.y1 - 6, tw + 4, 12), look31::kWhite);
    text(g, r.x1 + 8, r.y1 - 6, caption);
}

void check_box(Game& g, const Rect& r, std::string_view caption, bool set) {
    const Rect mark = Rect::sized(r.x1, r.y1, 12, 12);
    white_field(g, mark);
    if (set) {
        g.cv.set_colour(look31::kBlack);
        // Two diagonals make the cross, kept 2 px in from the corners so that the frame stays
        // whole.
        g.cv.line(mark.x1 + 2, mark.y1 + 2, mark.x2 - 3, mark.y2 - 3);
        g.cv.line(mark.x2 - 3, mark.y1 + 2, mark.x1 + 2, mark.y2 - 3);
    }
    text(g, r.x1 + 18, r.y1, caption);
}

void radio_button(Game& g, const Rect& r, std::string_view caption, bool set) {
    g.cv.set_colour(look31::kWhite);
    g.cv.round_rect(r.x1, r.y1, r.x1 + 11, r.y1 + 11, 5);
    g.cv.set_colour(look31::kBlack);
    // The outline goes over the white disc, and the dot of a set button comes last, inside both.
    g.cv.round_rect(r.x1, r.y1, r.x1 + 11, r.y1 + 11, 5, true);
    if (set) g.cv.round_rect(r.x1 + 3, r.y1 + 3, r.x1 + 8, r.y1 + 8, 2);
    text(g, r.x1 + 18, r.y1, caption);
}

// The Color applet's sample screen: an inactive and an active window, a menu
// bar, the window's text and a highlighted selection, in the default scheme.
void colour_sample(Game& g, const Rect& r) {
    fill(g, r, look31::kDesktop);
    outline(g, r, look31::kBlack);
    const TitleBarLook& bar = look31::kLook31.title;
    const Rect inactive = Rect::sized(r.x1 + 8, r.y1 + 8, 150, 40);
    white_field(g, inactive);
    g.cv.sprite_stretched(bar.sprite, bar.inactive_frame, inactive.x1 + 1, inactive.y1 + 1, inactive.w() - 2, 14);
    text(g, inactive.x1 + 48, inactive.y1 + 2, "Inactive", bar.inactive_text);
    // Drawn second because it overlaps the lower right part of the inactive window, as the window
    // in front should.
    const Rect active = Rect::sized(r.x1 + 40, r.y1 + 32, 200, 74);
    white_field(g, active);
    g.cv.sprite_stretched(bar.sprite, bar.active_frame, active.x1 + 1, active.y1 + 1, active.w() - 2, 14);
    text(g, active.x1 + 80, active.y1 + 2, "Active", bar.active_text);
    text(g, active.x1 + 6, active.y1 + 17, "File   Edit");
    fill(g, Rect::sized(active.x1 + 1, active.y1 + 30, active.w() - 2, 1), look31::kBlack);
    text(g, active.x1 + 8, active.y1 + 36, "Window Text");
    fill(g, Rect::sized(active.x1 + 8, active.y1 + 52, 76, kLineH), look31::kLook31.selection);
    text(g, active.x1 + 10, active.y1 + 52, "Highlighted", look31::kWhite);
}

// Moves the piece from client coordinates to the screen once, so the drawing helpers work in
// screen positions throughout.
void paint_piece(Game& g, const Piece& p, const Rect& client) {
    const Rect r = p.box.moved(client.x1, client.y1);
    switch (p.part) {
        case Part::Text: text(g, r.x1, r.y1, p.text); break;
        case Part::Field: field(g, r, p.text); break;
        // The clock is read at each paint, so an open dialog follows the date and, in the next
        // case, the time.
        case Part::Today: field(g, r, clock_date_text(g.clock.now())); break;
        case Part::Now: field(g, r, clock_time_text(g.clock.now(), true)); break;
        case Part::List: list_lines(g, r, p.text); break;
        case Part::Drop: {
            // The field runs 1 px under the button so that they share one black line: in a box of
            // 170 by 18 the field is 153 wide and the button starts at 152.
            white_field(g, Rect::sized(r.x1, r.y1, r.w() - r.h() + 1, r.h()));
            text(g, r.x1 + 3, r.y1 + (r.h() - 12) / 2, p.text);
            const Rect button = Rect::sized(r.x2 - r.h(), r.y1, r.h(), r.h());
            arrow_button(g, button);
            down_arrow(g, button.x1 + button.w() / 2, button.y1 + button.h() / 2 - 1);
            break;
        }
        case Part::Group: group_box(g, r, p.text); break;
        case Part::Slider: slider(g, r, p.value); break;
        case Part::Check: check_box(g, r, p.text, p.value == 1); break;
        case Part::Radio: radio_button(g, r, p.text, p.value == 1); break;
        case Part::Button: paint_push_button31(g, r, p.text, false); break;
        case Part::Sample: colour_sample(g, r); break;
        case Part::Icon:
            g.cv.sprite("J31icon1", p.value, r.x1, r.y1);
            text(g, r.x1 + 2, r.y1 + 34, p.text);
            break;
    }
}

// Measures from the dialog's outer corner, unlike paint_piece, which starts from the client
// corner; OK and Cancel are placed this way.
Rect on_dialog(int n, const Rect& r) {
    const Rect d = applet_dialog_box31(n);
    return r.moved(d.x1, d.y1);
}

// The menu value counts only while an applet is open, so both are tested.
bool menu_open(const Game& g) { return open_applet31(g) != 0 && g.J31menuv1 == kDialogMenu31; }

// Move carries kOnlyCloses, for which run_row does nothing: choosing it just puts the menu away.
enum DialogRow { kOnlyCloses = 0, kClose };

// clang-format off
constexpr MenuRow kDialogRows[] = {
    {.text = "Move", .command = kOnlyCloses},
    {.text = "-"},
    {.text = "Close", .command = kClose, .shortcut = "Alt+F4"},
};
// clang-format on

void close_dialog(Game& g) {
    // The menu value is cleared along with the dialog, or it could still count when the next
    // applet opens.
    g.J31mactive = 0;
    g.J31menuv1 = 0;
}

void fill_rows(Game& g, int, int) { fill_menu_rows(g, kDialogRows); }
void run_row(Game& g, int command) {
    if (command == kClose) close_dialog(g);
}

// The places stay empty because open_dialog_menu31 works out the position from the open dialog's
// control box.
constexpr MenuSet kDialogMenus31 = {.style = &kMenuStyle31, .places = {}, .fill_rows = fill_rows, .run_command = run_row};
constexpr int kMenuW = 150, kMenuShortcutX = 92;

}  // namespace

// Turns J31mactive into an applet number: kFirstAppletBox31 + 1 gives 1, Color. Values outside the
// applets' range give 0, so callers can treat that as nothing to do here.
int open_applet31(const Game& g) {
    const int n = static_cast<int>(g.J31mactive) - kFirstAppletBox31;
    return n >= 1 && n <= kApplets31 ? n : 0;
}

// Centres the dialog on the 480 x 360 screen: Color, 360 by 252, stands at (60, 54).
Rect applet_dialog_box31(int n) {
    const Applet& a = applet(n);
    return Rect::sized((kScreenW - a.w) / 2, (kScreenH - a.h) / 2, a.w, a.h);
}

// Painting and pressing both take the button boxes from here, so what is drawn and what can be hit
// stay the same.
Rect applet_ok31(int n) { return on_dialog(n, ok_from_box(n)); }
Rect applet_cancel31(int n) { return on_dialog(n, cancel_from_box(n)); }
Rect applet_control_box31(int n) { return dialog_control_box31(applet_dialog_box31(n)); }

// Describes the open control menu, hanging from the control box's lower left corner, or gives
// nullopt when it is shut. The painter and the press handler share it, so both see the same rows
// in the same place.
std::optional<OpenMenu31> open_dialog_menu31(const Game& g) {
    if (!menu_open(g)) return std::nullopt;
    const Rect box = applet_control_box31(open_applet31(g));
    return OpenMenu31{
        .set = &kDialogMenus31,
        .rows = static_cast<int>(std::size(kDialogRows)),
        .x = box.x1,
        .y = box.y2,
        .width = kMenuW,
        .table = 0,
        .selector = 0,
        .extras = {.shortcut_x = kMenuShortcutX},
    };
}

void paint_applet_dialog31(Game& g) {
    const int n = open_applet31(g);
    if (n == 0) return;
    const Applet& a = applet(n);
    const Rect client = paint_dialog_frame31(g, applet_dialog_box31(n), a.title);
    for (const Piece& p : a.pieces) paint_piece(g, p, client);
    paint_push_button31(g, applet_ok31(n), "OK", true);
    paint_push_button31(g, applet_cancel31(n), "Cancel", false);
    // Painted last so that the menu lies over the dialog's pieces and buttons.
    if (const auto menu = open_dialog_menu31(g)) paint_menu31(g, *menu);
}

void press_applet_dialog31(Game& g) {
    const int n = open_applet31(g);
    if (n == 0) return;
    // An open menu takes the press before anything else, so a press on OK while the menu is down
    // does not reach the button.
    if (const auto menu = open_dialog_menu31(g)) {
        // The menu was fetched before this line, since open_dialog_menu31 gives nothing once the
        // value is 0. Clearing it first means the menu goes away whether or not the press hits a
        // row.
        g.J31menuv1 = 0;
        press_menu31(g, *menu);
    } else if (hit_drawn(g, applet_ok31(n)) || hit_drawn(g, applet_cancel31(n))) {
        // OK and Cancel have the same effect: the dialog closes and no setting is stored.
        close_dialog(g);
    } else if (hit_drawn(g, applet_control_box31(n))) {
        g.J31menuv1 = kDialogMenu31;
    }
}

}  // namespace rd

// The client areas of the server's tools, drawn at the sizes their windows
// give them: File Explorer's This PC (J19we1), the PowerShell console starting
// and ready (J19pw1), Task Manager (J19tsk1), the ISE's splash (J19ise1) and
// working window (J19ise2), Administrative Tools (J19adt1), Control Panel
// (J19cp1), Remote Desktop Connection (J19rm1), its two message boxes
// (J19multip1, J19multip2) and Event Viewer (J19ev1). One painter each makes
// both the bank's picture and the face the tool draws in place.
#include "assets/server/tool_faces.h"

#include <span>
#include <string>
#include <string_view>

#include "assets/families.h"
#include "assets/pixel_art.h"

namespace rd {

namespace {

using namespace art;

// clang-format off
constexpr int kWhite     = make_colour(255, 255, 255);
constexpr int kInk       = make_colour(0, 0, 0);
constexpr int kGreyText  = make_colour(96, 96, 96);
constexpr int kPane      = make_colour(245, 246, 247);
constexpr int kRule      = make_colour(225, 225, 225);
constexpr int kAccent    = make_colour(0, 120, 215);
constexpr int kConsole   = make_colour(1, 36, 86);
constexpr int kConsoleFg = make_colour(238, 237, 240);
// This has the same value as kConsole but is a separate constant, so recolouring the console
// leaves the splash as it is. kRule and kButton are paired in the same way.
constexpr int kIseSplash = make_colour(1, 36, 86);
constexpr int kIseScript = make_colour(255, 255, 255);
constexpr int kFolder    = make_colour(255, 204, 77);
constexpr int kDrive     = make_colour(120, 130, 140);
constexpr int kGood      = make_colour(38, 160, 218);
constexpr int kButton    = make_colour(225, 225, 225);
constexpr int kButtonEdge = make_colour(173, 173, 173);
constexpr int kError     = make_colour(232, 17, 35);
// clang-format on

constexpr const char* kFont = "segoeui9";
constexpr const char* kSmall = "segoeui8";

// A canvas with the face's top left at x, y: the faces draw at their own
// coordinates, into their picture or straight onto the screen.
class Pen {
public:
    // The pen keeps a reference to the canvas, so it must not outlive it. It stores only the
    // offset, and colour, font and alignment stay in the canvas. Its methods can therefore be
    // const and still change what later drawing looks like.
    Pen(Canvas& c, int x, int y) : c_(c), x_(x), y_(y) {}
    void set_colour(int colour) const { c_.set_colour(colour); }
    void set_font(const char* font) const { c_.set_font(font); }
    int text_width(std::string_view s) const { return c_.text_width(s); }
    // Only the corner is shifted, because w and h are sizes. line and rect_colour take two points,
    // so there both ends must be shifted.
    void fill(int x, int y, int w, int h) const { c_.fill_box(x_ + x, y_ + y, w, h); }
    void line(int x1, int y1, int x2, int y2) const { c_.line(x_ + x1, y_ + y1, x_ + x2, y_ + y2); }
    // The far corner is part of the rectangle, so callers pass x + w - 1. A box 74 wide at 243 has
    // its right edge at 316.
    void rect_colour(int x1, int y1, int x2, int y2, int colour, bool outline) const {
        c_.rect_colour(x_ + x1, y_ + y1, x_ + x2, y_ + y2, colour, outline);
    }
    // Alignment is canvas state that outlasts the call, so it is set before each text. Every x in
    // the painters is therefore the text's left edge.
    void text_colour(int x, int y, std::string_view s, int colour) const {
        c_.set_halign(HAlign::Left);
        c_.text_colour(x_ + x, y_ + y, s, colour);
    }

private:
    Canvas& c_;
    int x_, y_;
};

// These Pen versions of box, glyph and disc hide art's functions of the same names inside this
// unnamed namespace. Calling the Canvas ones from here would need art:: written out. The colour
// set here stays in force after the call.
void box(const Pen& c, int x, int y, int w, int h, int colour) {
    c.set_colour(colour);
    c.fill(x, y, w, h);
}

// The font is set on each call, so a kSmall line does not carry over into the next words. Nothing
// here wraps or cuts the text to a width, so the caller must leave it enough room.
void words(const Pen& c, int x, int y, std::string_view s, int colour, const char* font = kFont) {
    c.set_font(font);
    c.text_colour(x, y, s, colour);
}

// A glyph of rows of letters, each row's runs of ink one fill.
void glyph(const Pen& c, int x, int y, Rows rows, int colour) {
    c.set_colour(colour);
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string_view row = rows[r];
        // The loop has no step of its own because both branches advance i: a '.' by one, a run by
        // its whole length.
        for (size_t i = 0; i < row.size();) {
            if (row[i] == '.') {
                ++i;
                continue;
            }
            // For the down arrow's second row, ".KKKKK.", start is 1 and i stops at 6, giving one
            // fill 5 wide at x + 1. Which letter is used makes no difference here, only whether it
            // is '.'.
            const size_t start = i;
            while (i < row.size() && row[i] != '.') ++i;
            c.fill(x + static_cast<int>(start), y + static_cast<int>(r), static_cast<int>(i - start), 1);
        }
    }
}

// The pixels whose centres lie within r of (cx, cy), each row one fill.
void disc(const Pen& c, int cx, int cy, int r, int colour) {
    c.set_colour(colour);
    // The centre lies on a pixel corner, so the disc is 2r wide and covers cy - r to cy + r - 1.
    // The extra last row, at cy + r, has dy = r + 0.5, and the test below the search leaves it
    // empty.
    for (int y = cy - r; y <= cy + r; ++y) {
        const double dy = y + 0.5 - cy;
        // x1 moves in from the left until its pixel centre is within r. With cx = 30, cy = 32 and
        // r = 14, the top row y = 18 has dy = -13.5 and stops at x1 = 26 (12.25 + 182.25 <= 196).
        // x2 is then 33, a run of 8 pixels.
        int x1 = cx - r;
        while (x1 < cx && (x1 + 0.5 - cx) * (x1 + 0.5 - cx) + dy * dy > r * r) ++x1;
        const int x2 = 2 * cx - 1 - x1;  // the row is symmetric about cx
        // The search also ends when x1 reaches cx without finding a pixel inside, so the distance
        // is tested again before filling.
        if ((x1 + 0.5 - cx) * (x1 + 0.5 - cx) + dy * dy <= r * r) c.fill(x1, y, x2 - x1 + 1, 1);
    }
}

void button(const Pen& c, int x, int y, int w, int h, std::string_view caption) {
    box(c, x, y, w, h, kButton);
    c.rect_colour(x, y, x + w - 1, y + h - 1, kButtonEdge, true);
    // The font must be set before the caption is measured: text_width is evaluated as an argument,
    // before words gets to set the font itself. A caption 30 wide on a 74 wide button starts 22
    // in, and one wider than the button spills over both sides.
    c.set_font(kFont);
    words(c, x + (w - c.text_width(caption)) / 2, y + 3, caption, kInk);
}

// A navigation pane on the left with its rows, the rest white.
void navigation(const Pen& c, int w, int h, int pane_w, std::span<const std::string_view> rows) {
    // This covers the whole face, so it has to come before anything else a painter draws.
    box(c, 0, 0, w, h, kWhite);
    // The pane has the same white as the rest, so this line alone marks it off. pane_w does not
    // limit the rows' text.
    box(c, pane_w, 0, 1, h, kRule);
    for (size_t i = 0; i < rows.size(); ++i) words(c, 24, 32 + static_cast<int>(i) * 22, rows[i], kInk);
}

// File Explorer's This PC: the folders and the drives.
constexpr std::string_view kExplorerPane[] = {"Quick access", "Desktop", "Downloads", "Documents", "This PC", "Network"};
constexpr std::string_view kUserFolders[] = {"Desktop", "Documents", "Downloads", "Music", "Pictures", "Videos"};
void paint_explorer(const Pen& c, int) {
    // These sizes repeat the face's entry in kToolFaces, which sets the bank picture's size and
    // the clip. Change both together, here and in the other painters that have their own w and h.
    constexpr int w = 772, h = 394;
    navigation(c, w, h, 180, kExplorerPane);
    // Painted after navigation so that it wipes the top 25 rows of the pane's upright line, which
    // then starts just under the rule across the face.
    box(c, 0, 0, w, 25, kWhite);
    words(c, 10, 5, "\xe2\x86\x90  \xe2\x86\x92   This PC", kInk);
    words(c, 620, 5, "Search This PC", kGreyText);
    box(c, 0, 24, w, 1, kRule);
    words(c, 200, 36, "Folders (6)", kAccent);
    for (size_t i = 0; i < std::size(kUserFolders); ++i) {
        // Three folders to a row: i = 4 gives column 1, row 1, so x = 380 and y = 112.
        const int x = 200 + static_cast<int>(i % 3) * 180, y = 60 + static_cast<int>(i / 3) * 52;
        box(c, x, y + 6, 32, 24, kFolder);
        words(c, x + 40, y + 12, kUserFolders[i], kInk);
    }
    words(c, 200, 180, "Devices and drives (2)", kAccent);
    box(c, 200, 206, 32, 22, kDrive);
    words(c, 240, 204, "Local Disk (C:)", kInk);
    box(c, 240, 222, 180, 8, kRule);
    // The used part goes over the full track, so it must come second. Its 60 of 180 pixels is a
    // fixed width, not worked out from the text below, so a change to the figures there needs a
    // new width here.
    box(c, 240, 222, 60, 8, kGood);
    words(c, 240, 232, "41.2 GB free of 59.4 GB", kGreyText, kSmall);
    box(c, 470, 206, 32, 22, kDrive);
    words(c, 510, 204, "DVD Drive (D:)", kInk);
    box(c, 0, h - 22, w, 22, kWhite);
    words(c, 6, h - 19, "8 items", kInk, kSmall);
}

// The console: the banner while it starts, then the prompt.
void paint_powershell(const Pen& c, int frame) {
    box(c, 0, 0, 784, 520, kConsole);
    words(c, 4, 4, "Windows PowerShell#Copyright (C) Microsoft Corporation. All rights reserved.", kConsoleFg);
    // Frame 1 adds the prompt below the banner, and any other frame shows the banner alone.
    if (frame == 1) words(c, 4, 46, "PS C:\\Users\\Administrator> _", kConsoleFg);
}

constexpr std::string_view kProcesses[] = {"Server Manager", "Windows Explorer", "Windows PowerShell",
                                           "Service Host: Local System", "System", "Registry"};
void paint_task_manager(const Pen& c, int) {
    box(c, 0, 0, 363, 333, kWhite);
    for (size_t i = 0; i < std::size(kProcesses); ++i) {
        box(c, 12, 14 + static_cast<int>(i) * 26, 16, 16, kAccent);
        words(c, 36, 14 + static_cast<int>(i) * 26, kProcesses[i], kInk);
    }
    box(c, 0, 300, 363, 1, kRule);
    words(c, 10, 308, "\xe2\x8c\x84 More details", kInk);
    button(c, 270, 304, 80, 22, "End task");
}

void paint_ise_splash(const Pen& c, int) {
    box(c, 0, 0, 420, 234, kIseSplash);
    words(c, 30, 60, "Windows PowerShell ISE", kWhite);
    box(c, 30, 84, 360, 1, kWhite);
}

// The ISE: script pane above, console below; the console's prompt once ready.
void paint_ise(const Pen& c, int frame) {
    constexpr int w = 704, h = 444;
    box(c, 0, 0, w, h, kPane);
    words(c, 6, 2, "File   Edit   View   Tools   Debug   Add-ons   Help", kInk);
    box(c, 0, 22, w, 26, kPane);
    box(c, 0, 48, w, 1, kRule);
    words(c, 6, 52, "Untitled1.ps1", kInk);
    // Starting at 4 and w - 8 wide, the pane keeps a margin of 4 on both sides, covering 4..699 of
    // the 704. The console below uses the same span.
    box(c, 4, 70, w - 8, 170, kIseScript);
    words(c, 8, 72, "1", kGood);
    box(c, 4, 246, w - 8, 170, kConsole);
    if (frame == 1) words(c, 8, 250, "PS C:\\Users\\Administrator>", kConsoleFg);
    // The status goes with the prompt: both depend on frame 1, so the two frames must stay in
    // step.
    words(c, 6, h - 20, frame == 1 ? "Completed" : "Running", kInk, kSmall);
}

constexpr std::string_view kAdminPane[] = {"Quick access", "Desktop", "Downloads", "Documents", "This PC", "Network"};
constexpr std::string_view kAdminTools[] = {
    "Component Services", "Computer Management", "Defragment and Optimize Drives", "Disk Cleanup", "Event Viewer",
    "iSCSI Initiator", "Local Security Policy", "ODBC Data Sources (64-bit)", "Performance Monitor", "Resource Monitor",
    "Server Manager", "Services", "System Configuration", "System Information", "Task Scheduler",
    "Windows Firewall with Advanced Security", "Windows Memory Diagnostic", "Windows PowerShell"};
void paint_admin_tools(const Pen& c, int) {
    constexpr int w = 800, h = 512;
    navigation(c, w, h, 180, kAdminPane);
    words(c, 200, 6, "Name", kGreyText);
    words(c, 500, 6, "Date modified", kGreyText);
    words(c, 640, 6, "Type", kGreyText);
    for (size_t i = 0; i < std::size(kAdminTools); ++i) {
        // The 18 tools end with a row at y = 402. A 23rd would start at 512, just past the foot of
        // the face.
        const int y = 28 + static_cast<int>(i) * 22;
        box(c, 200, y + 2, 14, 14, kAccent);
        words(c, 222, y, kAdminTools[i], kInk);
        // The dates and types share the x of their headings above, so a column must be moved in
        // both places. A name has 278 pixels, from 222 to 500, before it runs into its date.
        words(c, 500, y, "9/15/2018 9:19 AM", kGreyText);
        words(c, 640, y, "Shortcut", kGreyText);
    }
}

struct Category {
    std::string_view title, tasks;
};
constexpr Category kCategories[] = {
    {"System and Security", "Review your computer's status#Allow an app through Windows Firewall"},
    {"Network and Internet", "View network status and tasks"},
    {"Hardware", "View devices and printers#Add a device"},
    {"Programs", "Uninstall a program#Turn Windows features on or off"},
    {"User Accounts", "Change account type"},
    {"Appearance and Personalization", ""},
    {"Clock, Language, and Region", "Add a language#Change date, time, or number formats"},
    {"Ease of Access", "Let Windows suggest settings#Optimize visual display"},
};
void paint_control_panel(const Pen& c, int) {
    box(c, 0, 0, 800, 536, kWhite);
    words(c, 40, 50, "Adjust your computer's settings", make_colour(30, 57, 145));
    for (size_t i = 0; i < std::size(kCategories); ++i) {
        // Two categories to a row, filled across before down: i = 5 gives x = 400, y = 280.
        const int x = 60 + static_cast<int>(i % 2) * 340, y = 100 + static_cast<int>(i / 2) * 90;
        box(c, x, y, 40, 40, kAccent);
        words(c, x + 50, y, kCategories[i].title, make_colour(0, 102, 204));
        words(c, x + 50, y + 20, kCategories[i].tasks, make_colour(51, 102, 204), kSmall);
    }
}

// The dialog: the banner, the computer field (the name goes over it), the buttons.
void paint_remote_desktop(const Pen& c, int) {
    constexpr int w = 404, h = 220;
    box(c, 0, 0, w, h, kPane);
    box(c, 0, 0, w, 62, kWhite);
    box(c, 14, 14, 36, 28, kAccent);
    words(c, 62, 12, "Remote Desktop", kInk);
    words(c, 62, 30, "Connection", kInk);
    box(c, 0, 62, w, 1, kRule);
    words(c, 12, 90, "Computer:", kInk);
    // The computer's combo box: the typed name's white cover fills it to its arrow.
    box(c, 84, 88, 160, 18, kWhite);
    // The same area as the white fill, given by its corners: 84 + 160 - 1 = 243 and 88 + 18 - 1 =
    // 105.
    c.rect_colour(84, 88, 243, 105, kButtonEdge, true);
    // The arrow is 7 wide and 4 high, so it covers 234..240 by 95..98, inside the outline's right
    // edge at 243.
    glyph(c, 234, 95, kDownArrow, kInk);
    words(c, 12, 116, "User name:   None specified", kInk);
    words(c, 12, 136, "You will be asked for credentials when you connect.", kInk, kSmall);
    words(c, 12, 194, "\xe2\x8c\x84 Show Options", kInk);
    // Connect lies where its press answers in the window (244..317 along, 216..237 down).
    button(c, 243, 191, 74, 22, "Connect");
    button(c, 323, 191, 74, 22, "Help");
}

// The sentence is drawn when with_text is false, and passing true leaves that space bare. w must
// match the width in the face's kToolFaces entry, and button_x is the left edge of OK, with Help
// placed 84 further along.
void message_box(const Pen& c, int w, int button_x, bool with_text) {
    box(c, 0, 0, w, 122, kWhite);
    disc(c, 30, 32, 14, kError);
    c.set_colour(kWhite);
    // The strokes cross at (30, 32), the disc's centre, and must follow the disc or it would cover
    // them.
    c.line(24, 26, 36, 38);
    c.line(36, 26, 24, 38);
    if (!with_text) words(c, 53, 26, "Please enter the name of the remote computer.", kInk);
    box(c, 0, 80, w, 42, kPane);
    button(c, button_x, 92, 74, 22, "OK");
    button(c, button_x + 84, 92, 74, 22, "Help");
}
// The buttons lie where their presses answer (325..484, 313..472 along).
void paint_message_unnamed(const Pen& c, int) { message_box(c, 494, 324, false); }
// Passing true leaves the sentence out, so this picture has only the mark and the buttons.
void paint_message_not_found(const Pen& c, int) { message_box(c, 556, 312, true); }

void paint_event_viewer(const Pen& c, int) {
    constexpr int w = 784, h = 526;
    box(c, 0, 0, w, h, kWhite);
    words(c, 4, 0, "File   Action   View   Help", kInk);
    box(c, 0, 20, w, 24, kPane);
    box(c, 0, 44, 180, h - 44, kWhite);
    box(c, 180, 44, 1, h - 44, kRule);
    constexpr std::string_view tree[] = {"Event Viewer (Local)", "  Custom Views", "  Windows Logs",
                                         "  Applications and Services Logs", "  Subscriptions"};
    // The tree's nesting comes only from the leading spaces in the strings, as every row starts at
    // the same x.
    for (size_t i = 0; i < std::size(tree); ++i) words(c, 6, 50 + static_cast<int>(i) * 20, tree[i], kInk);
    box(c, 600, 44, 1, h - 44, kRule);
    words(c, 190, 50, "Overview and Summary", kInk);
    box(c, 190, 70, 400, 1, kRule);
    constexpr std::string_view kinds[] = {"Critical", "Error", "Warning", "Information", "Audit Success"};
    for (size_t i = 0; i < std::size(kinds); ++i) words(c, 196, 80 + static_cast<int>(i) * 20, kinds[i], kInk);
    words(c, 606, 50, "Actions", kInk);
    constexpr std::string_view actions[] = {"Open Saved Log...", "Create Custom View...", "Import Custom View...",
                                            "Connect to Another Computer", "View", "Refresh", "Help"};
    for (size_t i = 0; i < std::size(actions); ++i) words(c, 606, 74 + static_cast<int>(i) * 20, actions[i], kInk, kSmall);
}

// The faces by their pictures' names. The bank paints a picture from the
// same painter at its top left.
using FacePainter = void (*)(const Pen& c, int frame);
// Turns a painter that takes a Pen into a function taking a canvas and a frame, the form the bank
// is given. The painter is a template argument, so each gets its own plain function with no state
// to carry. Unlike draw_tool_face, it does not put the canvas's state back.
template <FacePainter Paint>
void at_top_left(Canvas& c, int frame) {
    Paint(Pen(c, 0, 0), frame);
}
// name is both the picture's name in the bank and the key draw_tool_face looks up. w and h serve
// as the picture's size and as the clip for drawing in place.
struct ToolFace {
    const char* name;
    int frames, w, h;
    FacePainter paint;
    FramePainter picture;
};
// Fills paint and picture from the one template argument, so an entry cannot pair the drawing of
// one tool with the picture of another.
template <FacePainter Paint>
constexpr ToolFace face(const char* name, int frames, int w, int h) {
    return {.name = name, .frames = frames, .w = w, .h = h, .paint = Paint, .picture = at_top_left<Paint>};
}
// clang-format off
constexpr ToolFace kToolFaces[] = {
    face<paint_explorer>         ("J19we1",     1, 772, 394),
    face<paint_powershell>       ("J19pw1",     2, 784, 520),
    face<paint_task_manager>     ("J19tsk1",    1, 363, 333),
    face<paint_ise_splash>       ("J19ise1",    1, 420, 234),
    face<paint_ise>              ("J19ise2",    2, 704, 444),
    face<paint_admin_tools>      ("J19adt1",    1, 800, 512),
    face<paint_control_panel>    ("J19cp1",     1, 800, 536),
    face<paint_remote_desktop>   ("J19rm1",     1, 404, 220),
    face<paint_message_unnamed>  ("J19multip1", 1, 494, 122),
    face<paint_message_not_found>("J19multip2", 1, 556, 122),
    face<paint_event_viewer>     ("J19ev1",     1, 784, 526),
};
// clang-format on

}  // namespace

void register_server_tool_face_sprites(SpriteBank& bank) {
    for (const ToolFace& f : kToolFaces) bank.add({.name = f.name, .frames = f.frames, .w = f.w, .h = f.h, .paint = f.picture});
}

// Returns false, with the canvas untouched, when no face has that name, so the caller can tell
// that nothing was drawn.
bool draw_tool_face(Canvas& c, std::string_view picture, int frame, int x, int y) {
    for (const ToolFace& f : kToolFaces) {
        // picture is a string_view, so this compares the text of the names, not their addresses.
        if (picture != f.name) continue;
        // Drawn as the picture would be: cut to its size, the state left as it was.
        const int colour = c.colour();
        const std::string font = c.font();
        const HAlign align = c.halign();
        // Text is not bounded by the painters, so the clip cuts it where the picture's edge would.
        // A 494 by 122 face at (100, 50) can only touch 100..593 by 50..171. Each push needs its
        // pop, so an early return must not be put between them.
        c.push_clip(Rect::sized(x, y, f.w, f.h));
        // The frame is wrapped into the face's own count first, as the two-frame painters simply
        // compare it with 1.
        f.paint(Pen(c, x, y), wrap_frame(frame, f.frames));
        c.pop_clip();
        // The painters leave their last colour and font and left alignment behind, so all three
        // are put back. A painter that changes any further canvas state would need it saved and
        // restored here too.
        c.set_colour(colour);
        c.set_font(font);
        c.set_halign(align);
        return true;
    }
    return false;
}

}  // namespace rd

/*
 * Paints the pages of Vista's first start, choosing one by the number in global._fileloader. The
 * performance page fills the screen by itself; the others get the shared glass window first and
 * then their own text, fields and choices inside it. Most places that can be pressed come from
 * kVistaFixedButtons, whose boxes are in the pointer's coordinates: hit_raw tests them as they are
 * and drawn_place turns them into the place to paint. What is chosen or typed is read from the
 * game's state at each paint.
 */
#include "vista/setup/first_run_pages.h"

#include <iterator>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/typed_fields.h"
#include "platform/bitmap.h"
#include "vista/look/widgets.h"
#include "vista/setup/steps.h"
#include "vista/shell/fixed_screen_click.h"

namespace rd {

namespace {

// clang-format off
constexpr int kWhite = make_colour(255, 255, 255), kInk = make_colour(0, 0, 0);
constexpr int kHeading = make_colour(0, 51, 153), kGreyInk = make_colour(100, 100, 100);
constexpr int kMarkColour = make_colour(51, 153, 255);
// Given by corners, not by a size: the window is 376 wide and 302 high, and the white body leaves
// 6 px at each side, 34 above and 34 below.
constexpr Rect kWindow = {52, 30, 428, 332};
constexpr Rect kBody = {58, 64, 422, 298};
constexpr int kTextX = 86;
// This place is written out here, while the fields of the name page take theirs from the button
// table.
constexpr Rect kComputerField = {180, 140, 325, 155};

struct OptionFace {
    const char* title;
    const char* line;
};
// The order matters: options pairs these with the boxes of the table by position, the first face
// with the first box that matches.
constexpr OptionFace kProtectionFaces[] = {
    {"Use recommended settings", "Install important and recommended updates, help make browsing safer."},
    {"Install important updates only", "Only install security updates and other important updates."},
    {"Ask me later", "Until you decide, your computer might be vulnerable to security threats."},
};
constexpr OptionFace kLocationFaces[] = {
    {"Home", "Choose this for a home or similar location."},
    {"Work", "Choose this for a workplace or similar location."},
    {"Public location", "Airports, coffee shops and other public places."},
};
constexpr const char* kPerformanceTips[] = {
    "Windows Vista helps you stay connected with your friends and family.",
    "Find documents, pictures and e-mail fast with Instant Search.",
    "Windows Sidebar puts the information you need at your fingertips.",
    "Parental Controls help you manage how your children use the computer.",
};
constexpr int kTipFrames = 60;
constexpr int kDaysShown = 31;
// clang-format on

void text(Game& g, int x, int y, std::string_view s, int colour, const char* font = "sans7") {
    // Font and alignment are set for each string, since the widgets drawn in between leave their
    // own; JVIBT, for one, leaves the dialog font.
    g.cv.set_font(font);
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(x, y, s, colour);
}

// The number is a double compared with ==, so a page needs its exact whole number; 2.5 would show
// the window with an empty body.
double page(const Game& g) { return g.global._fileloader; }

bool has_back(double p) { return p == 3 || p == 5 || p == 6 || p == 7; }
// Pages 4 and 6 have no Next, because picking one of their option bands moves on.
bool has_next(double p) { return p == 2 || p == 3 || p == 5 || p == 7; }

// The glass window over the first start's background: Back and the title
// along its top, the white page, Next on its foot.
void window(Game& g) {
    Canvas& c = g.cv;
    c.sprite("JVIdesktopbg1", vista_background(-1), 0, 0);
    c.set_alpha(0.6);
    c.rect_colour(kWindow.x1, kWindow.y1, kWindow.x2, kWindow.y2, make_colour(170, 205, 225));
    // Alpha belongs to the canvas and lasts, so without this reset the rest of the page would be
    // see-through as well.
    c.set_alpha(1.0);
    c.rect_colour(kWindow.x1, kWindow.y1, kWindow.x2, kWindow.y2, make_colour(40, 70, 90), true);
    c.rect_colour(kBody.x1, kBody.y1, kBody.x2, kBody.y2, kWhite);
    c.rect_colour(kBody.x1, kBody.y2, kBody.x2, kWindow.y2 - 6, make_colour(240, 240, 240));
    const double p = page(g);
    if (has_back(p)) {
        const Rect r = drawn_place(kFirstRunBack);
        // The test takes the raw box while the painting uses r, the same box turned into its drawn
        // place.
        c.set_colour(hit_raw(g, kFirstRunBack) ? make_colour(80, 150, 230) : make_colour(40, 100, 190));
        c.round_rect(r.x1, r.y1, r.x2 - 1, r.y2 - 1, 7);
        c.set_colour(kWhite);
        c.line(r.x1 + 4, r.y1 + 8, r.x2 - 5, r.y1 + 8);
        c.line(r.x1 + 4, r.y1 + 8, r.x1 + 8, r.y1 + 4);
        c.line(r.x1 + 4, r.y1 + 8, r.x1 + 8, r.y1 + 12);
    }
    c.sprite_stretched("JVIlogo1", 0, 84, 44, 16, 16);
    text(g, 104, 47, "Set Up Windows", kInk);
    if (has_next(p)) {
        const Rect r = drawn_place(kFirstRunNext);
        // JVIBT lights the button from the drawn box by its own pointer test, so none is needed
        // here.
        JVIBT(g, r.x1, r.y1, kButtonNormal, r.w(), r.h(), p == 7 ? "Start" : "Next", 0, 0, kInk);
    }
}

// The box of the table under which (level 9, this page, this move and value) answers.
const FixedButton* box_of(double p, int move, double to) {
    for (const FixedButton& b : kVistaFixedButtons)
        if (b.level == kFirstRunLevelVista && b.step == p && b.move == move && b.to == to) return &b;
    // The callers here use the result without a check, so the table must hold both focus boxes and
    // the eight pictures of page 2 and the six backgrounds of page 3.
    return nullptr;
}

void field(Game& g, const Rect& drawn, std::string_view shown, bool focused) {
    JVITXTAREA(g, drawn.x1, drawn.y1, drawn.w(), drawn.h(), kTextBoxWhite);
    text(g, drawn.x1 + 3, drawn.y1 + 3, shown, kInk);
    if (!focused) return;
    g.cv.set_font("sans7");
    // The caret stands one pixel past the text, which starts 3 px in: a text 30 wide puts it at x1
    // + 34, an empty field at x1 + 4. The width must be measured in the font the text was drawn
    // in.
    const int x = drawn.x1 + 4 + g.cv.text_width(shown);
    g.cv.rect_colour(x, drawn.y1 + 2, x, drawn.y2 - 3, kInk);
}

void mark(Game& g, const Rect& r) {
    // Two nested outlines make a thicker frame outside the picture, so the picture itself is not
    // covered.
    g.cv.rect_colour(r.x1 - 2, r.y1 - 2, r.x2 + 1, r.y2 + 1, kMarkColour, true);
    g.cv.rect_colour(r.x1 - 1, r.y1 - 1, r.x2, r.y2, kMarkColour, true);
}

void name_page(Game& g) {
    text(g, kTextX, 76, "Choose a user name and picture", kHeading, "sans10");
    text(g, kTextX, 98, "Your user name and picture represent your user account.", kInk);
    // The label takes its height from the field's own box, so the two stay level if the table
    // moves the field.
    text(g, 100, drawn_place(box_of(2, kFocusField, 0)->box).y1 + 3, "User name:", kInk);
    text(g, 100, drawn_place(box_of(2, kFocusField, 1)->box).y1 + 3, "Password:", kInk);
    // The value that tells the focus boxes apart, 0 or 1, is also the one _writingin is compared
    // with to place the caret.
    field(g, drawn_place(box_of(2, kFocusField, 0)->box), g.global._username, g.global._writingin == 0);
    // The stars are what gets measured too, so the caret follows them and not the hidden letters.
    field(g, drawn_place(box_of(2, kFocusField, 1)->box), password_stars(g.global._userpass), g.global._writingin == 1);
    text(g, kTextX, 228, "Choose a picture for your user account:", kInk);
    for (int k = 0; k < 8; ++k) {
        // k serves as the value in the table, the frame of the sheet and the number held in
        // userav; a userav outside 0 to 7 marks no picture.
        const Rect r = drawn_place(box_of(2, kPickPicture, k)->box);
        g.cv.sprite_stretched("JVIstart_userpic1", k, r.x1, r.y1, r.w(), r.h());
        if (g.userav == k) mark(g, r);
    }
}

void computer_page(Game& g) {
    text(g, kTextX, 76, "Type a computer name and choose a desktop background", kHeading, "sans10");
    text(g, 100, kComputerField.y1 - 16, "Type a computer name:", kInk);
    // The page has a single field, so its caret shows without asking _writingin.
    field(g, kComputerField, g.global._userpc, true);
    text(g, kTextX, 194, "Choose a desktop background:", kInk);
    for (int k = 0; k < 6; ++k) {
        const Rect r = drawn_place(box_of(3, kPickBackground, k)->box);
        g.cv.sprite_stretched("JVIdesktopbg1", k, r.x1, r.y1, r.w(), r.h());
        if (g.vistabg == k) mark(g, r);
    }
}

// Three option bands, each moving on to the next page; the one under the
// pointer glows.
void options(Game& g, double p, const OptionFace (&faces)[3]) {
    int k = 0;
    for (const FixedButton& b : kVistaFixedButtons) {
        // Keeps the boxes that lead from this page to the next, 4 to 5 or 6 to 7. There must be no
        // more than three, as k counts them and indexes faces.
        if (b.level != kFirstRunLevelVista || b.step != p || b.move != kTurnPage || b.to != p + 1) continue;
        const Rect r = drawn_place(b.box);
        // The glow goes down first, so the icon and both lines of text lie on top of it.
        if (hit_raw(g, b.box)) JVISEL1(g, r.x1, r.y1, kHighlightHover, r.w(), r.h());
        g.cv.sprite_stretched("JVIlogo1", 0, r.x1 + 6, r.y1 + (r.h() - 20) / 2, 20, 20);
        // Both lines are placed from the band's middle: in a band 44 high the title starts 10 px
        // down and the line below it 24.
        text(g, r.x1 + 34, r.y1 + r.h() / 2 - 12, faces[k].title, kHeading, "sans8b");
        text(g, r.x1 + 34, r.y1 + r.h() / 2 + 2, faces[k].line, kGreyInk);
        ++k;
    }
}

void date_page(Game& g) {
    text(g, kTextX, 76, "Review your time and date settings", kHeading, "sans10");
    text(g, 100, 104, "Time zone:", kInk);
    JVITXTAREA(g, 160, 100, 220, 16, kTextBoxWhite);
    text(g, 164, 104, "(GMT-08:00) Pacific Time (US & Canada)", kInk);
    text(g, 100, 128, "Automatically adjust clock for Daylight Saving Time", kInk);
    JVITXTAREA(g, 100, 150, 140, 110, kTextBoxWhite);
    text(g, 110, 156, "Date:", kInk);
    // Seven days to a row: day 31 has index 30, so column 2 of row 4, at (144, 238), still inside
    // the box that ends at y 260. The grid is fixed and does not follow the clock.
    for (int day = 0; day < kDaysShown; ++day)
        text(g, 108 + (day % 7) * 18, 174 + (day / 7) * 16, std::to_string(day + 1), kInk);
    text(g, 270, 156, "Time:", kInk);
    JVITXTAREA(g, 270, 172, 100, 16, kTextBoxWhite);
    text(g, 274, 176, "12:00:00 PM", kInk);
}

void thanks_page(Game& g) {
    text(g, kTextX, 76, "Thank you", kHeading, "sans20");
    text(g, kTextX, 120, "Your computer is ready to use.", kInk);
    text(g, kTextX, 140, "Click Start to begin using Windows.", kInk);
}

void performance(Game& g) {
    g.cv.sprite("JVIwelcomebg1", 0, 0, 0);
    g.cv.set_font("sans10");
    g.cv.set_halign(HAlign::Centre);
    g.cv.text_colour(240, 120, "Please wait while Windows checks your computer's performance", kWhite);
    // Each tip stays for 60 counts of _bios_time and the four then start over: 150 gives tip 2,
    // and 240 gives tip 0 again.
    const int tip = (g.global._bios_time / kTipFrames) % static_cast<int>(std::size(kPerformanceTips));
    g.cv.set_font("sans8");
    g.cv.text_colour(240, 220, kPerformanceTips[tip], make_colour(210, 230, 250));
    // Puts back the left alignment for whatever is drawn next without setting its own.
    g.cv.set_halign(HAlign::Left);
}

}  // namespace

void paint_vista_first_run(Game& g) {
    const double p = page(g);
    if (p == kPerformanceVista) return performance(g);
    // Has to come before the page's content, since it paints the background and the white body
    // over the whole area.
    window(g);
    if (p == 2) name_page(g);
    else if (p == 3) computer_page(g);
    else if (p == 4) {
        text(g, kTextX, 76, "Help protect Windows automatically", kHeading, "sans10");
        options(g, p, kProtectionFaces);
    } else if (p == 5) date_page(g);
    else if (p == 6) {
        text(g, kTextX, 76, "Select your computer's current location", kHeading, "sans10");
        options(g, p, kLocationFaces);
    } else if (p == 7) thanks_page(g);
}

}  // namespace rd

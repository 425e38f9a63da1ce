/*
 * Paints the welcome step whose number is in _fileloader. The two logo steps are drawn on their
 * own and return early; the other steps share the blue background and the "Windows" mark, then
 * take their title, text, picture and buttons from a row of kPages. Choices, account fields and
 * buttons are placed by passing their click boxes through drawn_place, so the picture follows the
 * areas that answer. The code here reads the chosen option, the typed names and the clock from
 * Game and does not change them.
 */
#include "xp/setup/welcome_pages.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "xp/look/fields.h"
#include "xp/look/label.h"
#include "xp/look/look_xp.h"
#include "xp/look/wordmark.h"
#include "xp/setup/old_click.h"
#include "xp/setup/steps.h"

namespace rd {

namespace {

// clang-format off
constexpr int kWhite  = look_xp::kWhite;
constexpr int kTitle  = make_colour(255, 255, 255);
constexpr int kText   = make_colour(255, 255, 255);

// Bits that a page adds together, so each value must be a separate power of two: kNext | kBack |
// kSkip is 7.
enum Buttons : int { kNext = 1, kBack = 2, kSkip = 4 };

// The defaults describe a page with no choices and a lone Next button; a row names just what
// differs, as the last page does with its "Finish" caption.
struct WelcomePage {
    double page;
    std::string_view title, body;
    std::string_view first = "", second = "";  // the two choices, where the page asks one
    int buttons = kNext;
    std::string_view next = "Next";
    int art = 0;                                 // its frame of the picture beside the text
};
// page_of searches by page and takes the first match, so the order of the rows is free but each
// page number must be unique. A "#" in the texts starts a new line.
constexpr WelcomePage kPages[] = {
    {.page = kWelcomeFirstXp, .title = "Welcome to Microsoft Windows",
     .body = "Thank you for purchasing Microsoft Windows XP.##"
             "The next few minutes are spent setting up your computer.#"
             "Let's protect it, connect it to the Internet, activate#"
             "Windows and set up the people who will use it.##"
             "To continue, click Next.",
     .art = 0},
    {.page = 3, .title = "Help protect your PC",
     .body = "Automatic Updates keeps your computer up to date#with the latest security and other important updates.",
     .first = "Help protect my PC by turning on#Automatic Updates now", .second = "Not right now", .buttons = kNext | kBack,
     .art = 1},
    {.page = 4, .title = "Will this computer connect to the Internet#directly, or through a network?",
     .body = "",
     .first = "Yes, this computer will connect through a local area#network or home network",
     .second = "No, this computer will connect directly to the Internet",
     .buttons = kNext | kBack | kSkip, .art = 2},
    {.page = 5, .title = "Ready to register with Microsoft?",
     .body = "Registration keeps you up to date with product information,#events and special offers.",
     .first = "Yes, I'd like to register with Microsoft now", .second = "No, not at this time",
     .buttons = kNext | kBack, .art = 3},
    {.page = kWelcomeAccountsXp, .title = "Who will use this computer?",
     .body = "Type the name of each person who will use this computer.#Windows creates a separate user account for each person.",
     .buttons = kNext | kBack, .art = 4},
    {.page = kWelcomeThanksXp, .title = "Thank you!",
     .body = "Congratulations, you are ready to use Windows XP.##"
             "To help protect your computer, keep Automatic Updates#turned on.##"
             "To start using Windows XP, click Finish.",
     .next = "Finish", .art = 5},
};
// Indexed by the account field's number, so kAccountFields must not go above the five labels here.
constexpr std::string_view kAccountLabels[] = {"Your name:", "2nd User:", "3rd User:", "4th User:", "5th User:"};
constexpr int kTitleX = 32, kTitleY = 56, kBodyY = 84;
constexpr int kLabelRight = 138;
constexpr int kArtX = 384, kArtY = 110;
// clang-format on

const WelcomePage* page_of(const Game& g) {
    for (const WelcomePage& p : kPages)
        if (p.page == g.global._fileloader) return &p;
    // A step without a row is allowed: the painter then stops after the background and the mark.
    return nullptr;
}

// A round button in the band, drawn where its box answers, with its caption
// before it (Skip, Next) or after it (Back).
void band_button(Game& g, const Rect& box, int frame, std::string_view caption, bool caption_after) {
    const Rect at = drawn_place(box);
    g.cv.sprite("JXParrows1", frame, at.x1 + 1, at.y1 + 1);
    // The font must be set before text_width is asked, since the width of a caption set before the
    // button depends on it.
    g.cv.set_font("sans8b");
    const int y = at.y1 + 5;
    // The caption keeps 4 pixels from the box on either side. For a box starting at x 400 and a
    // caption 30 wide, the text before it starts at 366 and ends at 396.
    const int x = caption_after ? at.x2 + 4 : at.x1 - 4 - g.cv.text_width(caption);
    g.cv.text_colour(x, y, caption, kWhite);
}

void paint_choices(Game& g, const WelcomePage& p, const ChoiceBoxes& boxes) {
    const Rect first = drawn_place(boxes.first), second = drawn_place(boxes.second);
    for (int k = 1; k <= 2; ++k) {
        const Rect& r = k == 1 ? first : second;
        // Centres the option button in its click box, by stepping back half its size from the
        // middle.
        const int x = (r.x1 + r.x2) / 2 - kOptionSizeXp / 2, y = (r.y1 + r.y2) / 2 - kOptionSizeXp / 2;
        // multipurposes holds the answer, 1 or 2; with another value neither button is marked.
        xp_option_button(g, x, y, g.multipurposes == k);
        xp_label(g, r.x2 + 6, y + 1, k == 1 ? p.first : p.second, kText, "sans8");
    }
}

void paint_accounts(Game& g) {
    for (int k = 0; k < kAccountFields; ++k) {
        const Rect field = drawn_place(account_field_box(k));
        // Set again on each pass because the field below switches to the smaller font. Otherwise
        // the labels after the first would be measured and drawn in that one.
        g.cv.set_font("sans8");
        const std::string_view name = kAccountLabels[static_cast<size_t>(k)];
        // Subtracting the width lines the labels up on their right edge, x 138, next to the
        // fields.
        g.cv.text_colour(kLabelRight - g.cv.text_width(name), field.y1 + 1, name, kText);
        g.cv.set_font("sans7");
        // The last argument is true for the one field whose number is in _writingin, the field
        // being typed in.
        xp_text_field(g, Rect{field.x1 + 1, field.y1 + 1, field.x2, field.y2}, g.userxp[k], g.global._writingin == k);
    }
    // Field 4 is the last of the five, so the note hangs 16 pixels below the whole list.
    xp_label(g, 143, drawn_place(account_field_box(4)).y2 + 16,
          "These names will appear on the Welcome screen in#alphabetical order. When you start Windows, simply click#your name on the Welcome screen to begin.",
          kText, "sans7");
}

void paint_intro(Game& g) {
    g.cv.clear(look_xp::kBlack);
    // The logo comes up out of black over the first second.
    const double alpha = std::clamp(g.global._bios_time / 30.0, 0.0, 1.0);
    // Clock 15 gives an alpha of 0.5, and from 30 on it stays at 1. It is put back to 1.0 after
    // the logo, as the setting would otherwise carry over to whatever is drawn next.
    g.cv.set_alpha(alpha);
    draw_xp_wordmark(g, (g.cv.width() - xp_wordmark_width(g)) / 2, 140);
    g.cv.set_alpha(1.0);
}

}  // namespace

void paint_xp_welcome_pages(Game& g) {
    // The intro fills the screen with black itself, so it must return before the blue background
    // is drawn.
    if (g.global._fileloader == kWelcomeIntroXp) {
        paint_intro(g);
        return;
    }
    g.cv.sprite("JXPoobebg1", 0, 0, 0);
    if (g.global._fileloader == kWelcomeTitleXp) {
        // The logo stands on the blue a moment before the first page's text comes.
        draw_xp_wordmark(g, (g.cv.width() - xp_wordmark_width(g)) / 2, 140);
        return;
    }
    g.cv.set_font("sans8b");
    // Worked out from the right: the word ends at x 468 whatever its width in this font, and the
    // small logo sits 24 pixels before its start.
    const int mark_x = 468 - g.cv.text_width("Windows");
    g.cv.sprite("JXPlogo1", 1, mark_x - 24, 12);
    g.cv.text_colour(mark_x, 16, "Windows", kWhite);
    const WelcomePage* p = page_of(g);
    if (!p) return;
    xp_label(g, kTitleX, kTitleY, p->title, kTitle, "sans12");
    // A title with a "#" takes two lines, so the body moves down 14 pixels, from y 84 to 98.
    xp_label(g, kTitleX, kBodyY + (p->title.find('#') != std::string_view::npos ? 14 : 0), p->body, kText, "sans8");
    g.cv.sprite("JXPoobeart1", p->art, kArtX, kArtY);
    // Whether choices appear depends on welcome_choices, not on the first and second texts of the
    // row, so a new page with choices needs both.
    if (const ChoiceBoxes* boxes = welcome_choices(static_cast<int>(p->page))) paint_choices(g, *p, *boxes);
    if (p->page == kWelcomeAccountsXp) paint_accounts(g);
    if (p->buttons & kBack) band_button(g, kWelcomeBackBox, 1, "Back", true);
    if (p->buttons & kSkip) band_button(g, kWelcomeSkipBox, 2, "Skip", false);
    // The same button closes the last page, where the row's caption reads "Finish".
    if (p->buttons & kNext) band_button(g, kWelcomeNextBox, 0, p->next, false);
}

}  // namespace rd

// Find: All files (window 61): the file search dialog on one of its three tabs,
// MULTIP[61] 0 "Name & Location", 1 "Date Modified", 2 "Advanced". A picture
// of the dialog: its tabs, fields and buttons answer no press.
#include <algorithm>
#include <iterator>
#include <span>
#include <string>

#include "core/game.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"
#include "ed95/windows/find_and_movie.h"
#include "look/pieces.h"

namespace rd {

namespace {

using namespace look95;

// These go to J95TXTAREA as its last argument; paint_piece picks one by the kind of piece, so the
// tables below name a kind and not a number.
constexpr int kGreyField = 0, kWhiteField = 1;
// One height serves the fields of all three pages, so a table row gives just the width.
constexpr int kFieldHeight = 17;
constexpr int kButtonWidth = 55, kButtonHeight = 17;
// An index into kPages and kTabRows. If the pages are put in another order this must follow, or
// the dates land on the wrong page.
constexpr int kDateModifiedTab = 1;
constexpr int kTabsTop = 40;
constexpr int kSearchPicture = 70;  // frame of J95newicon1

// The drop-down is drawn with frame 0 and the spin button with the frame its row gives. For the
// option button and the check box, frame 1 is the marked state; frame 0 is the clear option.
constexpr const char* kDropDown = "J95ddbutton1";
constexpr const char* kSpin = "J95ddbutton2";
constexpr const char* kOption = "J95chkbox1";
constexpr const char* kCheckBox = "J95chkbox2";

// The tab shown, and the two behind it, for each tab.
struct TabRow {
    // A tab starts two pixels further left when it is shown than when it stands behind: Advanced
    // is at 150 with width 54 here, but at 152 with width 50 among the others.
    DialogTab shown;
    DialogTab others[2];
};

// One drawn piece of the dialog, at offsets from the window's corner.
enum class Piece { Text, WhiteField, GreyField, DropDown, Spin, OptionSet, OptionClear, Ticked, Button, GreyedButton };

// A row sets the members its kind uses and leaves the rest at their defaults; paint_piece ignores
// members that a kind has no use for. Designated initialisers must keep the order declared here.
struct PagePiece {
    Piece kind;
    int x, y;
    int width = 0;          // fields
    const char* text = "";  // texts and button captions
    int caption_dx = 0;     // buttons
    int frame = 0;          // spin buttons
};

// clang-format off
constexpr TabRow kTabRows[] = {
    {.shown = {.x = 7,   .width = 81}, .others = {{.x = 86, .width = 66}, {.x = 152, .width = 50}}},
    {.shown = {.x = 84,  .width = 70}, .others = {{.x = 9,  .width = 81}, {.x = 152, .width = 50}}},
    {.shown = {.x = 150, .width = 54}, .others = {{.x = 9,  .width = 81}, {.x = 86,  .width = 66}}},
};

// Rows are painted from top to bottom, so a field has to come before what lies on it. The first
// field runs from 57 to 242, and its drop-down at 228 would be covered if it came first.
constexpr PagePiece kNameAndLocation[] = {
    {.kind = Piece::Text,       .x = 20,  .y = 72,  .text = "Named:"},
    {.kind = Piece::WhiteField, .x = 57,  .y = 70,  .width = 185},
    {.kind = Piece::DropDown,   .x = 228, .y = 72},
    {.kind = Piece::Text,       .x = 20,  .y = 95,  .text = "Look in:"},
    {.kind = Piece::WhiteField, .x = 57,  .y = 93,  .width = 121},
    {.kind = Piece::Text,       .x = 61,  .y = 96,  .text = "(C:)"},
    {.kind = Piece::DropDown,   .x = 164, .y = 95},
    {.kind = Piece::Button,     .x = 185, .y = 93,  .text = "Browse...", .caption_dx = 10},
    {.kind = Piece::Ticked,     .x = 57,  .y = 117},
    {.kind = Piece::Text,       .x = 71,  .y = 118, .text = "Include subfolders"},
};

// The spin buttons lie under the fields; only their edges show beside them.
constexpr PagePiece kDateModified[] = {
    {.kind = Piece::OptionSet,   .x = 20,  .y = 62},
    {.kind = Piece::Text,        .x = 34,  .y = 63,  .text = "All files"},
    {.kind = Piece::OptionClear, .x = 20,  .y = 82},
    {.kind = Piece::Text,        .x = 34,  .y = 83,  .text = "Find all files created or modified:"},
    {.kind = Piece::OptionClear, .x = 40,  .y = 102},
    {.kind = Piece::Text,        .x = 54,  .y = 103, .text = "between                         and"},
    {.kind = Piece::OptionClear, .x = 40,  .y = 122},
    {.kind = Piece::Text,        .x = 54,  .y = 123, .text = "during the previous                month(s)"},
    {.kind = Piece::OptionClear, .x = 40,  .y = 142},
    {.kind = Piece::Text,        .x = 54,  .y = 143, .text = "during the previous                day(s)"},
    {.kind = Piece::Spin,        .x = 155, .y = 122, .frame = 1},
    {.kind = Piece::Spin,        .x = 155, .y = 142, .frame = 1},
    {.kind = Piece::GreyField,   .x = 104, .y = 100, .width = 58},
    {.kind = Piece::GreyField,   .x = 181, .y = 100, .width = 58},
    {.kind = Piece::GreyField,   .x = 139, .y = 120, .width = 30},
    {.kind = Piece::GreyField,   .x = 139, .y = 140, .width = 30},
};
// Four pixels in from the left and top of the two grey date fields above, which start at 104 and
// 181 on y 100. Move these along with those fields.
constexpr int kFromDateX = 108, kToDateX = 185, kDateY = 104;

// The run of spaces in the size row holds the place of two fields, 92 to 143 and 152 to 197, and
// puts "KB" to their right. The drop-downs and the spin button come last because they lie inside
// fields drawn earlier.
constexpr PagePiece kAdvanced[] = {
    {.kind = Piece::Text,       .x = 20,  .y = 72,  .text = "Of type:"},
    {.kind = Piece::WhiteField, .x = 92,  .y = 70,  .width = 152},
    {.kind = Piece::Text,       .x = 96,  .y = 74,  .text = "All Files and Folders"},
    {.kind = Piece::Text,       .x = 20,  .y = 95,  .text = "Containing text:"},
    {.kind = Piece::WhiteField, .x = 92,  .y = 93,  .width = 152},
    {.kind = Piece::Text,       .x = 20,  .y = 118, .text = "Size is:                                                    KB"},
    {.kind = Piece::WhiteField, .x = 92,  .y = 116, .width = 51},
    {.kind = Piece::WhiteField, .x = 152, .y = 116, .width = 45},
    {.kind = Piece::DropDown,   .x = 230, .y = 72},
    {.kind = Piece::DropDown,   .x = 129, .y = 118},
    {.kind = Piece::Spin,       .x = 183, .y = 118, .frame = 0},
};

// The position in this list is the tab's number in MULTIP[61].
constexpr std::span<const PagePiece> kPages[] = {kNameAndLocation, kDateModified, kAdvanced};
// paint_find uses one index for both tables, so a page without its tab row, or the reverse, must
// not compile.
static_assert(std::size(kPages) == std::size(kTabRows));

// Whatever the tab: the three captions, the buttons and the search picture.
constexpr PagePiece kAlwaysShown[] = {
    {.kind = Piece::Text,         .x = 13,  .y = 44, .text = "Name & Location"},
    {.kind = Piece::Text,         .x = 91,  .y = 45, .text = "Date Modified"},
    {.kind = Piece::Text,         .x = 157, .y = 45, .text = "Advanced"},
    {.kind = Piece::Button,       .x = 261, .y = 54, .text = "Find Now",   .caption_dx = 10},
    {.kind = Piece::GreyedButton, .x = 261, .y = 74, .text = "Stop",       .caption_dx = 18},
    {.kind = Piece::Button,       .x = 261, .y = 94, .text = "New Search", .caption_dx = 3},
};
// clang-format on

void paint_piece(Game& g, const PagePiece& p) {
    // The corner comes from g.window, so the window being painted has to be the current one when
    // this is called.
    const int x = g.W31PX[g.window] + p.x, y = g.W31PY[g.window] + p.y;
    switch (p.kind) {
        case Piece::Text:
            g.cv.set_colour(kBlack);
            g.cv.text(x, y, p.text);
            break;
        case Piece::WhiteField: J95TXTAREA(g, x, y, p.width, kFieldHeight, kWhiteField); break;
        case Piece::GreyField: J95TXTAREA(g, x, y, p.width, kFieldHeight, kGreyField); break;
        case Piece::DropDown: g.cv.sprite(kDropDown, 0, x, y); break;
        case Piece::Spin: g.cv.sprite(kSpin, p.frame, x, y); break;
        case Piece::OptionSet: g.cv.sprite(kOption, 1, x, y); break;
        case Piece::OptionClear: g.cv.sprite(kOption, 0, x, y); break;
        case Piece::Ticked: g.cv.sprite(kCheckBox, 1, x, y); break;
        // The fourth argument is 1 for a live button and 0 for the greyed one. The caption's x
        // offset comes from the row, since captions differ in length while the button's width is
        // fixed.
        case Piece::Button: J95BT(g, x, y, 1, kButtonWidth, kButtonHeight, p.text, p.caption_dx, 4, kBlack); break;
        case Piece::GreyedButton:
            J95BT(g, x, y, 0, kButtonWidth, kButtonHeight, p.text, p.caption_dx, 4, kBlack);
            break;
    }
}

void paint_pieces(Game& g, std::span<const PagePiece> pieces) {
    for (const PagePiece& p : pieces) paint_piece(g, p);
}

// Must follow the page's own pieces, whose grey fields would otherwise cover the dates. The clock
// is read at each painting, so the texts change with the day.
void paint_dates(Game& g) {
    const DateFieldTexts dates = date_modified_texts(g.clock.now());
    // No need to put black back afterwards: paint_piece sets its colour before each text.
    g.cv.set_colour(kGrey);
    g.cv.text(g.W31PX[g.window] + kFromDateX, g.W31PY[g.window] + kDateY, dates.from);
    g.cv.text(g.W31PX[g.window] + kToDateX, g.W31PY[g.window] + kDateY, dates.to);
}

constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// By this rule 1996 and 2000 are leap years, and 1900 is not.
bool leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, as it indexes the table less one. February of a leap year is answered
// before the table is read.
int days_in_month(int month, int year) { return month == 2 && leap_year(year) ? 29 : kDaysInMonth[month - 1]; }

// Numbers are not padded: 5 March 1996 gives "3/5/1996".
std::string month_day_year(int month, int day, int year) {
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

}  // namespace

// For 30 November 1995 the month becomes 14, then 2 of 1996; that February has 29 days, so the
// second date is "2/29/1996". One subtraction of 12 is enough, because a month of 12 gives at most
// 15.
DateFieldTexts date_modified_texts(const DateTime& today) {
    int month = today.month + 3, year = today.year;
    if (month > 12) {
        month -= 12;
        year += 1;
    }
    // Three months after the 30th of November is the end of February, not a 30th
    // of February that no calendar has.
    const int day = std::min(today.day, days_in_month(month, year));
    return {.from = month_day_year(today.month, today.day, today.year), .to = month_day_year(month, day, year)};
}

// Painted from back to front: groove, panel, tabs, the page with its dates, then the captions and
// buttons common to all tabs.
void paint_find(Game& g) {
    const int w = g.window;
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w];
    g.cv.set_font("sans7");
    // The groove under the menu bar, falling a pixel across the window.
    etched_line(g.cv, kLook95, x + 4, y + 34, x + sx - 8, y + 35);

    J95CUAD(g, x + 7, y + 55, 243, 112);
    for (int t = 0; t < static_cast<int>(std::size(kTabRows)); ++t) {
        // A value that matches no tab draws neither strip nor page, but the captions, the buttons
        // and the picture still appear.
        if (!g.MULTIP[w].equals(t)) continue;
        const TabRow& row = kTabRows[t];
        tab_strip(g, x, y, kTabsTop, row.others, row.shown);
        paint_pieces(g, kPages[t]);
        if (t == kDateModifiedTab) paint_dates(g);
    }
    // Chosen again so that the captions do not depend on the font left by the calls above.
    g.cv.set_font("sans7");
    // After the tab strip, because the first three pieces are the captions that lie on the tabs.
    paint_pieces(g, kAlwaysShown);
    g.cv.sprite("J95newicon1", kSearchPicture, x + 269, y + 118);
}

void paint_activemovie(Game& g) {
    const int w = g.window;
    g.cv.sprite("J95activemp1", 0, g.W31PX[w] + 4, g.W31PY[w] + 23);
}

}  // namespace rd

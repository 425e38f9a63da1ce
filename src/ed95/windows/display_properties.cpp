// Display Properties (window 10): a property sheet of four pages, MULTIP[10]
// 0 Background, 1 Screen Saver, 2 Appearance, 3 Settings, each showing the
// system's defaults as controls in fixed states. Only the tab strip answers
// a press; the buttons are drawn and do nothing, and the sheet closes with
// its close box.
#include <array>
#include <span>
#include <string_view>

#include "core/game.h"
#include "ed95/look/dialog_parts.h"
#include "family/classic/classic.h"
#include "ed95/windows/program_windows.h"
#include "platform/rect.h"

namespace rd {

namespace {

// Paints a four-page property sheet out of constant piece tables and switches its page when a tab
// is pressed. The window's MULTIP entry holds the page number: press_display_properties stores it,
// paint_display_properties reads it and uses it as the index into kTabRows and kPages, which must
// therefore share the order of kTabBoxes. The sheet is drawn first, then the page, then the
// captions and bottom buttons. The two lists of the first page need more than the piece tables
// give, so paint_choice_list builds them by hand.
constexpr int kTabCount = 4;

using TabRow = SheetTabs<kTabCount - 1>;

// clang-format off
constexpr std::array<TabRow, kTabCount> kTabRows = {{
    {.shown = {.x = 7,   .width = 55}, .behind = {{{.x = 62, .width = 59}, {.x = 121, .width = 55}, {.x = 176, .width = 38}}}},
    {.shown = {.x = 60,  .width = 63}, .behind = {{{.x = 9,  .width = 55}, {.x = 121, .width = 55}, {.x = 176, .width = 38}}}},
    {.shown = {.x = 119, .width = 59}, .behind = {{{.x = 9,  .width = 53}, {.x = 62,  .width = 59}, {.x = 176, .width = 38}}}},
    {.shown = {.x = 174, .width = 42}, .behind = {{{.x = 9,  .width = 53}, {.x = 62,  .width = 59}, {.x = 121, .width = 55}}}},
}};

// The press boxes of the tabs, hit strictly inside their corners and tried in
// this order; where two meet the later, right-hand one wins.
constexpr std::array<Rect, kTabCount> kTabBoxes = {{
    {.x1 = 7,   .y1 = 22, .x2 = 61,  .y2 = 37},
    {.x1 = 60,  .y1 = 22, .x2 = 121, .y2 = 37},
    {.x1 = 120, .y1 = 22, .x2 = 176, .y2 = 37},
    {.x1 = 175, .y1 = 22, .x2 = 214, .y2 = 37},
}};

// Serves two uses: the arrow at the right end of a drop-down field, and both end arrows of the
// lists' scroll bars.
constexpr const char* kDropDown = "J95ddbutton1";
constexpr const char* kSpin = "J95ddbutton2";
// Marks one choice out of several, such as Tile or Center; kCheckBox is for settings that stand
// alone.
constexpr const char* kOption = "J95chkbox1";
constexpr const char* kCheckBox = "J95chkbox2";
// The greyed frame differs between the two sprites, so the names can't be swapped: frame 1 is the
// greyed state of kSpin, but in kDropDown it is the arrow at the top of a scroll bar.
constexpr int kLive = 0, kGreyedArrow = 2, kGreyedSpin = 1;
// Frames of kOption and kCheckBox; the greyed one is used here with kCheckBox alone.
constexpr int kClear = 0, kSelected = 1, kGreyedBox = 2;
// In a field of this height the text sits 4 right of and 4 below the corner, and the arrow or spin
// picture 2 below the top and 14 left of the right end. The field at 25, 197 of width 130 thus has
// its text at 29, 201 and its arrow at 25 + 130 - 14 = 141, 199. Moving or resizing a field means
// moving these pieces too.
constexpr int kFieldH = 17, kButtonW = 55;

// The captions are plain text at fixed places, the same whether their tab is in front or behind.
// They have to be painted after the sheet, whose tabs they lie on.
constexpr DialogPiece kAlwaysShown[] = {
    {.kind = Piece::Text,         .x = 12,  .y = 25,  .text = "Background"},
    {.kind = Piece::Text,         .x = 64,  .y = 25,  .text = "Screen Saver"},
    {.kind = Piece::Text,         .x = 125, .y = 25,  .text = "Appearance"},
    {.kind = Piece::Text,         .x = 178, .y = 25,  .text = "Settings"},
    {.kind = Piece::Button,       .x = 118, .y = 312, .text = "OK",     .w = kButtonW},
    {.kind = Piece::Button,       .x = 179, .y = 312, .text = "Cancel", .w = kButtonW},
    {.kind = Piece::GreyedButton, .x = 240, .y = 312, .text = "Apply",  .w = kButtonW},
};

// The groups leave space for the two lists, which are not in this table: a list runs from y 197 to
// 197 + 51 = 248 and so ends 4 above the buttons at 252.
constexpr DialogPiece kBackground[] = {
    {.kind = Piece::Picture,      .x = 82,  .y = 45,  .text = "J95disprop1"},
    {.kind = Piece::EtchedGroup,  .x = 17,  .y = 186, .text = "Pattern",   .x2 = 148, .y2 = 295},
    {.kind = Piece::GreyedButton, .x = 72,  .y = 252, .text = "Edit Pattern...", .w = 69},
    {.kind = Piece::EtchedGroup,  .x = 154, .y = 186, .text = "Wallpaper", .x2 = 285, .y2 = 295},
    {.kind = Piece::Button,       .x = 209, .y = 252, .text = "Browse...", .w = 69},
    {.kind = Piece::Text,         .x = 161, .y = 278, .text = "Display:"},
    {.kind = Piece::Picture,      .x = 200, .y = 278, .text = kOption, .frame = kClear},
    {.kind = Piece::Text,         .x = 214, .y = 279, .text = "Tile"},
    {.kind = Piece::Picture,      .x = 240, .y = 278, .text = kOption, .frame = kSelected},
    {.kind = Piece::Text,         .x = 254, .y = 279, .text = "Center"},
};

// The two lists of the Background page: "None" chosen at the top of each.
struct ChoiceList {
    // Top left corner of the list's box, relative to the window.
    int x, y;
    std::string_view below;  // the rows under "None", a blank line standing for it
    // Also relative to the window, not to the list: 30 for the list at 25 puts the text 5 pixels
    // inside. A list that moves needs both values changed.
    int text_x;
};
// Each text begins with #, which keeps the first row free for "None"; without it the first name
// would be drawn over that row.
constexpr ChoiceList kBackgroundLists[] = {
    {.x = 25,  .y = 197, .below = "#Bricks#Buttons#Cargo Net#Circuits",                 .text_x = 30},
    {.x = 162, .y = 197, .below = "#Black Thatch#Blue Rivets#Bubbles#Carved Stone", .text_x = 167},
};
// kScrollW is the width of the scroll bar and also the height of its arrows and thumb, so the
// three stay square.
constexpr int kListW = 116, kListH = 51, kScrollW = 12;

// A field comes before the text and picture that lie on it, since later pieces cover earlier ones.
// The three minute fields repeat one pattern: from a field at 205, 218 the digit is at 209, 222,
// the spin picture at 225, 220 and the unit at x 242.
constexpr DialogPiece kScreenSaver[] = {
    {.kind = Piece::Picture,      .x = 82,  .y = 45,  .text = "J95disprop1"},
    {.kind = Piece::EtchedGroup,  .x = 17,  .y = 186, .text = "Screen Saver", .x2 = 284, .y2 = 239},
    {.kind = Piece::WhiteField,   .x = 25,  .y = 197, .w = 130, .h = kFieldH},
    {.kind = Piece::Text,         .x = 29,  .y = 201, .text = "(None)"},
    {.kind = Piece::Picture,      .x = 141, .y = 199, .text = kDropDown, .frame = kLive},
    {.kind = Piece::GreyedButton, .x = 158, .y = 197, .text = "Settings...", .w = kButtonW},
    {.kind = Piece::GreyedButton, .x = 219, .y = 197, .text = "Preview",     .w = kButtonW},
    {.kind = Piece::Picture,      .x = 25,  .y = 220, .text = kCheckBox, .frame = kGreyedBox},
    {.kind = Piece::GreyedText,   .x = 39,  .y = 221, .text = "Password protected"},
    {.kind = Piece::GreyedButton, .x = 121, .y = 217, .text = "Change...",   .w = kButtonW},
    {.kind = Piece::GreyedText,   .x = 182, .y = 221, .text = "Wait:"},
    {.kind = Piece::GreyField,    .x = 205, .y = 218, .w = 34, .h = kFieldH},
    {.kind = Piece::GreyText,     .x = 209, .y = 222, .text = "1"},
    {.kind = Piece::Picture,      .x = 225, .y = 220, .text = kSpin, .frame = kGreyedSpin},
    {.kind = Piece::GreyedText,   .x = 242, .y = 221, .text = "minutes"},
    {.kind = Piece::GreyedGroup,  .x = 17,  .y = 246, .text = "Energy saving features of monitor", .x2 = 284, .y2 = 294},
    {.kind = Piece::Picture,      .x = 39,  .y = 256, .text = "J95scrstk1"},
    {.kind = Piece::Picture,      .x = 108, .y = 258, .text = kCheckBox, .frame = kGreyedBox},
    {.kind = Piece::GreyedText,   .x = 122, .y = 259, .text = "Low-power standby"},
    {.kind = Piece::GreyField,    .x = 205, .y = 255, .w = 34, .h = kFieldH},
    {.kind = Piece::GreyText,     .x = 209, .y = 259, .text = "1"},
    {.kind = Piece::Picture,      .x = 225, .y = 257, .text = kSpin, .frame = kGreyedSpin},
    {.kind = Piece::Text,         .x = 242, .y = 258, .text = "minutes"},
    {.kind = Piece::Picture,      .x = 108, .y = 278, .text = kCheckBox, .frame = kGreyedBox},
    {.kind = Piece::GreyedText,   .x = 122, .y = 279, .text = "Shut off monitor"},
    {.kind = Piece::GreyField,    .x = 205, .y = 274, .w = 34, .h = kFieldH},
    {.kind = Piece::GreyText,     .x = 209, .y = 278, .text = "1"},
    {.kind = Piece::Picture,      .x = 225, .y = 276, .text = kSpin, .frame = kGreyedSpin},
    {.kind = Piece::Text,         .x = 242, .y = 277, .text = "minutes"},
};

// The preview picture lies 2 pixels inside the white field listed before it, and would be covered
// if the two changed places. The Scheme, Item and Font fields are 148 wide, which puts their
// arrows at 18 + 148 - 14 = 152. The Size box of the Font row has a drop-down arrow, not a spin
// picture, and so takes kGreyedArrow.
constexpr DialogPiece kAppearance[] = {
    {.kind = Piece::WhiteField,   .x = 18,  .y = 45,  .w = 266, .h = 145},
    {.kind = Piece::Picture,      .x = 20,  .y = 47,  .text = "J95app1"},
    {.kind = Piece::Text,         .x = 18,  .y = 198, .text = "Scheme:"},
    {.kind = Piece::WhiteField,   .x = 18,  .y = 210, .w = 148, .h = kFieldH},
    {.kind = Piece::Text,         .x = 22,  .y = 214, .text = "Windows Standard"},
    {.kind = Piece::Picture,      .x = 152, .y = 212, .text = kDropDown, .frame = kLive},
    {.kind = Piece::Button,       .x = 169, .y = 209, .text = "Save As...", .w = kButtonW},
    {.kind = Piece::Button,       .x = 229, .y = 209, .text = "Delete",     .w = kButtonW},
    {.kind = Piece::Text,         .x = 18,  .y = 233, .text = "Item:"},
    {.kind = Piece::WhiteField,   .x = 18,  .y = 245, .w = 148, .h = kFieldH},
    {.kind = Piece::Text,         .x = 22,  .y = 249, .text = "Desktop"},
    {.kind = Piece::Picture,      .x = 152, .y = 247, .text = kDropDown, .frame = kLive},
    {.kind = Piece::GreyedText,   .x = 170, .y = 233, .text = "Size:"},
    {.kind = Piece::GreyField,    .x = 170, .y = 245, .w = 34, .h = kFieldH},
    {.kind = Piece::Picture,      .x = 190, .y = 247, .text = kSpin, .frame = kGreyedSpin},
    {.kind = Piece::Text,         .x = 217, .y = 233, .text = "Color:"},
    {.kind = Piece::Picture,      .x = 217, .y = 245, .text = "J95appcol1", .frame = 0},
    {.kind = Piece::GreyedText,   .x = 18,  .y = 268, .text = "Font:"},
    {.kind = Piece::GreyField,    .x = 18,  .y = 280, .w = 148, .h = kFieldH},
    {.kind = Piece::Picture,      .x = 152, .y = 282, .text = kDropDown, .frame = kGreyedArrow},
    {.kind = Piece::GreyedText,   .x = 170, .y = 268, .text = "Size:"},
    {.kind = Piece::GreyField,    .x = 170, .y = 280, .w = 34, .h = kFieldH},
    {.kind = Piece::Picture,      .x = 190, .y = 282, .text = kDropDown, .frame = kGreyedArrow},
    {.kind = Piece::GreyedText,   .x = 217, .y = 268, .text = "Color:"},
    {.kind = Piece::Picture,      .x = 217, .y = 280, .text = "J95appcol1", .frame = 1},
    {.kind = Piece::Picture,      .x = 253, .y = 280, .text = "J95appbold1", .frame = 0},
    {.kind = Piece::Picture,      .x = 269, .y = 280, .text = "J95appbold1", .frame = 1},
};

// The second picture is laid over the first, 14 right and 15 down, so their order matters. The two
// upper groups share the span 180 to 224, and the greyed group starts 7 below them at 231.
constexpr DialogPiece kSettings[] = {
    {.kind = Piece::Picture,      .x = 82,  .y = 45,  .text = "J95disprop1"},
    {.kind = Piece::Picture,      .x = 96,  .y = 60,  .text = "J95disprop2"},
    {.kind = Piece::EtchedGroup,  .x = 17,  .y = 180, .text = "Color palette", .x2 = 148, .y2 = 224},
    {.kind = Piece::WhiteField,   .x = 25,  .y = 189, .w = 116, .h = kFieldH},
    {.kind = Piece::Text,         .x = 29,  .y = 193, .text = "High Color (16 bit)"},
    {.kind = Piece::Picture,      .x = 127, .y = 191, .text = kDropDown, .frame = kLive},
    {.kind = Piece::Picture,      .x = 25,  .y = 208, .text = "J95palette1"},
    {.kind = Piece::EtchedGroup,  .x = 154, .y = 180, .text = "Desktop area", .x2 = 285, .y2 = 224},
    {.kind = Piece::Text,         .x = 161, .y = 189, .text = "Less"},
    {.kind = Piece::Text,         .x = 256, .y = 189, .text = "More"},
    {.kind = Piece::Picture,      .x = 190, .y = 190, .text = "J95res1"},
    {.kind = Piece::Text,         .x = 188, .y = 210, .text = "640 by 480 pixels"},
    {.kind = Piece::GreyedGroup,  .x = 17,  .y = 231, .text = "Font size", .x2 = 285, .y2 = 275},
    {.kind = Piece::GreyField,    .x = 25,  .y = 241, .w = 254, .h = kFieldH},
    {.kind = Piece::GreyText,     .x = 29,  .y = 245, .text = "Small Fonts"},
    {.kind = Piece::Picture,      .x = 265, .y = 243, .text = kDropDown, .frame = kGreyedArrow},
    {.kind = Piece::GreyedText,   .x = 24,  .y = 261, .text = "Normal size (96 dpi)"},
    {.kind = Piece::Picture,      .x = 18,  .y = 285, .text = kCheckBox, .frame = kClear},
    {.kind = Piece::Text,         .x = 34,  .y = 286, .text = "Show settings icon on task bar"},
    {.kind = Piece::Button,       .x = 178, .y = 283, .text = "Advanced Properties", .w = 107},
};
// clang-format on

constexpr std::array<std::span<const DialogPiece>, kTabCount> kPages = {kBackground, kScreenSaver, kAppearance,
                                                                        kSettings};

// A list with "None" chosen at its top and a scroll bar with its thumb at the top.
void paint_choice_list(Game& g, const ChoiceList& l) {
    using namespace look95;
    // The list is drawn with direct canvas calls, so the window's own position has to be added
    // here.
    const int x = g.W31PX[g.window] + l.x, y = g.W31PY[g.window] + l.y;
    // The box comes first because the selection bar, texts and scroll bar are all drawn within it.
    J95TXTAREA(g, x, y, kListW, kListH, 1);
    // The bar ends at x + 101, one short of the scroll bar, which starts at x + 102.
    g.cv.rect_colour(x + 2, y + 2, x + kListW - 15, y + 11, kSelectionBlue);
    g.cv.set_font(kLook95.body_font);
    g.cv.set_colour(kWhite);
    g.cv.text(g.W31PX[g.window] + l.text_x, y + 2, "None");
    // Back to black before the other rows, which stand on the white of the box and not on the
    // selection bar.
    g.cv.set_colour(kBlack);
    // This text starts one pixel higher than "None", and its leading blank line carries the names
    // past the selected row.
    g.cv.text(g.W31PX[g.window] + l.text_x, y + 1, l.below);
    // The scroll bar keeps 2 pixels from the top and bottom of the box: for the list at 25, 197 it
    // starts at 127, 199 and is 51 - 4 = 47 high.
    const int sx = x + kListW - 14, sy = y + 2, sh = kListH - 4;
    // The track fills the full height, so the arrows and thumb must be drawn after it.
    swatch(g, kTrack, sx, sy, kScrollW, sh);
    g.cv.sprite(kDropDown, 1, sx, sy);
    // Set so that the arrow's lower edge meets the end of the track: it starts at sy + 47 - 12 =
    // sy + 35.
    g.cv.sprite(kDropDown, 0, sx, sy + sh - kScrollW);
    // A button without caption serves as the thumb. It covers sy + 12 to sy + 24, right under the
    // top arrow, and leaves 11 pixels of bare track above the lower one.
    J95BT(g, sx, sy + kScrollW, 1, kScrollW, kScrollW, "", 0, 0, kBlack);
}

}  // namespace

void paint_display_properties(Game& g) {
    const int tab = g.MULTIP[g.window].inum();
    // Any other page number paints nothing, and testing it here keeps the table lookups below
    // within their four entries.
    if (tab < 0 || tab >= kTabCount) return;
    const TabRow& row = kTabRows[static_cast<size_t>(tab)];
    // The sheet reaches down to 37 + 270 = 307, which keeps it clear of the bottom buttons at 312.
    paint_tab_sheet(g, 7, 37, 289, 270, row.behind, row.shown);
    paint_pieces(g, kPages[static_cast<size_t>(tab)]);
    // Background alone has lists. They follow the page's pieces so that they lie on top of the
    // groups that frame them.
    if (tab == 0)
        for (const ChoiceList& l : kBackgroundLists) paint_choice_list(g, l);
    paint_pieces(g, kAlwaysShown);
}

void press_display_properties(Game& g, int w) {
    // A press that misses the tabs yields a negative index and changes nothing. Otherwise the page
    // is stored under w, the same entry the painter reads when it draws that window.
    if (const int t = tab_pressed(g, w, kTabBoxes); t >= 0) g.MULTIP[w].set(static_cast<double>(t));
}

}  // namespace rd

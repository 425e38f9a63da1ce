// The accessories and media players, faces without working parts: Imaging
// (12), HyperTerminal's New Connection (13), Phone Dialer (16), Notepad (18),
// WordPad (19), Media Player (58), CD Player (59) and ActiveMovie Settings
// (60, page MULTIP[60]). Imaging, HyperTerminal and WordPad stand as a
// frameless splash (sub-state 0) for 50 frames, counted in MULTIP2, then take
// their working rectangle and look. None answers a press.
#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <string_view>

#include "core/game.h"
#include "ed95/look/dialog_parts.h"
#include "family/classic/classic.h"
#include "ed95/windows/program_windows.h"
#include "look/pieces.h"
#include "platform/rect.h"

namespace rd {

namespace {

using namespace look95;

// Counted in paints, not in time. From a counter of 0, paints 1 to 50 raise it to 50, and paint 51
// ends the splash.
constexpr int kSplashFrames = 50;

// One row for each window that opens as a splash. A window without a row goes straight to its
// working look, whatever its MULTIP holds.
struct Splash {
    int w;
    const char* picture;
    Rect working;  // the rectangle the window takes when the splash ends
};

// clang-format off
constexpr Splash kSplashes[] = {
    {.w = 12, .picture = "J95imsplash1",  .working = Rect::sized(0,  0,  465, 300)},
    {.w = 13, .picture = "J95hypsplash1", .working = Rect::sized(0,  0,  465, 320)},
    {.w = 19, .picture = "J95wsplash1",   .working = Rect::sized(33, 35, 376, 242)},
};
// clang-format on

constexpr const char* kSizeGrip = "J95statusend1";
// In Notepad's scroll bar frame 3 is the upper end and frame 2 the lower.
constexpr const char* kVerticalArrows = "J95ddbutton1";
// Frame 1 is the left end, frame 3 the right.
constexpr const char* kHorizontalArrows = "J95ddbutton3";
// The last argument of J95TXTAREA.
constexpr int kWhiteField = 1, kGreyField = 0;
// Status panes start 18 px above the window's foot, so a height of 14 leaves 4 px for the border.
// Scroll bars start 18 px in from the edge and at 12 px wide end 6 px short of it.
constexpr int kPaneH = 14, kScrollW = 12;

// The etched line that sets the menu bar off from what is under it.
void menu_bar_line(Game& g, int x, int y, int w) { etched_line(g.cv, kLook95, x + 4, y + 34, x + w - 8, y + 34); }

// Takes screen coordinates, so callers add the window's corner themselves. The font and colour
// stay set on the canvas afterwards.
void status_text(Game& g, int x, int y, std::string_view text, int colour = kBlack) {
    g.cv.set_font(kLook95.body_font);
    g.cv.set_colour(colour);
    g.cv.text(x, y, text);
}

// The splash: its picture at the corner, and after 50 counted frames the
// window's working rectangle, shown even if it was minimised, and no longer
// maximised if a press on its unseen box maximised it.
void run_splash(Game& g, const Splash& s) {
    // The picture is drawn before the count is tested, so the paint that ends the splash still
    // shows it at the old corner. The working look first appears at the next paint.
    const int w = s.w;
    g.cv.sprite(s.picture, 0, g.W31PX[w], g.W31PY[w]);
    if (g.MULTIP2[w].num() < kSplashFrames) {
        g.MULTIP2[w].set(g.MULTIP2[w].num() + 1);
        return;
    }
    // Back to zero, so that a later return to sub-state 0 gets its full 50 paints again.
    g.MULTIP2[w].set(0.0);
    g.W31PX[w] = s.working.x1;
    g.W31PY[w] = s.working.y1;
    g.W31SX[w] = s.working.w();
    g.W31SY[w] = s.working.h();
    g.W31MZ[w] = 0;
    g.W31MX[w] = 0;
    // This ends the splash, both for paint_accessory and for in_splash_state, which then lets the
    // frame be drawn. Without it the count would start over and the window would be put back in
    // its working rectangle each time it ran out.
    g.MULTIP[w].set(1.0);
}

// The field follows the window's size and ends 20 px above its foot: at the working height of 300
// it is 216 high, from 64 to 280, and the panes start at 282. The panes' x offsets are fixed and
// fit the working width of 465, where the second ends at 373 + 87 = 460.
void paint_imaging(Game& g, int x, int y, int w, int h) {
    menu_bar_line(g, x, y, w);
    g.cv.sprite("J95imgtool1", 0, x + 4, y + 39);
    J95TXTAREA(g, x + 4, y + 64, w - 8, h - 84, kWhiteField);
    J95TBAR(g, x + 324, y + h - 18, 43, kPaneH, 0);
    J95TBAR(g, x + 373, y + h - 18, 87, kPaneH, 1);
    status_text(g, x + 8, y + h - 16, "For Help, press F1");
}

// HyperTerminal's status panes: where each lies and what it says.
struct Pane {
    // Offset from the window's left edge. Each pane starts 2 px after the one before ends, as 4 +
    // 103 = 107 and then 109, so widening one means moving all those to its right.
    int x, width;
    std::string_view text;
    int colour;
};
// clang-format off
constexpr Pane kTerminalPanes[] = {
    {.x = 4,   .width = 103, .text = "Disconnected", .colour = kBlack},
    {.x = 109, .width = 59,  .text = "Auto detect",  .colour = kBlack},
    {.x = 170, .width = 64,  .text = "Auto detect",  .colour = kBlack},
    {.x = 236, .width = 46,  .text = "SCROLL",       .colour = kGrey},
    {.x = 284, .width = 32,  .text = "CAPS",         .colour = kGrey},
    {.x = 318, .width = 30,  .text = "NUM",          .colour = kGrey},
    {.x = 350, .width = 44,  .text = "Capture",      .colour = kGrey},
    {.x = 396, .width = 50,  .text = "Print echo",   .colour = kGrey},
};
// clang-format on
constexpr int kPaneTextDx = 4;

// Three boxes lie inside each other and must be painted from the outside in. The raised box spans
// x 6 to 445 and the white field 13 to 438, which leaves a 7 px rim on every side. Only the grey
// field follows the window's size; the inner two have fixed sizes that suit the working rectangle
// of 465 by 320.
void paint_terminal(Game& g, int x, int y, int w, int h) {
    menu_bar_line(g, x, y, w);
    g.cv.sprite("J95hyptool1", 0, x + 4, y + 39);
    J95TXTAREA(g, x + 4, y + 64, w - 8, h - 84, kGreyField);
    J95BT(g, x + 6, y + 66, 1, 439, 232, "", 0, 0, kBlack);
    J95TXTAREA(g, x + 13, y + 73, 425, 218, kWhiteField);
    // Each pane's box goes down before its text, which starts 4 px in and 2 px below the box's
    // top.
    for (const Pane& p : kTerminalPanes) {
        J95TBAR(g, x + p.x, y + h - 18, p.width, kPaneH, 0);
        status_text(g, x + p.x + kPaneTextDx, y + h - 16, p.text, p.colour);
    }
    // At the working width of 465 the grip starts at 447, just past the last pane's end at 446.
    g.cv.sprite(kSizeGrip, 0, x + w - 18, y + h - 18);
}

// clang-format off
constexpr DialogPiece kPhoneDialer[] = {
    {.kind = Piece::Text,         .x = 14,  .y = 55, .text = "Number to dial:"},
    {.kind = Piece::WhiteField,   .x = 14,  .y = 76, .w = 135, .h = 17},
    {.kind = Piece::Picture,      .x = 135, .y = 78, .text = kVerticalArrows},
    {.kind = Piece::GreyedButton, .x = 14,  .y = 96, .text = "Dial", .w = 135},
    {.kind = Piece::Picture,      .x = 24,  .y = 118, .text = "J95dial1"},
    {.kind = Piece::EtchedGroup,  .x = 158, .y = 58, .text = "Speed dial", .x2 = 283, .y2 = 268},
};
// clang-format on
constexpr int kSpeedDials = 8, kSpeedDialPitch = 22;

// The corner x, y serves the menu line and the speed dials only; paint_pieces gets no position
// from here, so the dialer's pieces are laid out apart from these sums.
void paint_phone_dialer(Game& g, int x, int y, int w) {
    menu_bar_line(g, x, y, w);
    paint_pieces(g, kPhoneDialer);
    constexpr std::string_view kDigits = "12345678";
    // Buttons are 17 px high on a 22 px pitch, which leaves 5 px between them. The last, k = 7,
    // runs from 231 to 248, inside the group box that ends at 268.
    for (int k = 0; k < kSpeedDials; ++k) {
        // The digits must keep pace with kSpeedDials: a ninth dial would get an empty label, and a
        // tenth would make substr throw std::out_of_range.
        status_text(g, x + 167, y + 83 + kSpeedDialPitch * k, kDigits.substr(static_cast<size_t>(k), 1));
        J95BT(g, x + 179, y + 77 + kSpeedDialPitch * k, 0, 95, 17, "", 0, 0, kBlack);
    }
}

// The field starts right under the menu bar, with no etched line between, and ends 4 px short of
// the window's edges. Everything after it is painted over its right and bottom rims, so the field
// has to come first.
void paint_notepad(Game& g, int x, int y, int w, int h) {
    J95TXTAREA(g, x + 4, y + 35, w - 8, h - 39, kWhiteField);
    // The scroll bars down the right edge and along the bottom.
    swatch(g, kTrack, x + w - 18, y + 37, kScrollW, h - 43);
    g.cv.sprite(kVerticalArrows, 3, x + w - 18, y + 37);
    // The lower arrow stops at h - 30, one bar width of 12 above the bottom bar at h - 18.
    g.cv.sprite(kVerticalArrows, 2, x + w - 18, y + h - 30);
    swatch(g, kTrack, x + 6, y + h - 18, w - 12, kScrollW);
    g.cv.sprite(kHorizontalArrows, 1, x + 6, y + h - 18);
    // Likewise 12 px short of the corner, which belongs to the grip.
    g.cv.sprite(kHorizontalArrows, 3, x + w - 30, y + h - 18);
    // Both tracks run through this corner, so the grip is drawn last to cover the crossing.
    g.cv.sprite(kSizeGrip, 0, x + w - 18, y + h - 18);
}

// The field starts at 119 to clear the tool strip; at the working height of 242 it is 103 px high
// and ends at 222. The fixed panes suit the working width of 376: the second ends at 337 + 22 =
// 359 and the grip starts at 360.
void paint_wordpad(Game& g, int x, int y, int w, int h) {
    g.cv.sprite("J95wtool1", 0, x + 4, y + 35);
    J95TXTAREA(g, x + 4, y + 119, w - 8, h - 139, kWhiteField);
    J95TBAR(g, x + 316, y + h - 18, 19, kPaneH, 0);
    J95TBAR(g, x + 337, y + h - 18, 22, kPaneH, 0);
    g.cv.sprite(kSizeGrip, 0, x + w - 16, y + h - 16);
    status_text(g, x + 8, y + h - 16, "For Help, press F1");
}

// ---- ActiveMovie Settings ------------------------------------------------------------

constexpr int kActiveMovieIcon = 69;  // J95newicon1
// Kept apart from kGreyedBox although both are 2: they are frames of different pictures.
constexpr int kGreyedOption = 2;      // J95chkbox1
constexpr int kClearBox = 0, kCheckedBox = 1, kGreyedBox = 2;  // J95chkbox2

using ActiveMovieTabs = SheetTabs<1>;
// clang-format off
constexpr ActiveMovieTabs kActiveMovieTabs[] = {
    {.shown = {.x = 7,  .width = 53}, .behind = {{{.x = 58, .width = 42}}}},
    {.shown = {.x = 56, .width = 46}, .behind = {{{.x = 9,  .width = 53}}}},
};

// The tab captions and the buttons, the same on both pages. A caption's x is fixed, so it must fit
// its tab both in front and behind.
constexpr DialogPiece kActiveMovieAlways[] = {
    {.kind = Piece::Text,         .x = 13,  .y = 26,  .text = "File Types"},
    {.kind = Piece::Text,         .x = 64,  .y = 27,  .text = "Options"},
    {.kind = Piece::Button,       .x = 112, .y = 245, .text = "OK",     .w = 55},
    {.kind = Piece::Button,       .x = 173, .y = 245, .text = "Cancel", .w = 55},
    {.kind = Piece::GreyedButton, .x = 234, .y = 245, .text = "Apply",  .w = 55},
};

// A label stands 16 px right of its box and 1 px lower, as with the box at 15, 102 and its text at
// 31, 103. The boxes are pictures with a fixed frame, so nothing here reflects a setting.
constexpr DialogPiece kFileTypes[] = {
    {.kind = Piece::Picture,    .x = 15, .y = 45,  .text = "J95newicon1", .frame = kActiveMovieIcon},
    {.kind = Piece::Text,       .x = 59, .y = 54,  .text = "None of the file types usually associated with"
                                                           "#ActiveMovie are associated with other programs."},
    {.kind = Piece::Picture,    .x = 15, .y = 86,  .text = "J95chkbox1", .frame = kGreyedOption},
    {.kind = Piece::GreyedText, .x = 31, .y = 87,  .text = "Restore all file type associations to ActiveMovie."},
    {.kind = Piece::Picture,    .x = 15, .y = 102, .text = "J95chkbox1", .frame = kGreyedOption},
    {.kind = Piece::GreyedText, .x = 31, .y = 103, .text = "Restore only the following file associations to ActiveMovie:"},
    {.kind = Piece::Picture,    .x = 28, .y = 118, .text = "J95chkbox2", .frame = kGreyedBox},
    {.kind = Piece::GreyedText, .x = 44, .y = 119, .text = "MPEG video file types"},
    {.kind = Piece::Picture,    .x = 28, .y = 134, .text = "J95chkbox2", .frame = kGreyedBox},
    {.kind = Piece::GreyedText, .x = 44, .y = 135, .text = "Video for Windows file types (AVI extension)"},
    {.kind = Piece::Picture,    .x = 28, .y = 150, .text = "J95chkbox2", .frame = kGreyedBox},
    {.kind = Piece::GreyedText, .x = 44, .y = 151, .text = "All audio file types"},
    {.kind = Piece::Picture,    .x = 15, .y = 166, .text = "J95chkbox1", .frame = kGreyedOption},
    {.kind = Piece::GreyedText, .x = 31, .y = 167, .text = "Do not restore any file types associations"},
    {.kind = Piece::Separator,  .x = 15, .y = 182, .x2 = 281},
    {.kind = Piece::Text,       .x = 15, .y = 190, .text = "Whenever your computer restarts, ActiveMovie can automatically"
                                                           "#check its file type associations to ensure they have not changed."},
    {.kind = Piece::Picture,    .x = 15, .y = 215, .text = "J95chkbox2", .frame = kCheckedBox},
    {.kind = Piece::Text,       .x = 31, .y = 216, .text = "Check file type associations automatically"},
};

// Uses the same 16 and 1 px label offsets as the first page. Changing a box's look means changing
// its frame, and its label between Text and GreyedText to match.
constexpr DialogPiece kOptions[] = {
    {.kind = Piece::Text,       .x = 15, .y = 43,  .text = "Some file types may optionally be associated with ActiveMovie."
                                                           "#If you would rather use another player for them, uncheck"
                                                           "#the boxes below."
                                                           "###ActiveMovie can play MPEG files."},
    {.kind = Piece::Picture,    .x = 15, .y = 104, .text = "J95chkbox2", .frame = kCheckedBox},
    {.kind = Piece::Text,       .x = 31, .y = 105, .text = "Use ActiveMovie to play MPEG files"},
    {.kind = Piece::Separator,  .x = 15, .y = 122, .x2 = 281},
    {.kind = Piece::Text,       .x = 15, .y = 130, .text = "You can use ActiveMovie to open video CD files. (DAT extension)."},
    {.kind = Piece::Picture,    .x = 15, .y = 142, .text = "J95chkbox2", .frame = kClearBox},
    {.kind = Piece::Text,       .x = 31, .y = 143, .text = "Use ActiveMovie to play back video CD files. (DAT extension)."},
    {.kind = Piece::Separator,  .x = 15, .y = 160, .x2 = 281},
    {.kind = Piece::Text,       .x = 15, .y = 167, .text = "You can use ActiveMovie to open QT and MOV file extensions."},
    {.kind = Piece::Picture,    .x = 15, .y = 180, .text = "J95chkbox2", .frame = kGreyedBox},
    {.kind = Piece::GreyedText, .x = 31, .y = 181, .text = "Use ActiveMovie to play files with QT and MOV extensions"},
};
// clang-format on

constexpr std::span<const DialogPiece> kActiveMoviePages[] = {kFileTypes, kOptions};

// The sheet spans x 7 to 289 and y 37 to 240. The buttons start below it at 245, and Apply ends at
// 234 + 55 = 289, level with the sheet's right edge.
void paint_activemovie_settings(Game& g) {
    // Only the value 1 selects the second page; any other falls back to the first, so the index
    // stays inside both two-entry arrays.
    const int page = g.MULTIP[g.window].equals(1) ? 1 : 0;
    const ActiveMovieTabs& tabs = kActiveMovieTabs[page];
    paint_tab_sheet(g, 7, 37, 282, 203, tabs.behind, tabs.shown);
    paint_pieces(g, kActiveMoviePages[page]);
    // Painted after the sheet, so that the tabs don't cover their captions.
    paint_pieces(g, kActiveMovieAlways);
}

}  // namespace

// Works on the window named by g.window, so that must be set before the call. A splash takes the
// whole paint and returns early; otherwise the window's rectangle is read afresh and its own
// painter runs.
void paint_accessory(Game& g) {
    const int w = g.window;
    const auto splash = std::find_if(std::begin(kSplashes), std::end(kSplashes), [w](const Splash& s) { return s.w == w; });
    // The search result is checked first, since the end iterator must not be dereferenced. The row
    // is needed as well as the zero: for window 60 a MULTIP of 0 means the first page, not a
    // splash.
    if (splash != std::end(kSplashes) && g.MULTIP[w].equals(0)) {
        run_splash(g, *splash);
        return;
    }
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    switch (w) {
        case 12: paint_imaging(g, x, y, sx, sy); break;
        case 13: paint_terminal(g, x, y, sx, sy); break;
        case 16: paint_phone_dialer(g, x, y, sx); break;
        case 18: paint_notepad(g, x, y, sx, sy); break;
        case 19: paint_wordpad(g, x, y, sx, sy); break;
        // The player's whole face is one picture, so it takes only the corner and does not follow
        // the window's size.
        case 58: g.cv.sprite("J95mp1", 0, x + 2, y + 35); break;
        case 59: g.cv.sprite("J95cp1", 0, x + 3, y + 42); break;
        case 60: paint_activemovie_settings(g); break;
        // A window number without a painter here draws nothing.
        default: break;
    }
}

}  // namespace rd

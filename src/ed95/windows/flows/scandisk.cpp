// ScanDisk (window 7): the drive list and the test options, ready
// (MULTIP[7] 0) or checking (1). Start checks drive C for three seconds, its
// bar filling (MULTIP2[7] counts the frames), and then shows the results box;
// Cancel stops a check; Close closes the window, which has no close box.
#include "core/game.h"
#include "ed95/look/dialog_parts.h"
#include "family/classic/classic.h"
#include "ed95/look/setup_pieces.h"
#include "family/classic/widgets.h"
#include "ed95/shell/command_bank.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/windows/flows/flow_parts.h"
#include "ed95/windows/flows/flows.h"

namespace rd {

namespace {

constexpr int kReady = 0, kChecking = 1;
constexpr int kCheckFrames = 90;
constexpr int kBarFrames = 25;  // mebarani1's last frame is the full bar
constexpr int kResultsCommand = 116;
constexpr double kSelectionTint = 0.7;

// clang-format off
constexpr DialogPiece kAlways[] = {
    {.kind = Piece::Picture,      .x = 12,  .y = 20,  .text = "J95newicon1", .frame = 24},
    {.kind = Piece::Text,         .x = 14,  .y = 51,  .text = "Select the drive(s) you want to check for errors:"},
    {.kind = Piece::WhiteField,   .x = 14,  .y = 62,  .w = 321, .h = 39},
    {.kind = Piece::Picture,      .x = 18,  .y = 66,  .text = "J95window_baricon1", .frame = 5},
    {.kind = Piece::Text,         .x = 38,  .y = 69,  .text = "3 1/2 Floppy (A:)"},
    {.kind = Piece::EtchedGroup,  .x = 12,  .y = 116, .text = "Type of test", .x2 = 334, .y2 = 189},
    {.kind = Piece::GreyedButton, .x = 274, .y = 166, .text = "Options...", .w = 55},
};

constexpr const char* kStandard = "Standard#(Check files and folders for errors)";
constexpr const char* kThorough = "Thorough#(Performs Standard test and scans disk surface for errors)";
constexpr const char* kAutoFix = "Automatically fix errors";

constexpr FlowButton kStart       = {.x = 123, .y = 254, .w = 66, .caption = "Start"};
constexpr FlowButton kCloseButton = {.x = 195, .y = 254, .w = 66, .caption = "Close"};
constexpr FlowButton kCancel      = {.x = 195, .y = 254, .w = 66, .caption = "Cancel"};
constexpr FlowButton kAdvanced    = {.x = 267, .y = 254, .w = 66, .caption = "Advanced..."};
// clang-format on

bool checking(const Game& g) { return g.MULTIP[kScanDisk].equals(kChecking); }

// Drive C, the selected row: its icon tinted, the blue bar, the name in white.
void selected_drive(Game& g, int ox, int oy) {
    g.cv.sprite("J95window_baricon1", 3, ox + 18, oy + 77);
    g.cv.sprite_ext("J95window_baricon1", 3, ox + 18, oy + 77, 1, 1, 0, look95::kSelectionBlue, kSelectionTint);
    g.cv.rect_colour(ox + 38, oy + 79, ox + 54, oy + 91, look95::kSelectionBlue);
    look95::text(g, ox + 38, oy + 80, "(C:)", look95::kWhite);
}

void options(Game& g, int ox, int oy, bool greyed) {
    g.cv.sprite("J95chkbox1", greyed ? 3 : 1, ox + 22, oy + 130);
    g.cv.sprite("J95chkbox1", greyed ? 2 : 0, ox + 22, oy + 157);
    g.cv.sprite("J95chkbox2", greyed ? 2 : 0, ox + 13, oy + 196);
    g.cv.set_font(look95::kLook95.body_font);
    const struct {
        int x, y;
        const char* s;
    } labels[] = {{38, 131, kStandard}, {38, 158, kThorough}, {29, 197, kAutoFix}};
    for (const auto& l : labels) {
        if (greyed) {
            embossed_text(g, ox + l.x, oy + l.y, l.s);
        } else {
            g.cv.set_colour(look95::kBlack);
            g.cv.text(ox + l.x, oy + l.y, l.s);
        }
    }
}

// One frame of a check: the bar follows the frames counted; at the end the
// window is ready again and the results are shown.
void advance_check(Game& g) {
    const int frames = g.MULTIP2[kScanDisk].inum() + 1;
    g.MULTIP2[kScanDisk].set(static_cast<double>(frames));
    if (frames < kCheckFrames) return;
    g.MULTIP[kScanDisk].set(static_cast<double>(kReady));
    g.MULTIP2[kScanDisk].set(0.0);
    J95MCBANK(g, kResultsCommand);
}

}  // namespace

void paint_scandisk(Game& g) {
    const int ox = g.W31PX[kScanDisk], oy = g.W31PY[kScanDisk];
    const bool busy = checking(g);
    paint_pieces(g, kAlways);
    selected_drive(g, ox, oy);
    options(g, ox, oy, busy);
    const int bar = busy ? g.MULTIP2[kScanDisk].inum() * kBarFrames / kCheckFrames : 0;
    g.cv.sprite_stretched("mebarani1", bar, ox + 13, oy + 228, 322, 18);
    if (busy) look95::text(g, ox + 14, oy + 213, "Checking...");
    paint_flow_button(g, kStart, !busy);
    paint_flow_button(g, busy ? kCancel : kCloseButton);
    paint_flow_button(g, kAdvanced, !busy);
    if (busy) advance_check(g);
}

void press_scandisk(Game& g, int w) {
    if (checking(g)) {
        if (flow_button_hit(g, w, kCancel)) {
            g.MULTIP[w].set(static_cast<double>(kReady));
            g.MULTIP2[w].set(0.0);
        }
        return;
    }
    if (flow_button_hit(g, w, kStart)) {
        g.MULTIP[w].set(static_cast<double>(kChecking));
        g.MULTIP2[w].set(0.0);
    } else if (flow_button_hit(g, w, kCloseButton)) {
        J95PROGCLOSER(g, w, kClose);
    }
}

}  // namespace rd

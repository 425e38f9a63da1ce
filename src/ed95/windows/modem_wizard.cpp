// Install New Modem (window 39): seven pages, MULTIP[39] 0 the prompt, 1 the
// detection, 2 nothing found, 3 the model, 4 the port, 5 installing, 6 done.
// The painter counts the detection (MULTIP2[39]), which looks at COM1 and
// COM2, finds nothing and moves on to page 2, and the install, which ends on
// page 6. A press on a port of page 4 installs the modem there; "< Back",
// "Next >", "Finish" and "Cancel" act wherever they are drawn enabled.
#include <array>
#include <span>
#include <string_view>

#include "core/game.h"
#include "ed95/look/dialog_parts.h"
#include "family/classic/classic.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/windows/program_windows.h"

namespace rd {

namespace {

// The values double as the number kept in MULTIP and as the index into kButtons, kBackTo, kNextTo
// and kPages, so a new page needs a row at the same place in all four tables. kPageCount has to
// stay last, since it sizes them.
enum Page : int { kPrompt, kDetecting, kNothingFound, kChooseModel, kChoosePort, kInstalling, kDone, kPageCount };

// Each page's three buttons: whether each is live, and the middle one's caption.
struct ButtonRow {
    // The painter greys a button by these flags and the press handler ignores it by the same
    // flags, so what is drawn and what answers cannot drift apart.
    bool back, next, cancel;
    std::string_view next_caption = "Next >";
};

// clang-format off
constexpr std::array<ButtonRow, kPageCount> kButtons = {{
    {.back = false, .next = true,  .cancel = true},
    {.back = false, .next = false, .cancel = true},
    {.back = true,  .next = true,  .cancel = true},
    {.back = true,  .next = true,  .cancel = true},
    {.back = true,  .next = false, .cancel = true},
    {.back = false, .next = false, .cancel = false},
    {.back = false, .next = true,  .cancel = false, .next_caption = "Finish"},
}};
// clang-format on

constexpr int kButtonsY = 273, kButtonW = 75;
// Back ends where Next begins, 143 + 75 = 218, and Cancel stands 10 px clear of Next's right edge
// at 293.
constexpr int kBackX = 143, kNextX = 218, kCancelX = 303;
constexpr int kSeparatorX1 = 14, kSeparatorX2 = 378, kSeparatorY = 265;

// Where each page goes back to and on to.
constexpr std::array<int, kPageCount> kBackTo = {kPrompt, kPrompt, kPrompt, kNothingFound, kChooseModel, kChoosePort,
                                                 kDone};
// Read only for a page whose Next is live, and page 6 closes the window instead, so the entries
// that count are those of pages 0, 2 and 3. Pages 1 and 5 move on by their counters and page 4 by
// a press on a port.
constexpr std::array<int, kPageCount> kNextTo = {kDetecting, kNothingFound, kChooseModel, kChoosePort, kInstalling,
                                                 kDone, kDone};

// The detection: what the two panes show from which count on.
struct DetectionStep {
    // The first count at which the row applies; it holds until the next row's count. The rows must
    // stay in ascending order for detection_step to pick the right one.
    int from;
    std::string_view checking, status;
};
// clang-format off
constexpr DetectionStep kDetection[] = {
    {.from = 1,   .checking = "",                           .status = ""},
    {.from = 70,  .checking = "...",                        .status = ""},
    {.from = 200, .checking = "",                           .status = ""},
    {.from = 300, .checking = "Communications Port (COM1)", .status = "Looking for a modem..."},
    {.from = 600, .checking = "",                           .status = ""},
    {.from = 715, .checking = "Communications Port (COM2)", .status = "Looking for a modem..."},
};
// clang-format on
// When COM2 has been looked at long enough the wizard gives up; the install
// takes a moment too.
constexpr int kDetectionEnd = 900;
constexpr int kInstallFrames = 60;

constexpr int kPaneX = 200, kPaneW = 164, kPaneH = 17, kCheckingY = 67, kStatusY = 107, kPaneTextDx = 7,
              kPaneTextDy = 5;

// The port list of page 4, its rows 10 px apart.
constexpr int kPortListX = 152, kPortListY = 94, kPortListW = 200, kPortRowsY = 96, kPortRowH = 10;
// Must match the number of lines in the port text of kChoosePortPage, which is one string and
// gives no count of its own.
constexpr int kPortCount = 3;

constexpr const char* kPicture = "J95mdmd1";
constexpr int kPictureX = 14, kPictureY = 29, kTextX = 152, kTextY = 31;

// clang-format off
constexpr DialogPiece kPromptPage[] = {
    {.kind = Piece::Text,    .x = kTextX, .y = kTextY, .text =
        "Windows will now try to detect your modem."
        "#Before continuing, you should:"
        "##   1. If the modem is attached to your"
        "#       computer, make sure it is turned on."
        "##   2. Quit any programs that may be using"
        "#       the modem."
        "##Click Next when you are ready to continue."},
    {.kind = Piece::Picture, .x = 152,    .y = 183, .text = "J95chkbox2", .frame = 0},
    {.kind = Piece::Text,    .x = 168,    .y = 184, .text = "Dont detect my modem; I will select it from a list"},
};

// Only the labels are here. The two panes beside them change with the count, so paint_detection
// draws them after these pieces.
constexpr DialogPiece kDetectingPage[] = {
    {.kind = Piece::Text,       .x = kTextX, .y = kTextY, .text =
        "Please wait while Windows attempts to detect your#modem. This may take several minutes."},
    {.kind = Piece::Text,       .x = 152,    .y = 72,  .text = "Checking:"},
    {.kind = Piece::Text,       .x = 152,    .y = 112, .text = "Status:"},
};

constexpr DialogPiece kNothingFoundPage[] = {
    {.kind = Piece::Text, .x = kTextX, .y = kTextY, .text =
        "Windows did not find any new modems attached"
        "#to your computer."
        "##Click Next to select your modem from a list."},
};

// This page brings its own icon and uses the full width from x = 10, which is why the painter
// leaves out the tall picture here.
constexpr DialogPiece kChooseModelPage[] = {
    {.kind = Piece::Picture,    .x = 10,  .y = 33,  .text = "J95newicon1", .frame = 15},
    {.kind = Piece::Text,       .x = 59,  .y = 35,  .text =
        "Click the manufacturer and model of your modem. If your modem is not"
        "#listed, or if you have an installation disk, click Have Disk."},
    {.kind = Piece::Text,       .x = 14,  .y = 91,  .text = "Manufacturers:"},
    {.kind = Piece::WhiteField, .x = 14,  .y = 106, .w = 150, .h = 100},
    {.kind = Piece::Text,       .x = 18,  .y = 109, .text =
        "(Standard Modem Types)#(VoiceView Modem Types)#3X#Aceex#Acer"},
    {.kind = Piece::Text,       .x = 173, .y = 91,  .text = "Models"},
    {.kind = Piece::WhiteField, .x = 170, .y = 106, .w = 209, .h = 100},
    {.kind = Piece::Text,       .x = 174, .y = 109, .text =
        "Standard 300 bps Modem#Standard 1200 bps Modem#Standard 2400 bps Modem"
        "#Standard 9600 bps Modem#Standard 14400 bps Modem#Standard 19200 bps Modem"
        "#Standard 28800 bps Modem"},
    {.kind = Piece::Button,     .x = 303, .y = 211, .text = "Have Disk...", .w = kButtonW},
};

// The run of five # marks drops the second sentence five lines, to about y = 81 at 10 px a line,
// leaving room for the grey field (44 to 61) above it and the port list (from 94) below.
constexpr DialogPiece kChoosePortPage[] = {
    {.kind = Piece::Text,       .x = kTextX,     .y = kTextY,     .text =
        "You have selected the following modem:#####Select the port to use with this modem:"},
    {.kind = Piece::GreyField,  .x = 152,        .y = 44,         .w = 200, .h = 17},
    {.kind = Piece::Text,       .x = 155,        .y = 47,         .text = "Modem Selected"},
    {.kind = Piece::WhiteField, .x = kPortListX, .y = kPortListY, .w = kPortListW, .h = 56},
    {.kind = Piece::Text,       .x = 155,        .y = kPortRowsY, .text =
        "Communications Port (COM1)#Communications Port (COM2)#Printer Port (LPT1)"},
};

constexpr DialogPiece kInstallingPage[] = {
    {.kind = Piece::Text, .x = kTextX, .y = kTextY, .text = "Please wait while Windows installs your modem."},
};

constexpr DialogPiece kDonePage[] = {
    {.kind = Piece::Text, .x = kTextX, .y = kTextY, .text =
        "Your modem has been set up successfully."
        "##If you want to change these settings, double-"
        "#click the Modems icon in Control Panel. Then"
        "#select the modem and click Properties."
        "##Click Finish to close this wizard."},
};
// clang-format on

constexpr std::array<std::span<const DialogPiece>, kPageCount> kPages = {
    kPromptPage, kDetectingPage, kNothingFoundPage, kChooseModelPage, kChoosePortPage, kInstallingPage, kDonePage,
};

// Gives the page as an index that is fit for the tables, or -1 when MULTIP holds a negative, a
// fraction such as 2.5, or 7 and above. The range is tested before the casts because converting a
// double that does not fit an int is undefined.
int page_shown(const Game& g, int w) {
    const double p = g.MULTIP[w].num();
    return p >= 0 && p < static_cast<int>(kPageCount) && p == static_cast<int>(p) ? static_cast<int>(p) : -1;
}

// Every page change goes through here because detection and install share the one counter: zeroing
// it makes each start from its first frame, also when detection is run again after Back.
void go_to(Game& g, int w, int page) {
    g.MULTIP[w].set(static_cast<double>(page));
    g.MULTIP2[w].set(0.0);
}

// Takes the last row whose start has been reached: a count of 250 passes 1, 70 and 200 but not
// 300, so it gives the row of 200. A count below 1 falls back to the first row.
const DetectionStep& detection_step(int n) {
    const DetectionStep* step = &kDetection[0];
    for (const DetectionStep& s : kDetection)
        if (n >= s.from) step = &s;
    return *step;
}

// The count goes up by one per paint, so the pace follows the drawing and not a clock. The first
// paint after go_to works with 1.
void paint_detection(Game& g, int w) {
    const int n = g.MULTIP2[w].inum() + 1;
    g.MULTIP2[w].set(static_cast<double>(n));
    const int x = g.W31PX[w], y = g.W31PY[w];
    J95TXTAREA(g, x + kPaneX, y + kCheckingY, kPaneW, kPaneH, 0);
    J95TXTAREA(g, x + kPaneX, y + kStatusY, kPaneW, kPaneH, 0);
    const DetectionStep& s = detection_step(n);
    g.cv.set_colour(look95::kBlack);
    g.cv.text(x + kPaneX + kPaneTextDx, y + kCheckingY + kPaneTextDy, s.checking);
    g.cv.text(x + kPaneX + kPaneTextDx, y + kStatusY + kPaneTextDy, s.status);
    // Has to come after the count is stored, since go_to zeroes it. The 900th paint still shows
    // the detection, and page 2 appears with the next one.
    if (n >= kDetectionEnd) go_to(g, w, kNothingFound);
}

void count_install(Game& g, int w) {
    const int n = g.MULTIP2[w].inum() + 1;
    g.MULTIP2[w].set(static_cast<double>(n));
    if (n >= kInstallFrames) go_to(g, w, kDone);
}

// The row is built on each paint because the kinds and the middle caption depend on the page; a
// dead button is drawn greyed, not left out.
void paint_buttons(Game& g, const ButtonRow& b) {
    const auto kind = [](bool live) { return live ? Piece::Button : Piece::GreyedButton; };
    const DialogPiece row[] = {
        {.kind = Piece::Separator, .x = kSeparatorX1, .y = kSeparatorY, .x2 = kSeparatorX2},
        {.kind = kind(b.back),   .x = kBackX,   .y = kButtonsY, .text = "< Back",       .w = kButtonW},
        {.kind = kind(b.next),   .x = kNextX,   .y = kButtonsY, .text = b.next_caption, .w = kButtonW},
        {.kind = kind(b.cancel), .x = kCancelX, .y = kButtonsY, .text = "Cancel",       .w = kButtonW},
    };
    paint_pieces(g, row);
}

bool on_button(const Game& g, int w, int x) {
    return on_dialog_box(g, w, x, kButtonsY, x + kButtonW, kButtonsY + kDialogButtonHeight);
}

// The port row under the press, or -1.
int port_pressed(const Game& g, int w) {
    for (int i = 0; i < kPortCount; ++i) {
        const int top = kPortRowsY + i * kPortRowH;
        // The boxes run 95 to 106, 105 to 116 and 115 to 126, overlapping slightly where they
        // meet; the first match returns, so the upper row wins there.
        if (on_dialog_box(g, w, kPortListX, top - 1, kPortListX + kPortListW, top + kPortRowH)) return i;
    }
    return -1;
}

}  // namespace

// The page is read once at the top, so a counter that runs out below changes the page for the next
// paint, never halfway through this one.
void paint_modem_wizard(Game& g) {
    const int w = g.window;
    const int page = page_shown(g, w);
    if (page < 0) return;
    if (page != kChooseModel) g.cv.sprite(kPicture, 0, g.W31PX[w] + kPictureX, g.W31PY[w] + kPictureY);
    paint_pieces(g, kPages[static_cast<size_t>(page)]);
    paint_buttons(g, kButtons[static_cast<size_t>(page)]);
    // Keeps the count at zero while the prompt stands, so detection starts afresh even if the page
    // was set without go_to.
    if (page == kPrompt) g.MULTIP2[w].set(0.0);
    if (page == kDetecting) paint_detection(g, w);
    if (page == kInstalling) count_install(g, w);
}

// Each button is tested for being live before its box, so a press on a greyed one falls through
// and does nothing.
void press_modem_wizard(Game& g, int w) {
    const int page = page_shown(g, w);
    if (page < 0) return;
    const ButtonRow& b = kButtons[static_cast<size_t>(page)];
    if (b.back && on_button(g, w, kBackX)) {
        go_to(g, w, kBackTo[static_cast<size_t>(page)]);
    } else if (b.next && on_button(g, w, kNextX)) {
        // Finish is the Next button under another caption, so the last page has to be caught here;
        // its kNextTo entry would only lead back to itself.
        if (page == kDone) J95PROGCLOSER(g, w, kClose);
        else go_to(g, w, kNextTo[static_cast<size_t>(page)]);
    } else if (b.cancel && on_button(g, w, kCancelX)) {
        J95PROGCLOSER(g, w, kClose);
    } else if (page == kChoosePort && port_pressed(g, w) >= 0) {
        // The only way from page 4 to the install, as Next is dead there. Any of the three rows
        // will do.
        go_to(g, w, kInstalling);
    }
}

}  // namespace rd

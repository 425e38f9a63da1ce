// The Add Printer Wizard (window 20): five pages, MULTIP[20] 0 to 4, under
// one row of buttons. Next on the last page "installs" the printer: the wizard
// closes and the copy starts for the printer. Lists, options, fields and the
// page buttons are drawn and take no presses.
#include <array>
#include <span>
#include <string_view>

#include "core/game.h"
#include "ed95/look/dialog_parts.h"
#include "family/classic/classic.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/windows/flows/flow_parts.h"
#include "ed95/windows/flows/flows.h"

namespace rd {

namespace {

// The wizard is drawn from constant tables, one per page, and the painter looks up the table by
// the page number held in the window's MULTIP entry. The two pages with lists get their rows
// painted on top, and the separator and buttons follow on whatever page is showing. The press
// handler works on the same number: it steps it back or forward, or closes the window. The painter
// reads it afresh on each call, so a changed page needs no other signal. Both sides use the same
// button constants, which keeps the drawn button and its press area together.
constexpr int kPages = 5;
constexpr int kLastPage = kPages - 1;
constexpr int kRowHeight = 13;

// clang-format off
constexpr FlowButton kBack   = {.x = 193, .y = 287, .w = 75, .caption = "< Back"};
constexpr FlowButton kNext   = {.x = 268, .y = 287, .w = 75, .caption = "Next >"};
constexpr FlowButton kCancel = {.x = 353, .y = 287, .w = 75, .caption = "Cancel"};

constexpr std::string_view kManufacturers[] = {"Apple", "AST", "AT&T", "Brother", "Bull", "C-Itoh", "Canon", "Citizen", "Compaq"};
constexpr std::string_view kPrinters[] = {
    "Apple LaserWriter",    "Apple LaserWriter II NT", "Apple LaserWriter Personal NT",
    "Apple LaserWriter II NTX", "Apple LaserWriter IIf", "Apple LaserWriter IIg",
    "Apple LaserWriter Plus", "Apple LaserWriter Pro 600", "Apple LaserWriter Pro 630",
};
constexpr std::string_view kPorts[] = {"COM1:", "COM2:", "FILE:", "LPT1:"};
// Paired with kPorts by index, so both arrays need the same length and order: row 3 reads LPT1:
// and Printer Port.
constexpr std::string_view kPortNames[] = {"Communications Port", "Communications Ports", "Creates a file on disk", "Printer Port"};

constexpr DialogPiece kWelcome[] = {
    {.kind = Piece::Picture, .x = 14,  .y = 33, .text = "J95printstck1"},
    {.kind = Piece::Text,    .x = 152, .y = 35, .text = "This wizard will help you to install your printer#quickly and easily.##"
                                                       "To begin installing your printer, click Next."},
};

constexpr DialogPiece kModel[] = {
    {.kind = Piece::Picture,    .x = 9,   .y = 32,  .text = "J95newicon1", .frame = 36},
    {.kind = Piece::Text,       .x = 59,  .y = 35,  .text = "Click the manufacturer and model of your printer. If your printer#"
                                                           "came with an installation disk, click Have Disk. If your printer#"
                                                           "is not listed, consult your printer documentation for a#compatible printer."},
    {.kind = Piece::Text,       .x = 14,  .y = 107, .text = "Manufacturers:"},
    {.kind = Piece::WhiteField, .x = 14,  .y = 121, .w = 150, .h = 98},
    {.kind = Piece::Text,       .x = 170, .y = 107, .text = "Printers:"},
    {.kind = Piece::WhiteField, .x = 170, .y = 121, .w = 258, .h = 98},
    {.kind = Piece::Button,     .x = 329, .y = 225, .text = "Have Disk...", .w = 99},
};

constexpr DialogPiece kPort[] = {
    {.kind = Piece::Picture,    .x = 14,  .y = 33,  .text = "J95printstck1"},
    {.kind = Piece::Text,       .x = 152, .y = 35,  .text = "Click the port you want to use with this printer, and then#click Next."},
    {.kind = Piece::Text,       .x = 152, .y = 78,  .text = "Available ports:"},
    {.kind = Piece::WhiteField, .x = 152, .y = 92,  .w = 276, .h = 112},
    {.kind = Piece::Button,     .x = 323, .y = 212, .text = "Configure Port...", .w = 105},
};

constexpr DialogPiece kName[] = {
    {.kind = Piece::Picture,    .x = 14,  .y = 33,  .text = "J95printstck1"},
    {.kind = Piece::Text,       .x = 152, .y = 35,  .text = "You can type a name for this printer, or you can use the#"
                                                           "name supplied below. When you have finished, click Next."},
    {.kind = Piece::Text,       .x = 152, .y = 103, .text = "Printer name:"},
    {.kind = Piece::WhiteField, .x = 152, .y = 119, .w = 276, .h = 17},
    {.kind = Piece::Text,       .x = 152, .y = 176, .text = "Your Windows-based programs will use this printer as the#default printer."},
};

constexpr DialogPiece kTestPage[] = {
    {.kind = Piece::Picture, .x = 14,  .y = 33,  .text = "J95printstck1"},
    {.kind = Piece::Text,    .x = 152, .y = 35,  .text = "After your printer is installed, Windows can print a test#"
                                                        "page so you can confirm that the printer is set up#properly.##"
                                                        "Would you like to print a test page?"},
    {.kind = Piece::Picture, .x = 152, .y = 117, .text = "J95chkbox1", .frame = 1},
    {.kind = Piece::Text,    .x = 168, .y = 118, .text = "Yes (recommended)"},
    {.kind = Piece::Picture, .x = 152, .y = 140, .text = "J95chkbox1", .frame = 0},
    {.kind = Piece::Text,    .x = 168, .y = 141, .text = "No"},
};

// The position in this array is the page number, so the order here is the order Next walks
// through. Raising kPages without adding a table would still compile and leave an empty span,
// which is a page with no pieces.
constexpr std::array<std::span<const DialogPiece>, kPages> kPageContents = {kWelcome, kModel, kPort, kName, kTestPage};

// A list's scroll bar: its track, the up arrow at the top, the down arrow at the bottom.
struct ScrollBar {
    int x;
};
// Each bar sits two pixels inside the right edge of its white field on the model page: 14 + 150 -
// 2 - 12 = 150, and 170 + 258 - 2 - 12 = 414. Moving or resizing a field means changing these too.
constexpr ScrollBar kListBars[] = {{.x = 150}, {.x = 414}};
// The track runs from 123 to 217, two pixels inside the fields' 121 to 219.
constexpr int kBarTop = 123, kBarH = 94, kBarW = 12, kDownArrowY = 201;
// clang-format on

void list_rows(Game& g, int x, int y, int bottom, std::span<const std::string_view> rows) {
    g.cv.set_font(look95::kLook95.body_font);
    g.cv.set_colour(look95::kBlack);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int ry = y + static_cast<int>(i) * kRowHeight;
        // Only whole rows are drawn. In the model lists, with y 124 and bottom 218, row 6 ends at
        // 215 and fits, while row 7 would end at 228 and stops the loop, so seven of the nine
        // names show.
        if (ry + kRowHeight > bottom) break;  // the rows below the list's edge are scrolled out of it
        g.cv.text(x, ry, rows[i]);
    }
}

void paint_model_lists(Game& g) {
    const int ox = g.W31PX[kPrinterWizard], oy = g.W31PY[kPrinterWizard];
    for (const ScrollBar& b : kListBars) {
        // The track goes down first because the arrows are drawn over its two ends.
        look95::swatch(g, look95::kTrack, ox + b.x, oy + kBarTop, kBarW, kBarH);
        g.cv.sprite("J95ddbutton1", 1, ox + b.x, oy + kBarTop);
        g.cv.sprite("J95ddbutton1", 0, ox + b.x, oy + kDownArrowY);
    }
    list_rows(g, ox + 18, oy + 124, oy + 218, kManufacturers);
    list_rows(g, ox + 174, oy + 124, oy + 218, kPrinters);
}

void paint_port_list(Game& g) {
    const int ox = g.W31PX[kPrinterWizard], oy = g.W31PY[kPrinterWizard];
    list_rows(g, ox + 156, oy + 94, oy + 203, kPorts);
    // Same top and bottom as the port column, so each name lands level with its port.
    list_rows(g, ox + 223, oy + 94, oy + 203, kPortNames);
}

int page(const Game& g) { return g.MULTIP[kPrinterWizard].inum(); }

}  // namespace

void paint_printer_wizard(Game& g) {
    const int p = page(g);
    // The range is checked before the cast, since a negative page would turn into a huge index. A
    // page outside 0 to 4 draws no contents but still gets the separator and buttons.
    if (p >= 0 && p < kPages) paint_pieces(g, kPageContents[static_cast<size_t>(p)]);
    // The lists must follow paint_pieces, whose white fields would otherwise cover the rows.
    if (p == 1) paint_model_lists(g);
    if (p == 2) paint_port_list(g);
    page_separator(g, 14, 428, 273);
    paint_flow_button(g, kBack, p > 0);
    paint_flow_button(g, kNext);
    paint_flow_button(g, kCancel);
}

// The page is read from kPrinterWizard but written through w, so w has to be that window's number.
void press_printer_wizard(Game& g, int w) {
    const int p = page(g);
    if (flow_button_hit(g, w, kBack)) {
        // On page 0 a press on Back is taken and does nothing, matching the p > 0 passed when the
        // button is painted.
        if (p > 0) g.MULTIP[w].set(static_cast<double>(p - 1));
    } else if (flow_button_hit(g, w, kNext)) {
        // Pages 0 to 3 only advance, for example 3 to 4, and return; page 4 goes on to the
        // installation.
        if (p < kLastPage) {
            g.MULTIP[w].set(static_cast<double>(p + 1));
            return;
        }
        // Tested before closing, so while another copy runs the wizard stays open on its last page
        // and Next can be pressed again later.
        if (copy_under_way(g)) return;
        J95PROGCLOSER(g, w, kClose);
        start_copy(g, kCopyPrinter);
    } else if (flow_button_hit(g, w, kCancel)) {
        J95PROGCLOSER(g, w, kClose);
    }
}

}  // namespace rd

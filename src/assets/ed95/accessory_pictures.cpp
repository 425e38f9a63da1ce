// The pictures of two 95 accessories: the MS-DOS Prompt's toolbar (J95msbar1)
// and Paint's tool box, canvas, status panes and colour box (J95paintbt1,
// J95paintool1, J95paintool2, J95paintlienzo1, J95paintbar1, JXPpaintcolor1).
// The one dotted-frame glyph serves the prompt's Mark button and Paint's Select
// tool, as it does on the real screens.
#include <iterator>
#include <string_view>

#include "assets/classic/icon_palette.h"
#include "assets/families.h"
#include "assets/paint/paint_layout.h"

namespace rd {

namespace {

using namespace art;

// clang-format off

// ---------------------------------------------------------------- shared glyph

constexpr std::string_view kDottedFrame[] = {
    "KK.KK.KK.KK.",
    "K..........K",
    "............",
    "K..........K",
    "K...........",
    "...........K",
    "K..........K",
    "............",
    "K..........K",
    ".KK.KK.KK.KK",
};

// ---------------------------------------------------------------- MS-DOS Prompt toolbar

constexpr std::string_view kCopy[] = {
    "KKKKKKK.....",
    "KWWWWWK.....",
    "KWKKKWK.....",
    "KWWWWKKKKKKK",
    "KWKKKKWWWWWK",
    "KWWWWKWKKKWK",
    "KKKKKKWWWWWK",
    ".....KWKKKWK",
    ".....KWWWWWK",
    ".....KWKKWWK",
    ".....KKKKKKK",
};
constexpr std::string_view kPaste[] = {
    "...KKKKK....",
    ".NNKWWWKNN..",
    "KNNKKKKKNNK.",
    "KNNNNNNNNNK.",
    "KNNKKKKKKKKK",
    "KNNKWWWWWWWK",
    "KNNKWKKKKKWK",
    "KNNKWWWWWWWK",
    "KNNKWKKKKWWK",
    "KNNKWWWWWWWK",
    "KKKKKKKKKKKK",
};
constexpr std::string_view kFullScreen[] = {
    "KKK......KKK",
    "KK........KK",
    "K.K......K.K",
    "...KKKKKK...",
    "...KbbbbK...",
    "...KWWWWK...",
    "...KWWWWK...",
    "...KKKKKK...",
    "K.K......K.K",
    "KK........KK",
    "KKK......KKK",
};
constexpr std::string_view kProperties[] = {
    "...KKKKKKK..",
    "...KWWWWWKK.",
    "...KWKKKWWK.",
    "...KWWWWWWK.",
    "...KWKKKKWK.",
    "SSSKWWWWWWK.",
    "KSSSKKKKWWK.",
    "KSSSSSKWWWK.",
    "KSSSSKKKKKK.",
    ".KSSSK......",
    "..KKK.......",
};
constexpr std::string_view kBackground[] = {
    "bbbbbbbb....",
    "KWWWWWWK....",
    "KWWWWWWK....",
    "KWWbbbbbbbbb",
    "KWWKWWWWWWWK",
    "KKKKWWWWWWWK",
    "...KWWWWWWWK",
    "...KWWWWWWWK",
    "...KKKKKKKKK",
};
constexpr std::string_view kFont[] = {
    "..KKK.......",
    "..KKK.......",
    ".KK.KK......",
    ".KK.KK......",
    "KK...KK.....",
    "KKKKKKK..K..",
    "KK...KK.K.K.",
    "KK...KK.KKK.",
    "KK...KK.K.K.",
};

struct ToolbarButton {
    int x;  // in the picture; every button is kBarButtonW x kBarButtonH at y 1
    Rows glyph;
};

constexpr int kBarButtonW = 20, kBarButtonH = 18;
constexpr ToolbarButton kToolbar[] = {
    {.x = 0,   .glyph = kDottedFrame},  // Mark
    {.x = 20,  .glyph = kCopy},
    {.x = 40,  .glyph = kPaste},
    {.x = 66,  .glyph = kFullScreen},
    {.x = 92,  .glyph = kProperties},
    {.x = 112, .glyph = kBackground},
    {.x = 138, .glyph = kFont},
};
constexpr int kToolbarW = 158, kToolbarH = 20;

// ---------------------------------------------------------------- Paint's tools

constexpr std::string_view kFreeFormSelect[] = {
    "......K.....",
    ".....K.K....",
    "K.K.K...K.K.",
    ".K.......K..",
    "K.........K.",
    ".K.......K..",
    "..K.....K...",
    ".K...K...K..",
    "K..K...K..K.",
    ".K.......K..",
};
constexpr std::string_view kEraser[] = {
    "....KKKKKKK.",
    "...KWWWWWWK.",
    "..KWWWWWWKK.",
    ".KWWWWWWKWK.",
    "KKKKKKKKWWK.",
    "KWWWWWWKWK..",
    "KWWWWWWKK...",
    "KKKKKKKK....",
};
constexpr std::string_view kFill[] = {
    "...K........",
    "..KWK.......",
    ".KWWWK......",
    "KWWWWWK.....",
    ".KWWWWWKB...",
    "..KWWWKBBB..",
    "...KWKBBBB..",
    "....K..BBB..",
    "........B...",
};
constexpr std::string_view kPickColour[] = {
    ".........KK.",
    "........KKKK",
    ".......KKKK.",
    "......KKKK..",
    ".....KWKK...",
    "....KWWK....",
    "...KWWK.....",
    "..KWWK......",
    ".KWWK.......",
    ".KKK........",
    "K...........",
};
constexpr std::string_view kMagnifier[] = {
    "...KKKK.....",
    "..K....K....",
    ".K.WW...K...",
    ".K.W....K...",
    ".K......K...",
    ".K......K...",
    "..K....K....",
    "...KKKKKK...",
    "........KK..",
    ".........KK.",
    "..........KK",
};
constexpr std::string_view kPencil[] = {
    ".........KK.",
    "........KRRK",
    ".......KYKK.",
    "......KYYK..",
    ".....KYYK...",
    "....KYYK....",
    "...KYYK.....",
    "..KSSK......",
    "..KSK.......",
    ".KKK........",
    ".K..........",
};
constexpr std::string_view kBrush[] = {
    "...........K",
    "..........KK",
    ".........KK.",
    "........KK..",
    ".......KK...",
    "......KK....",
    "....KKKK....",
    "...KGGKK....",
    "...KGKK.....",
    "..KKK.......",
    ".KK.........",
};
constexpr std::string_view kAirbrush[] = {
    "K.K.........",
    ".K.K..KKK...",
    "K.K..KLLLK..",
    ".K..KKKKKK..",
    "....KGGGGK..",
    "....KGWGGK..",
    "....KGWGGK..",
    "....KGGGGK..",
    "....KGGGGK..",
    "....KKKKKK..",
};
constexpr std::string_view kText[] = {
    ".....KK.....",
    ".....KK.....",
    "....KKKK....",
    "....K.KK....",
    "...KK..KK...",
    "...KKKKKK...",
    "..KK....KK..",
    "..KK....KK..",
    ".KKKK..KKKK.",
};
constexpr std::string_view kLine[] = {
    "K...........",
    ".K..........",
    "..K.........",
    "...K........",
    "....K.......",
    ".....K......",
    "......K.....",
    ".......K....",
    "........K...",
    ".........K..",
    "..........K.",
};
constexpr std::string_view kCurve[] = {
    "..........K.",
    ".........K..",
    "........K...",
    "........K...",
    ".......K....",
    "...KKKK.....",
    "..K.........",
    ".K..........",
    ".K..........",
    "K...........",
};
constexpr std::string_view kRectangle[] = {
    "KKKKKKKKKKKK",
    "K..........K",
    "K..........K",
    "K..........K",
    "K..........K",
    "K..........K",
    "K..........K",
    "KKKKKKKKKKKK",
};
constexpr std::string_view kPolygon[] = {
    "..KKKKKKK...",
    "..K.....K...",
    "..K......K..",
    ".K........K.",
    ".K........K.",
    "K.......KKK.",
    "K.......K...",
    "KKKKKKKKK...",
};
constexpr std::string_view kEllipse[] = {
    "...KKKKKK...",
    ".KK......KK.",
    "K..........K",
    "K..........K",
    "K..........K",
    ".KK......KK.",
    "...KKKKKK...",
};
constexpr std::string_view kRoundedRectangle[] = {
    ".KKKKKKKKKK.",
    "K..........K",
    "K..........K",
    "K..........K",
    "K..........K",
    "K..........K",
    "K..........K",
    ".KKKKKKKKKK.",
};

// Left column then right column, top row first, as the real tool box lays them out.
constexpr Rows kTools[] = {
    kFreeFormSelect, kDottedFrame,
    kEraser,         kFill,
    kPickColour,     kMagnifier,
    kPencil,         kBrush,
    kAirbrush,       kText,
    kLine,           kCurve,
    kRectangle,      kPolygon,
    kEllipse,        kRoundedRectangle,
};
static_assert(std::size(kTools) == 16);

// clang-format on

constexpr int kToolButton = 18;  // J95paintbt1, and the tool box's pitch
constexpr int kToolColumns = 2;
// The tool pictures lie one pixel left of the button faces they are drawn over.
constexpr int kToolsW = 1 + kToolColumns * kToolButton + 1, kToolsH = 8 * kToolButton;
constexpr int kGlyphW = 12;

constexpr int kOptionsW = 32, kOptionsH = 57;
constexpr int kSheetW = 250, kSheetH = 170, kHandle = 3;
constexpr int kPaneW = 83, kPaneH = 12, kLastPane = 1, kGripRoom = 12;
constexpr int kColourBoxW = 191, kColourBoxH = 21;

// A glyph centred in the box at (x, y), w x h.
void centred_glyph(Canvas& c, int x, int y, int w, int h, Rows glyph) {
    const int gh = static_cast<int>(glyph.size());
    picture(c, x + (w - kGlyphW) / 2, y + (h - gh) / 2, glyph, kIcon95Inks);
}

void paint_console_toolbar(Canvas& c, int) {
    for (const ToolbarButton& b : kToolbar) {
        raised_box(c, b.x, 1, kBarButtonW, kBarButtonH);
        centred_glyph(c, b.x, 1, kBarButtonW, kBarButtonH, b.glyph);
    }
}

void paint_tool_button(Canvas& c, int) { raised_box(c, 0, 0, kToolButton, kToolButton); }

void paint_tools(Canvas& c, int) {
    for (int i = 0; i < static_cast<int>(std::size(kTools)); ++i) {
        const int x = 1 + (i % kToolColumns) * kToolButton, y = (i / kToolColumns) * kToolButton;
        centred_glyph(c, x, y, kToolButton, kToolButton, kTools[static_cast<size_t>(i)]);
    }
}

// The tool options: the pencil, the tool the program starts with, has none.
void paint_tool_options(Canvas& c, int) { sunken_box(c, 0, 0, kOptionsW, kOptionsH, kFace); }

// The blank sheet, with the handles that would stretch it on its right edge,
// bottom edge and corner.
void paint_sheet(Canvas& c, int) {
    box(c, 0, 0, kSheetW, kSheetH, kWhite);
    box(c, kSheetW, kSheetH / 2 - 1, kHandle, kHandle, kNavy);
    box(c, kSheetW / 2 - 1, kSheetH, kHandle, kHandle, kNavy);
    box(c, kSheetW, kSheetH, kHandle, kHandle, kNavy);
}

// The pointer-position and selection-size panes, empty until something is
// drawn; the last pane leaves its corner to the size grip under it.
void paint_pane(Canvas& c, int frame) { box(c, 0, 0, frame == kLastPane ? kPaneW - kGripRoom : kPaneW, kPaneH, kFace); }

// The colour box: the chosen colours (black on white, as the program starts)
// and the cells, each a sunken swatch whose top and left edges lie inside its
// hit box.
void paint_colour_box(Canvas& c, int) {
    sunken_box(c, 0, 0, 23, kColourBoxH, kFace);
    outlined(c, 9, 9, 10, 9, kWhite);
    outlined(c, 4, 4, 10, 9, kBlack);
    for (int row = 0; row < paint_box::kRows; ++row)
        for (int column = 0; column < paint_box::kColumns; ++column) {
            const Rect cell = paint_box::cell_box(row, column);
            const int x = cell.x1 + 1 - paint_box::kPictureX, y = cell.y1 + 1 - paint_box::kPictureY;
            const int w = cell.x2 - cell.x1, h = cell.y2 - cell.y1;
            box(c, x, y, w, h, kWhite);
            box(c, x, y, w - 1, h - 1, kShadow);
            box(c, x + 1, y + 1, w - 2, h - 2, paint_box::kColours[row][column]);
        }
}

}  // namespace

void register_win95_accessory_sprites(SpriteBank& bank) {
    bank.add({.name = "J95msbar1", .w = kToolbarW, .h = kToolbarH, .paint = paint_console_toolbar});
    bank.add({.name = "J95paintbt1", .w = kToolButton, .h = kToolButton, .paint = paint_tool_button});
    bank.add({.name = "J95paintool1", .w = kToolsW, .h = kToolsH, .paint = paint_tools});
    bank.add({.name = "J95paintool2", .w = kOptionsW, .h = kOptionsH, .paint = paint_tool_options});
    bank.add({.name = "J95paintlienzo1", .w = kSheetW + kHandle, .h = kSheetH + kHandle, .paint = paint_sheet});
    bank.add({.name = "J95paintbar1", .frames = 2, .w = kPaneW, .h = kPaneH, .paint = paint_pane});
    bank.add({.name = "JXPpaintcolor1", .w = kColourBoxW, .h = kColourBoxH, .paint = paint_colour_box});
}

}  // namespace rd

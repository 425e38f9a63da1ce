#include "ed95/shell/menu_bar.h"

#include <algorithm>
#include <span>

#include "core/game.h"

namespace rd {

namespace {

struct Label {
    const char* text;
    int x;  // offset of the left edge from W31PX
};

struct LabelRow {
    std::span<const int> windows;
    std::span<const Label> labels;
};

constexpr int kLabelTop = 23;

// clang-format off
constexpr int kFolderWindows[]  = {2, 4, 5, 6, 11, 25, 26, 29, 30, 41, 42, 43, 44, 45, 46, 47, 48, 49,
                                   50, 51, 52, 53, 54, 55, 56, 57};
constexpr int kCalculator[]     = {14};
constexpr int kPhoneDialer[]    = {16};
constexpr int kPaint[]          = {17};
constexpr int kImaging[]        = {12};
constexpr int kNotepad[]        = {18};
constexpr int kWordPad[]        = {19};
constexpr int kHyperTerminal[]  = {13};
constexpr int kExplorer[]       = {23};
constexpr int kBrowser[]        = {24};
constexpr int kGames[]          = {32, 33};
constexpr int kMail[]           = {35};
constexpr int kNews[]           = {36};
constexpr int kMediaPlayer[]    = {58};
constexpr int kCdPlayer[]       = {59};
constexpr int kFind[]           = {61};
constexpr int kNetMeeting[]     = {37};

constexpr Label kFolderLabels[]       = {{"File", 10}, {"Edit", 34}, {"View", 59},   {"Help", 88}};
constexpr Label kCalculatorLabels[]   = {{"Edit", 10}, {"View", 34}, {"Help", 59}};
constexpr Label kPhoneDialerLabels[]  = {{"File", 10}, {"Edit", 34}, {"Tools", 59},  {"Help", 88}};
constexpr Label kPaintLabels[]        = {{"File", 10}, {"Edit", 34}, {"View", 59},   {"Image", 87},  {"Options", 123},  {"Help", 163}};
constexpr Label kImagingLabels[]      = {{"File", 10}, {"Edit", 34}, {"View", 59},   {"Page", 87},   {"Zoom", 117},     {"Annotation", 150}, {"Help", 203}};
constexpr Label kNotepadLabels[]      = {{"File", 10}, {"Edit", 34}, {"Search", 59}, {"Help", 96}};
constexpr Label kWordPadLabels[]      = {{"File", 10}, {"Edit", 34}, {"View", 59},   {"Insert", 87}, {"Format", 120},   {"Help", 159}};
constexpr Label kTerminalLabels[]     = {{"File", 10}, {"Edit", 34}, {"View", 59},   {"Call", 87},   {"Transfer", 120}, {"Help", 159}};
constexpr Label kExplorerLabels[]     = {{"File", 10}, {"Edit", 34}, {"View", 59},   {"Tools", 88},  {"Help", 120}};
constexpr Label kBrowserLabels[]      = {{"File", 10}, {"Edit", 34}, {"View", 59},   {"Go", 88},     {"Favorites", 109}, {"Help", 156}};
constexpr Label kGameLabels[]         = {{"Game", 10}, {"Help", 39}};
constexpr Label kMailLabels[]         = {{"File", 10}, {"Edit", 34}, {"View", 59},   {"Mail", 88},   {"Help", 109}};
constexpr Label kNewsLabels[]         = {{"File", 10}, {"Edit", 34}, {"View", 59},   {"News", 88},   {"Offline", 121},  {"Help", 158}};
constexpr Label kMediaPlayerLabels[]  = {{"File", 10}, {"Edit", 34}, {"Device", 59}, {"Scale", 96},  {"Help", 127}};
constexpr Label kCdPlayerLabels[]     = {{"Disc", 10}, {"View", 36}, {"Options", 64}, {"Help", 104}};
constexpr Label kFindLabels[]         = {{"File", 10}, {"Edit", 34}, {"View", 59},   {"Options", 88}, {"Help", 128}};
constexpr Label kNetMeetingLabels[]   = {{"Call", 10}, {"Edit", 34}, {"View", 59},   {"Tools", 88},  {"SpeedDial", 121}, {"Help", 158}};

constexpr LabelRow kMenuBars[] = {
    {.windows = kFolderWindows, .labels = kFolderLabels},
    {.windows = kCalculator,    .labels = kCalculatorLabels},
    {.windows = kPhoneDialer,   .labels = kPhoneDialerLabels},
    {.windows = kPaint,         .labels = kPaintLabels},
    {.windows = kImaging,       .labels = kImagingLabels},
    {.windows = kNotepad,       .labels = kNotepadLabels},
    {.windows = kWordPad,       .labels = kWordPadLabels},
    {.windows = kHyperTerminal, .labels = kTerminalLabels},
    {.windows = kExplorer,      .labels = kExplorerLabels},
    {.windows = kBrowser,       .labels = kBrowserLabels},
    {.windows = kGames,         .labels = kGameLabels},
    {.windows = kMail,          .labels = kMailLabels},
    {.windows = kNews,          .labels = kNewsLabels},
    {.windows = kMediaPlayer,   .labels = kMediaPlayerLabels},
    {.windows = kCdPlayer,      .labels = kCdPlayerLabels},
    {.windows = kFind,          .labels = kFindLabels},
    {.windows = kNetMeeting,    .labels = kNetMeetingLabels},
};
// clang-format on

bool lists(std::span<const int> windows, int w) { return std::find(windows.begin(), windows.end(), w) != windows.end(); }

}  // namespace

void J95WM(Game& g) {
    g.cv.set_font("sans7");
    g.cv.set_colour(0);
    const int w = g.window;
    for (const LabelRow& row : kMenuBars) {
        if (!lists(row.windows, w)) continue;
        for (const Label& l : row.labels) g.cv.text(g.W31PX[w] + l.x, g.W31PY[w] + kLabelTop, l.text);
        return;
    }
}

}  // namespace rd

/*
 * Draws the menu bar words of one window from constant tables. Each row of kMenuBars pairs a list
 * of window numbers with a list of labels, and J95WM looks for the row that lists g.window and
 * draws its words relative to that window's top left corner. Nothing is measured or stored, so
 * presses on the words have to be matched elsewhere against the same offsets.
 */
#include "ed95/shell/menu_bar.h"

#include <algorithm>
#include <span>

#include "core/game.h"

namespace rd {

namespace {

// One word of a menu bar. The offset is fixed by hand and not worked out from the text width, so a
// longer word or another font means moving the words to its right as well.
struct Label {
    const char* text;
    int x;  // offset of the left edge from W31PX
};

// Both spans only point at the arrays they are built from. Those arrays are namespace-scope
// constants that live as long as the program, so a row must not be given a temporary list.
struct LabelRow {
    std::span<const int> windows;
    std::span<const Label> labels;
};

// Puts the words just under the title bar, whose drag strip in desktop_click.cpp ends 20 below the
// window's top.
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
// Two windows share one bar here, so a word added to kGameLabels shows in both.
constexpr int kGames[]          = {32, 33};
constexpr int kMail[]           = {35};
constexpr int kNews[]           = {36};
constexpr int kMediaPlayer[]    = {58};
constexpr int kCdPlayer[]       = {59};
constexpr int kFind[]           = {61};
constexpr int kNetMeeting[]     = {37};

// The gaps follow the words: Help stands at 88 here after View, but at 96 in the Notepad row,
// where the wider Search starts at the same 59.
constexpr Label kFolderLabels[]       = {{.text = "File", .x = 10}, {.text = "Edit", .x = 34}, {.text = "View", .x = 59},   {.text = "Help", .x = 88}};
constexpr Label kCalculatorLabels[]   = {{.text = "Edit", .x = 10}, {.text = "View", .x = 34}, {.text = "Help", .x = 59}};
constexpr Label kPhoneDialerLabels[]  = {{.text = "File", .x = 10}, {.text = "Edit", .x = 34}, {.text = "Tools", .x = 59},  {.text = "Help", .x = 88}};
constexpr Label kPaintLabels[]        = {{.text = "File", .x = 10}, {.text = "Edit", .x = 34}, {.text = "View", .x = 59},   {.text = "Image", .x = 87},  {.text = "Options", .x = 123},  {.text = "Help", .x = 163}};
constexpr Label kImagingLabels[]      = {{.text = "File", .x = 10}, {.text = "Edit", .x = 34}, {.text = "View", .x = 59},   {.text = "Page", .x = 87},   {.text = "Zoom", .x = 117},     {.text = "Annotation", .x = 150}, {.text = "Help", .x = 203}};
constexpr Label kNotepadLabels[]      = {{.text = "File", .x = 10}, {.text = "Edit", .x = 34}, {.text = "Search", .x = 59}, {.text = "Help", .x = 96}};
constexpr Label kWordPadLabels[]      = {{.text = "File", .x = 10}, {.text = "Edit", .x = 34}, {.text = "View", .x = 59},   {.text = "Insert", .x = 87}, {.text = "Format", .x = 120},   {.text = "Help", .x = 159}};
constexpr Label kTerminalLabels[]     = {{.text = "File", .x = 10}, {.text = "Edit", .x = 34}, {.text = "View", .x = 59},   {.text = "Call", .x = 87},   {.text = "Transfer", .x = 120}, {.text = "Help", .x = 159}};
constexpr Label kExplorerLabels[]     = {{.text = "File", .x = 10}, {.text = "Edit", .x = 34}, {.text = "View", .x = 59},   {.text = "Tools", .x = 88},  {.text = "Help", .x = 120}};
constexpr Label kBrowserLabels[]      = {{.text = "File", .x = 10}, {.text = "Edit", .x = 34}, {.text = "View", .x = 59},   {.text = "Go", .x = 88},     {.text = "Favorites", .x = 109}, {.text = "Help", .x = 156}};
constexpr Label kGameLabels[]         = {{.text = "Game", .x = 10}, {.text = "Help", .x = 39}};
constexpr Label kMailLabels[]         = {{.text = "File", .x = 10}, {.text = "Edit", .x = 34}, {.text = "View", .x = 59},   {.text = "Mail", .x = 88},   {.text = "Help", .x = 109}};
constexpr Label kNewsLabels[]         = {{.text = "File", .x = 10}, {.text = "Edit", .x = 34}, {.text = "View", .x = 59},   {.text = "News", .x = 88},   {.text = "Offline", .x = 121},  {.text = "Help", .x = 158}};
constexpr Label kMediaPlayerLabels[]  = {{.text = "File", .x = 10}, {.text = "Edit", .x = 34}, {.text = "Device", .x = 59}, {.text = "Scale", .x = 96},  {.text = "Help", .x = 127}};
// Disc takes more room than File, so the second word starts at 36 here and not at the usual 34.
constexpr Label kCdPlayerLabels[]     = {{.text = "Disc", .x = 10}, {.text = "View", .x = 36}, {.text = "Options", .x = 64}, {.text = "Help", .x = 104}};
constexpr Label kFindLabels[]         = {{.text = "File", .x = 10}, {.text = "Edit", .x = 34}, {.text = "View", .x = 59},   {.text = "Options", .x = 88}, {.text = "Help", .x = 128}};
constexpr Label kNetMeetingLabels[]   = {{.text = "Call", .x = 10}, {.text = "Edit", .x = 34}, {.text = "View", .x = 59},   {.text = "Tools", .x = 88},  {.text = "SpeedDial", .x = 121}, {.text = "Help", .x = 158}};

// No window number stands in two lists, so the order of the rows does not matter now. If a number
// were listed twice, the earlier row would win. A new window needs its number in one of the lists,
// or it gets no words.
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
    // The window is passed through g.window and not as an argument, so the caller must set it
    // first. It picks the row and also indexes W31PX and W31PY.
    const int w = g.window;
    for (const LabelRow& row : kMenuBars) {
        if (!lists(row.windows, w)) continue;
        // With window 18 at its default position of 22, 18, Search is drawn at x 22 + 59 = 81 and
        // y 18 + 23 = 41.
        for (const Label& l : row.labels) g.cv.text(g.W31PX[w] + l.x, g.W31PY[w] + kLabelTop, l.text);
        return;
    }
}

}  // namespace rd

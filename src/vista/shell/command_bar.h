// The Vista command bar (JVITOOL): the buttons of the explorer window being
// drawn (the window in `window`), "Organize" and "Views" on every window and
// each window's own set, some of them changing with the window's selection.
// The button under the pointer lights up in the glass; a press the
// dispatcher recorded (JXPClicknavb 1) is used up by the active window's bar
// in its next drawing, and only Computer's "Properties" and "System
// Properties" act. The frame painter calls it for windows with a command
// bar, after the bar's band and the navigation pane's graphics.
#pragma once
#include <span>

namespace rd {

struct Game;

// clang-format off
// One button: its icon (a frame of JVIwindow_tbaricon1) at x, 53, its caption
// at x, 56, the range the pointer lights it in (both ends exclusive, 22 px
// high from y 49 as drawn) and its command (0 none).
struct BarButton {
    const char* caption;
    int icon, icon_x;
    int caption_x;
    int x1, x2;
    int command = 0;
};
// A mark beside the buttons: a frame of JVImoremenu1 or JVIwindow_newmore1.
struct BarMark {
    const char* sprite;
    int frame;
    int x, y;
};
// Whose set a row is: the window's selection decides for some.
enum class BarSelection { Any, Selected, None };
struct ButtonSet {
    std::span<const int> windows;
    BarSelection selection;
    std::span<const BarButton> buttons;
    std::span<const BarMark> marks = {};
    bool greyed = false;  // captions greyed, never lit
};

inline constexpr int kBarButtonTop = 49, kBarButtonHeight = 22, kBarIconY = 53, kBarCaptionY = 56;
inline constexpr int kCommandLocalDiskProperties = 52, kCommandSystem = 51;

inline constexpr BarButton kCommonButtons[] = {
    {"Organize", 0, 8,  26, 4,  75},
    {"Views",    1, 79, 97, 75, 134},
};
inline constexpr BarMark kCommonMarks[] = {{"JVImoremenu1", 1, 64, 59}, {"JVImoremenu1", 1, 123, 59}};
inline constexpr int kBarEndIcon = 5, kBarEndDx = 22;  // at the bar's right end, no caption

inline constexpr BarButton kDriveSelected[] = {
    {"Properties",          11, 138, 156, 134, 200, kCommandLocalDiskProperties},
    {"System Properties",   2,  204, 222, 200, 304, kCommandSystem},
    {"Uninstall a Program", 3,  308, 326, 304, 410},
};
inline constexpr BarMark kDriveSelectedMarks[] = {{"JVIwindow_newmore1", 3, 414, 57}};
inline constexpr BarButton kNoDrive[] = {
    {"System Properties",   2, 138, 156, 134, 233, kCommandSystem},
    {"Uninstall a Program", 3, 237, 255, 233, 337},
    {"Map network drive",   4, 341, 359, 337, 438},
};
inline constexpr BarMark kNoDriveMarks[] = {{"JVIwindow_newmore1", 3, 442, 57}};
inline constexpr BarButton kFolderPicked[] = {
    {"Open",       12, 138, 156, 134, 181},
    {"Slide Show", 6,  185, 203, 181, 251},
    {"E-mail",     13, 255, 273, 251, 303},
    {"Share",      7,  307, 325, 303, 355},
};
inline constexpr BarButton kSlideShow[] = {{"Slide Show", 6, 138, 156, 134, 204}};
inline constexpr BarButton kSharing[] = {{"Sharing Settings", 7, 138, 156, 134, 225}};
inline constexpr BarButton kPlayAll[] = {{"Play all", 8, 138, 156, 134, 191}};
inline constexpr BarButton kSearchButtons[] = {
    {"Save Search",  9,  138, 156, 134, 221},
    {"Search Tools", 10, 225, 241, 221, 308},
};
inline constexpr BarMark kSearchMarks[] = {{"JVImoremenu1", 3, 295, 59}};
inline constexpr BarButton kPlayAndShare[] = {
    {"Play all",         8, 138, 156, 134, 189},
    {"Sharing Settings", 7, 193, 209, 189, 280},
};
inline constexpr BarButton kShowAndShare[] = {
    {"Slide Show",       6, 138, 156, 134, 203},
    {"Sharing Settings", 7, 207, 223, 203, 294},
};
inline constexpr BarButton kGamePicked[] = {
    {"Play",                  8,  138, 156, 134, 177},
    {"Community and Support", 17, 181, 199, 177, 302},
    {"Options",               14, 306, 324, 302, 358},
    {"Tools",                 15, 362, 380, 358, 415},
};
inline constexpr BarMark kGamePickedMarks[] = {{"JVIwindow_newmore1", 3, 429, 57}, {"JVImoremenu1", 1, 404, 59}};
inline constexpr BarButton kNoGame[] = {
    {"Options",           14, 138, 156, 134, 190},
    {"Tools",             15, 194, 212, 190, 247},
    {"Parental Controls", 16, 251, 269, 247, 343},
};
inline constexpr BarMark kNoGameMarks[] = {{"JVImoremenu1", 1, 236, 59}};
inline constexpr BarButton kRecycleBin[] = {
    {"Empty the Recycle Bin", 18, 138, 156, 0, 0},
    {"Restore all items",     19, 250, 268, 0, 0},
};
inline constexpr BarButton kNetwork[] = {
    {"Network and Sharing Center", 20, 138, 156, 134, 276},
    {"Add a printer",              21, 280, 298, 276, 352},
    {"Add wireless device",        22, 356, 374, 352, 456},
};
inline constexpr BarButton kItemPicked[] = {
    {"Explore", 12, 138, 156, 134, 190},
    {"Share",   7,  194, 212, 190, 240},
};

inline constexpr int kComputerBar[] = {0}, kPicturesBar[] = {12}, kSharingBar[] = {13, 23, 24, 25, 30},
                     kMusicBar[] = {14, 15}, kSearchBar[] = {16, 18, 19, 20, 21}, kPublicMusicBar[] = {26, 32},
                     kPublicPicturesBar[] = {27, 28, 29, 31}, kGamesBar[] = {55}, kRecycleBinBar[] = {56},
                     kNetworkBar[] = {57}, kUserFolderBar[] = {58};
inline constexpr ButtonSet kButtonSets[] = {
    {kComputerBar,       BarSelection::Selected, kDriveSelected, kDriveSelectedMarks},
    {kComputerBar,       BarSelection::None,     kNoDrive,       kNoDriveMarks},
    {kPicturesBar,       BarSelection::Selected, kFolderPicked},
    {kPicturesBar,       BarSelection::None,     kSlideShow},
    {kSharingBar,        BarSelection::Any,      kSharing},
    {kMusicBar,          BarSelection::Any,      kPlayAll},
    {kSearchBar,         BarSelection::Any,      kSearchButtons, kSearchMarks},
    {kPublicMusicBar,    BarSelection::Any,      kPlayAndShare},
    {kPublicPicturesBar, BarSelection::Any,      kShowAndShare},
    {kGamesBar,          BarSelection::Selected, kGamePicked,    kGamePickedMarks},
    {kGamesBar,          BarSelection::None,     kNoGame,        kNoGameMarks},
    {kRecycleBinBar,     BarSelection::Any,      kRecycleBin,    {}, true},
    {kNetworkBar,        BarSelection::Any,      kNetwork},
    {kUserFolderBar,     BarSelection::Selected, kItemPicked},
};
// clang-format on

// The set window w shows now; null for a window with only "Organize" and "Views".
const ButtonSet* button_set(const Game& g, int w);

void JVITOOL(Game& g);

}  // namespace rd

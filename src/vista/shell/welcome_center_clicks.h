// The Welcome Center (window 1): its details link, its two groups of task
// tiles with their expanders, and the scroll arrows of the tile area, as one
// table that the window's painter draws from and its press handler tests.
// A first press on a tile selects it (MULTIP[1]); a press on the selected
// tile runs the same command as its details link. MULTIP2[1] is the tile
// area's scroll offset; the second group lies 132 px lower while the first
// is expanded (viwelcbutton[0]).
#pragma once
#include "platform/rect.h"
#include "vista/shell/window_boxes.h"

namespace rd {

struct Game;

inline constexpr int kWelcomeCenterVista = 1;
inline constexpr int kWelcomeScrollStep = 10;
inline constexpr int kWelcomeSecondGroupShift = 132;
inline constexpr int kDeadItem = 0;  // a command of 0: the press is counted (screenblueadd)

// clang-format off
// The scroll arrows, which do not move with the tiles.
inline constexpr Rect kWelcomeUpArrow   = {kSX - 16, 165,      kSX - 4, 175};
inline constexpr Rect kWelcomeDownArrow = {kSX - 16, kSY - 16, kSX - 4, kSY - 6};
// The tile area's band: a tile answers only there, wherever it is scrolled.
inline constexpr int kWelcomeTilesTop = 165, kWelcomeTilesBottomOff = 6;

// How far the tile area scrolls, by the expansion the painter recorded in MULTIP3[1].
struct WelcomeScrollLimit {
    int expansion;
    int limit;
};
inline constexpr WelcomeScrollLimit kWelcomeScrollLimits[] = {
    {.expansion = 0, .limit = 70},   // both groups collapsed
    {.expansion = 3, .limit = 200},  // only the first expanded
    {.expansion = 2, .limit = 110},  // only the second expanded
    {.expansion = 1, .limit = 240},  // both expanded
};

// The details pane's link for the selected tiles first..last.
struct WelcomeLink {
    int first, last;
    const char* text;
    Rect box;
    int command;  // kDeadItem: counted
};
inline constexpr WelcomeLink kWelcomeLinks[] = {
    {0,  1,  "Show more details",                    {kSX - 118, 81,  kSX - 10, 99},  51},
    {2,  2,  "Start Windows Easy Transfer",          {kSX - 164, 148, kSX - 8,  165}, 5},
    {3,  3,  "Add user accounts",                    {kSX - 118, 148, kSX - 8,  165}, 33},
    {5,  5,  "Connect to the Internet",              {kSX - 139, 148, kSX - 8,  165}, 6},
    {6,  6,  "See more new features",                {kSX - 134, 148, kSX - 9,  165}, 48},
    {7,  12, "Learn more online",                    {kSX - 114, 148, kSX - 8,  165}, 53},
    {13, 13, "Personalize Windows",                  {kSX - 130, 148, kSX - 8,  165}, kDeadItem},
    {15, 15, "Set up Windows Media Center",          {kSX - 172, 148, kSX - 8,  165}, kDeadItem},
    {16, 16, "Open Windows Basics",                  {kSX - 133, 148, kSX - 8,  165}, kDeadItem},
    {17, 17, "Open Ease of Access Center",           {kSX - 160, 148, kSX - 8,  165}, kDeadItem},
    {18, 18, "Open Back Up and Restore Center",      {kSX - 187, 148, kSX - 8,  165}, kDeadItem},
    {19, 19, "Open Windows Vista Demos",             {kSX - 159, 148, kSX - 8,  165}, kDeadItem},
    {20, 20, "Open Control Panel",                   {kSX - 120, 148, kSX - 8,  165}, 32},
    {21, 21, "Sign up online for technical support", {kSX - 202, 148, kSX - 8,  165}, 53},
};

// Which tiles show: always, while the first group is expanded, while the second is.
enum class WelcomeGroup { Always, FirstExpanded, SecondExpanded };

// The tile columns.
inline constexpr int kWelcomeColumnA = 13, kWelcomeColumnB = 159, kWelcomeColumnC = 305, kWelcomeColumnEnd = 453;

// A tile as drawn before scrolling; `shifted` tiles belong to the second
// group and lie 132 px lower while the first group is expanded. "#" breaks
// a label's line.
struct WelcomeTile {
    int tile;
    const char* label;
    int x1, x2;
    int y1, y2;
    WelcomeGroup shown;
    bool shifted;
    int command;  // on the selected tile; kDeadItem: counted
};
inline constexpr WelcomeTile kWelcomeTiles[] = {
    {1,  "View computer details",                              kWelcomeColumnA, kWelcomeColumnB,   185, 223, WelcomeGroup::Always,         false, 51},
    {2,  "Transfer files and settings",                        kWelcomeColumnB, kWelcomeColumnC,   185, 223, WelcomeGroup::Always,         false, 5},
    {3,  "Add new users",                                      kWelcomeColumnC, kWelcomeColumnEnd, 185, 223, WelcomeGroup::Always,         false, 33},
    {5,  "Connect to the Internet",                            kWelcomeColumnB, kWelcomeColumnC,   229, 267, WelcomeGroup::Always,         false, 6},
    {6,  "What's new in Windows Vista",                        kWelcomeColumnC, kWelcomeColumnEnd, 229, 267, WelcomeGroup::Always,         false, 48},
    {13, "Personalize Windows",                                kWelcomeColumnA, kWelcomeColumnB,   273, 311, WelcomeGroup::FirstExpanded,  false, kDeadItem},
    {15, "Windows Media Center",                               kWelcomeColumnC, kWelcomeColumnEnd, 273, 311, WelcomeGroup::FirstExpanded,  false, kDeadItem},
    {16, "Windows Basics",                                     kWelcomeColumnA, kWelcomeColumnB,   317, 355, WelcomeGroup::FirstExpanded,  false, kDeadItem},
    {17, "Ease of Access Center",                              kWelcomeColumnB, kWelcomeColumnC,   317, 355, WelcomeGroup::FirstExpanded,  false, kDeadItem},
    {18, "Back Up and Restore Center",                         kWelcomeColumnC, kWelcomeColumnEnd, 317, 355, WelcomeGroup::FirstExpanded,  false, kDeadItem},
    {19, "Windows Vista Demos",                                kWelcomeColumnA, kWelcomeColumnB,   361, 399, WelcomeGroup::FirstExpanded,  false, kDeadItem},
    {20, "Control Panel",                                      kWelcomeColumnB, kWelcomeColumnC,   361, 399, WelcomeGroup::FirstExpanded,  false, 32},
    {7,  "Go online to learn about#Windows Live",              kWelcomeColumnA, kWelcomeColumnB,   294, 332, WelcomeGroup::Always,         true,  53},
    {8,  "Go online to find it fast#with Windows Live",        kWelcomeColumnB, kWelcomeColumnC,   294, 332, WelcomeGroup::Always,         true,  53},
    {9,  "Go online to help protect#your PC with Windows Live", kWelcomeColumnC, kWelcomeColumnEnd, 294, 332, WelcomeGroup::Always,        true,  53},
    {10, "Go online to Windows#Marketplace",                   kWelcomeColumnA, kWelcomeColumnB,   338, 373, WelcomeGroup::Always,         true,  53},
    {11, "Go online to connect and#share with Windows Live",   kWelcomeColumnB, kWelcomeColumnC,   338, 373, WelcomeGroup::Always,         true,  53},
    {12, "Go online to find more ways#to help protect your PC", kWelcomeColumnC, kWelcomeColumnEnd, 338, 373, WelcomeGroup::Always,        true,  53},
    // Drawn in the row below tile 10, and answering only there.
    {21, "Sign up online for#technical support",               kWelcomeColumnA, kWelcomeColumnB,   382, 420, WelcomeGroup::SecondExpanded, true,  53},
};

// The "Show all" links that expand the groups, as drawn before scrolling.
inline constexpr Rect kWelcomeFirstExpander  = {13, 265, 107, 279};
inline constexpr Rect kWelcomeSecondExpander = {13, 372, 100, 387};  // with the second group's shift
// clang-format on

// Whether tile t shows with the groups expanded as they are now.
bool welcome_tile_shown(const Game& g, const WelcomeTile& t);
// How far the second group lies lower now: 132 or 0.
int welcome_second_group_shift(const Game& g);

// A press that reached the window: the arrows, the details link, the tiles
// in their band and the expanders, in that order.
void press_welcome_center_vista(Game& g, int w);

}  // namespace rd

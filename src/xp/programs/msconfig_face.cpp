/*
 * Paints the System Configuration window: a row of tabs, the chosen tab's text on the panel, and
 * four buttons along the bottom. The tab number lives in the window's MULTIP slot and is only read
 * here. Tab captions and page texts are separate tables joined by position, so a new tab needs an
 * entry in both. The text is fixed and does not reflect any real settings.
 */
#include <array>
#include <string_view>

#include "core/game.h"
#include "xp/look/fields.h"
#include "xp/programs/tool_faces.h"

namespace rd {

namespace {

constexpr int kMsconfig = 20;

// clang-format off
constexpr std::array<FaceControlXp, 4> kButtons = {{
    {.caption = "OK",     .box = {.x1 = 186, .y1 = 261, .x2 = 241, .y2 = 278}},
    {.caption = "Cancel", .box = {.x1 = 247, .y1 = 261, .x2 = 302, .y2 = 278}},
    {.caption = "Apply",  .box = {.x1 = 308, .y1 = 261, .x2 = 363, .y2 = 278}},
    {.caption = "Help",   .box = {.x1 = 369, .y1 = 261, .x2 = 424, .y2 = 278}},
}};
// The same order as kPages: the tab number indexes both tables, and counts from 0.
constexpr std::array<FaceControlXp, 7> kTabs = {{
    {.caption = "General",    .box = kToolTabPlacesXp[0]},
    {.caption = "SYSTEM.INI", .box = kToolTabPlacesXp[1]},
    {.caption = "WIN.INI",    .box = kToolTabPlacesXp[2]},
    {.caption = "BOOT.INI",   .box = kToolTabPlacesXp[3]},
    {.caption = "Services",   .box = kToolTabPlacesXp[4]},
    {.caption = "Startup",    .box = kToolTabPlacesXp[5]},
    {.caption = "Tools",      .box = kToolTabPlacesXp[6]},
}};

// A "#" ends a line and "##" leaves a blank one. Runs of spaces stand in for columns, so changing
// the font or a word shifts what follows on that line. The wide indent on the first page leaves
// room for the option buttons.
constexpr std::array<std::string_view, 7> kPages = {
    "Startup Selection##"
    "        Normal Startup - load all device drivers and services##"
    "        Diagnostic Startup - load basic devices and services only##"
    "        Selective Startup#"
    "              Process SYSTEM.INI File#"
    "              Process WIN.INI File#"
    "              Load System Services#"
    "              Load Startup Items",
    "[drivers]#wave=mmdrv.dll#timer=timer.drv##[mci]##[driver32]##[386enh]#woafont=dosapp.FON#EGA80WOA.FON=EGA80WOA.FON",
    "; for 16-bit app support#[fonts]#[extensions]#[mci extensions]#[files]#[Mail]#MAPI=1",
    "[boot loader]#timeout=30#default=multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS##[operating systems]#"
    "multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS=\"Microsoft Windows XP Professional\" /fastdetect",
    "Service                               Essential   Manufacturer           Status#"
    "Alerter                                             Microsoft Corporation  Stopped#"
    "Application Layer Gateway Service          Microsoft Corporation  Running#"
    "Automatic Updates                                Microsoft Corporation  Running#"
    "Computer Browser                                 Microsoft Corporation  Running",
    "Startup Item         Command                          Location#"
    "ctfmon                 C:\\WINDOWS\\system32\\ctfmon.exe   SOFTWARE\\Microsoft\\Windows\\...",
    "Tool Name                      Description#"
    "About Windows                Display Windows version information.#"
    "System Information          View advanced information about hardware.#"
    "System Restore               Restore your system to a previous state.#"
    "Command Prompt             Open a command prompt window.#"
    "Registry Editor               Make changes to the Windows registry.",
};
// clang-format on

constexpr int kPanelRight = 424, kPanelBottom = 254, kPageX = 14, kPageY = 46;
// The General page's startup choices, Normal chosen.
constexpr int kOptionX = 20, kOptionTops[] = {65, 85, 105};

}  // namespace

// These tables are constants that outlive any caller, and the painter draws from the same ones, so
// boxes changed here move both the drawing and what callers see.
std::span<const FaceControlXp> msconfig_buttons_xp() { return kButtons; }
std::span<const FaceControlXp> msconfig_tabs_xp() { return kTabs; }

void paint_msconfig_xp(Game& g) {
    int tab = static_cast<int>(g.MULTIP[kMsconfig].num());
    // A number outside 0 to 6 shows the General page; 7, for instance, becomes 0. The check comes
    // before the number is used as an index.
    if (tab < 0 || tab >= static_cast<int>(kPages.size())) tab = 0;
    // Goes first, since it fills the panel on which the text and the option buttons are then
    // drawn.
    face_tabs_xp(g, kMsconfig, kTabs, tab, kPanelRight, kPanelBottom);
    face_text_xp(g, kMsconfig, kPageX, kPageY, kPages[static_cast<size_t>(tab)]);
    // Only the General page has options. They are placed by hand beside its three Startup lines,
    // at y 63, 83 and 103 from the window's corner, so rewording or moving that text means
    // adjusting kOptionTops too. The first is always the one marked.
    if (tab == 0)
        for (int i = 0; i < 3; ++i)
            xp_option_button(g, g.W31PX[kMsconfig] + kOptionX, g.W31PY[kMsconfig] + kOptionTops[i] - 2, i == 0);
    // The buttons show on every tab, and their tops at 261 lie clear of the panel's bottom at 254.
    face_buttons_xp(g, kMsconfig, kButtons);
}

}  // namespace rd

// The reset against every name the registry knows: each entry of each value
// is set to a marker, resetvar(0) runs, and every entry must then hold what
// the one table below says: the value the reset gives it, the marker where the
// value lasts through a reset, or a fresh draw where the reset deals, lays or
// picks at random. A value the registry gains without a row here, or a row
// the registry no longer has, fails the test, so a field the reset forgets
// cannot slip through.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/registry.h"
#include "core/reset.h"

namespace rd {
namespace {

// Matched by its text against Expected::value, so no row can say that a value literally resets to
// this string. An entry under it is compared with the marker stored for that very entry, so the
// same kind of row serves text values and number values alike.
constexpr std::string_view kKept = "(kept)";    // the marker is still there
// Accepts any text except the stored marker, so it proves that the reset wrote the entry but not
// that the drawn value lies in range. The markers must therefore stay outside what a draw can
// give, or a correct draw could now and then fail the test.
constexpr std::string_view kDealt = "(dealt)";  // drawn afresh: anything but the marker

// Offered to every entry first. A value whose write takes text keeps it, and one whose write
// refuses it gets kNumberMarker instead, so the test needs no list of which names are numeric.
constexpr std::string_view kTextMarker = "marker";
// Held as text because StateName::write is given text and the later check compares text too. It
// must differ from each number in the table: an entry whose reset value was 4321 would look the
// same whether the reset had touched it or not.
constexpr std::string_view kNumberMarker = "4321";  // no value the reset gives

// One row: the entries of a name (all of them; one, when the name carries its
// indices; or, with `from`, those whose every index is at least `from`) and
// what they hold after the reset. The most particular row wins.
struct Expected {
    // Either the bare registry name, such as JNT4IP, or one entry spelled exactly as entry_name
    // builds it, such as JNT4IP[4]. Several indices are joined by a comma with no space. Any other
    // spelling matches nothing, and the row is then reported as unused at the end of the test.
    std::string_view name;
    // The text the registry must read back, or kKept or kDealt. Numbers are compared as text, so a
    // row needs the registry's own spelling: 0.0 would not match an entry that reads 0. An empty
    // string is a real expectation, namely that the entry reads as empty text.
    std::string_view value;
    // A negative number marks a row that covers the whole name. JXPSOLF shows the pairing: its
    // plain row says the marker stays, and its second row, with from = 1, says the entry is dealt.
    // An index of 0 anywhere selects the first row, and indices that all reach 1 select the
    // second.
    int from = -1;
};

// clang-format off
constexpr Expected kAfterReset[] = {
    // EditionPhase
    {.name = "ops",                 .value = kKept},
    {.name = "global.ops",          .value = kKept},
    {.name = "global.level",        .value = kKept},
    {.name = "global._fileloader",  .value = "0"},
    {.name = "global._fileloader2", .value = "0"},
    {.name = "global._fileloader3", .value = "0"},
    {.name = "global._bios_time",   .value = "0"},
    {.name = "global._bios_paused", .value = "0"},
    {.name = "multipurposes",       .value = "0"},
    {.name = "multipurposes2",      .value = "0"},
    {.name = "multipurposes3",      .value = "0"},
    // PointerState
    {.name = "global._posX",        .value = "0"},
    {.name = "global._posY",        .value = "0"},
    {.name = "global._busy",        .value = "0"},
    {.name = "clked",               .value = kKept},
    // TextEntryState
    {.name = "inp",                 .value = "|"},
    {.name = "_gif",                .value = "0"},
    {.name = "curdetect",           .value = kKept},
    {.name = "global._writingin",   .value = "0"},
    {.name = "tabIndex",            .value = "-1"},
    {.name = "tabChoise",           .value = "-1"},
    {.name = "tabLimit",            .value = "-1"},
    {.name = "tabDefault",          .value = "-1"},
    // FocusAndClickState
    {.name = "JXPWactive",          .value = "-1"},
    {.name = "JXPWprevious",        .value = "-1"},
    {.name = "J31MOV",              .value = "-1"},
    {.name = "pdright",             .value = "0"},
    {.name = "pddown",              .value = "0"},
    {.name = "JXPIGNORE",           .value = "0"},
    {.name = "JXPIGNORE2",          .value = kKept},
    {.name = "tick",                .value = "0"},
    {.name = "JXPClicktskb",        .value = "0"},
    {.name = "JXPClicknavb",        .value = "0"},
    {.name = "JXPClicknavb2",       .value = "0"},
    {.name = "JXPDESKSEL",          .value = "-1"},
    {.name = "JXPSELECTED",         .value = "0"},
    {.name = "workingdeg",          .value = kKept},
    // MenuState
    {.name = "JXPOPENMENU",         .value = "0"},
    {.name = "JXPOPENMENU2",        .value = "0"},
    {.name = "JXPOPENMENU3",        .value = "0"},
    {.name = "JXPOPENMENU2P",       .value = "0"},
    {.name = "JXPOPENMENU3P",       .value = "0"},
    {.name = "JXPMWin",             .value = "-1"},
    {.name = "JXPMWinX",            .value = "0"},
    {.name = "JXPMWinY",            .value = "0"},
    {.name = "global._program",     .value = "0"},
    {.name = "mlimit",              .value = "0"},
    {.name = "mposx",               .value = kKept},
    {.name = "mposy",               .value = kKept},
    {.name = "mweight",             .value = kKept},
    {.name = "mselector",           .value = kKept},
    {.name = "mwindow",             .value = kKept},
    // MenuItemTable
    {.name = "JXPMDTXT",            .value = kKept},
    {.name = "JXPMDACT",            .value = kKept},
    {.name = "JXPMDGTO",            .value = kKept},
    {.name = "JXPMDSCT",            .value = kKept},
    {.name = "JXPMDI",              .value = kKept},
    // WindowDescriptor, ChildDialogFrame
    {.name = "XPWNAME",             .value = kKept},
    {.name = "XPICOP",              .value = kKept},
    {.name = "XPBUTTONCLOSE",       .value = kKept},
    {.name = "XPBUTTONMIN",         .value = kKept},
    {.name = "XPBUTTONMAX",         .value = kKept},
    {.name = "XPBUTTONHELP",        .value = kKept},
    {.name = "XPTOBAR",             .value = kKept},
    {.name = "WEXP",                .value = kKept},
    {.name = "VIBCK",               .value = kKept},
    {.name = "VIABAR",              .value = kKept},
    {.name = "XPNav",               .value = kKept},
    {.name = "IEMODE",              .value = kKept},
    {.name = "XPFULLSCREEN",        .value = "0"},
    {.name = "XPTOOLS",             .value = kKept},
    {.name = "winchild",            .value = kKept},
    {.name = "winchildSX",          .value = kKept},
    {.name = "winchildSY",          .value = kKept},
    {.name = "winchildNAME",        .value = kKept},
    // TooltipState
    {.name = "nvdrwttvar",          .value = "0"},
    {.name = "nvdrwttpx",           .value = "0"},
    {.name = "nvdrwttpy",           .value = "0"},
    {.name = "nvdrwttxt",           .value = ""},
    // WindowTable
    {.name = "W31PX",               .value = "0"},
    {.name = "W31PY",               .value = "0"},
    {.name = "W31SX",               .value = "0"},
    {.name = "W31SY",               .value = "0"},
    {.name = "W31MZ",               .value = "1"},
    {.name = "W31MX",               .value = "0"},
    {.name = "W31TPX",              .value = "0"},
    {.name = "W31TPY",              .value = "0"},
    {.name = "W31TSX",              .value = "0"},
    {.name = "W31TSY",              .value = "0"},
    {.name = "W31BTC",              .value = "0"},
    {.name = "W31BTMI",             .value = "0"},
    {.name = "W31BTMA",             .value = "0"},
    {.name = "W31BTAY",             .value = "0"},
    {.name = "W31WC",               .value = "0"},
    // WindowSubState
    {.name = "MULTIP",              .value = "0"},
    {.name = "MULTIP2",             .value = "0"},
    {.name = "MULTIP3",             .value = "0"},
    {.name = "MULTIPSRCH",          .value = "0"},
    {.name = "navigatorxp1",        .value = "0"},
    {.name = "navigatorxp2",        .value = "0"},
    {.name = "navigatorxp3",        .value = "0"},
    // WindowLists
    {.name = "J31pmain",            .value = "-1"},
    {.name = "PROGACTIVITY",        .value = "-1"},
    {.name = "JXProgactmax",        .value = "0"},
    // ChildDialog
    {.name = "W31WCSX",             .value = "0"},
    {.name = "W31WCSY",             .value = "0"},
    {.name = "W31WCT",              .value = ""},
    {.name = "winchildX",           .value = kKept},
    {.name = "winchildY",           .value = kKept},
    // ClockSettings
    {.name = "J31clockm",           .value = "0"},
    {.name = "J31clocksd",          .value = "1"},
    {.name = "J31clockss",          .value = "1"},
    // Win31ShellState
    {.name = "J31winac",            .value = "1"},
    {.name = "J31mactive",          .value = "0"},
    {.name = "J31menuv1",           .value = "0"},
    {.name = "J31menuv2",           .value = "0"},
    {.name = "J31selicon",          .value = "-1"},
    {.name = "J31seliconw",         .value = "-1"},
    {.name = "J31seldesk",          .value = "-1"},
    {.name = "J31stack",            .value = "-1"},
    {.name = "J31NTP",              .value = ""},
    {.name = "J31WRT",              .value = ""},
    {.name = "J31WRR",              .value = kKept},
    {.name = "J31MSAVM",            .value = "0"},
    {.name = "J31MSAVF",            .value = ""},
    {.name = "J31PIFDATA",          .value = "0"},
    {.name = "J31PIFDATA[0]",       .value = ""},
    {.name = "J31PIFDATA[1]",       .value = ""},
    {.name = "J31PIFDATA[2]",       .value = ""},
    {.name = "J31PIFDATA[3]",       .value = ""},
    {.name = "J31PIFDATA[5]",       .value = "128"},
    {.name = "J31PIFDATA[8]",       .value = "640"},
    {.name = "J31PIFDATA[9]",       .value = "1024"},
    {.name = "J31PIFDATA[10]",      .value = "1024"},
    {.name = "J31PIFDATA[14]",      .value = "1"},
    {.name = "limicon",             .value = kKept},
    {.name = "J31progicon",         .value = kKept},
    {.name = "J31progname",         .value = kKept},
    // ConsoleText
    {.name = "global.dosp",         .value = ""},
    {.name = "dost",                .value = ""},
    {.name = "JXPCMDRAW",           .value = kKept},
    {.name = "JXPCMDMSHR",          .value = kKept},
    {.name = "global.doscd",        .value = "C:\\>"},
    {.name = "dosdir",              .value = "DOS"},
    {.name = "global.cmd",          .value = ""},
    {.name = "global.cmd[0]",       .value = kKept},
    {.name = "global.dosexit",      .value = "0"},
    {.name = "dotadd",              .value = ""},
    {.name = "inp2",                .value = "0"},
    // PaintSettings
    {.name = "pricol",              .value = "0"},
    {.name = "secol",               .value = "16777215"},
    {.name = "paintool",            .value = "0"},
    {.name = "paintool2",           .value = "0"},
    {.name = "pricolm",             .value = "0"},
    {.name = "secolm",              .value = "10"},
    {.name = "width",               .value = "4"},
    {.name = "detcol",              .value = "0"},
    {.name = "JXPdrawing",          .value = "0"},
    {.name = "JXPdrawX1",           .value = "-1"},
    {.name = "JXPdrawY1",           .value = "-1"},
    {.name = "JXPdrawX2",           .value = "0"},
    {.name = "JXPdrawY2",           .value = "0"},
    {.name = "surface",             .value = kKept},
    // Nt4SetupState (the password fields are left out on purpose)
    {.name = "JNT4IP",              .value = ""},
    {.name = "JNT4IP[4]",           .value = "255"},
    {.name = "JNT4IP[5]",           .value = "255"},
    {.name = "JNT4IP[6]",           .value = "0"},
    {.name = "JNT4IP[7]",           .value = "0"},
    {.name = "JNT4vip2",            .value = "0"},
    {.name = "JNT4vipt",            .value = "0"},
    {.name = "JNT4vip",             .value = kKept},
    {.name = "JNT4run",             .value = ""},
    {.name = "APPWNT",              .value = "0"},
    {.name = "APPWNTSZ",            .value = "0"},
    {.name = "APPWNTD",             .value = ""},
    {.name = "J2TXT",               .value = ""},
    {.name = "J2selected",          .value = kKept},
    {.name = "hardware_choice",     .value = kKept},
    {.name = "mecolor",             .value = "0"},
    {.name = "JNT4DType",           .value = kKept},
    {.name = "JNT4ED",              .value = kKept},
    {.name = "JNT4INET",            .value = kKept},
    {.name = "JNT4II",              .value = kKept},
    {.name = "JNT4hddlet",          .value = kKept},
    {.name = "JNT4hddDir",          .value = kKept},
    {.name = "JNT4hddps",           .value = kKept},
    {.name = "NT4file",             .value = kKept},
    {.name = "NT4dir",              .value = kKept},
    {.name = "NT4perc",             .value = kKept},
    {.name = "JNT4UDir",            .value = kKept},
    {.name = "JNT4FDir",            .value = kKept},
    {.name = "JNT4GDir",            .value = kKept},
    {.name = "JNT4IDir",            .value = kKept},
    {.name = "JNT4workgroup",       .value = kKept},
    {.name = "JNT4backupadmin",     .value = kKept},
    {.name = "JNT4admin",           .value = kKept},
    // UserProfile (the password fields are left out on purpose)
    {.name = "userxp",              .value = kKept},
    {.name = "userav",              .value = kKept},
    {.name = "vistabg",             .value = kKept},
    {.name = "global._username",    .value = kKept},
    {.name = "global._usercompany", .value = kKept},
    {.name = "global._userpc",      .value = kKept},
    {.name = "global._userdomain",  .value = kKept},
    // InputOverlaySettings
    {.name = "global.showmouse",    .value = kKept},
    {.name = "global.mousepos",     .value = kKept},
    {.name = "global.showkb",       .value = kKept},
    {.name = "global.xkb",          .value = kKept},
    {.name = "global.ykb",          .value = kKept},
    {.name = "global.movekb",       .value = kKept},
    {.name = "global.kbcaps",       .value = kKept},
    {.name = "global.kbalt",        .value = kKept},
    {.name = "global.kbctrl",       .value = kKept},
    {.name = "global.kbshift",      .value = kKept},
    {.name = "global.kbkey",        .value = kKept},
    {.name = "global.touchmode",    .value = kKept},
    {.name = "global.touchclick",   .value = "0"},
    {.name = "global.pause",        .value = kKept},
    {.name = "global._vismous",     .value = "1"},
    {.name = "global._vistouch",    .value = "1"},
    {.name = "global._viskey",      .value = "1"},
    {.name = "global.clicked",      .value = kKept},
    {.name = "global.sounds",       .value = kKept},
    // BootManagerSlots
    {.name = "global.ead",          .value = kKept},
    {.name = "global.eaw",          .value = kKept},
    {.name = "global.datos",        .value = kKept},
    // Values outside the records
    {.name = "window",              .value = kKept},
    {.name = "windowsurface",       .value = "0"},
    {.name = "JXPColoricon",        .value = "8060928"},
    {.name = "J95Pause",            .value = "0"},
    {.name = "J95msnremoved",       .value = "0"},
    {.name = "errorblue",           .value = "0"},
    {.name = "viwelcbutton",        .value = "0"},
    {.name = "menosY",              .value = "0"},
    {.name = "nv2",                 .value = "0"},
    {.name = "NVM",                 .value = ""},
    {.name = "NVTXT",               .value = ""},
    {.name = "NVTXTI",              .value = "0"},
    {.name = "NVGTO",               .value = "0"},
    {.name = "limitxtnv",           .value = kKept},
    {.name = "NVTXTNAME",           .value = kKept},
    {.name = "undrl",               .value = kKept},
    {.name = "align",               .value = kKept},
    {.name = "clkopt",              .value = kKept},
    {.name = "clkopt2",             .value = kKept},
    {.name = "global.rdcstr",       .value = ""},
    {.name = "global.sharps",       .value = "0"},
    {.name = "global.strscr",       .value = kKept},
    {.name = "global.nlc",          .value = kKept},
    {.name = "hr",                  .value = kKept},
    {.name = "mi",                  .value = kKept},
    {.name = "sc",                  .value = kKept},
    {.name = "am",                  .value = kKept},
    {.name = "jda",                 .value = kKept},
    {.name = "jmo",                 .value = kKept},
    {.name = "loaddriver",          .value = kKept},
    {.name = "J19passchk",          .value = kKept},
    // The controller's own screens
    {.name = "installani",          .value = "0"},
    {.name = "again",               .value = "0"},
    {.name = "relojmin",            .value = "0"},
    {.name = "relojseg",            .value = "0"},
    {.name = "relojhour",           .value = "0"},
    {.name = "avoidc",              .value = "0"},
    {.name = "J31menu",             .value = "0"},
    {.name = "J31menu2",            .value = "0"},
    {.name = "J31prevactive",       .value = "-1"},
    {.name = "J31bigger",           .value = "1"},
    {.name = "J31MSAVPAUSED",       .value = "0"},
    {.name = "calctMdot",           .value = "0"},
    {.name = "calctop",             .value = ""},
    {.name = "calcstring",          .value = "0"},
    {.name = "errorblue2",          .value = "0"},
    {.name = "XPbar1",              .value = "0"},
    {.name = "w81color",            .value = "17"},
    {.name = "JXPIGNORE3",          .value = "0"},
    {.name = "stickytext",          .value = ""},
    {.name = "pressedme",           .value = "0"},
    {.name = "repeatme",            .value = "1"},
    {.name = "mepause",             .value = "0"},
    {.name = "flashing",            .value = ""},
    {.name = "minimize",            .value = "0"},
    {.name = "minimize2",           .value = "0"},
    {.name = "minimize3",           .value = "0"},
    {.name = "xpfinish",            .value = "39"},
    {.name = "minetime2",           .value = "1"},
    {.name = "cpum",                .value = kDealt},
    {.name = "ramm",                .value = kDealt},
    {.name = "_timetonormal",       .value = "0"},
    {.name = "_timetoid",           .value = "0"},
    {.name = "themebckg",           .value = "0"},
    {.name = "sliding",             .value = "0"},
    {.name = "slidingtime",         .value = "0"},
    {.name = "themetime",           .value = "5999"},
    {.name = "adapter",             .value = "0"},
    {.name = "gadp",                .value = "0"},
    {.name = "rcliX",               .value = "0"},
    {.name = "rcliY",               .value = "0"},
    {.name = "rcliA",               .value = "0"},
    {.name = "winchanger",          .value = "0"},
    {.name = "_allp",               .value = "0"},
    {.name = "global.exiting",      .value = "1"},
    {.name = "global.openprogram",  .value = "0"},
    {.name = "global.openprogram2", .value = "0"},
    {.name = "global.openprogram3", .value = "0"},
    {.name = "_progtemp",           .value = "0"},
    {.name = "_progtemp2",          .value = "0"},
    {.name = "_progtemp3",          .value = "0"},
    {.name = "_nockmous",           .value = "0"},
    {.name = "_nockkey",            .value = "0"},
    {.name = "_nocktouch",          .value = "0"},
    {.name = "_timermous",          .value = "0"},
    {.name = "_timerkey",           .value = "0"},
    {.name = "_timertouch",         .value = "0"},
    {.name = "global._glX",         .value = "0"},
    {.name = "global._glY",         .value = "0"},
    {.name = "global._voypor",      .value = "0"},
    {.name = "contrler",            .value = "0"},
    {.name = "_agif",               .value = "0"},
    {.name = "curX",                .value = "0"},
    {.name = "curY",                .value = "0"},
    {.name = "chklevel",            .value = "0"},
    {.name = "J19cont",             .value = "0"},
    {.name = "M31PX",               .value = "0"},
    {.name = "M31PY",               .value = "0"},
    {.name = "M31SX",               .value = "0"},
    {.name = "M31SY",               .value = "0"},
    {.name = "mx",                  .value = "0"},
    {.name = "my",                  .value = "0"},
    {.name = "mxp",                 .value = "0"},
    {.name = "myp",                 .value = "0"},
    // CardGameBoard
    {.name = "JXPSOLF",             .value = kKept},
    {.name = "JXPSOLF",             .value = kDealt, .from = 1},
    {.name = "JXPSOLFT",            .value = kKept},
    {.name = "JXPSOLFT",            .value = kDealt, .from = 1},
    {.name = "JXPSOLFT2",           .value = kKept},
    {.name = "JXPSOLFT2",           .value = kDealt, .from = 1},
    {.name = "JXPSOLP",             .value = kKept},
    {.name = "JXPSOLP",             .value = "0", .from = 1},
    {.name = "JXPDECKTEMP",         .value = kDealt},
    {.name = "JXPDECK",             .value = "-1"},
    {.name = "JXPDECKM",            .value = "0"},
    {.name = "JXPDECKE",            .value = "0"},
    {.name = "JXPSOLT",             .value = "0"},
    {.name = "JXPSOLT2",            .value = "0"},
    {.name = "JXPSOLSCORE",         .value = "0"},
    {.name = "JXPSOLSCORE2",        .value = "-52"},
    {.name = "JXPSOLTIME",          .value = "0"},
    {.name = "JXPSOLBEGIN",         .value = "0"},
    {.name = "JXPSOLVEGASCLOSE",    .value = "3"},
    // CardGameOptions
    {.name = "JXPSOLDCKMO",         .value = "0"},
    {.name = "JXPSOLSCOREMO",       .value = "1"},
    {.name = "JXPSOLTIMEMO",        .value = "1"},
    {.name = "JXPSOLSTATUSB",       .value = "1"},
    {.name = "JXPSOLOUTDRAG",       .value = "0"},
    {.name = "JXPSOLBCK",           .value = kDealt},
    {.name = "JXPSOLTMPDCKMO",      .value = "-1"},
    {.name = "JXPSOLTMPSCOREMO",    .value = "-1"},
    {.name = "JXPSOLTMPTIMEMO",     .value = "-1"},
    {.name = "JXPSOLTMPSTATUSB",    .value = "-1"},
    {.name = "JXPSOLTMPOUTDRAG",    .value = "-1"},
    {.name = "JXPSOLTMPBCK",        .value = "0"},
    // MineField
    {.name = "JmineL1",             .value = "10"},
    {.name = "JmineL2",             .value = "10"},
    {.name = "JMineM",              .value = "10"},
    {.name = "JMMode",              .value = "1"},
    {.name = "minstatus",           .value = "0"},
    {.name = "minetime",            .value = "0"},
    {.name = "JmineC",              .value = "0"},
    {.name = "JmineC2",             .value = "0"},
    {.name = "global.mineswep",     .value = "0"},
    {.name = "global.mineswep2",    .value = kDealt},
    {.name = "global.globalb",      .value = "10"},
    // CalculatorState
    {.name = "calcdigit",           .value = "0"},
    {.name = "calctemp",            .value = ""},
    {.name = "calcop",              .value = kKept},
    {.name = "calcwrite",           .value = "0"},
    {.name = "calcdot",             .value = "0"},
    {.name = "calcM",               .value = "0"},
    {.name = "calcMdot",            .value = "0"},
    {.name = "calcclpbrd",          .value = ""},
    {.name = "global.inputting",    .value = ""},
};
// clang-format on

using Entry = std::vector<int>;

// Calls f with the indices of every entry of n: none for a plain value, one
// or two for an array, found by reading until an index reads nothing.
int each_entry(const Game& g, const StateName& n, Entry& at, const std::function<void(const Entry&)>& f) {
    // Asks for a value at the present depth before going deeper, so a plain value is visited once
    // with an empty index list. The list handed to f is the walker's own and changes as soon as f
    // returns; a callback that wants to keep the indices has to copy them, as the test does by
    // turning them into a name.
    if (n.read(g, at)) {
        f(at);
        return 1;
    }
    // Ends the recursion for a position that reads nothing at any depth; without it the walk would
    // go on appending zeros to an index past the end. The limit is tested after the read, so an
    // entry with exactly three indices is still visited. A value with four would need a larger
    // limit.
    constexpr size_t kMostIndices = 3;
    if (at.size() == kMostIndices) return 0;
    int found = 0;
    // No upper bound is needed, since the first index with nothing below it ends the loop. For an
    // array of two entries, 0 and 1 are visited, then {2}, {2,0} and {2,0,0} read nothing, and the
    // zero count returns found = 2. Entries therefore have to run from 0 without gaps to be seen.
    for (int i = 0;; ++i) {
        at.push_back(i);
        const int below = each_entry(g, n, at, f);
        // Undone before the return test, so that the shared list is the same on exit as on entry.
        // If the return came first, the index past the end would stay in the list and the caller's
        // next reads would ask for wrong positions.
        at.pop_back();
        if (below == 0) return found;
        // Adds the entries found under this index, not the index itself: in a 2 by 3 array each
        // first index gives 3, and the total is 6. Rows may differ in length, because each is
        // walked to its own end.
        found += below;
    }
}

// Spells an entry the way the table does. The result is also the key of the marker map, so the
// marking pass and the checking pass both have to use it. With the base JNT4IP, {4} gives
// JNT4IP[4]; two indices {1, 2} would end in [1,2], and an empty list leaves the name bare.
std::string entry_name(std::string_view base, const Entry& at) {
    std::string s(base);
    for (size_t k = 0; k < at.size(); ++k) s += (k == 0 ? "[" : ",") + std::to_string(at[k]);
    // The opening bracket comes from the first turn of the loop, so the closing one must be left
    // off when there was no index.
    return at.empty() ? s : s + "]";
}

// The row for one entry, or nullptr.
const Expected* row_for(std::string_view base, const Entry& at) {
    // Three kinds of row can fit: one naming the entry in full, one with a range, and one with the
    // bare name, preferred in that order wherever they stand in the table. JNT4IP[5] gets 255 from
    // its own row, while JNT4IP[1] has none and falls back to the empty string of the plain row.
    const std::string full = entry_name(base, at);
    // Candidates are held back because a better row may still follow. The plain J31PIFDATA row
    // stands before J31PIFDATA[5], so returning at the first fit would expect 0 there instead of
    // 128.
    const Expected* by_name = nullptr;
    const Expected* by_range = nullptr;
    for (const Expected& e : kAfterReset) {
        // Nothing outranks a full match, so the search can stop. For a plain value the full name
        // equals the base name, and the guard leaves that row to the tests below.
        if (!at.empty() && e.name == full) return &e;
        // Whole names are compared, so JXPSOLT is not mistaken for JXPSOLT2, and rows for other
        // entries, such as J31PIFDATA[2] during a search for J31PIFDATA[5], drop out here.
        if (e.name != base) continue;
        // If a bare name had two plain rows, the later would replace the earlier, which would then
        // never be marked as used and would fail the last loop of the test. A range row needs all
        // indices to reach its bound: with from = 1, {0, 3} and {2, 0} fail, while {2, 1} passes
        // and fits the row.
        if (e.from < 0) by_name = &e;
        else if (std::ranges::all_of(at, [&](int i) { return i >= e.from; })) by_range = &e;
    }
    // Null is left only when neither kind was found. The caller reports that as a missing row and
    // does not treat it as a value that lasts.
    return by_range ? by_range : by_name;
}

// Goes over core_state_names twice on one Game: the first pass writes a marker into each entry and
// records it, and after the reset the second pass reads each entry back and judges it by its row.
// A last loop over the table finds rows that no entry used. Together they hold the table and the
// registry in step in both directions. The comparisons are non-fatal, so one run can list many
// differences.
TEST(ResetEveryName, EveryValueOfTheRegistryIsResetOrKeptAsTheTableSays) {
    Game g(1);  // no edition runs, so no default geometry follows the reset
    // Keyed by the full entry name, so that entries of one array do not overwrite each other's
    // record.
    std::map<std::string, std::string> marker;
    for (const StateName& n : core_state_names()) {
        Entry at;
        // The callback returns void, as a fatal gtest assertion requires. A failing ASSERT_TRUE
        // leaves only this callback: the walk goes on with the next entry, and the failed one is
        // still counted.
        const int entries = each_entry(g, n, at, [&](const Entry& e) {
            // The result of write tells whether the value took the text. This probe avoids any
            // need to know the type: a refusal selects the number marker.
            const std::string_view m = n.write(g, e, kTextMarker) ? kTextMarker : kNumberMarker;
            // For a text value this repeats the write just made; for a number it is the write that
            // counts. A value that refuses both markers fails here, because without a marker
            // nothing could show later whether the reset had reached it.
            ASSERT_TRUE(n.write(g, e, m)) << entry_name(n.name, e);
            marker[entry_name(n.name, e)] = std::string(m);
        });
        // A name with no readable entry would never reach the checks in the second pass, so an
        // empty walk has to count as a failure by itself.
        EXPECT_GT(entries, 0) << n.name;
    }

    // Has to run after all the marks are in place and before the first comparison, on the same
    // Game. The mode must be 0: the tests of the reset in reset_test.cpp expect modes 1, -1 and 2
    // to change nothing.
    resetvar(g, 0);

    // Keyed by the address of the row and not by its name, because JXPSOLF and a few other names
    // have two rows and each must be used. The table lasts as long as the program, and row_for
    // returns pointers into it, so the addresses stay valid and comparable.
    std::map<const Expected*, bool> used;
    for (const StateName& n : core_state_names()) {
        Entry at;
        each_entry(g, n, at, [&](const Entry& e) {
            const std::string name = entry_name(n.name, e);
            const Expected* row = row_for(n.name, e);
            // Reported and left at once, since the lines below dereference the row. The return
            // leaves only the callback, so further names without a row are listed in the same run.
            if (!row) {
                ADD_FAILURE() << "no row says what the reset does to " << name;
                return;
            }
            // Set before the comparison, so a row whose value turns out wrong is reported once for
            // that and not a second time as unknown to the registry.
            used[row] = true;
            // Can be dereferenced without a test because each_entry calls back only after a
            // successful read of these same indices, and nothing is written in between.
            const std::string now = *n.read(g, e);
            // The two special values have to be ruled out before the plain comparison, which would
            // otherwise expect the entry to read (kept) or (dealt).
            if (row->value == kKept) EXPECT_EQ(now, marker[name]) << name << " should last through the reset";
            else if (row->value == kDealt) EXPECT_NE(now, marker[name]) << name << " should be drawn afresh";
            else EXPECT_EQ(now, row->value) << name;
        });
    }
    // The loop variable must be a reference: the address of a copy would not be among the keys.
    // Looking up a row that was never used inserts false, which fails the check. That also catches
    // an index beyond the end of its array and a plain row whose entries are all taken by narrower
    // rows.
    for (const Expected& e : kAfterReset) EXPECT_TRUE(used[&e]) << "no value of the registry is " << e.name;
}

}  // namespace
}  // namespace rd

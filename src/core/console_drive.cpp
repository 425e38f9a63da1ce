/*
 * Holds the contents of the simulated drive C as one constant table, read through drive_entries.
 * The console finds an entry by joining its directory and name into a full path, so both are
 * written in upper case and a directory carries no trailing backslash, except for the root. A
 * directory needs an entry of its own in its parent, or the console will not enter it even when
 * files name it. DIR lists entries in table order, without sorting. A file with a text can be
 * shown by TYPE and has its size measured; the others show only the size written here.
 */
#include "core/console_drive.h"

namespace rd {

namespace {

// Lines are parted by a plain line feed and the last has none, so TYPE prints three lines and no
// blank one after them. The 89 characters hold 2 line feeds, which DIR counts twice: 91 bytes.
constexpr std::string_view kAutoexec =
    "SET BLASTER=A220 I5 D1 T4\n"
    "SET PATH=C:\\WINDOWS;C:\\WINDOWS\\COMMAND\n"
    "SET TEMP=C:\\WINDOWS\\TEMP";

// Editing a text needs no change in the table, whose size of 0 is not used while the text is not
// empty. With COMMAND.COM at 92,870 bytes, AUTOEXEC.BAT at 91 and this file at 59, DIR of the root
// adds up to 93,020 bytes.
constexpr std::string_view kConfig =
    "DEVICE=C:\\WINDOWS\\HIMEM.SYS\n"
    "DOS=HIGH\n"
    "FILES=40\n"
    "BUFFERS=20";

// The empty lines between the sections come out of TYPE as blank lines. With 109 characters, 10 of
// them line feeds, the listing shows 119 bytes.
constexpr std::string_view kWinIni =
    "[windows]\n"
    "load=\n"
    "run=\n"
    "NullPort=None\n"
    "\n"
    "[Desktop]\n"
    "Wallpaper=(None)\n"
    "TileWallpaper=0\n"
    "\n"
    "[intl]\n"
    "sCountry=United States";

// Listed as 103 bytes: 97 characters and 6 line feeds counted once more. A "#" put into one of
// these texts would be safe to show, because the console escapes each output line.
constexpr std::string_view kSystemIni =
    "[boot]\n"
    "shell=Explorer.exe\n"
    "system.drv=system.drv\n"
    "drivers=mmsystem.dll\n"
    "\n"
    "[386Enh]\n"
    "woafont=dosapp.fon";

// Eight characters, the width the date column of DIR expects; it is printed without padding, so a
// longer or shorter one would push the time out of line.
constexpr std::string_view kD = "07-11-95";  // the release build
// DIR pads the time on the left to six characters, so an hour of two digits still fits.
constexpr std::string_view kT = "9:50a";
// Directories and the start-up and settings files carry the setup date, the same one the console
// prints for "." and "..", so the two kinds of line agree.
constexpr std::string_view kI = kSetupDate;
// Goes with kI in each entry, as kT goes with kD.
constexpr std::string_view kIt = kSetupTime;

// clang-format off
constexpr DriveEntry kDrive[] = {
    {.dir = "C:\\",                    .name = "WINDOWS",  .ext = "",    .is_dir = true,  .size = 0,      .date = kI, .time = kIt, .text = ""},
    {.dir = "C:\\",                    .name = "PROGRA~1", .ext = "",    .is_dir = true,  .size = 0,      .date = kI, .time = kIt, .text = ""},
    {.dir = "C:\\",                    .name = "COMMAND",  .ext = "COM", .is_dir = false, .size = 92870,  .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\",                    .name = "AUTOEXEC", .ext = "BAT", .is_dir = false, .size = 0,      .date = kI, .time = kIt, .text = kAutoexec},
    {.dir = "C:\\",                    .name = "CONFIG",   .ext = "SYS", .is_dir = false, .size = 0,      .date = kI, .time = kIt, .text = kConfig},
    {.dir = "C:\\WINDOWS",             .name = "COMMAND",  .ext = "",    .is_dir = true,  .size = 0,      .date = kI, .time = kIt, .text = ""},
    {.dir = "C:\\WINDOWS",             .name = "SYSTEM",   .ext = "",    .is_dir = true,  .size = 0,      .date = kI, .time = kIt, .text = ""},
    {.dir = "C:\\WINDOWS",             .name = "FONTS",    .ext = "",    .is_dir = true,  .size = 0,      .date = kI, .time = kIt, .text = ""},
    {.dir = "C:\\WINDOWS",             .name = "HELP",     .ext = "",    .is_dir = true,  .size = 0,      .date = kI, .time = kIt, .text = ""},
    {.dir = "C:\\WINDOWS",             .name = "TEMP",     .ext = "",    .is_dir = true,  .size = 0,      .date = kI, .time = kIt, .text = ""},
    {.dir = "C:\\WINDOWS",             .name = "WIN",      .ext = "COM", .is_dir = false, .size = 22679,  .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS",             .name = "WIN",      .ext = "INI", .is_dir = false, .size = 0,      .date = kI, .time = kIt, .text = kWinIni},
    {.dir = "C:\\WINDOWS",             .name = "SYSTEM",   .ext = "INI", .is_dir = false, .size = 0,      .date = kI, .time = kIt, .text = kSystemIni},
    {.dir = "C:\\WINDOWS",             .name = "EXPLORER", .ext = "EXE", .is_dir = false, .size = 204288, .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS",             .name = "CALC",     .ext = "EXE", .is_dir = false, .size = 59392,  .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS",             .name = "NOTEPAD",  .ext = "EXE", .is_dir = false, .size = 34304,  .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS",             .name = "SOL",      .ext = "EXE", .is_dir = false, .size = 180224, .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS",             .name = "WINMINE",  .ext = "EXE", .is_dir = false, .size = 24064,  .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS",             .name = "REGEDIT",  .ext = "EXE", .is_dir = false, .size = 120320, .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS",             .name = "MSPAINT",  .ext = "EXE", .is_dir = false, .size = 344064, .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\COMMAND",    .name = "ATTRIB",   .ext = "EXE", .is_dir = false, .size = 15252,  .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\COMMAND",    .name = "CHKDSK",   .ext = "EXE", .is_dir = false, .size = 28096,  .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\COMMAND",    .name = "EDIT",     .ext = "COM", .is_dir = false, .size = 69902,  .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\COMMAND",    .name = "FDISK",    .ext = "EXE", .is_dir = false, .size = 63116,  .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\COMMAND",    .name = "FORMAT",   .ext = "COM", .is_dir = false, .size = 40135,  .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\COMMAND",    .name = "MEM",      .ext = "EXE", .is_dir = false, .size = 32146,  .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\COMMAND",    .name = "MORE",     .ext = "COM", .is_dir = false, .size = 10471,  .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\COMMAND",    .name = "SCANDISK", .ext = "EXE", .is_dir = false, .size = 142353, .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\COMMAND",    .name = "XCOPY",    .ext = "EXE", .is_dir = false, .size = 3878,   .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\SYSTEM",     .name = "GDI",      .ext = "EXE", .is_dir = false, .size = 141136, .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\SYSTEM",     .name = "KRNL386",  .ext = "EXE", .is_dir = false, .size = 75490,  .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\SYSTEM",     .name = "USER",     .ext = "EXE", .is_dir = false, .size = 264016, .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\SYSTEM",     .name = "KERNEL32", .ext = "DLL", .is_dir = false, .size = 413696, .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\SYSTEM",     .name = "SHELL32",  .ext = "DLL", .is_dir = false, .size = 823808, .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\FONTS",      .name = "ARIAL",    .ext = "TTF", .is_dir = false, .size = 65692,  .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\FONTS",      .name = "COUR",     .ext = "TTF", .is_dir = false, .size = 78292,  .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\FONTS",      .name = "TIMES",    .ext = "TTF", .is_dir = false, .size = 83260,  .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\WINDOWS\\HELP",       .name = "WINDOWS",  .ext = "HLP", .is_dir = false, .size = 299927, .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\PROGRA~1",            .name = "ACCESS~1", .ext = "",    .is_dir = true,  .size = 0,      .date = kI, .time = kIt, .text = ""},
    {.dir = "C:\\PROGRA~1",            .name = "PLUS!",    .ext = "",    .is_dir = true,  .size = 0,      .date = kI, .time = kIt, .text = ""},
    {.dir = "C:\\PROGRA~1\\ACCESS~1",  .name = "WORDPAD",  .ext = "EXE", .is_dir = false, .size = 204800, .date = kD, .time = kT,  .text = ""},
    {.dir = "C:\\PROGRA~1\\PLUS!",     .name = "IEXPLORE", .ext = "EXE", .is_dir = false, .size = 226816, .date = kD, .time = kT,  .text = ""},
};
// clang-format on

}  // namespace

// The span looks straight at the constant table, which lasts as long as the program, so callers
// may keep pointers to entries, as find_file does. The table's length travels with the span, and a
// new entry needs no count to be changed.
std::span<const DriveEntry> drive_entries() { return kDrive; }

}  // namespace rd

/*
 * Holds the content of the category pages as constant tables and finds the entry for a window.
 * Each table lists a page's pieces by row and line, and the page list ties a table to its window,
 * its label in the left pane and, for long pages, the rows each scroll position starts from. The
 * painter reads the pieces in order but places each by its own row, line and x, so the order in a
 * table does not move anything. The entries refer to the tables without owning them, which works
 * because all of them last as long as the program.
 */
#include "vista/windows/control_panel_pages.h"

#include <algorithm>
#include <iterator>

#include "vista/shell/window_boxes.h"

namespace rd {

namespace {

// clang-format off
constexpr TaskPiece kAccounts[] = {
    heading(0, 0, "User Accounts"),
    link(0, 1, 181, "Change your account picture#Change your account password"), bar(0, 1, 300), shield(0, 1, 304),
    link(0, 1, 320, "Add or remove user accounts"), bar(0, 1, 440),
    heading(1, 1, "Parental Controls"),
    shield(1, 1, 181), link(1, 1, 197, "Set up parental controls for any user"), bar(1, 1, 349), shield(1, 1, 353),
    link(1, 1, 369, "View activity reports"),
    heading(2, 2, "Windows CardSpace"),
    link(2, 1, 181, "Manage information Cards that are used to log on to online services"),
};

// The x positions are fixed numbers, as nothing measures the texts when they are drawn. In the
// first line a link starts at 181, its bar stands at 302 and the next link starts 4 pixels later,
// at 306. Changing a text therefore means moving the bar after it and whatever follows on that
// line.
constexpr TaskPiece kEaseOfAccess[] = {
    heading(0, 3, "Ease of Access Center"),
    link(0, 1, 181, "Let Windows suggest settings"), bar(0, 1, 302), link(0, 1, 306, "Optimize visual display"), bar(0, 1, 400),
    link(0, 2, 181, "Replace sounds with visual cues"), bar(0, 2, 313), link(0, 2, 317, "Change how your mouse works"), bar(0, 2, 448),
    link(0, 3, 181, "Change how your keyboard works"),
    heading(1, 4, "Speech Recognition Options"),
    link(1, 1, 181, "Start speech recognition"), bar(1, 1, 280), link(1, 1, 284, "Set up a microphone"),
};

// A bar also ends a line when the row's links go on below, so the first two lines of both rows
// close with one and the third does not. Three lines are the most a row can hold: a fourth would
// lie at 25 + 30 = 55 below the row's top, against the next row's start at 56.
constexpr TaskPiece kClock[] = {
    heading(0, 10, "Date and Time"),
    link(0, 1, 181, "Set time and date"), bar(0, 1, 256), link(0, 1, 260, "Change the time zone"), bar(0, 1, 352),
    link(0, 2, 181, "Add clocks for different time zones"), bar(0, 2, 323),
    link(0, 3, 181, "Add the Clock gadget to Windows Sidebar"),
    heading(1, 11, "Regional and Language Options"),
    link(1, 1, 181, "Change the country or region"), bar(1, 1, 302),
    link(1, 2, 181, "Change the date, time, or number format"), bar(1, 2, 354),
    link(1, 3, 181, "Change keyboards or other input methods"),
};

// Five rows fit the page without scrolling, so all of them are in view at once. Row 4 uses the
// smaller first offset: its lines lie at 51 + 224 + 22 = 297 and 307 below the window's top. A
// link that follows a shield starts at 196 instead of 181 to leave room for it.
constexpr TaskPiece kNetwork[] = {
    heading(0, 26, "Network and Sharing Center"),
    link(0, 1, 181, "View network status and tasks"), bar(0, 1, 307), link(0, 1, 311, "Connect to a network"), bar(0, 1, 401),
    link(0, 2, 181, "View network computers and devices"), bar(0, 2, 334), link(0, 2, 338, "Add a device to the network"), bar(0, 2, 455),
    link(0, 3, 181, "Set up file sharing"),
    heading(1, 25, "Internet Options"),
    link(1, 1, 181, "Connect to the Internet"), bar(1, 1, 278), link(1, 1, 282, "Change your homepage"), bar(1, 1, 382),
    link(1, 2, 181, "Manage browser add-ons"), bar(1, 2, 286), link(1, 2, 290, "Delete browsing history and cookies"),
    heading(2, 24, "Windows Firewall"),
    shield(2, 1, 181, 0), link(2, 1, 196, "Turn Windows Firewall on or off"), bar(2, 1, 327),
    shield(2, 2, 181, 0), link(2, 2, 196, "Allow a program through Windows Firewall"),
    heading(3, 27, "People Near Me"),
    link(3, 1, 181, "Sign in or out of People Near Me"), bar(3, 1, 315), link(3, 1, 319, "Change People Near Me settings"),
    heading(4, 28, "Sync Center"),
    link(4, 1, 181, "Sync with other computers, mobile devices, or network folders"), bar(4, 1, 437),
    link(4, 2, 181, "View sync results"), bar(4, 2, 252), link(4, 2, 256, "Resolve sync conflicts"),
};

// A link too long for its line is split into two pieces, the second starting the next line at 181:
// "Use an older program with this version" goes on as "of Windows". Both halves need the same
// wording kept together when edited. The six rows are one more than the five slots, so this page
// scrolls, showing rows 0 to 4 and then 1 to 5.
constexpr TaskPiece kPrograms[] = {
    heading(0, 5, "Programs and Features"),
    link(0, 1, 181, "Uninstall a program"), bar(0, 1, 262), shield(0, 1, 266), link(0, 1, 282, "Turn Windows features on or off"), bar(0, 1, 415),
    link(0, 2, 181, "View installed updates"), bar(0, 2, 273), link(0, 2, 277, "Use an older program with this version"),
    link(0, 3, 181, "of Windows"), bar(0, 3, 230), link(0, 3, 234, "How to install a program"),
    heading(1, 6, "Windows Defender"),
    link(1, 1, 181, "Scan for spyware and other potentially unwanted software"), bar(1, 1, 421),
    link(1, 2, 181, "View currently running programs"),
    heading(2, 7, "Default Programs"),
    link(2, 1, 181, "Stop a program from running at startup"), bar(2, 1, 343), link(2, 1, 347, "Change default settings for"),
    link(2, 2, 181, "media or devices"), bar(2, 2, 252), link(2, 2, 256, "Make a file type open a specific program"), bar(2, 2, 424),
    link(2, 3, 181, "Set you default programs"),
    heading(3, 8, "Windows SideShow"),
    link(3, 1, 181, "Set up a secondary display to use with Windows SideShow"),
    heading(4, 9, "Windows Sidebar Properties"),
    link(4, 1, 181, "Add gadgets to Sidebar"), bar(4, 1, 276), link(4, 1, 280, "Uninstall a gadget"),
    heading(5, 5, "Get Programs Online"),
    link(5, 1, 181, "Manage programs you buy online (digital locker)"),
};

// A badge number belongs to the subject and not to the row: Windows Firewall has 24 here in row 1
// and also in row 2 of the network page. The last argument of a shield is its shift downwards, so
// with 0 it starts level with its link, which for row 1 on the first page is 51 + 56 + 25 = 132.
constexpr TaskPiece kSecurity[] = {
    heading(0, 23, "Security Center"),
    link(0, 1, 181, "Check for updates"), bar(0, 1, 257), link(0, 1, 261, "Check this computer's security status"), bar(0, 1, 413),
    link(0, 2, 181, "Turn automatic updating on or off"), bar(0, 2, 320), shield(0, 2, 324), link(0, 2, 340, "Check firewall status"), bar(0, 2, 426),
    link(0, 3, 181, "Require a password when the computer wakes"),
    heading(1, 24, "Windows Firewall"),
    shield(1, 1, 181, 0), link(1, 1, 196, "Turn Windows Firewall on or off"), bar(1, 1, 327),
    shield(1, 2, 181, 0), link(1, 2, 196, "Allow a program through Windows Firewall"),
    heading(2, 15, "Windows Update"),
    link(2, 1, 181, "Turn automatic updating on or off"), bar(2, 1, 320), link(2, 1, 324, "Check for updates"), bar(2, 1, 400),
    heading(3, 6, "Windows Defender"),
    link(3, 1, 181, "Scan for spyware and other unwanted software"),
    heading(4, 25, "Internet Options"),
    link(4, 1, 181, "Change security settings"), bar(4, 1, 282), link(4, 1, 286, "Delete browsing history and cookies"), bar(4, 1, 434),
    link(4, 2, 181, "Manage browser add-ons"),
    heading(5, 1, "Parental Controls"),
    shield(5, 1, 181), link(5, 1, 196, "Set up parental controls for any user"), bar(5, 1, 347),
    shield(5, 2, 181), link(5, 2, 196, "View activity reports"),
};

// Fonts is row 4 and shows on both scroll positions, in slot 4 and then in slot 3. Its link lies
// at 51 + 224 + 22 = 297 on the first and at 51 + 168 + 22 = 241 on the second, with the smaller
// offset of 22 both times.
constexpr TaskPiece kAppearance[] = {
    heading(0, 29, "Personalization"),
    link(0, 1, 181, "Change desktop background"), bar(0, 1, 299), link(0, 1, 303, "Change the color scheme"), bar(0, 1, 408),
    link(0, 2, 181, "Adjust screen resolution"), bar(0, 2, 279), link(0, 2, 283, "Change screen saver"), bar(0, 2, 371),
    link(0, 3, 181, "Change the theme"),
    heading(1, 30, "Taskbar and Start Menu"),
    link(1, 1, 181, "Customize the Start menu"), bar(1, 1, 289), link(1, 1, 293, "Customize icons on the task bar"), bar(1, 1, 427),
    link(1, 2, 181, "Change the picture on the Start menu"),
    heading(2, 3, "Ease of Access Center"),
    link(2, 1, 181, "Accommodate low vision"), bar(2, 1, 283), link(2, 1, 287, "Change screen reader"), bar(2, 1, 379),
    link(2, 2, 181, "Underline keyboard shortcuts and access keys"), bar(2, 2, 370),
    link(2, 3, 181, "Turn High Contrast on or off"),
    heading(3, 31, "Folder Options"),
    link(3, 1, 181, "Specify single- or double-click to open"), bar(3, 1, 338), link(3, 1, 342, "Use Classic Windows folders"), bar(3, 1, 458),
    link(3, 2, 181, "Show hidden files and folders"),
    heading(4, 32, "Fonts"),
    link(4, 1, 181, "Install or remove fonts"),
    heading(5, 9, "Windows Sidebar Properties"),
    link(5, 1, 181, "Add gadgets to Sidebar"), bar(5, 1, 277),
    link(5, 2, 181, "Choose wheter to keep Sidebar on top of other Windows"),
};

// The rows are seen as 0 to 4, 5 to 9 and 6 to 10, so row 10 appears only at the last position.
// There it fills slot 4 but takes the usual offset of 25, since the exception is for row number 4:
// its first line is at 51 + 224 + 25 = 300. The height of 10 given for two of its bars equals the
// distance between lines.
constexpr TaskPiece kSystem[] = {
    heading(0, 12, "Welcome Center"),
    link(0, 1, 181, "Get started with Windows"), bar(0, 1, 287),
    link(0, 2, 181, "Find which version of Windows you are using"),
    heading(1, 13, "Backup and Restore Center"),
    link(1, 1, 181, "Backup your computer"), bar(1, 1, 275), link(1, 1, 279, "Restore files from backup"),
    heading(2, 14, "System"),
    link(2, 1, 181, "View amount of RAM and processor speed"), bar(2, 1, 354),
    link(2, 2, 181, "Check your computer's Windows Experience Index base score"), bar(2, 2, 434),
    shield(2, 3, 181), link(2, 3, 197, "Allow remote access"), bar(2, 3, 281), link(2, 3, 285, "See the name of this computer"),
    heading(3, 15, "Windows Update"),
    link(3, 1, 181, "Turn automatic updating on or off"), bar(3, 1, 321), link(3, 1, 325, "Check for updates"), bar(3, 1, 401),
    link(3, 2, 181, "View installed updates"),
    heading(4, 16, "Power Options"),
    link(4, 1, 181, "Require a password when the computer wakes"), bar(4, 1, 374),
    link(4, 2, 181, "Change what the power buttons do"), bar(4, 2, 327),
    link(4, 3, 181, "Change when computer sleeps"),
    heading(5, 17, "Indexing Options"),
    link(5, 1, 181, "Change how Windows searches"),
    heading(6, 18, "Problem Reports and Solutions"),
    link(6, 1, 181, "Check for new solutions"), bar(6, 1, 280), link(6, 1, 284, "Choose how to check for solutions"), bar(6, 1, 425),
    link(6, 2, 181, "View problem history"),
    heading(7, 19, "Performance Information and Tools"),
    link(7, 1, 181, "Check your computer's Windows Experience Index base score"), bar(7, 1, 434),
    link(7, 2, 181, "Use tools to improve performance"),
    heading(8, 20, "Device Manager"),
    shield(8, 1, 181), link(8, 1, 196, "View hardware and devices"), bar(8, 1, 309), shield(8, 1, 313), link(8, 1, 329, "Update device drivers"),
    heading(10, 22, "Administrative Tools"),
    link(10, 1, 181, "Free up disk space"), bar(10, 1, 259), shield(10, 1, 263), link(10, 1, 279, "Defragment your hard drive"), bar(10, 1, 394),
    shield(10, 2, 181), link(10, 2, 196, "Create and format hard disk partitions"), bar(10, 2, 353, 10), shield(10, 2, 357),
    link(10, 2, 373, "View event logs"), bar(10, 2, 440, 10),
    shield(10, 3, 181), link(10, 3, 196, "Schedule tasks"),
};

// The longest list, with rows 0 to 15. The shields given a shift of 1 sit one pixel below the top
// of their line: on the second position row 5 is in slot 0, its link at 51 + 25 = 76 and its
// shield at 77. Row 13 is one link split over two lines.
constexpr TaskPiece kHardware[] = {
    heading(0, 33, "Printers"),
    link(0, 1, 181, "Add a printer"), bar(0, 1, 236), link(0, 1, 240, "Change default printer"), bar(0, 1, 334), link(0, 1, 338, "Remove a printer"),
    heading(1, 34, "AutoPlay"),
    link(1, 1, 181, "Change default settings for media or devices"), bar(1, 1, 365),
    link(1, 2, 181, "Play CDs or other media automatically"),
    heading(2, 35, "Sound"),
    link(2, 1, 181, "Adjust system volume"), bar(2, 1, 273), link(2, 1, 277, "Change system sounds"), bar(2, 1, 373),
    link(2, 2, 181, "Manage audio devices"),
    heading(3, 36, "Mouse"),
    link(3, 1, 181, "Change button settings"), bar(3, 1, 277), link(3, 1, 281, "Change pointer appearance"),
    heading(4, 16, "Power Options"),
    link(4, 1, 181, "Change power-saving settings"), bar(4, 1, 306), link(4, 1, 310, "Change what the power buttons do"), bar(4, 1, 456),
    link(4, 2, 181, "Require a password when the computer wakes"), bar(4, 2, 374),
    link(4, 3, 181, "Change when computer sleeps"),
    heading(5, 29, "Personalization"),
    shield(5, 1, 181, 1), link(5, 1, 196, "Change size of on-screen items"), bar(5, 1, 326), link(5, 1, 330, "Adjust screen resolution"), bar(5, 1, 428),
    link(5, 2, 181, "How to correct monitor flicker (refresh rate)"),
    heading(6, 37, "Scanners and Cameras"),
    link(6, 1, 181, "View scanners and cameras"),
    heading(7, 38, "Keyboard"),
    link(7, 1, 181, "Change cursor blink rate"), bar(7, 1, 282), link(7, 1, 286, "Check keyboard status"),
    heading(8, 20, "Device Manager"),
    shield(8, 1, 181, 1), link(8, 1, 196, "View hardware and devices"), bar(8, 1, 309), shield(8, 1, 313, 1), link(8, 1, 329, "Update device drivers"),
    heading(9, 39, "Phone and Modem Options"),
    link(9, 1, 181, "Set up dialing rules"),
    heading(10, 40, "Game Controllers"),
    link(10, 1, 181, "Set up USB game controllers"),
    heading(11, 8, "Windows SideShow"),
    link(11, 1, 181, "Set up a secondary display to use with Windows SideShow"),
    heading(12, 41, "Pen and Input Devices"),
    link(12, 1, 181, "Change tablet pen settings"),
    heading(13, 42, "Color Management"),
    link(13, 1, 181, "Change advanced color management settings for displays, scanners,"),
    link(13, 2, 181, "and printers"),
    heading(14, 43, "Tablet PC Settings"),
    link(14, 1, 181, "Change screen orientation"),
    heading(15, 44, "Bluetooth Devices"),
    link(15, 1, 181, "Add a Wireless Device"), bar(15, 1, 272), link(15, 1, 276, "Bluetooth Settings"),
};

// Where each page of the long lists begins, and the thumb's top on it.
constexpr int kTwoPages[] = {0, 1};
// One top for each entry of kTwoPages, in the same order. The second is measured from the window's
// bottom, so the thumb, 240 high, ends at kSY - 15 however tall the window is.
constexpr int kTwoPageThumb[] = {59, kSY - 255};
// The last start is the row count less the five slots, 11 - 5 = 6, which keeps the last position
// from running past the list.
constexpr int kSystemPages[] = {0, 5, 6};
// The middle top is one thumb height below the first, 59 + 88 = 147, and the last again ends at
// kSY - 15.
constexpr int kSystemThumb[] = {59, 147, kSY - 103};
// The same rule gives 16 - 5 = 11 for the last start, so the final step moves by a single row
// where the others move by five.
constexpr int kHardwarePages[] = {0, 5, 10, 11};
// Tops step by the thumb's height of 70, from 59 to 129 to 199, and the last ends at kSY - 85 + 70
// = kSY - 15.
constexpr int kHardwareThumb[] = {59, 129, 199, kSY - 85};

// first_rows, thumb_h and thumb_y go together: an empty first_rows makes a page that does not
// scroll, and otherwise thumb_y needs at least as many entries, since one page number indexes
// both. rows sets the number of slots that light only on pages that do not scroll. marker_y
// follows the page's own label: one pixel below its top for a single line, such as 78 and 79, and
// six below for a label of two lines, such as 178 and 184.
constexpr CategoryFace kPages[] = {
    {.w = 33, .own_label = kPaneAccounts,     .marker_y = 184, .own_font = "sans7b", .rows = 3,  .pieces = kAccounts,
     .first_rows = {}, .thumb_h = 0, .thumb_y = {}, .note = {}},
    {.w = 37, .own_label = kPaneAdditional,   .marker_y = 290, .own_font = "sans7b", .rows = 0,  .pieces = {},
     .first_rows = {}, .thumb_h = 0, .thumb_y = {}, .note = "There are no items to display."},
    {.w = 38, .own_label = kPaneEaseOfAccess, .marker_y = 270, .own_font = "sans7b", .rows = 2,  .pieces = kEaseOfAccess,
     .first_rows = {}, .thumb_h = 0, .thumb_y = {}, .note = {}},
    {.w = 39, .own_label = kPanePrograms,     .marker_y = 159, .own_font = "sans7b", .rows = 6,  .pieces = kPrograms,
     .first_rows = kTwoPages, .thumb_h = 240, .thumb_y = kTwoPageThumb, .note = {}},
    {.w = 40, .own_label = kPaneClock,        .marker_y = 245, .own_font = "sans7b", .rows = 2,  .pieces = kClock,
     .first_rows = {}, .thumb_h = 0, .thumb_y = {}, .note = {}},
    {.w = 41, .own_label = kPaneSystem,       .marker_y = 79,  .own_font = "sans5b", .rows = 11, .pieces = kSystem,
     .first_rows = kSystemPages, .thumb_h = 88, .thumb_y = kSystemThumb, .note = {}},
    {.w = 42, .own_label = kPaneSecurity,     .marker_y = 99,  .own_font = "sans7b", .rows = 6,  .pieces = kSecurity,
     .first_rows = kTwoPages, .thumb_h = 240, .thumb_y = kTwoPageThumb, .note = {}},
    {.w = 43, .own_label = kPaneNetwork,      .marker_y = 119, .own_font = "sans7b", .rows = 5,  .pieces = kNetwork,
     .first_rows = {}, .thumb_h = 0, .thumb_y = {}, .note = {}},
    {.w = 44, .own_label = kPaneAppearance,   .marker_y = 214, .own_font = "sans7b", .rows = 6,  .pieces = kAppearance,
     .first_rows = kTwoPages, .thumb_h = 240, .thumb_y = kTwoPageThumb, .note = {}},
    {.w = 45, .own_label = kPaneHardware,     .marker_y = 139, .own_font = "sans5b", .rows = 16, .pieces = kHardware,
     .first_rows = kHardwarePages, .thumb_h = 70, .thumb_y = kHardwareThumb, .note = {}},
};
// clang-format on

}  // namespace

// Returns a pointer into the constant table, which the caller neither frees nor outlives, or null
// when the window is not a category page. The painter depends on that null to draw nothing.
const CategoryFace* category_face(int w) {
    // The search stops at the first match, so a second entry with the same window number would
    // never be reached.
    const auto it = std::find_if(std::begin(kPages), std::end(kPages), [w](const CategoryFace& p) { return p.w == w; });
    // The end must be ruled out before the iterator is dereferenced to get the entry's address.
    return it == std::end(kPages) ? nullptr : &*it;
}

}  // namespace rd

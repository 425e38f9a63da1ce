/*
 * Holds the names and icons of the Windows folder's list and cuts out one page of them on request.
 * The entries lie in a single array, page after page, and each source line is one row on the
 * screen. The alphabetical order, however, runs down the columns: Command, Config and Cookies
 * stand under each other, while Command, Wangsamp and Desktop share the first row. Inserting a
 * name in its proper place therefore shifts the entries after it down their column, into the next
 * column and on to the next page, not just along the row.
 */
#include "ed95/windows/folders/windows_folder_list.h"

#include <array>

namespace rd {

namespace {

// Some names stand twice on a page ("Command", "Config", "Sol" ...): a folder
// and a file, or a program and its settings.
// clang-format off
constexpr std::array<ListEntry, kListPages * kListPageEntries> kEntries = {{
    // page 0
    {.name = "Command", .icon = 22},                   {.name = "Wangsamp", .icon = 22},       {.name = "Desktop", .icon = 44},
    {.name = "Config", .icon = 22},                    {.name = "Accessor", .icon = 44},       {.name = "Dialer", .icon = 11},
    {.name = "Cookies", .icon = 22},                   {.name = "Accstat", .icon = 45},        {.name = "dialer", .icon = 48},
    {.name = "Cursors", .icon = 22},                   {.name = "Black Thatch", .icon = 46},   {.name = "Display", .icon = 13},
    {.name = "Favorites", .icon = 22},                 {.name = "Blue Rivets", .icon = 46},    {.name = "Document", .icon = 44},
    {.name = "Fonts", .icon = 22},                     {.name = "Bubbles", .icon = 46},        {.name = "Dosprmpt", .icon = 10},
    {.name = "Help", .icon = 22},                      {.name = "Calc", .icon = 9},            {.name = "Emm386", .icon = 47},
    {.name = "History", .icon = 43},                   {.name = "Carved Stone", .icon = 46},   {.name = "Exchange", .icon = 13},
    {.name = "Java", .icon = 22},                      {.name = "Cdplayer", .icon = 33},       {.name = "Exchng32", .icon = 48},
    {.name = "Media", .icon = 22},                     {.name = "Circles", .icon = 46},        {.name = "Explorer", .icon = 0},
    {.name = "SendTo", .icon = 22},                    {.name = "Command", .icon = 47},        {.name = "Expostrt", .icon = 49},
    {.name = "Start Menu", .icon = 22},                {.name = "Config", .icon = 13},         {.name = "Extra", .icon = 13},
    {.name = "System", .icon = 22},                    {.name = "Control", .icon = 47},        {.name = "Extrac32", .icon = 47},
    {.name = "Temp", .icon = 22},                      {.name = "Control", .icon = 48},        {.name = "Faq", .icon = 13},
    {.name = "Temporary Internet Files", .icon = 22},  {.name = "Defrag", .icon = 6},          {.name = "Filexfer", .icon = 50},
    // page 1
    {.name = "Fontview", .icon = 52},                  {.name = "K2v_dig", .icon = 48},        {.name = "Notepad", .icon = 23},
    {.name = "Freecell", .icon = 27},                  {.name = "K2v_hwc", .icon = 48},        {.name = "Online1", .icon = 44},
    {.name = "Games", .icon = 44},                     {.name = "K2v_swc", .icon = 48},        {.name = "Onlinese", .icon = 44},
    {.name = "gcc", .icon = 48},                       {.name = "Main", .icon = 44},           {.name = "Packager", .icon = 54},
    {.name = "General", .icon = 13},                   {.name = "Modemdet", .icon = 13},       {.name = "Pbrush", .icon = 55},
    {.name = "Grpconv", .icon = 53},                   {.name = "Mouse", .icon = 13},          {.name = "Pinstripe", .icon = 46},
    {.name = "Hardware", .icon = 13},                  {.name = "Mplayer", .icon = 34},        {.name = "Powerpnt", .icon = 48},
    {.name = "Houndstooth", .icon = 46},               {.name = "Msdosdrv", .icon = 13},       {.name = "Printers", .icon = 13},
    {.name = "Infrared", .icon = 13},                  {.name = "Mshearts", .icon = 28},       {.name = "Progman", .icon = 53},
    {.name = "Internet Mail", .icon = 19},             {.name = "Msn", .icon = 13},            {.name = "Progman", .icon = 48},
    {.name = "Internet News", .icon = 18},             {.name = "Msoffice", .icon = 48},       {.name = "Programs", .icon = 44},
    {.name = "Internet", .icon = 44},                  {.name = "Multimed", .icon = 44},       {.name = "Programs", .icon = 13},
    {.name = "Internet", .icon = 13},                  {.name = "Netdde", .icon = 47},         {.name = "Protocol", .icon = 48},
    {.name = "Ios", .icon = 48},                       {.name = "Netdet", .icon = 48},         {.name = "Pws", .icon = 13},
    {.name = "Jview", .icon = 47},                     {.name = "Network", .icon = 13},        {.name = "Qfecheck", .icon = 56},
    // page 2
    {.name = "Qtw", .icon = 48},                       {.name = "Straw Mat", .icon = 46},      {.name = "Wavemix", .icon = 48},
    {.name = "Readme", .icon = 13},                    {.name = "Support", .icon = 13},        {.name = "Waves", .icon = 46},
    {.name = "Regedit", .icon = 57},                   {.name = "System.cb", .icon = 59},      {.name = "Welcome", .icon = 63},
    {.name = "reginfo", .icon = 13},                   {.name = "System", .icon = 48},         {.name = "Win", .icon = 47},
    {.name = "Rundll", .icon = 58},                    {.name = "Systemto", .icon = 44},       {.name = "Win", .icon = 48},
    {.name = "Rundll32", .icon = 58},                  {.name = "Taskman", .icon = 61},        {.name = "Win386.swp", .icon = 59},
    {.name = "Scandskw", .icon = 4},                   {.name = "Telephon", .icon = 48},       {.name = "Winfile", .icon = 64},
    {.name = "Script", .icon = 14},                    {.name = "Tiles", .icon = 46},          {.name = "Winhelp", .icon = 65},
    {.name = "Setup", .icon = 46},                     {.name = "Tips", .icon = 13},           {.name = "Winhlp32", .icon = 65},
    {.name = "setup.old", .icon = 59},                 {.name = "Triangles", .icon = 46},      {.name = "Wininit.bak", .icon = 59},
    {.name = "Setupslt", .icon = 60},                  {.name = "Twunk_16", .icon = 61},       {.name = "Wininit", .icon = 47},
    {.name = "Setver", .icon = 47},                    {.name = "Twunk_32", .icon = 61},       {.name = "Winmine", .icon = 29},
    {.name = "Smartdrv", .icon = 47},                  {.name = "UserMPS.wab", .icon = 61},    {.name = "Winnews", .icon = 13},
    {.name = "Sol", .icon = 30},                       {.name = "Wabmig", .icon = 47},         {.name = "Winver", .icon = 58},
    {.name = "Sol", .icon = 48},                       {.name = "Wangimg", .icon = 8},         {.name = "Write", .icon = 26},
}};
// clang-format on

}  // namespace

// The result is a view into kEntries and copies nothing. The array is constant and lives as long
// as the program, and its names point at string literals, so a caller may keep the span or a name
// from it without owning anything. The array's size is fixed at 3 * 45 = 135: one entry too many
// does not compile, but one too few does, and leaves an entry at the end with an empty name and
// icon 0, which would be drawn like the others.
std::span<const ListEntry> windows_folder_page(int page) {
    // This test has to come before the arithmetic below. A negative page cast to size_t would
    // become a huge offset, and subspan with an offset past the end is undefined behaviour.
    // paint_windows_folder relies on the empty answer: it passes -1 when the window's page value
    // is not a whole number, and leaves out the thumb when no entries come back.
    if (page < 0 || page >= kListPages) return {};
    // Page 0 starts at entry 0, page 1 at 45 with Fontview, and page 2 at 90 with Qtw, ending at
    // 134, the last entry. Each page is exactly 45 long, so there is no short last page to allow
    // for. The product is worked out in int, which cannot overflow because page is at most 2 here.
    return std::span<const ListEntry>(kEntries).subspan(static_cast<size_t>(page * kListPageEntries), kListPageEntries);
}

}  // namespace rd

/*
 * Fills the side pane of the window in g.window by copying its row of a constant table into the
 * flat slot arrays in Game, where text, icon and command share one slot number. JXPWNV wipes the
 * earlier pane's texts and commands before it looks for a row, so a window without one ends with
 * an empty pane. JXPDRWNVIT is separate from that: it takes one label from its caller and leaves a
 * shortened copy and a matching run of underscores in Game.
 */
#include "xp/shell/task_pane_tables.h"

#include <array>
#include <string>

#include "core/game.h"

namespace rd {

namespace {

// One clickable line of a pane. An entry left out of a row's braces keeps these defaults, and the
// null text is what makes put skip it.
struct Link {
    const char* text = nullptr;  // nullptr: the slot stays empty
    int icon = 0;                // frame of JXPwindow_navicon1
    int command = 0;             // for the command bank, 0 none
};

// One window's whole pane; w is compared with g.window. Titles, name and kind default to "" rather
// than null because JXPWNV copies them without a test, as with window 5, which has no tasks title,
// and window 31, which has no kind.
struct TaskPane {
    int w;
    const char* tasks_title = "";
    // The sizes here and in places are also the loop bounds in JXPWNV, so kTaskSlotsXp needs at
    // least six entries and kPlaceSlotsXp at least five.
    std::array<Link, 6> tasks{};
    const char* places_title = "";
    std::array<Link, 5> places{};
    const char* details_title = "";
    const char* name = "";
    const char* kind = "";
};

// Serves both as the row's w and as the index of the MULTIP value that tells whether the drive's
// contents are shown.
constexpr int kLocalDisk = 16;
constexpr int kCutUnderline = 22;  // the dots and the last letters stay plain
// Replaces only the text of the first task; icon 26 and command 52 stay the same in both states.
constexpr const char* kHideDrive = "Hide contents of drive";

// clang-format off
constexpr Link kMyNetworkPlaces  = {.text = "My Network Places",  .icon = 3,  .command = 22};
// These links are shared by many rows, so a changed icon or command here shows in each pane that
// lists the link.
constexpr Link kMyDocuments      = {.text = "My Documents",       .icon = 4,  .command = 11};
constexpr Link kSharedDocuments  = {.text = "Shared Documents",   .icon = 5,  .command = 24};
constexpr Link kControlPanel     = {.text = "Control Panel",      .icon = 2,  .command = 16};
constexpr Link kMyComputer       = {.text = "My Computer",        .icon = 9,  .command = 10};
constexpr Link kDesktop          = {.text = "Desktop",            .icon = 13, .command = 31};
// Without a command the link still shows its text and icon, but its NVGTO entry is 0.
constexpr Link kNewFolder        = {.text = "Make a new folder",  .icon = 6};
constexpr Link kPublish          = {.text = "Publish this folder to the Web", .icon = 7};
constexpr Link kShare            = {.text = "Share this folder",  .icon = 8};
constexpr const char* kOtherPlaces = "Other Places";
constexpr const char* kFileTasks   = "File & Folder Tasks";

// The order of rows does not matter as long as each w occurs once, since the search stops at the
// first match. The order inside tasks and places does matter: it decides which slot a link lands
// in.
constexpr TaskPane kPanes[] = {
    {.w = 0,  .tasks_title = "System Tasks",
              .tasks = {{{.text = "View system information", .icon = 0, .command = 88},
                         {.text = "Add or remove programs", .icon = 1},
                         {.text = "Change a setting", .icon = 2, .command = 16}}},
              .places_title = kOtherPlaces, .places = {{kMyNetworkPlaces, kMyDocuments, kSharedDocuments, kControlPanel}},
              .details_title = "Details", .name = "My Computer", .kind = "System Folder"},
    {.w = 1,  .tasks_title = kFileTasks, .tasks = {{kNewFolder, kPublish, kShare}},
              .places_title = kOtherPlaces, .places = {{kMyNetworkPlaces, kMyComputer, kSharedDocuments, kControlPanel}},
              .details_title = "Details", .name = "My Documents", .kind = "System Folder"},
    {.w = 2,  .tasks_title = kFileTasks, .tasks = {{kNewFolder, kShare}},
              .places_title = kOtherPlaces,
              .places = {{kMyDocuments, {.text = "Shared Music", .icon = 10}, kMyComputer, kMyNetworkPlaces}},
              .details_title = "Details", .name = "My Music", .kind = "System Folder"},
    {.w = 3,  .tasks_title = kFileTasks, .tasks = {{kNewFolder, kPublish, kShare}},
              .places_title = kOtherPlaces,
              .places = {{kMyDocuments, {.text = "Shared Pictures", .icon = 11, .command = 14}, kMyComputer, kMyNetworkPlaces}},
              .details_title = "Details", .name = "My Pictures", .kind = "System Folder"},
    {.w = 4,  .tasks_title = kFileTasks, .tasks = {{kNewFolder, kPublish, kShare}},
              .places_title = kOtherPlaces,
              .places = {{kMyDocuments, {.text = "Shared Pictures", .icon = 11, .command = 14}, kMyComputer, kMyNetworkPlaces}},
              .details_title = "Details", .name = "My Pictures", .kind = "System Folder"},
    {.w = 5,  .places_title = kOtherPlaces, .places = {{kDesktop, kMyDocuments, kMyComputer, kMyNetworkPlaces}},
              .details_title = "Details", .name = "Recycle Bin", .kind = "System Folder"},
    {.w = 6,  .tasks_title = "Control Panel", .tasks = {{{.text = "Switch to Classic View", .icon = 2}}},
              .places_title = "See Also",
              .places = {{{.text = "Windows Update", .icon = 15}, {.text = "Help and Support", .icon = 16}}}},
    {.w = 15, .places_title = kOtherPlaces,
              .places = {{kDesktop, kMyComputer, kMyDocuments, kSharedDocuments, kMyNetworkPlaces}},
              .details_title = "Details", .name = "Search Results", .kind = "System Folder"},
    {.w = 16, .tasks_title = "System Tasks",
              .tasks = {{{.text = "Show contents of drive", .icon = 26, .command = 52},
                         {.text = "Add or remove programs", .icon = 27},
                         {.text = "Search for files or folders", .icon = 28}}},
              .places_title = kOtherPlaces, .places = {{kMyComputer, kMyDocuments, kSharedDocuments, kMyNetworkPlaces}},
              .details_title = "Details", .name = "Local Disk (C:)", .kind = "System Folder"},
    {.w = 25, .tasks_title = "Printer Tasks",
              .tasks = {{{.text = "Add a printer", .icon = 17}, {.text = "Set up faxing", .icon = 18}}},
              .places_title = kOtherPlaces,
              .places = {{kControlPanel, {.text = "Scanners and Cameras", .icon = 19, .command = 20}, kMyDocuments,
                          {.text = "My Pictures", .icon = 11, .command = 13}, kMyComputer}},
              .details_title = "Details", .name = "Printers and Faxes", .kind = "System Folder"},
    {.w = 26, .tasks_title = "Imaging Tasks",
              .tasks = {{{.text = "Add an imaging device", .icon = 21},
                         {.text = "Allow this computer to use a network scanner", .icon = 22}}},
              .places_title = kOtherPlaces, .places = {{kControlPanel, kMyDocuments, kSharedDocuments, kMyNetworkPlaces}},
              .details_title = "Details", .name = "Scanners and Cameras", .kind = "System Folder"},
    {.w = 28, .tasks_title = "Network Tasks",
              .tasks = {{{.text = "Create a new connection", .icon = 23},
                         {.text = "Set up a home or small office network", .icon = 24},
                         {.text = "Change Windows Firewall settings", .icon = 25}}},
              .places_title = kOtherPlaces, .places = {{kControlPanel, kMyNetworkPlaces, kMyDocuments, kMyComputer}},
              .details_title = "Details", .name = "Network Connections", .kind = "System Folder"},
    {.w = 30, .tasks_title = "Network Tasks",
              .tasks = {{{.text = "Add a network place", .icon = 29},
                         {.text = "View network connections", .icon = 30, .command = 21},
                         {.text = "Set up home or small office network", .icon = 31},
                         {.text = "Set up a wireless network for a home or small office", .icon = 32},
                         {.text = "View workgroup computers", .icon = 33},
                         {.text = "Show icons for networked UPnP devices", .icon = 34}}},
              .places_title = kOtherPlaces, .places = {{kMyComputer, kMyDocuments, kSharedDocuments, kMyNetworkPlaces}},
              .details_title = "Details", .name = "Network Places", .kind = "System Folder"},
    {.w = 31, .tasks_title = kFileTasks, .tasks = {{kNewFolder, kPublish, kShare}},
              .places_title = kOtherPlaces, .places = {{kMyDocuments, kSharedDocuments, kMyNetworkPlaces}},
              .details_title = "Details", .name = "Desktop"},
    {.w = 33, .tasks_title = kFileTasks, .tasks = {{kNewFolder, kPublish, kShare}},
              .places_title = kOtherPlaces, .places = {{kMyComputer, kMyDocuments, kMyNetworkPlaces}},
              .details_title = "Details", .name = "Shared Documents", .kind = "System Folder"},
};
// clang-format on

void put(Game& g, int slot, const Link& l) {
    // The slot keeps the "" and 0 that JXPWNV has just written, and no null pointer reaches NVTXT.
    if (!l.text) return;
    g.NVTXT[slot] = l.text;
    // JXPWNV does not reset icons, so an icon number counts only where the slot's NVTXT is not
    // empty.
    g.NVTXTI[slot] = l.icon;
    g.NVGTO[slot] = l.command;
}

}  // namespace

void JXPWNV(Game& g) {
    // Panes differ in length, so the wipe must come first: going from window 30 with six tasks to
    // window 5 with none would otherwise leave all six on show.
    for (int i = 0; i < kTaskPaneSlots; ++i) {
        g.NVTXT[i] = "";
        g.NVGTO[i] = 0;
    }
    g.NVM[0] = g.NVM[1] = g.NVM[2] = "";
    for (const TaskPane& p : kPanes) {
        if (p.w != g.window) continue;
        g.NVM[0] = p.tasks_title;
        g.NVM[1] = p.places_title;
        g.NVM[2] = p.details_title;
        // Window 2 has two tasks: "Make a new folder" goes to kTaskSlotsXp[0], "Share this folder"
        // to kTaskSlotsXp[1], and the four unused entries are skipped.
        for (size_t i = 0; i < p.tasks.size(); ++i) put(g, kTaskSlotsXp[i], p.tasks[i]);
        for (size_t i = 0; i < p.places.size(); ++i) put(g, kPlaceSlotsXp[i], p.places[i]);
        // Name and kind are plain text written past put, so their commands stay 0 from the wipe.
        g.NVTXT[kDetailsNameSlotXp] = p.name;
        g.NVTXT[kDetailsKindSlotXp] = p.kind;
        // The drive's first task says what it will do to the contents.
        if (p.w == kLocalDisk && !g.MULTIP[kLocalDisk].equals(0)) g.NVTXT[kTaskSlotsXp[0]] = kHideDrive;
        return;
    }
}

// The results stay in NVTXTNAME and undrl until the next call, so a caller has to use them before
// it passes another label.
void JXPDRWNVIT(Game& g, std::string_view text) {
    const int n = static_cast<int>(text.size());
    if (n > g.limitxtnv) {
        // With a limit of 25, the 30 letters of "Publish this folder to the Web" become "Publish
        // this folder to t...": 24 letters and three dots. The limit must be at least 1, because 0
        // would turn into a huge count and keep the whole text.
        g.NVTXTNAME = std::string(text.substr(0, static_cast<size_t>(g.limitxtnv - 1))) + "...";
        // A fixed length that does not follow limitxtnv; at a limit of 25 it leaves two of the 24
        // kept letters plain.
        g.undrl.assign(kCutUnderline, '_');
    } else {
        g.NVTXTNAME = std::string(text);
        // One underscore fewer than letters, so "Desktop" gets six. Empty text needs the test,
        // since -1 cast to size_t would ask for an impossible length.
        g.undrl.assign(static_cast<size_t>(n > 0 ? n - 1 : 0), '_');
    }
}

}  // namespace rd

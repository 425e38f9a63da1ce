/*
 * Paints setup steps 17 to 21 and, while painting, moves their timed states on. The step comes
 * from _fileloader; the step painters read what the presses left in the multipurposes fields and
 * MULTIP[2], and compare the clock in _bios_time with frame limits. The search and the
 * installation wait end by that clock, and box 11 leaves for step 22 once Continue has set its
 * state. The fields change meaning with the step: multipurposes3 is the adapter's tick at step 17
 * and the help's history count at step 21. Painting runs from back to front: page, box, list or
 * help, printer error.
 */
#include "nt4/setup/network_adapters.h"

#include <string_view>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "nt4/desktop/window_frame.h"
#include "nt4/look/buttons.h"
#include "nt4/look/look_nt4.h"
#include "nt4/setup/wizard_parts.h"
#include "family/classic/widgets.h"

namespace rd {

namespace {

// clang-format off
constexpr const char* kInstallText =
    "Windows NT is now ready to install networking components that#you selected and others required by the system.##"
    "This process will allow individual components to install#themselves and raise dialogs so that they may install correctly.";
constexpr const char* kAdapterName  = "DEC PCI Fast Ethernet DECchip 21140 (detected)";
constexpr int kFirstSearchFrames    = 50;
// Compared with a clock that the Search press sets back to zero, so the second search lasts twice
// as long as the first.
constexpr int kSecondSearchFrames   = 100;
constexpr int kSelectionWhite       = look_nt4::kWhite;
constexpr double kTintAlpha         = 0.4;

// Nine entries, shown five at a time by cable_list from entry 0 or entry 4. With another entry
// added, the start at 4 would no longer reach the end of the list.
constexpr std::string_view kCableTypes[] = {
    "AutoSense", "AutoSense No_Nway", "100BaseTx", "100BaseTx Full_Duplex", "100BaseT4",
    "100BaseFx", "100BaseFx Full_Duplex", "10BaseT (Twisted Pair)", "10BaseT Full_Duplex",
};

// A row of the protocol and service lists: its text and its check box's frame.
struct ListRow {
    const char* text;
    int check;
};
constexpr ListRow kProtocols[] = {
    {.text = "TCP/IP Protocol",                     .check = 3},
    {.text = "NWLink IPX/SPX Compatible Transport", .check = 1},
    {.text = "NETBEUI Protocol",                    .check = 0},
};
constexpr ListRow kServices[] = {
    {.text = "Microsoft Internet Information Server 2.0", .check = 3},
    {.text = "RPC Configuration",                         .check = 3},
    {.text = "NetBIOS Interface",                         .check = 3},
    {.text = "Workstation",                               .check = 3},
    {.text = "Server",                                    .check = 3},
};

// The help topic's popups: the definition's picture, its shadow's size and
// its row.
struct HelpPopup {
    // An index into kHelpDefinitions, not the number in the picture's name: the sixth entry, 5, is
    // JNT4help7.
    int picture;
    int w, h, s;
};
// Entry n - 1 belongs to the value n in MULTIP[2]. The rows lie 16 apart like the help's terms, so
// the third term has 173 + 2 * 16 = 205.
constexpr HelpPopup kHelpPopups[] = {
    {.picture = 0, .w = 314, .h = 154, .s = 173},
    {.picture = 1, .w = 281, .h = 42,  .s = 189},
    {.picture = 2, .w = 276, .h = 42,  .s = 205},
    {.picture = 3, .w = 310, .h = 90,  .s = 221},
    {.picture = 4, .w = 272, .h = 42,  .s = 237},
    {.picture = 5, .w = 279, .h = 42,  .s = 253},
};
constexpr const char* kHelpDefinitions[] = {"JNT4help1", "JNT4help2", "JNT4help3", "JNT4help4", "JNT4help5", "JNT4help7"};
// clang-format on

// A list row: check box, icon and text, on the selection bar (white text,
// tinted icon) when selected.
void list_row(Game& g, int y, int check, int icon, std::string_view text, int bar_w, bool selected) {
    const int x = win_x(g), top = win_y(g);
    g.cv.sprite("JNT4chkbox1", check, x + 153, top + y + 3);
    // A width of 0 draws no bar at all. The bar goes down before the icon and the text, which it
    // would otherwise cover.
    if (bar_w > 0) g.cv.sprite_stretched("J31windows_1", selected ? 1 : 3, x + 185, top + y, bar_w, 18);
    g.cv.sprite("JNT4minicon1", icon, x + 169, top + y + 1);
    // The same icon is laid over itself in the tint colour at alpha 0.4, so the plain one drawn
    // just before still shows through.
    if (selected) g.cv.sprite_stretched("JNT4minicon1", icon, x + 169, top + y + 1, 16, 16, g.JXPColoricon, kTintAlpha);
    g.cv.set_font("msans7");
    g.cv.text_colour(x + 187, top + y, text, selected ? kSelectionWhite : look_nt4::kBlack);
}

// The area is 112 high from 146 and its rows start at 148, 18 apart, so six rows fit: the sixth
// ends at 148 + 6 * 18 = 256, within 258.
void list_box(Game& g, const char* label) {
    text_in(g, 149, 128, label);
    J2KTXTAREA(g, win_x(g) + 149, win_y(g) + 146, 336, 112, 1);
}

// Draws the page from the search state and ends a running search when its time is up. The state is
// read once at the top, so the frame that ends a search is still painted as searching and the
// result appears with the next paint.
void step_adapter(Game& g) {
    const int state = g.multipurposes;
    const bool searching = state == kAdapterFirstSearch || state == kAdapterSecondSearch;
    page_focus(g, 3, state == kAdapterNotSearched ? 2 : -1, state == kAdapterNotSearched ? 2 : 3);
    side_picture(g, 2);
    const char* heading = "Searching for Network Adapters...";
    if (state == kAdapterNotSearched) heading = "To have setup start searching for a Network Adapter, click Start#Search button.";
    else if (state == kAdapterOneFound) heading = "You may allow setup to search for another Network Adapter by#clicking Find Next.";
    else if (state == kAdapterNoMore) heading = "No more adapters were found. You may manually select one#from a list by clicking Select from list.";
    text_in(g, 152, 47, heading);
    if (state != kAdapterNoMore)
        button_in(g, 149, 97, 101, state <= kAdapterFirstSearch ? "Start Search" : "Find Next", !searching, 0);
    list_box(g, "Network Adapters:");
    // The row stays in view during the second search too, since the states are numbered in the
    // order they run. multipurposes3 serves directly as the check box's frame.
    if (state >= kAdapterOneFound) list_row(g, 148, g.multipurposes3, 34, kAdapterName, 283, g.multipurposes2 == 1);
    button_in(g, 379, 267, 107, "Select from list...", true, 1);
    // The second search is left out on purpose of this test: an adapter that is already ticked
    // does not keep Next enabled while setup is searching. The kAdapterNext move tests the same
    // condition.
    const bool found = state == kAdapterOneFound || state == kAdapterNoMore;
    wizard_frame(g, !searching, 2, found && g.multipurposes3 == 1, 3);
    if (g.multipurposes2 == 1) g.tabChoise = 3;
    const int clock = g.global._bios_time;
    // The clock must have started from zero with the search. A clock left at 100 or more would end
    // the second search in its first frame.
    if ((state == kAdapterFirstSearch && clock >= kFirstSearchFrames) ||
        (state == kAdapterSecondSearch && clock >= kSecondSearchFrames)) {
        // Each search state is followed by its result: 1 becomes kAdapterOneFound (2) and 3
        // becomes kAdapterNoMore (4). Renumbering the states would break this step.
        g.multipurposes = state + 1;
        g.tabIndex = 3, g.tabChoise = 3;
    }
}

// Taking the array by reference lets the three protocols and the five services share one painter
// without passing a count.
template <size_t N>
void step_list(Game& g, const char* heading, const char* label, const ListRow (&rows)[N], int icon, int bar_w) {
    page_focus(g, 2, -1, 2);
    side_picture(g, 2);
    text_in(g, 152, 47, heading);
    list_box(g, label);
    // Only the first row is selected and gets a bar, of the width the caller gives for its text;
    // the rows fall at 148, 166, 184 and so on.
    for (int r = 0; r < static_cast<int>(N); ++r) list_row(g, 148 + 18 * r, rows[r].check, icon, rows[r].text, r == 0 ? bar_w : 0, r == 0);
    button_in(g, 379, 267, 107, "Select from list...", true, 0);
    wizard_frame(g, true, 1, true, 2);
}

// Uses the same upper text as installing_page, so that text stays in place when step 21 follows.
void step_ready(Game& g) {
    page_focus(g, 1, -1, 1);
    side_picture(g, 2);
    text_in(g, 152, 47, kInstallText);
    text_in(g, 152, 234, "Click Next to install selected components.##Click Back to make changes to your selections.");
    wizard_frame(g, true, 0, true, 1);
}

void box_button(Game& g, int y, std::string_view caption, int index) {
    JNT4BT(g, win_x(g) + 438, win_y(g) + y, 1, 75, 26, caption, look_nt4::kBlack, index, g.window);
}

// Draws the open list in one of two positions, since the state has no scroll offset: at_end moves
// both the visible entries and the scroll thumb.
void cable_list(Game& g, bool at_end) {
    const int x = win_x(g), y = win_y(g);
    g.cv.set_colour(look_nt4::kBlack);
    g.cv.rect(x + 147, y + 52, x + 423, y + 118, true);
    g.cv.set_colour(look_nt4::kWhite);
    // Drawn one pixel inside the black rectangle, which leaves a black border of one pixel.
    g.cv.rect(x + 148, y + 53, x + 422, y + 117);
    g.cv.sprite_part("JNT4ddbck1", 0, 0, 0, 16, 62, x + 407, y + 54);
    g.cv.sprite("JNT4ddbutton1", 2, x + 407, y + 53);
    g.cv.sprite("JNT4ddbutton1", 3, x + 407, y + 102);
    JNT4BT(g, x + 407, y + (at_end ? 82 : 69), 1, 16, 20, "", look_nt4::kBlack, -2, g.window);
    // At the end the rows show entries 4 to 8, so "100BaseT4" is the last row of one position and
    // the first of the other. The highlight stays on the top row in both.
    const int first = at_end ? 4 : 0;
    g.cv.sprite_stretched("J31windows_1", 1, x + 148, y + 53, 259, 13);
    g.cv.set_font("msans7");
    for (int r = 0; r < 5; ++r)
        g.cv.text_colour(x + 151, y + 51 + 13 * r, kCableTypes[first + r], r == 0 ? kSelectionWhite : look_nt4::kBlack);
}

// Places window 2 afresh on each paint, then draws the help's page, the highlighted term, an open
// definition and finally the printer error. MULTIP[2] decides the last two: 0 for neither, 1 to 6
// for a definition, 7 for the error.
void help_window(Game& g) {
    g.W31PX[2] = 250, g.W31PY[2] = 46, g.W31SX[2] = 312, g.W31SY[2] = 281;
    g.W31MZ[2] = 0;
    JNT4WC(g, 2);
    const int x = win_x(g), y = win_y(g), w = g.W31SX[2], h = g.W31SY[2];
    // Set only while the help is the active window, so that it does not replace the tab range of
    // the printer error above it.
    if (g.JXPWactive == 2) g.tabLimit = 5;
    J2KTXTAREA(g, x + 4, y + 42, w - 8, h - 46, 1);
    g.cv.sprite_stretched("J31windows_1", 3, x + 6, y + 44, w - 12, 21);
    g.cv.set_colour(look_nt4::kBlack);
    g.cv.rect(x + 5, y + 63, x + w - 7, y + 63);
    g.cv.rect(x + 5, y + 84, x + w - 7, y + 84);
    g.cv.sprite("JNT4helpbutton1", g.multipurposes3 == 0 ? 0 : 1, x + 6, y + 44);
    g.cv.sprite("JNT4helpcontent1", 0, x + 6, y + 65);
    // The six terms are tab stops 0 to 5. The Help press sets the index to -1, so no term is
    // highlighted when the window opens.
    if (g.tabIndex >= 0 && g.tabIndex <= 5) g.cv.sprite("JNT4txthelp1", g.tabIndex, x + 14, y + 150 + 16 * g.tabIndex);
    const int popup = g.MULTIP[2].inum();
    if (popup >= 1 && popup <= 6) {
        const HelpPopup& p = kHelpPopups[popup - 1];
        g.cv.sprite_part("JNT4dot1", 0, 0, 0, p.w, p.h, x + 16, y + p.s);
        // Drawn after its shadow and 6 pixels further left and up, so the shadow shows at the
        // right and bottom edges.
        g.cv.sprite(kHelpDefinitions[p.picture], 0, x + 10, y + p.s - 6);
    }
    if (popup != kHelpPrinterDialog) return;
    // The print button's error, over the help.
    show_dialog(g, 0, 188, 240, 423, 119);
    // OK is the single stop here, at index 0.
    g.tabLimit = 0;
    g.cv.sprite("J95notice", 7, win_x(g) + 13, win_y(g) + 33);
    text_in(g, 64, 38, "The system is unable to change the printer settings. Run Control#Panel to make sure that the printer is correctly installed. (160)");
    button_in(g, 191, 82, 41, "OK", true, 0);
}

// The window with the focus at step 21 once box 11 is up: the box, the help
// over it, or the help's printer error over that.
int cable_box_focus(const Game& g) {
    // MULTIP[2] counts only while the help is up. The results 1, 2 and 3 are the window numbers
    // that the press table and own_move test, so they must change together.
    if (g.multipurposes != kCableBoxHelp) return 1;
    return g.MULTIP[2].inum() == kHelpPrinterDialog ? 3 : 2;
}

void cable_box(Game& g) {
    const int focus = cable_box_focus(g);
    // The printer error takes its focus as it opens.
    if (focus == 3 && g.JXPWactive != 3) g.tabIndex = 0, g.tabChoise = 0;
    // The focus is worked out before the box is shown, and the box is painted even when the help
    // or the error above it is active.
    show_box(g, kCableTypeBox, 138, 228, 525, 144, focus);
    if (g.JXPWactive == 1) g.tabLimit = 2;
    text_in(g, 17, 35, "Connection Type:");
    text_in(g, 17, 61, "Choose the proper cable type for the network adapter. Select [Help] for a#detailed description of the available options of the list.");
    J2KTXTAREA(g, win_x(g) + 147, win_y(g) + 32, 276, 20, 1);
    g.cv.sprite("JNT4ddbutton1", 3, win_x(g) + 405, win_y(g) + 34);
    g.cv.sprite_stretched("J31windows_1", 1, win_x(g) + 150, win_y(g) + 35, 254, 14);
    g.cv.set_font("msans7");
    // The closed field shows the first cable type whatever position the list is in.
    g.cv.text_colour(win_x(g) + 151, win_y(g) + 34, kCableTypes[0], kSelectionWhite);
    box_button(g, 32, "Continue", 0);
    box_button(g, 63, "Cancel", 1);
    box_button(g, 94, "Help", 2);
    const int state = g.multipurposes;
    if (state == kCableListTop || state == kCableListEnd) cable_list(g, state == kCableListEnd);
    if (state == kCableBoxHelp) help_window(g);
    // The Continue press only sets this state; the change of step happens here, after the box has
    // been painted once more. Both fields are cleared so that step 22 starts without a leftover
    // box state or active box.
    if (state == kCableBoxContinue) {
        go_to_step(g, 22);
        g.multipurposes = 0;
        g.JXPWactive = 0;
    }
}

// Paints the page first, so it stands behind box 11 as well as during the wait.
void step_install(Game& g) {
    installing_page(g, "Installing DEC PCI Fast Ethernet DECchip 21140...", 0);
    // The wait covers clock values up to and including 150; the box first appears at 151. Cancel
    // sets the clock to zero and so leads back into this branch.
    if (g.global._bios_time <= kInstallFrames) {
        g.global._busy = 2;
        g.JXPWactive = 0;
        return;
    }
    g.MULTIP[0].set(0.0);
    g.global._busy = 0;
    cable_box(g);
}

}  // namespace

void installing_page(Game& g, std::string_view status, int bar) {
    page_focus(g, 1, -1, 0);
    side_picture(g, 2);
    text_in(g, 152, 47, kInstallText);
    text_in(g, 152, 163, status, "msans7");
    g.cv.sprite_stretched("J2000bar1", 0, win_x(g) + 152, win_y(g) + 194, 306, 18);
    // The bar lies 2 pixels inside its 306 by 18 frame and has a fixed width; the bar argument
    // changes only its picture.
    g.cv.sprite_stretched("JNT4barani1", bar, win_x(g) + 154, win_y(g) + 196, 302, 14);
    wizard_frame(g, false, 1, false, 0);
}

// _fileloader is a double, compared exactly with whole step numbers; a step outside 17 to 21
// paints nothing here.
void paint_network_adapters_page(Game& g) {
    const double step = g.global._fileloader;
    if (step == 17) step_adapter(g);
    else if (step == 18) step_list(g, "Select the networking protocols that are used on your network.#If you are unsure, contact your system administrator.", "Network Protocols:", kProtocols, 35, 92);
    else if (step == 19) step_list(g, "Listed below are the services that will be installed by the system.#You may add to this list by clicking the Select from list button.", "Network Services:", kServices, 19, 226);
    else if (step == 20) step_ready(g);
    else if (step == 21) step_install(g);
}

}  // namespace rd

/*
 * Answers the five wizard keys on every page of the graphical setup. wizard_key picks the table of
 * the key and run_chain searches it for the first screen that is showing, then for a row that fits
 * the focus. Most rows press a button of that page's own FixedButton table, so a key and a mouse
 * press run the same move; the others call an action or shift the focus. The tables hold no state:
 * the step, the active window, the sub-states and the focus are all read from Game. Because the
 * first showing screen wins, dialogs must stand before a page row that accepts any window.
 */
#include "nt4/setup/wizard_keys.h"

#include <algorithm>
#include <span>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "nt4/desktop/desktop.h"
#include "nt4/setup/bindings_domain.h"
#include "nt4/setup/component_details.h"
#include "nt4/setup/components.h"
#include "nt4/setup/components_page.h"
#include "nt4/setup/date_time_page.h"
#include "nt4/setup/display_test_page.h"
#include "nt4/setup/final_pages.h"
#include "nt4/setup/identity_pages.h"
#include "nt4/setup/network_adapters.h"
#include "nt4/setup/network_intro.h"
#include "nt4/setup/opening_pages.h"
#include "nt4/setup/tcpip_properties.h"
#include "family/classic/text_setup/text_setup.h"
#include "nt4/setup/web_server_pages.h"

namespace rd {

namespace {

using Action = void (*)(Game& g);

// Both lie far outside the focus numbers in use. Plain -1 would not do, since adapter_previous
// sets tabIndex to -1 while the adapter's row is selected.
constexpr int kAnyFocus = -100, kNoMove = -100;
// Sub-states are compared with MULTIP values, and the named screens use none below zero, so -1 is
// free to mean any.
constexpr double kAnySubState = -1;  // a box of any code in its window

// Which page's buttons a key presses.
enum class Page { None, Opening, Identity, NetworkIntro, Adapters, TcpIp, Domain, WebServer, DateTime, Display, Final };

// The two functions a page offers to the keys. kPages is indexed with the value of Page, so its
// rows must stay in the order of that enumeration, and a new page needs an entry at the same
// position in both. The entry for None holds null pointers; run_chain never presses a button for
// it.
struct PageButtons {
    std::span<const FixedButton> (*buttons)();
    void (*move)(Game& g, const FixedButton& b);
};

// clang-format off
constexpr PageButtons kPages[] = {
    {.buttons = nullptr,                   .move = nullptr},
    {.buttons = opening_page_buttons,      .move = opening_page_move},
    {.buttons = identity_page_buttons,     .move = identity_page_move},
    {.buttons = network_intro_buttons,     .move = network_intro_move},
    {.buttons = network_adapters_buttons,  .move = network_adapters_move},
    {.buttons = tcpip_buttons,             .move = tcpip_move},
    {.buttons = bindings_domain_buttons,   .move = bindings_domain_move},
    {.buttons = web_server_page_buttons,   .move = web_server_page_move},
    {.buttons = date_time_page_buttons,    .move = date_time_page_move},
    {.buttons = display_test_page_buttons, .move = display_test_page_move},
    {.buttons = final_page_buttons,        .move = final_page_move},
};
// clang-format on

// A screen of the wizard: a step, and the window that must be active in its
// sub-state (MULTIP of that window), as the pages' buttons name them.
struct Screen {
    // A double because the steps are not all whole: the disk boxes belong to step 2.5, which a
    // double holds exactly.
    double step;
    // Left out, the screen shows whichever window is active, and the sub-state is not looked at
    // either.
    int window = kAnyWindow;
    // Compared with MULTIP of the window above, not always with MULTIP[0]. For kTcpIp it is
    // MULTIP[1] that must hold the box's code.
    double sub_state = 0;
};

// Tells run_chain which rows belong to one screen. It compares the descriptions and not what is
// showing, so kWebOptions and kAskDirs stay different although both may show at once.
bool operator==(const Screen& a, const Screen& b) {
    return a.step == b.step && a.window == b.window && a.sub_state == b.sub_state;
}

// Tests from the outside in: level and step first, then the active window, then the sub-state of
// that window. At step 12 with a details box open, window 1 is active, so kComponents with window
// 0 does not show and kDetails does.
bool shows(const Game& g, const Screen& s) {
    if (g.global.level != kSetupLevelNt4 || g.global._fileloader != s.step) return false;
    if (s.window == kAnyWindow) return true;
    // kAnySubState still asks for the right window; only the code in it is free.
    return g.JXPWactive == s.window && (s.sub_state == kAnySubState || g.MULTIP[s.window].num() == s.sub_state);
}

// One answer: on `screen`, with the focus at `focus`, press the page's button
// with that move (and destination), or run `act`, or move the focus and the
// default button together to `to`; `also` is what the key does beyond the
// press. A row with `when` answers only while it holds.
struct Key {
    Screen screen;
    // Enter compares this with tabChoise, the default button, and the other keys with tabIndex,
    // the focus. Left out, the row answers from anywhere, as nearly every Escape row does.
    int focus = kAnyFocus;
    // A row refused here does not end the search, so two rows may share a screen and focus with
    // opposite conditions.
    bool (*when)(const Game& g) = nullptr;
    Page page = Page::None;
    // A row that gives only a destination keeps this default and so looks for a plain move to a
    // step, as Enter on the welcome page does with 4.
    int move = kMoveToStep;
    // Part of the match as well, because pages reuse a move: kListNext leads from step 18 to 19,
    // from 19 to 20 and from 20 to 21.
    double to = 0;
    // Used only by rows without a page. The components page works this way: its buttons are called
    // directly and not looked up in a table.
    Action act = nullptr;
    // Used last, when there is neither a page nor an action.
    int focus_to = kNoMove;
    // Runs after the main part, so a clock value set here replaces one the button's move has just
    // set.
    Action also = nullptr;
};

// Finds the button by what it does and not by its place: step, window, sub-state, move and
// destination must all agree with the row. Enter on Yes in the directory question looks for step
// 30, window 3, dialog 4 and kAskYes, and the move then sets multipurposes to 2. If no button
// agrees the key has no effect, so a changed row in a page's table needs the same change here.
void press_button(Game& g, const Key& k) {
    const PageButtons& page = kPages[static_cast<int>(k.page)];
    for (const FixedButton& b : page.buttons()) {
        const bool same = b.level == kSetupLevelNt4 && b.step == k.screen.step && b.window == k.screen.window &&
                          b.sub_state == k.screen.sub_state && b.move == k.move && b.to == k.to;
        // A matching button that does not answer is passed over and not final, because one move
        // may have several buttons. kDomainOk has two, the OK button and the close box.
        if (!same || !fixed_button_answers(g, b)) continue;
        // The return that follows limits a key to one press; otherwise the two kDomainOk buttons
        // would make their move twice.
        apply_fixed_button(g, b, page.move);
        return;
    }
}

// The first screen that shows answers alone: a focus with no key there does nothing.
void run_chain(Game& g, std::span<const Key> chain, int focus) {
    // Finds the screen without regard to the focus. With the exit question up on step 31,
    // kExitSetup is found first; kWebCopy shows as well, as it accepts any window, but its rows
    // are then never tried. Were kWebCopy placed earlier, Enter on Yes would ask to cancel the
    // copy again instead of leaving.
    const auto shown = std::find_if(chain.begin(), chain.end(), [&g](const Key& k) { return shows(g, k.screen); });
    if (shown == chain.end()) return;
    for (auto k = shown; k != chain.end(); ++k) {
        // The search runs on to the end of the table, so rows of one screen need not stand
        // together. Rows of other screens are skipped even if they show too.
        if (!(k->screen == shown->screen) || (k->focus != kAnyFocus && k->focus != focus)) continue;
        // On the page of step 15 this chooses between the two forms: Enter with the default at 3
        // passes over the controller form's row for 2 and is answered by the stand-alone row, if
        // that form is up.
        if (k->when && !k->when(g)) continue;
        // The three kinds of answer exclude each other in this order. A row with a page ignores
        // act and focus_to, so extra work beside a press belongs in also.
        if (k->page != Page::None) press_button(g, *k);
        else if (k->act) k->act(g);
        else if (k->focus_to != kNoMove) g.tabIndex = g.tabChoise = k->focus_to;
        // Also runs when press_button found no button that answered, since press_button reports
        // nothing back.
        if (k->also) k->also(g);
        // One key makes one answer at most. Without this return a focus just moved by an action
        // could be answered again by a later row.
        return;
    }
}

// ------------------------------------------------------------------ actions

void clock_zero(Game& g) { g.global._bios_time = 0; }

// The display test's page sets its focus on the frame after this clock.
constexpr int kDisplayActionClock = 101;
void display_clock(Game& g) { g.global._bios_time = kDisplayActionClock; }
// Window 3's dialogs set their own focus again the next time they open.
void dialog_focus_again(Game& g) { g.MULTIP2[3].set(0.0); }

// This and the next test are exact opposites, so of two rows that differ only in them one answers
// and never both. The same holds for the two pairs below.
bool controller_form(const Game& g) { return network_controller_form(g); }
bool stand_alone_form(const Game& g) { return !network_controller_form(g); }
// The domain page has fewer controls for type 0: Next is focus 3 and Back is 2, while the other
// types have them at 5 and 4.
bool primary_controller(const Game& g) { return g.JNT4DType == 0; }
bool other_server(const Game& g) { return g.JNT4DType != 0; }
// MULTIP2[1] is the number of the property page on top. On page 0 the address fields come before
// the buttons, so OK and Cancel are 7 and 8; on the other pages they are 1 and 2.
bool address_sheet(const Game& g) { return g.MULTIP2[1].inum() == 0; }
bool other_sheet(const Game& g) { return g.MULTIP2[1].inum() != 0; }
// Until the clock has passed 15 the keys do nothing, so an Enter still meant for the page before
// cannot answer the question. Tick 15 is refused and 16 accepted. The client question of step 25
// uses it for moving the focus only.
bool dhcp_question_up(const Game& g) { return g.global._bios_time > 15; }
// Used for Escape on the final copy, where the tables otherwise ignore the focus.
bool cancel_is_default(const Game& g) { return g.tabChoise == 0; }

// The licensing mode stops at either end; the server type goes round; the
// repair disk's two answers swap.
void licensing_next(Game& g) { g.multipurposes = std::min(g.multipurposes + 1, 2); }
// Choices run from 0 to 2, and a key at the end changes nothing.
void licensing_previous(Game& g) { g.multipurposes = std::max(g.multipurposes - 1, 0); }
// From 2 the next is 0, and server_previous goes from 0 to 2, so the three types form a ring. The
// comparisons with >= and <= also bring a value outside the range back into it.
void server_next(Game& g) { g.multipurposes = g.multipurposes >= 2 ? 0 : g.multipurposes + 1; }
void server_previous(Game& g) { g.multipurposes = g.multipurposes <= 0 ? 2 : g.multipurposes - 1; }
// Serves both directions: with two answers, next and previous are the same step.
void repair_toggle(Game& g) { g.multipurposes = g.multipurposes == 0 ? 1 : 0; }

// The last row is kComponentRows - 1, and the selection stays there.
void row_next(Game& g) { g.multipurposes = std::min(g.multipurposes + 1, kComponentRows - 1); }
void row_previous(Game& g) { g.multipurposes = std::max(g.multipurposes - 1, 0); }
// Ticks the row already selected, so the selection in multipurposes is not touched.
void tick_row(Game& g) { toggle_component_row(g, g.multipurposes); }

// The two long lists scroll by one position at their ends, the selection
// staying on the end row.
void details_next(Game& g) {
    // multipurposes is the selected row among those visible, and the code of the box in MULTIP[1]
    // tells how far the list is scrolled. Codes 2 and 6 are the upper positions of the two long
    // lists, 3 and 7 the lower ones. On the last row of box 2 the key leaves the row and turns the
    // box into 3, so the same row then shows the following component.
    const int last = component_details_last_row(g);
    const int code = static_cast<int>(g.MULTIP[1].num());
    if (g.multipurposes < last) ++g.multipurposes;
    else if (code == 2 || code == 6) g.MULTIP[1].set(static_cast<double>(code + 1));
}
void details_previous(Game& g) {
    // The mirror of the step above: on row 0 of box 3 the code goes back to 2 and the selection
    // stays on row 0. The other codes have nothing to scroll and stop at the ends.
    const int code = static_cast<int>(g.MULTIP[1].num());
    if (g.multipurposes > 0) --g.multipurposes;
    else if (code == 3 || code == 7) g.MULTIP[1].set(static_cast<double>(code - 1));
}
void tick_component(Game& g) {
    // Turns a visible row into an index in the whole list: the first component of the box plus the
    // selected row. The test below keeps an index outside 0 to kWindows - 1 from reaching APPWNT,
    // and the key then does nothing.
    const int i = component_details_first(g) + g.multipurposes;
    if (i >= 0 && i < kWindows) g.APPWNT[i] = g.APPWNT[i] == 1 ? 0 : 1;
}

// Step 15 for a stand-alone server: taking part clears remote access.
void take_part(Game& g) {
    if (g.multipurposes == 0) g.multipurposes = 1, g.multipurposes2 = 0;
}
void no_network(Game& g) {
    // Only undoes a choice already made. Unlike take_part it leaves multipurposes2 alone, so a
    // remote access tick set separately survives.
    if (g.multipurposes == 1) g.multipurposes = 0;
}
// Flips between 0 and 1. The focus that reaches it differs by form, 1 for a controller and 2 for a
// stand-alone server, which has the wired row before it.
void remote_access(Game& g) { g.multipurposes2 = g.multipurposes2 == 0 ? 1 : 0; }
// Step 25 for the other server types: the account is only asked for a domain.
void computer_account(Game& g) {
    // With multipurposes2 at anything but 1 the tick cannot be changed, and it keeps the value it
    // had.
    if (g.multipurposes2 == 1) g.multipurposes3 = g.multipurposes3 == 0 ? 1 : 0;
}

// Box 37: its five property pages, the address choice (DHCP above, a fixed
// address below; choosing DHCP asks whether to enable it) and the four octets
// of a row.
constexpr int kLastSheet = 4, kLastOctet = 3;
// Pages run from 0 to 4 without going round: next on 4 and previous on 0 set the same number
// again. The change also moves the buttons, from 7 and 8 on page 0 to 1 and 2 on the others.
void sheet_next(Game& g) { g.MULTIP2[1].set(static_cast<double>(std::min(g.MULTIP2[1].inum() + 1, kLastSheet))); }
void sheet_previous(Game& g) { g.MULTIP2[1].set(static_cast<double>(std::max(g.MULTIP2[1].inum() - 1, 0))); }
void fixed_address(Game& g) {
    // Acts only on a real change of choice. Pressing the key again on the chosen line would
    // otherwise clear MULTIP3[1] each time.
    if (g.multipurposes == 1) g.multipurposes = 0, g.MULTIP3[1].set(0.0);
}
void dhcp_address(Game& g) {
    // Moves from the fixed address, 0, up to DHCP, 1. The answer about enabling it is given in a
    // dialog of its own, kEnableDhcp in the tables.
    if (g.multipurposes == 0) g.multipurposes = 1, g.MULTIP3[1].set(0.0);
}
// Selects one of four fields numbered 0 to 3 and stops at both ends. Focus 3, 4 and 5 are the
// three address rows, and they share this one selection.
void octet_next(Game& g) { g.multipurposes2 = std::min(g.multipurposes2 + 1, kLastOctet); }
void octet_previous(Game& g) { g.multipurposes2 = std::max(g.multipurposes2 - 1, 0); }

// Step 17: "Next >" takes the focus only once a search has ended with the
// adapter ticked; the previous key leads from "Select from list..." into the
// adapter's row and from the row out to "Next >" (or "< Back" while a new
// search runs).
bool search_ended(const Game& g) { return g.multipurposes == kAdapterOneFound || g.multipurposes == kAdapterNoMore; }
// multipurposes3 is the tick of the adapter. Without it the next key stays on Back, because the
// row in kNext refuses to move from 2 to 3.
bool adapter_next_enabled(const Game& g) { return search_ended(g) && g.multipurposes3 == 1; }
void adapter_previous(Game& g) {
    // multipurposes2 at 1 means that the adapter's row has the selection. It is cleared first,
    // then the focus goes to Next (3) if the adapter was found, or to Back (2) in any other state
    // below kAdapterNoMore. At kAdapterNoMore the key does nothing from the row, as tabIndex is
    // then -1 and fits no branch.
    if (g.multipurposes2 == 1 && g.multipurposes < kAdapterNoMore) {
        g.multipurposes2 = 0;
        g.tabIndex = g.tabChoise = g.multipurposes == kAdapterOneFound ? 3 : 2;
    } else if (g.tabIndex == 1 && search_ended(g)) {
        // The selection moves into the list, so no control may keep the focus: tabIndex becomes
        // -1. tabChoise is left as it was, so Enter still presses the default button.
        g.multipurposes2 = 1;
        g.tabIndex = -1;
    } else if (g.tabIndex == 3) {
        // The ordinary step from Next back to Back, done here because the kPrevious row for this
        // page sends every focus to this function.
        g.tabIndex = g.tabChoise = 2;
    }
}

// ------------------------------------------------------------------ chains

// clang-format off
constexpr Screen kInsertDisk   = {.step = 2.5, .window = 1, .sub_state = kInsertDiskBox};
// Shares step and window with the disk box before it; only the sub-state tells the two apart, so
// the rows of either may come first.
constexpr Screen kFilesNeeded  = {.step = 2.5, .window = 1, .sub_state = kFilesNeededBox};
constexpr Screen kWelcome      = {.step = 3};
constexpr Screen kName         = {.step = 5,  .window = 0};
constexpr Screen kNameBox      = {.step = 5,  .window = 1, .sub_state = kNameErrorBox};
constexpr Screen kLicensing    = {.step = 7,  .window = 0};
constexpr Screen kLicensingBox = {.step = 7,  .window = 1, .sub_state = kZeroConnectionsBox};
constexpr Screen kComputer     = {.step = 8,  .window = 0};
constexpr Screen kComputerBox  = {.step = 8,  .window = 1, .sub_state = kNoComputerNameBox};
constexpr Screen kServerType   = {.step = 9,  .window = 0};
constexpr Screen kPassword     = {.step = 10, .window = 0};
constexpr Screen kPasswordBox  = {.step = 10, .window = 1, .sub_state = kPasswordsDifferBox};
constexpr Screen kRepairDisk   = {.step = 11, .window = 0};
constexpr Screen kComponents   = {.step = 12, .window = 0};
// The component lists open under several codes, two of them just to show a long list scrolled, and
// the keys work alike in each.
constexpr Screen kDetails      = {.step = 12, .window = 1, .sub_state = kAnySubState};
constexpr Screen kNetIntro     = {.step = 13, .window = 0};
constexpr Screen kTakePart     = {.step = 15, .window = 0};
constexpr Screen kWebChoice    = {.step = 16, .window = 0};
constexpr Screen kAdapters     = {.step = 17, .window = 0};
constexpr Screen kProtocols    = {.step = 18, .window = 0};
constexpr Screen kServices     = {.step = 19, .window = 0};
constexpr Screen kReadyToAdd   = {.step = 20, .window = 0};
constexpr Screen kCableBox     = {.step = 21, .window = 1, .sub_state = kCableTypeBox};
// The DHCP question comes before box 37 and uses window 3. As kTcpIp asks for window 1, the two
// never show together and their order in the tables is free.
constexpr Screen kDhcpAsk      = {.step = 22, .window = 3, .sub_state = kDhcpQuestion};
constexpr Screen kTcpIp        = {.step = 22, .window = 1, .sub_state = kTcpIpBox};
constexpr Screen kNoAddress    = {.step = 22, .window = 3, .sub_state = kNoAddressDialog};
constexpr Screen kEnableDhcp   = {.step = 22, .window = 3, .sub_state = kEnableDhcpDialog};
constexpr Screen kBadOctet     = {.step = 22, .window = 3, .sub_state = kBadOctetDialog};
constexpr Screen kLeaveTcpIp   = {.step = 22, .window = 3, .sub_state = kCancelTcpIpDialog};
constexpr Screen kBindings     = {.step = 23, .window = 0};
constexpr Screen kNetStart     = {.step = 24, .window = 0};
constexpr Screen kDhcpClient   = {.step = 25, .window = 3, .sub_state = kDhcpClientDialog};
constexpr Screen kBadDomain    = {.step = 25, .window = 1, .sub_state = kBadDomainBox};
constexpr Screen kNoController = {.step = 25, .window = 1, .sub_state = kNoControllerBox};
constexpr Screen kBadWorkgroup = {.step = 25, .window = 1, .sub_state = kBadWorkgroupBox};
// The only page in window 0 here that needs sub-state 1: until MULTIP[0] holds 1 on step 25 its
// keys do not answer.
constexpr Screen kDomain       = {.step = 25, .window = 0, .sub_state = 1};
constexpr Screen kAlmostDone   = {.step = 26, .window = 0};
constexpr Screen kAskDirs      = {.step = kWebOptionsStepNt4, .window = 3, .sub_state = kAskDirectoryDialog};
constexpr Screen kDirectories  = {.step = kWebOptionsStepNt4, .window = 3, .sub_state = kDirectoriesDialog};
constexpr Screen kCreateDirs   = {.step = kWebOptionsStepNt4, .window = 1, .sub_state = kAskDirectoriesBox};
// Has no window and therefore shows under the dialogs of step 30 too. Its rows must stay behind
// those of kAskDirs, kDirectories and kCreateDirs in each table, or Enter on a dialog would be
// taken for the page.
constexpr Screen kWebOptions   = {.step = kWebOptionsStepNt4};
constexpr Screen kExitSetup    = {.step = kWebCopyStepNt4, .window = 3, .sub_state = kExitSetupDialog};
constexpr Screen kDomainName   = {.step = kWebCopyStepNt4, .window = 3, .sub_state = kDomainNameDialog};
// Matches every box of the chain, notices included. Cancel on a notice is harmless: the move
// itself checks that a copy list is running.
constexpr Screen kWebCopy      = {.step = kWebCopyStepNt4};
constexpr Screen kOdbc         = {.step = kOdbcStepNt4};
constexpr Screen kDateTime     = {.step = kDateTimeStepNt4};
constexpr Screen kDetected     = {.step = kDisplayStepNt4, .window = 1, .sub_state = 21};
constexpr Screen kNotTested    = {.step = kDisplayStepNt4, .window = 1, .sub_state = 22};
constexpr Screen kAnnounce     = {.step = kDisplayStepNt4, .window = 1, .sub_state = 23};
constexpr Screen kQuestion     = {.step = kDisplayStepNt4, .window = 1, .sub_state = 25};
constexpr Screen kSaveNote     = {.step = kDisplayStepNt4, .window = 1, .sub_state = 26};
constexpr Screen kNotVisible   = {.step = kDisplayStepNt4, .window = 1, .sub_state = 30};
constexpr Screen kDisplayKind  = {.step = kDisplayStepNt4, .window = 1, .sub_state = 33};
constexpr Screen kDriver       = {.step = kDisplayStepNt4, .window = 3, .sub_state = kDisplayDriverDialog};
constexpr Screen kModes        = {.step = kDisplayStepNt4, .window = 1, .sub_state = 34};
// The display page proper, in window 0, while its boxes are in window 1 and the driver dialog in
// window 3. All of them name their window, so none hides another.
constexpr Screen kSheet        = {.step = kDisplayStepNt4, .window = 0, .sub_state = kDisplaySheet};
constexpr Screen kCancelCopy   = {.step = 38, .window = 1, .sub_state = kCancelCopyBox};
// Without a window it also shows while the cancel question is up, so kCancelCopy has to come first
// where both are listed.
constexpr Screen kFinalCopy    = {.step = 38};
constexpr Screen kRepairDhcp   = {.step = 44, .window = 3, .sub_state = kDhcpClientDialog};
// The same arrangement as on step 38: the DHCP question of window 3 is listed before it.
constexpr Screen kRepairAsk    = {.step = 44};
constexpr Screen kFloppyError  = {.step = 45};
constexpr Screen kFormatFailed = {.step = 46};
constexpr Screen kCompleted    = {.step = 48};

// The focus numbers here are those of the default button, tabChoise. Where a control other than a
// button has the focus, such as the driver list of step 32 with tabIndex 0, the default is still
// OK with 1 and Enter presses it. A focus without a row, such as Help in the Publishing
// Directories dialog with 8, does nothing.
constexpr Key kEnter[] = {
    {.screen = kInsertDisk,   .focus = 0, .page = Page::Opening,  .move = kAskFilesNeeded},
    {.screen = kInsertDisk,   .focus = 1, .page = Page::Opening,  .move = kAskAgain},
    {.screen = kFilesNeeded,  .focus = 0, .page = Page::Opening,  .move = kStartCopying},
    {.screen = kFilesNeeded,  .focus = 1, .page = Page::Opening,  .move = kAskAgain},
    {.screen = kWelcome,      .focus = 0, .page = Page::Opening,  .to = 4},
    {.screen = kName,         .focus = 3, .page = Page::Opening,  .move = kNameNext},
    {.screen = kName,         .focus = 2, .page = Page::Opening,  .to = 3},
    {.screen = kNameBox,      .focus = 0, .page = Page::Opening,  .move = kNameOk},
    {.screen = kLicensing,    .focus = 2, .page = Page::Identity, .move = kLicensingNext},
    {.screen = kLicensing,    .focus = 1, .page = Page::Identity, .move = kLicensingBack},
    {.screen = kLicensingBox, .focus = 0, .page = Page::Identity, .move = kZeroOk},
    {.screen = kLicensingBox, .focus = 1, .page = Page::Identity, .move = kZeroCancel},
    {.screen = kComputer,     .focus = 2, .page = Page::Identity, .move = kComputerNext},
    {.screen = kComputer,     .focus = 1, .page = Page::Identity, .to = 7},
    {.screen = kComputerBox,  .focus = 0, .page = Page::Identity, .move = kBoxOk},
    {.screen = kServerType,   .focus = 2, .page = Page::Identity, .move = kServerNext},
    {.screen = kServerType,   .focus = 1, .page = Page::Identity, .move = kServerBack, .to = 8},
    {.screen = kPassword,     .focus = 3, .page = Page::Identity, .move = kPasswordNext},
    {.screen = kPassword,     .focus = 2, .page = Page::Identity, .move = kServerBack, .to = 9},
    // The box's OK by key also restarts the clock.
    {.screen = kPasswordBox,  .focus = 0, .page = Page::Identity, .move = kPasswordOk,                       .also = clock_zero},
    {.screen = kRepairDisk,   .focus = 2, .page = Page::Identity, .move = kRepairNext},
    {.screen = kRepairDisk,   .focus = 1, .page = Page::Identity, .move = kRepairBack},
    {.screen = kComponents,   .focus = 4, .act = components_next},
    {.screen = kComponents,   .focus = 3, .act = components_back},
    {.screen = kComponents,   .focus = 2, .act = JNT4INAPP},
    {.screen = kComponents,   .focus = 1, .act = components_details},
    // OK and Cancel by key also restart the clock.
    {.screen = kDetails,      .focus = 2, .act = close_component_details,                                   .also = clock_zero},
    {.screen = kDetails,      .focus = 3, .act = close_component_details,                                   .also = clock_zero},
    {.screen = kNetIntro,     .focus = 1, .page = Page::NetworkIntro, .move = kIntroNext},
    {.screen = kNetIntro,     .focus = 0, .page = Page::NetworkIntro, .move = kIntroBack},
    {.screen = kTakePart,     .focus = 2, .when = controller_form,  .page = Page::NetworkIntro, .move = kTakePartNext},
    {.screen = kTakePart,     .focus = 3, .when = stand_alone_form, .page = Page::NetworkIntro, .move = kTakePartNext},
    {.screen = kWebChoice,    .focus = 2, .page = Page::NetworkIntro, .move = kWebServerNext},
    {.screen = kWebChoice,    .focus = 1, .page = Page::NetworkIntro, .move = kWebServerBack},
    {.screen = kAdapters,     .focus = 3, .page = Page::Adapters,     .move = kAdapterNext},
    {.screen = kAdapters,     .focus = 2, .page = Page::Adapters,     .move = kAdapterBack},
    {.screen = kAdapters,     .focus = 0, .page = Page::Adapters,     .move = kSearch},
    {.screen = kProtocols,    .focus = 2, .page = Page::Adapters,     .move = kListNext, .to = 19},
    {.screen = kProtocols,    .focus = 1, .page = Page::Adapters,     .move = kListBack, .to = 17},
    {.screen = kServices,     .focus = 2, .page = Page::Adapters,     .move = kListNext, .to = 20},
    {.screen = kServices,     .focus = 1, .page = Page::Adapters,     .move = kListBack, .to = 18},
    {.screen = kReadyToAdd,   .focus = 1, .page = Page::Adapters,     .move = kListNext, .to = 21},
    {.screen = kReadyToAdd,   .focus = 0, .page = Page::Adapters,     .move = kListBack, .to = 19},
    {.screen = kCableBox,     .focus = 0, .page = Page::Adapters,     .move = kContinue},
    {.screen = kCableBox,     .focus = 2, .page = Page::Adapters,     .move = kAdapterHelp},
    {.screen = kCableBox,     .focus = 1, .page = Page::Adapters,     .move = kAdapterCancel},
    {.screen = kDhcpAsk,      .focus = 0, .when = dhcp_question_up, .page = Page::TcpIp, .move = kDhcpYes},
    {.screen = kDhcpAsk,      .focus = 1, .when = dhcp_question_up, .page = Page::TcpIp, .move = kDhcpNo},
    {.screen = kTcpIp,        .focus = 7, .when = address_sheet,    .page = Page::TcpIp, .move = kPropertiesOk},
    {.screen = kTcpIp,        .focus = 8, .when = address_sheet,    .page = Page::TcpIp, .move = kPropertiesCancel},
    {.screen = kTcpIp,        .focus = 1, .when = other_sheet,      .page = Page::TcpIp, .move = kPropertiesOk},
    {.screen = kTcpIp,        .focus = 2, .when = other_sheet,      .page = Page::TcpIp, .move = kPropertiesCancel},
    {.screen = kNoAddress,    .focus = 0, .page = Page::TcpIp,        .move = kNoAddressOk},
    {.screen = kEnableDhcp,   .focus = 0, .page = Page::TcpIp,        .move = kEnableDhcpYes},
    {.screen = kEnableDhcp,   .focus = 1, .page = Page::TcpIp,        .move = kEnableDhcpNo},
    {.screen = kBadOctet,     .focus = 0, .page = Page::TcpIp,        .move = kBadOctetOk},
    {.screen = kLeaveTcpIp,   .focus = 0, .page = Page::TcpIp,        .move = kLeaveYes},
    {.screen = kLeaveTcpIp,   .focus = 1, .page = Page::TcpIp,        .move = kLeaveNo},
    {.screen = kBindings,     .focus = 6, .page = Page::Domain,       .move = kBindingsNext},
    {.screen = kBindings,     .focus = 5, .page = Page::Domain,       .move = kBindingsBack},
    {.screen = kNetStart,     .focus = 1, .page = Page::Domain,       .move = kStartNext},
    {.screen = kNetStart,     .focus = 0, .page = Page::Domain,       .move = kStartBack},
    {.screen = kDhcpClient,   .focus = 0, .page = Page::Domain,       .move = kDhcpClientAnswer},
    {.screen = kDhcpClient,   .focus = 1, .page = Page::Domain,       .move = kDhcpClientAnswer},
    {.screen = kBadDomain,    .focus = 0, .page = Page::Domain,       .move = kErrorOk},
    {.screen = kNoController, .focus = 0, .page = Page::Domain,       .move = kErrorOk},
    {.screen = kBadWorkgroup, .focus = 0, .page = Page::Domain,       .move = kErrorOk},
    {.screen = kDomain,       .focus = 3, .when = primary_controller, .page = Page::Domain, .move = kDomainNext},
    {.screen = kDomain,       .focus = 2, .when = primary_controller, .page = Page::Domain, .move = kDomainBack},
    {.screen = kDomain,       .focus = 5, .when = other_server,       .page = Page::Domain, .move = kDomainNext},
    {.screen = kDomain,       .focus = 4, .when = other_server,       .page = Page::Domain, .move = kDomainBack},
    {.screen = kAlmostDone,   .focus = 0, .page = Page::Domain,       .move = kFinish},
    {.screen = kAskDirs,      .focus = 0, .page = Page::WebServer,    .move = kAskYes},
    {.screen = kAskDirs,      .focus = 1, .page = Page::WebServer,    .move = kAskNo},
    {.screen = kDirectories,  .focus = 6, .page = Page::WebServer,    .move = kDirectoriesOk},
    {.screen = kDirectories,  .focus = 7, .page = Page::WebServer,    .move = kDirectoriesCancel},
    {.screen = kCreateDirs,   .focus = 0, .page = Page::WebServer,    .move = kCreateYes},
    {.screen = kCreateDirs,   .focus = 1, .page = Page::WebServer,    .move = kCreateNo},
    {.screen = kWebOptions,   .focus = 2, .page = Page::WebServer,    .move = kOptionsOk},
    {.screen = kWebOptions,   .focus = 3, .page = Page::WebServer,    .move = kOptionsCancel},
    // Dialog 12 by key also sets its own focus again when it next opens.
    {.screen = kExitSetup,    .focus = 0, .page = Page::WebServer,    .move = kExitYes,              .also = dialog_focus_again},
    {.screen = kExitSetup,    .focus = 1, .page = Page::WebServer,    .move = kExitNo,               .also = dialog_focus_again},
    {.screen = kDomainName,   .focus = 0, .page = Page::WebServer,    .move = kDomainOk},
    {.screen = kWebCopy,      .focus = 0, .page = Page::WebServer,    .move = kCopyCancel},
    // "Cancel" goes on as "OK" does, though a press on it does nothing.
    {.screen = kOdbc,         .focus = 1, .page = Page::WebServer,    .move = kOdbcOk},
    {.screen = kOdbc,         .focus = 2, .page = Page::WebServer,    .move = kOdbcOk},
    {.screen = kDateTime,     .focus = 0, .page = Page::DateTime,     .move = kDateTimeClose},
    // Box 21's OK by key also lets the sheet set up its focus on the next frame.
    {.screen = kDetected,     .focus = 0, .page = Page::Display,      .move = kFirstBoxClosed,       .also = display_clock},
    {.screen = kNotTested,    .focus = 0, .page = Page::Display,      .move = kToPhase, .to = kDisplaySheet},
    {.screen = kAnnounce,     .focus = 0, .page = Page::Display,      .move = kToPhase, .to = kDisplayTestScreen},
    {.screen = kAnnounce,     .focus = 1, .page = Page::Display,      .move = kToPhase, .to = kDisplaySheet},
    {.screen = kQuestion,     .focus = 0, .page = Page::Display,      .move = kTestSeen},
    {.screen = kQuestion,     .focus = 1, .page = Page::Display,      .move = kTestFailed},
    {.screen = kSaveNote,     .focus = 0, .page = Page::Display,      .move = kTestSeen},
    {.screen = kNotVisible,   .focus = 0, .page = Page::Display,      .move = kTestFailed},
    {.screen = kDisplayKind,  .focus = 1, .page = Page::Display,      .move = kToPhase, .to = kDisplaySheet},
    {.screen = kDisplayKind,  .focus = 0, .page = Page::Display,      .move = kDriverShown},
    {.screen = kDisplayKind,  .focus = 2, .page = Page::Display,      .move = kDriverShown},
    {.screen = kDriver,       .focus = 0, .page = Page::Display,      .move = kDriverClosed},
    {.screen = kModes,        .focus = 1, .page = Page::Display,      .move = kModesClosed},
    {.screen = kModes,        .focus = 2, .page = Page::Display,      .move = kModesClosed},
    {.screen = kSheet,        .focus = 4, .page = Page::Display,      .move = kSheetOk},
    {.screen = kSheet,        .focus = 5, .page = Page::Display,      .move = kSheetLeave},
    {.screen = kSheet,        .focus = 2, .page = Page::Display,      .move = kToPhase, .to = kDisplayAnnounce},
    {.screen = kSheet,        .focus = 3, .page = Page::Display,      .move = kToPhase, .to = kDisplayType},
    {.screen = kSheet,        .focus = 1, .page = Page::Display,      .move = kToPhase, .to = kDisplayModes},
    {.screen = kCancelCopy,   .focus = 0, .page = Page::Final,        .move = kCancelYes},
    {.screen = kCancelCopy,   .focus = 1, .page = Page::Final,        .move = kCancelNo},
    {.screen = kFinalCopy,    .focus = 0, .page = Page::Final,        .move = kAskCancel},
    {.screen = kRepairDhcp,   .focus = 0, .page = Page::Final,        .move = kDhcpAnswer},
    {.screen = kRepairDhcp,   .focus = 1, .page = Page::Final,        .move = kDhcpAnswer},
    {.screen = kRepairAsk,    .focus = 0, .page = Page::Final,        .move = kRepairOk},
    {.screen = kRepairAsk,    .focus = 1, .page = Page::Final,        .move = kRepairCancel},
    {.screen = kFloppyError,  .focus = 0, .page = Page::Final,        .to = 46},
    {.screen = kFormatFailed, .focus = 0, .page = Page::Final,        .to = 45},
    {.screen = kFormatFailed, .focus = 1, .page = Page::Final,        .to = 47},
    {.screen = kCompleted,    .focus = 0, .page = Page::Final,        .to = 49},
};

// Rows mostly leave out the focus, as Escape means the same from any control. Screens missing here
// are not always silent: with the directory question up on step 30, the first match is
// kWebOptions, whose Cancel does nothing because own_move finds the page inactive. The exit
// question on step 31 falls through to kWebCopy in the same way, and there the copy is already
// held. A dialog that Escape should close needs its own row before such a page row.
constexpr Key kEscape[] = {
    {.screen = kInsertDisk,   .page = Page::Opening,  .move = kAskAgain},
    {.screen = kFilesNeeded,  .page = Page::Opening,  .move = kAskAgain},
    {.screen = kNameBox,      .page = Page::Opening,  .move = kNameOk},
    {.screen = kLicensingBox, .page = Page::Identity, .move = kZeroCancel},
    {.screen = kComputerBox,  .page = Page::Identity, .move = kBoxOk},
    {.screen = kPasswordBox,  .page = Page::Identity, .move = kPasswordOk, .also = clock_zero},
    {.screen = kDetails,      .act = close_component_details,              .also = clock_zero},
    {.screen = kCableBox,     .page = Page::Adapters,  .move = kAdapterCancel},
    {.screen = kTcpIp,        .page = Page::TcpIp,     .move = kPropertiesCancel},
    {.screen = kNoAddress,    .page = Page::TcpIp,     .move = kNoAddressOk},
    {.screen = kBadOctet,     .page = Page::TcpIp,     .move = kBadOctetOk},
    {.screen = kLeaveTcpIp,   .page = Page::TcpIp,     .move = kLeaveNo},
    {.screen = kDhcpClient,   .page = Page::Domain,    .move = kDhcpClientAnswer},
    {.screen = kBadDomain,    .page = Page::Domain,    .move = kErrorOk},
    {.screen = kNoController, .page = Page::Domain,    .move = kErrorOk},
    {.screen = kBadWorkgroup, .page = Page::Domain,    .move = kErrorOk},
    {.screen = kDirectories,  .page = Page::WebServer, .move = kDirectoriesCancel},
    {.screen = kWebOptions,   .page = Page::WebServer, .move = kOptionsCancel},
    {.screen = kDomainName,   .page = Page::WebServer, .move = kDomainOk},
    {.screen = kWebCopy,      .page = Page::WebServer, .move = kCopyCancel},
    {.screen = kNotTested,    .page = Page::Display,   .move = kToPhase, .to = kDisplaySheet},
    {.screen = kAnnounce,     .page = Page::Display,   .move = kToPhase, .to = kDisplaySheet},
    {.screen = kSaveNote,     .page = Page::Display,   .move = kTestSeen},
    {.screen = kNotVisible,   .page = Page::Display,   .move = kTestFailed},
    {.screen = kDisplayKind,  .page = Page::Display,   .move = kToPhase, .to = kDisplaySheet},
    {.screen = kDriver,       .page = Page::Display,   .move = kDriverClosed},
    {.screen = kModes,        .page = Page::Display,   .move = kModesClosed},
    {.screen = kSheet,        .page = Page::Display,   .move = kSheetLeave},
    // The copy's Cancel by Escape only while it is the default.
    {.screen = kFinalCopy,    .when = cancel_is_default, .page = Page::Final, .move = kAskCancel},
    {.screen = kRepairDhcp,   .page = Page::Final,     .move = kDhcpAnswer},
    {.screen = kRepairAsk,    .page = Page::Final,     .move = kRepairCancel},
    {.screen = kFloppyError,  .page = Page::Final,     .to = 46},
    {.screen = kFormatFailed, .page = Page::Final,     .to = 47},
};

// The moves of the focus go one control forward and stop at the last one, which simply has no row.
// Each sets tabIndex and tabChoise together, so a button reached this way is also the one Enter
// presses. Rows with an action change the selection inside a list or group of choices and leave
// the focus where it is. Controls between such groups, for example the fields and Browse buttons 0
// to 5 of the directories dialog, have no rows.
constexpr Key kNext[] = {
    {.screen = kInsertDisk,   .focus = 0, .focus_to = 1},
    {.screen = kFilesNeeded,  .focus = 0, .focus_to = 1},
    {.screen = kFilesNeeded,  .focus = 1, .focus_to = 2},
    {.screen = kFilesNeeded,  .focus = 2, .focus_to = 3},
    {.screen = kName,         .focus = 2, .focus_to = 3},
    {.screen = kLicensing,    .focus = 1, .focus_to = 2},
    {.screen = kLicensing,    .focus = 0, .act = licensing_next},
    {.screen = kLicensingBox, .focus = 0, .focus_to = 1},
    {.screen = kComputer,     .focus = 1, .focus_to = 2},
    {.screen = kServerType,   .focus = 1, .focus_to = 2},
    {.screen = kServerType,   .focus = 0, .act = server_next},
    {.screen = kPassword,     .focus = 2, .focus_to = 3},
    {.screen = kRepairDisk,   .focus = 1, .focus_to = 2},
    {.screen = kRepairDisk,   .focus = 0, .act = repair_toggle},
    {.screen = kComponents,   .focus = 3, .focus_to = 4},
    {.screen = kComponents,   .focus = 0, .act = row_next},
    {.screen = kDetails,      .focus = 0, .act = details_next},
    {.screen = kDetails,      .focus = 2, .focus_to = 3},
    {.screen = kNetIntro,     .focus = 0, .focus_to = 1},
    {.screen = kWebChoice,    .focus = 1, .focus_to = 2},
    {.screen = kProtocols,    .focus = 1, .focus_to = 2},
    {.screen = kServices,     .focus = 1, .focus_to = 2},
    {.screen = kReadyToAdd,   .focus = 0, .focus_to = 1},
    {.screen = kCableBox,     .focus = 0, .focus_to = 1},
    {.screen = kCableBox,     .focus = 1, .focus_to = 2},
    {.screen = kDhcpAsk,      .focus = 0, .when = dhcp_question_up, .focus_to = 1},
    {.screen = kEnableDhcp,   .focus = 0, .focus_to = 1},
    {.screen = kLeaveTcpIp,   .focus = 0, .focus_to = 1},
    {.screen = kNetStart,     .focus = 0, .focus_to = 1},
    {.screen = kDhcpClient,   .focus = 0, .when = dhcp_question_up, .focus_to = 1},
    {.screen = kDomain,       .focus = 2, .when = primary_controller, .focus_to = 3},
    {.screen = kDomain,       .focus = 4, .when = other_server, .focus_to = 5},
    {.screen = kAskDirs,      .focus = 0, .focus_to = 1},
    {.screen = kDirectories,  .focus = 6, .focus_to = 7},
    {.screen = kDirectories,  .focus = 7, .focus_to = 8},
    {.screen = kCreateDirs,   .focus = 0, .focus_to = 1},
    {.screen = kWebOptions,   .focus = 2, .focus_to = 3},
    {.screen = kWebOptions,   .focus = 3, .focus_to = 4},
    {.screen = kExitSetup,    .focus = 0, .focus_to = 1},
    {.screen = kOdbc,         .focus = 1, .focus_to = 2},
    {.screen = kOdbc,         .focus = 2, .focus_to = 3},
    {.screen = kOdbc,         .focus = 3, .focus_to = 4},
    {.screen = kAnnounce,     .focus = 0, .focus_to = 1},
    {.screen = kQuestion,     .focus = 0, .focus_to = 1},
    {.screen = kDisplayKind,  .focus = 1, .focus_to = 2},
    {.screen = kModes,        .focus = 1, .focus_to = 2},
    {.screen = kSheet,        .focus = 1, .focus_to = 2},
    {.screen = kSheet,        .focus = 2, .focus_to = 3},
    {.screen = kSheet,        .focus = 4, .focus_to = 5},
    {.screen = kCancelCopy,   .focus = 0, .focus_to = 1},
    {.screen = kRepairDhcp,   .focus = 0, .focus_to = 1},
    {.screen = kRepairAsk,    .focus = 0, .focus_to = 1},
    {.screen = kFormatFailed, .focus = 0, .focus_to = 1},
    {.screen = kAdapters,     .focus = 2, .when = adapter_next_enabled, .focus_to = 3},
    {.screen = kBindings,     .focus = 1, .focus_to = 2},
    {.screen = kBindings,     .focus = 5, .focus_to = 6},
    {.screen = kTakePart,     .focus = 0, .when = stand_alone_form, .act = take_part},
    {.screen = kTcpIp,        .focus = 0, .act = sheet_next},
    {.screen = kTcpIp,        .focus = 2, .act = fixed_address},
    {.screen = kTcpIp,        .focus = 3, .act = octet_next},
    {.screen = kTcpIp,        .focus = 4, .act = octet_next},
    {.screen = kTcpIp,        .focus = 5, .act = octet_next},
};

// The counterpart of kNext, with each plain move going one control back and none going round from
// 0. Step 17 differs: its row has no focus, because adapter_previous also has to answer while
// tabIndex is -1, and it sorts out the cases itself. The conditions on the domain page keep the
// two layouts apart, 3 to 2 for the primary controller and 5 to 4 for the others.
constexpr Key kPrevious[] = {
    {.screen = kInsertDisk,   .focus = 1, .focus_to = 0},
    {.screen = kFilesNeeded,  .focus = 3, .focus_to = 2},
    {.screen = kFilesNeeded,  .focus = 2, .focus_to = 1},
    {.screen = kFilesNeeded,  .focus = 1, .focus_to = 0},
    {.screen = kName,         .focus = 3, .focus_to = 2},
    {.screen = kLicensing,    .focus = 2, .focus_to = 1},
    {.screen = kLicensing,    .focus = 0, .act = licensing_previous},
    {.screen = kLicensingBox, .focus = 1, .focus_to = 0},
    {.screen = kComputer,     .focus = 2, .focus_to = 1},
    {.screen = kServerType,   .focus = 2, .focus_to = 1},
    {.screen = kServerType,   .focus = 0, .act = server_previous},
    {.screen = kPassword,     .focus = 3, .focus_to = 2},
    {.screen = kRepairDisk,   .focus = 2, .focus_to = 1},
    {.screen = kRepairDisk,   .focus = 0, .act = repair_toggle},
    {.screen = kComponents,   .focus = 4, .focus_to = 3},
    {.screen = kComponents,   .focus = 0, .act = row_previous},
    {.screen = kDetails,      .focus = 0, .act = details_previous},
    {.screen = kDetails,      .focus = 3, .focus_to = 2},
    {.screen = kNetIntro,     .focus = 1, .focus_to = 0},
    {.screen = kWebChoice,    .focus = 2, .focus_to = 1},
    {.screen = kProtocols,    .focus = 2, .focus_to = 1},
    {.screen = kServices,     .focus = 2, .focus_to = 1},
    {.screen = kReadyToAdd,   .focus = 1, .focus_to = 0},
    {.screen = kCableBox,     .focus = 2, .focus_to = 1},
    {.screen = kCableBox,     .focus = 1, .focus_to = 0},
    {.screen = kDhcpAsk,      .focus = 1, .when = dhcp_question_up, .focus_to = 0},
    {.screen = kEnableDhcp,   .focus = 1, .focus_to = 0},
    {.screen = kLeaveTcpIp,   .focus = 1, .focus_to = 0},
    {.screen = kNetStart,     .focus = 1, .focus_to = 0},
    {.screen = kDhcpClient,   .focus = 1, .when = dhcp_question_up, .focus_to = 0},
    {.screen = kDomain,       .focus = 3, .when = primary_controller, .focus_to = 2},
    {.screen = kDomain,       .focus = 5, .when = other_server, .focus_to = 4},
    {.screen = kAskDirs,      .focus = 1, .focus_to = 0},
    {.screen = kDirectories,  .focus = 8, .focus_to = 7},
    {.screen = kDirectories,  .focus = 7, .focus_to = 6},
    {.screen = kCreateDirs,   .focus = 1, .focus_to = 0},
    {.screen = kWebOptions,   .focus = 4, .focus_to = 3},
    {.screen = kWebOptions,   .focus = 3, .focus_to = 2},
    {.screen = kExitSetup,    .focus = 1, .focus_to = 0},
    {.screen = kOdbc,         .focus = 4, .focus_to = 3},
    {.screen = kOdbc,         .focus = 3, .focus_to = 2},
    {.screen = kOdbc,         .focus = 2, .focus_to = 1},
    {.screen = kAnnounce,     .focus = 1, .focus_to = 0},
    {.screen = kQuestion,     .focus = 1, .focus_to = 0},
    {.screen = kDisplayKind,  .focus = 2, .focus_to = 1},
    {.screen = kModes,        .focus = 2, .focus_to = 1},
    {.screen = kSheet,        .focus = 3, .focus_to = 2},
    {.screen = kSheet,        .focus = 2, .focus_to = 1},
    {.screen = kSheet,        .focus = 5, .focus_to = 4},
    {.screen = kCancelCopy,   .focus = 1, .focus_to = 0},
    {.screen = kRepairDhcp,   .focus = 1, .focus_to = 0},
    {.screen = kRepairAsk,    .focus = 1, .focus_to = 0},
    {.screen = kFormatFailed, .focus = 1, .focus_to = 0},
    {.screen = kAdapters,     .act = adapter_previous},
    {.screen = kBindings,     .focus = 1, .focus_to = 0},
    {.screen = kBindings,     .focus = 2, .focus_to = 1},
    {.screen = kBindings,     .focus = 6, .focus_to = 5},
    {.screen = kTakePart,     .focus = 0, .when = stand_alone_form, .act = no_network},
    {.screen = kTcpIp,        .focus = 0, .act = sheet_previous},
    {.screen = kTcpIp,        .focus = 2, .act = dhcp_address},
    {.screen = kTcpIp,        .focus = 3, .act = octet_previous},
    {.screen = kTcpIp,        .focus = 4, .act = octet_previous},
    {.screen = kTcpIp,        .focus = 5, .act = octet_previous},
};

// Space ticks the selected row's check box as a press on it does, but leaves
// the selection where it is.
constexpr Key kSpace[] = {
    {.screen = kComponents,   .focus = 0, .act = tick_row},
    {.screen = kDetails,      .focus = 0, .act = tick_component},
    {.screen = kWebChoice,    .focus = 0, .page = Page::NetworkIntro, .move = kWebServerCheck},
    {.screen = kTakePart,     .focus = 1, .when = controller_form,  .act = remote_access},
    {.screen = kTakePart,     .focus = 1, .when = stand_alone_form, .page = Page::NetworkIntro, .move = kWiredRow},
    {.screen = kTakePart,     .focus = 2, .when = stand_alone_form, .act = remote_access},
    {.screen = kDomain,       .focus = 3, .when = other_server,     .act = computer_account},
};
// clang-format on

}  // namespace

// The text-mode screens share the level with the wizard, so the level alone does not tell them
// apart; their keys are not in these tables.
bool on_setup_wizard(const Game& g) { return g.global.level == kSetupLevelNt4 && !text_setup_showing(g); }

void wizard_key(Game& g, WizardKey key) {
    switch (key) {
        // Enter goes by the default button and the other keys by the focus. The two differ while a
        // list or field has the focus, or while the adapter's row is selected and tabIndex is -1.
        case WizardKey::Enter: run_chain(g, kEnter, g.tabChoise); break;
        // The focus passed here matters little, as the rows accept any; the final copy looks at
        // tabChoise through its own condition.
        case WizardKey::Escape: run_chain(g, kEscape, g.tabIndex); break;
        case WizardKey::Next: run_chain(g, kNext, g.tabIndex); break;
        case WizardKey::Previous: run_chain(g, kPrevious, g.tabIndex); break;
        // Space acts on the control with the focus, so on step 12 it ticks a component only at
        // focus 0, in the list, and does nothing on the buttons.
        case WizardKey::Space: run_chain(g, kSpace, g.tabIndex); break;
    }
}

}  // namespace rd

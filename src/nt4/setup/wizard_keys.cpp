#include "nt4/setup/wizard_keys.h"

#include <algorithm>
#include <span>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "nt4/desktop/desktop.h"
#include "nt4/setup/component_details.h"
#include "nt4/setup/components.h"
#include "nt4/setup/components_page.h"
#include "nt4/setup/identity_pages.h"
#include "nt4/setup/opening_pages.h"
#include "nt4/setup/text_setup.h"

namespace rd {

namespace {

using Action = void (*)(Game& g);

constexpr int kAnyFocus = -100, kNoMove = -100;
constexpr double kAnySubState = -1;  // a box of any code in its window

// Which page's buttons a key presses.
enum class Page { None, Opening, Identity };

// A screen of the wizard: a step, and the window that must be active in its
// sub-state (MULTIP of that window), as the pages' buttons name them.
struct Screen {
    double step;
    int window = kAnyWindow;
    double sub_state = 0;
};

bool operator==(const Screen& a, const Screen& b) {
    return a.step == b.step && a.window == b.window && a.sub_state == b.sub_state;
}

bool shows(const Game& g, const Screen& s) {
    if (g.global.level != kSetupLevelNt4 || g.global._fileloader != s.step) return false;
    if (s.window == kAnyWindow) return true;
    return g.JXPWactive == s.window && (s.sub_state == kAnySubState || g.MULTIP[s.window].num() == s.sub_state);
}

// One answer: on `screen`, with the focus at `focus`, press the page's button
// with that move (and destination), or run `act`, or move the focus and the
// default button together to `to`; `also` is what the key does beyond the
// press.
struct Key {
    Screen screen;
    int focus = kAnyFocus;
    Page page = Page::None;
    int move = kMoveToStep;
    double to = 0;
    Action act = nullptr;
    int focus_to = kNoMove;
    Action also = nullptr;
};

std::span<const FixedButton> buttons_of(Page p) {
    return p == Page::Opening ? opening_page_buttons() : identity_page_buttons();
}

void press_button(Game& g, const Key& k) {
    for (const FixedButton& b : buttons_of(k.page)) {
        const bool same = b.level == kSetupLevelNt4 && b.step == k.screen.step && b.window == k.screen.window &&
                          b.sub_state == k.screen.sub_state && b.move == k.move && b.to == k.to;
        if (!same || !fixed_button_answers(g, b)) continue;
        apply_fixed_button(g, b, k.page == Page::Opening ? opening_page_move : identity_page_move);
        return;
    }
}

// The first screen that shows answers alone: a focus with no key there does nothing.
void run_chain(Game& g, std::span<const Key> chain, int focus) {
    const auto shown = std::find_if(chain.begin(), chain.end(), [&g](const Key& k) { return shows(g, k.screen); });
    if (shown == chain.end()) return;
    for (auto k = shown; k != chain.end(); ++k) {
        if (!(k->screen == shown->screen) || (k->focus != kAnyFocus && k->focus != focus)) continue;
        if (k->page != Page::None) press_button(g, *k);
        else if (k->act) k->act(g);
        else if (k->focus_to != kNoMove) g.tabIndex = g.tabChoise = k->focus_to;
        if (k->also) k->also(g);
        return;
    }
}

// ------------------------------------------------------------------ actions

void clock_zero(Game& g) { g.global._bios_time = 0; }

// The licensing mode stops at either end; the server type goes round; the
// repair disk's two answers swap.
void licensing_next(Game& g) { g.multipurposes = std::min(g.multipurposes + 1, 2); }
void licensing_previous(Game& g) { g.multipurposes = std::max(g.multipurposes - 1, 0); }
void server_next(Game& g) { g.multipurposes = g.multipurposes >= 2 ? 0 : g.multipurposes + 1; }
void server_previous(Game& g) { g.multipurposes = g.multipurposes <= 0 ? 2 : g.multipurposes - 1; }
void repair_toggle(Game& g) { g.multipurposes = g.multipurposes == 0 ? 1 : 0; }

void row_next(Game& g) { g.multipurposes = std::min(g.multipurposes + 1, kComponentRows - 1); }
void row_previous(Game& g) { g.multipurposes = std::max(g.multipurposes - 1, 0); }
void tick_row(Game& g) { toggle_component_row(g, g.multipurposes); }

// The two long lists scroll by one position at their ends, the selection
// staying on the end row.
void details_next(Game& g) {
    const int last = component_details_last_row(g);
    const int code = static_cast<int>(g.MULTIP[1].num());
    if (g.multipurposes < last) ++g.multipurposes;
    else if (code == 2 || code == 6) g.MULTIP[1].set(static_cast<double>(code + 1));
}
void details_previous(Game& g) {
    const int code = static_cast<int>(g.MULTIP[1].num());
    if (g.multipurposes > 0) --g.multipurposes;
    else if (code == 3 || code == 7) g.MULTIP[1].set(static_cast<double>(code - 1));
}
void tick_component(Game& g) {
    const int i = component_details_first(g) + g.multipurposes;
    if (i >= 0 && i < kWindows) g.APPWNT[i] = g.APPWNT[i] == 1 ? 0 : 1;
}

// ------------------------------------------------------------------ chains

// clang-format off
constexpr Screen kInsertDisk   = {.step = 2.5, .window = 1, .sub_state = kInsertDiskBox};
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
constexpr Screen kDetails      = {.step = 12, .window = 1, .sub_state = kAnySubState};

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
};

constexpr Key kEscape[] = {
    {.screen = kInsertDisk,   .page = Page::Opening,  .move = kAskAgain},
    {.screen = kFilesNeeded,  .page = Page::Opening,  .move = kAskAgain},
    {.screen = kNameBox,      .page = Page::Opening,  .move = kNameOk},
    {.screen = kLicensingBox, .page = Page::Identity, .move = kZeroCancel},
    {.screen = kComputerBox,  .page = Page::Identity, .move = kBoxOk},
    {.screen = kPasswordBox,  .page = Page::Identity, .move = kPasswordOk, .also = clock_zero},
    {.screen = kDetails,      .act = close_component_details,              .also = clock_zero},
};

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
};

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
};

// Space ticks the selected row's check box as a press on it does, but leaves
// the selection where it is.
constexpr Key kSpace[] = {
    {.screen = kComponents,   .focus = 0, .act = tick_row},
    {.screen = kDetails,      .focus = 0, .act = tick_component},
};
// clang-format on

}  // namespace

bool on_setup_wizard(const Game& g) { return g.global.level == kSetupLevelNt4 && !text_setup_showing(g); }

void wizard_key(Game& g, WizardKey key) {
    switch (key) {
        case WizardKey::Enter: run_chain(g, kEnter, g.tabChoise); break;
        case WizardKey::Escape: run_chain(g, kEscape, g.tabIndex); break;
        case WizardKey::Next: run_chain(g, kNext, g.tabIndex); break;
        case WizardKey::Previous: run_chain(g, kPrevious, g.tabIndex); break;
        case WizardKey::Space: run_chain(g, kSpace, g.tabIndex); break;
    }
}

}  // namespace rd

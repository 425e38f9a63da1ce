// The page part of the XP fixed-screen press handler, one table of boxes. A
// page's rows are tried in order against the state the press found: every row
// whose box holds the pointer acts, and a row that moves the page ends the
// press, so one press moves at most one page. The rows of a page never
// overlap except where a page means several things to happen (the account
// page's press without any name).
#include "xp/setup/old_click.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "core/game.h"
#include "core/hit_test.h"
#include "core/ops.h"
#include "xp/shell/desktop.h"
#include "xp/shell/start_menu.h"

namespace rd {

namespace {

// Unchosen, ErrorShown and Chosen test multipurposes as it stood when the press began; SomeName
// and NoName look at the account names when the row is tried. Chosen means any value above 0, so
// it would also hold for kNameErrorShown (10); the table uses it on welcome pages alone.
enum class When { Always, Unchosen, ErrorShown, Chosen, SomeName, NoName };
// Page leaves multipurposes as it is, while PageUnchosen sets it to 0, so the next page starts
// without a choice and its Next waits for one. The first three and an accepted CheckName move the
// page and end the press; the others let the later rows run.
enum class Does { Page, PageUnchosen, PageClockZero, Choose, Focus, CheckName, CloseError };

struct PageBox {
    int level;
    int page;
    When when;
    Rect box;
    Does does;
    // Read according to does: the target page, the choice number or the account field's index.
    // CloseError ignores it, so its rows leave it out.
    int value = 0;
};

// Wide enough to hold any real pointer position, which lets a row act wherever the press lands.
constexpr Rect kAnywhere = {.x1 = -100000, .y1 = -100000, .x2 = 100000, .y2 = 100000};

// clang-format off
constexpr ChoiceBoxes kChoices[] = {
    {.page = 3, .first = {.x1 = 77, .y1 = 128, .x2 = 89, .y2 = 140}, .second = {.x1 = 77, .y1 = 191, .x2 = 89, .y2 = 202}},
    {.page = 4, .first = {.x1 = 33, .y1 = 96,  .x2 = 46, .y2 = 109}, .second = {.x1 = 33, .y1 = 142, .x2 = 46, .y2 = 154}},
    {.page = 5, .first = {.x1 = 48, .y1 = 117, .x2 = 64, .y2 = 130}, .second = {.x1 = 48, .y1 = 133, .x2 = 64, .y2 = 146}},
};

constexpr int S = kSetupLevelXp, W = kWelcomeLevelXp;
// Rows take their boxes from kChoices by position, so entries 0, 1 and 2 there must stay those of
// welcome pages 3, 4 and 5. Setup page 9 has no row, so a press does nothing there, and Back on
// page 10 goes to 8 to step over it. On account page 6 the NoName row stands before Back and does
// not end the press: without a name, a press on Back first sets multipurposes to 1 and then moves
// to page 5.
constexpr PageBox kPageBoxes[] = {
    {.level = S, .page = 3,  .when = When::Always,     .box = kSetupNextBox,       .does = Does::Page,          .value = 5},
    {.level = S, .page = 3,  .when = When::Always,     .box = kSetupBackBox,       .does = Does::Page,          .value = 4},
    {.level = S, .page = 4,  .when = When::Always,     .box = kSetupNextBox,       .does = Does::Page,          .value = 3},
    {.level = S, .page = 5,  .when = When::Unchosen,   .box = kSetupNextBox,       .does = Does::CheckName,     .value = 7},
    {.level = S, .page = 5,  .when = When::Unchosen,   .box = kSetupBackBox,       .does = Does::Page,          .value = 3},
    {.level = S, .page = 5,  .when = When::ErrorShown, .box = kNameErrorOkBox,     .does = Does::CloseError},
    {.level = S, .page = 5,  .when = When::ErrorShown, .box = kNameErrorCloseBox,  .does = Does::CloseError},
    {.level = S, .page = 7,  .when = When::Always,     .box = kSetupNextBox,       .does = Does::Page,          .value = 8},
    {.level = S, .page = 7,  .when = When::Always,     .box = kSetupBackBox,       .does = Does::Page,          .value = 5},
    {.level = S, .page = 8,  .when = When::Always,     .box = kSetupNextBox,       .does = Does::Page,          .value = 9},
    {.level = S, .page = 8,  .when = When::Always,     .box = kSetupBackBox,       .does = Does::Page,          .value = 7},
    {.level = S, .page = 10, .when = When::Always,     .box = kSetupNextBox,       .does = Does::Page,          .value = 11},
    {.level = S, .page = 10, .when = When::Always,     .box = kSetupBackBox,       .does = Does::Page,          .value = 8},
    {.level = S, .page = 11, .when = When::Always,     .box = kSetupNextBox,       .does = Does::Page,          .value = 12},
    {.level = S, .page = 11, .when = When::Always,     .box = kSetupBackBox,       .does = Does::Page,          .value = 10},

    {.level = W, .page = 2,  .when = When::Always,     .box = kWelcomeNextBox,     .does = Does::Page,          .value = 3},
    {.level = W, .page = 3,  .when = When::Always,     .box = kChoices[0].first,   .does = Does::Choose,        .value = 1},
    {.level = W, .page = 3,  .when = When::Always,     .box = kChoices[0].second,  .does = Does::Choose,        .value = 2},
    {.level = W, .page = 3,  .when = When::Chosen,     .box = kWelcomeNextBox,     .does = Does::PageUnchosen,  .value = 4},
    {.level = W, .page = 3,  .when = When::Always,     .box = kWelcomeBackBox,     .does = Does::Page,          .value = 2},
    {.level = W, .page = 4,  .when = When::Always,     .box = kChoices[1].first,   .does = Does::Choose,        .value = 1},
    {.level = W, .page = 4,  .when = When::Always,     .box = kChoices[1].second,  .does = Does::Choose,        .value = 2},
    {.level = W, .page = 4,  .when = When::Chosen,     .box = kWelcomeNextBox,     .does = Does::PageUnchosen,  .value = 5},
    {.level = W, .page = 4,  .when = When::Always,     .box = kWelcomeBackBox,     .does = Does::Page,          .value = 3},
    {.level = W, .page = 4,  .when = When::Always,     .box = kWelcomeSkipBox,     .does = Does::PageUnchosen,  .value = 5},
    {.level = W, .page = 5,  .when = When::Always,     .box = kChoices[2].first,   .does = Does::Choose,        .value = 1},
    {.level = W, .page = 5,  .when = When::Always,     .box = kChoices[2].second,  .does = Does::Choose,        .value = 2},
    {.level = W, .page = 5,  .when = When::Chosen,     .box = kWelcomeNextBox,     .does = Does::PageUnchosen,  .value = 6},
    {.level = W, .page = 5,  .when = When::Always,     .box = kWelcomeBackBox,     .does = Does::Page,          .value = 4},
    {.level = W, .page = 6,  .when = When::Always,     .box = account_field_box(0), .does = Does::Focus,        .value = 0},
    {.level = W, .page = 6,  .when = When::Always,     .box = account_field_box(1), .does = Does::Focus,        .value = 1},
    {.level = W, .page = 6,  .when = When::Always,     .box = account_field_box(2), .does = Does::Focus,        .value = 2},
    {.level = W, .page = 6,  .when = When::Always,     .box = account_field_box(3), .does = Does::Focus,        .value = 3},
    {.level = W, .page = 6,  .when = When::Always,     .box = account_field_box(4), .does = Does::Focus,        .value = 4},
    {.level = W, .page = 6,  .when = When::SomeName,   .box = kWelcomeNextBox,     .does = Does::Page,          .value = 7},
    {.level = W, .page = 6,  .when = When::NoName,     .box = kAnywhere,           .does = Does::Choose,        .value = 1},
    {.level = W, .page = 6,  .when = When::Always,     .box = kWelcomeBackBox,     .does = Does::Page,          .value = 5},
    {.level = W, .page = 7,  .when = When::Always,     .box = kWelcomeNextBox,     .does = Does::PageClockZero, .value = 8},
};
// clang-format on
static_assert(std::size(kChoices) == 3, "welcome pages 3, 4 and 5 ask a choice each");

// The caller passes the choice in because an earlier row of the same press may already have
// changed g.multipurposes.
bool holds(const Game& g, When when, int choice_at_press) {
    switch (when) {
        case When::Always: return true;
        case When::Unchosen: return choice_at_press == 0;
        case When::ErrorShown: return choice_at_press == kNameErrorShown;
        case When::Chosen: return choice_at_press > 0;
        case When::SomeName: return some_account_named(g);
        case When::NoName: return !some_account_named(g);
    }
    // Reached only by a value outside the enum; the row then stays inert.
    return false;
}

// Carries out a row; true when it moved the page.
bool act(Game& g, const PageBox& row) {
    switch (row.does) {
        case Does::Page: g.global._fileloader = row.value; return true;
        case Does::PageUnchosen:
            g.global._fileloader = row.value;
            g.multipurposes = 0;
            return true;
        // The clock restarts together with the page, so the step that follows counts its frames
        // from 0.
        case Does::PageClockZero:
            g.global._fileloader = row.value;
            g.global._bios_time = 0;
            return true;
        case Does::Choose: g.multipurposes = row.value; return false;
        case Does::Focus: g.global._writingin = row.value; return false;
        case Does::CheckName:
            if (xp_setup_name_accepted(g.global._username)) {
                g.global._fileloader = row.value;
                return true;
            }
            // The page stays, and the value 10 turns off its Unchosen rows: Next and Back take no
            // press until a CloseError row sets 0 again.
            g.multipurposes = kNameErrorShown;
            return false;
        case Does::CloseError: g.multipurposes = 0; return false;
    }
    return false;
}

}  // namespace

std::span<const ChoiceBoxes> welcome_choice_boxes() { return kChoices; }

// The pointer leads into the static table, so it stays valid for the whole run and the caller must
// not free it.
const ChoiceBoxes* welcome_choices(int page) {
    for (const ChoiceBoxes& c : kChoices)
        if (c.page == page) return &c;
    return nullptr;
}

// "Guest" becomes "guest" and is refused, while "guest " with a trailing blank differs from the
// reserved word and passes.
bool xp_setup_name_accepted(std::string_view name) {
    if (name.empty()) return false;
    std::string lower(name);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which bytes above 127 would give where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower != "administrator" && lower != "guest";
}

// Only emptiness counts: a field holding a single blank already makes SomeName true and opens Next
// on the account page.
bool some_account_named(const Game& g) {
    for (int k = 0; k < kAccountFields; ++k)
        if (!g.userxp[k].empty()) return true;
    return false;
}

// Works for the XP edition alone and takes one of two ways: in the desktop phase the press goes to
// the Start menu and the table is never consulted; otherwise the table's rows are tried.
void JXPOLDCLICK(Game& g) {
    if (g.ops != kOpsXp) return;
    const int level = g.global.level;
    // Kept as a double because steps are stored that way; a step between two whole numbers matches
    // no row.
    const double page = g.global._fileloader;
    // Saved before any row acts, so a press that brings up the error box cannot also meet the
    // ErrorShown rows further down in the same pass.
    const int choice_at_press = g.multipurposes;
    if (desktop_phase_xp(g)) {
        press_xp_start_menu(g);
        return;
    }
    for (const PageBox& row : kPageBoxes) {
        if (row.level != level || row.page != page || !holds(g, row.when, choice_at_press)) continue;
        // A hit whose act returns false does not stop the loop. A press in an account field while
        // all names are empty therefore sets the focus and then also reaches the NoName row.
        if (hit_raw(g, row.box) && act(g, row)) return;
    }
}

}  // namespace rd

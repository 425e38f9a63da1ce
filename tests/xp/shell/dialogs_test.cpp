// The XP dialogs draw a control in every box their press handlers test: for
// each box, in the window's own coordinates and in the sub-state that shows
// it, a part of the dialog's table that a press can answer covers the box's
// centre, and the screen there shows more than the dialog's plain face. The
// Messenger password shows only as stars.
#include "xp/shell/dialogs.h"

#include <cctype>
#include <set>
#include <string>

#include "core/registry.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/desktop_xp.h"

namespace rd::test {
namespace {

using K = DialogPartKindXp;

struct HandlerBox {
    const char* what;
    int w;
    int variant;          // MULTIP[w] before the window opens, -1 as it starts
    int x1, x2, y1, y2;   // as the handler tests it, in the window's coordinates
};
// clang-format off
constexpr HandlerBox kHandlerBoxes[] = {
    {"Run OK",                          18, -1, 81,  136, 108, 125},
    {"Run Cancel",                      18, -1, 142, 197, 108, 125},
    {"Run-error OK",                    32, -1, 121, 176, 77,  94},
    {"About OK",                        8,  -1, 252, 307, 241, 258},
    {"System Properties OK",            10, 0,  132, 187, 316, 333},
    {"System Properties Cancel",        10, 0,  192, 247, 316, 333},
    {"System Properties tab 0 in front", 10, 0, 7,   74,  39,  55},
    {"System Properties tab 3 in front", 10, 2, 235, 307, 39,  55},
    {"System Properties tab 4 behind",  10, 0,  8,   113, 24,  40},
    {"System Properties tab 6 behind",  10, 1,  230, 306, 24,  40},
    {"System Properties tab 0 behind",  10, 5,  7,   74,  24,  40},
    {"System Properties tab 5 in front", 10, 5, 114, 229, 39,  55},
    {"sign-in name",                    14, 0,  84,  222, 91,  107},
    {"sign-in password",                14, 0,  84,  222, 111, 127},
    {"sign-in OK",                      14, 0,  103, 158, 150, 167},
    {"sign-in Cancel",                  14, 0,  167, 222, 150, 167},
    {"Messenger question, right",       14, 1,  177, 232, 73,  90},
    {"Messenger question, left",        14, 1,  116, 171, 73,  90},
    {"Internet Properties OK",          14, 4,  139, 194, 316, 333},
    {"Internet Properties Cancel",      14, 10, 199, 254, 316, 333},
    {"card back 3",                     14, 11, 14,  53,  36,  104},
    {"card back 8",                     14, 11, 224, 263, 36,  104},
    {"card back 9",                     14, 11, 14,  53,  107, 175},
    {"card back 13",                    14, 11, 182, 221, 107, 175},
    {"card back OK",                    14, 11, 69,  124, 184, 201},
    {"card back Cancel",                14, 11, 144, 199, 184, 201},
    {"Options: Draw one",               14, 12, 12,  93,  38,  50},
    {"Options: Draw three",             14, 12, 12,  93,  57,  69},
    {"Options: Timed game",             14, 12, 12,  93,  89,  101},
    {"Options: Display status bar",     14, 12, 12,  93,  108, 120},
    {"Options: Outline dragging",       14, 12, 12,  93,  127, 139},
    {"Options: Standard",               14, 12, 111, 181, 38,  50},
    {"Options: Vegas",                  14, 12, 111, 181, 57,  69},
    {"Options: None",                   14, 12, 111, 181, 76,  88},
    {"Options: Cumulative score",       14, 12, 111, 181, 108, 128},
    {"Options OK",                      14, 12, 43,  98,  153, 170},
    {"Options Cancel",                  14, 12, 103, 158, 153, 170},
    {"Insert disk (A:) OK",             14, 13, 194, 249, 79,  96},
    {"Insert disk (D:) OK",             14, 14, 194, 249, 79,  96},
};
// clang-format on

// What a press can answer: the rest only shows.
bool answers(K kind) {
    switch (kind) {
        case K::Button: case K::Tab: case K::SignInName: case K::SignInPassword: case K::DrawMode:
        case K::Scoring: case K::Timed: case K::StatusBar: case K::Outline: case K::Cumulative: case K::CardBack:
            return true;
        default: return false;
    }
}

struct DialogXp : DesktopXp {
    void open_in(int w, int variant) {
        if (variant >= 0) g.MULTIP[w].set(variant);
        open(w);
    }
};

class DrawnControls : public DialogXp, public ::testing::WithParamInterface<HandlerBox> {};

TEST_P(DrawnControls, ShowAControlInTheBoxTheHandlerTests) {
    const HandlerBox& b = GetParam();
    open_in(b.w, b.variant);
    const int cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
    bool covered = false;
    for (const DialogPartXp& p : dialog_parts_xp(b.w)) {
        if (!answers(p.kind) || !dialog_part_shown_xp(g, p) || !p.box.holds(cx, cy)) continue;
        covered = true;
        // The control's own middle lies in the handler's box too.
        const int mx = (p.box.x1 + p.box.x2) / 2, my = (p.box.y1 + p.box.y2) / 2;
        EXPECT_TRUE(mx >= b.x1 && mx < b.x2 && my >= b.y1 && my < b.y2) << b.what;
    }
    EXPECT_TRUE(covered) << b.what;
    std::set<int> colours;
    for (int y = b.y1; y < b.y2; ++y)
        for (int x = b.x1; x < b.x2; ++x) colours.insert(colour(g.W31PX[b.w] + x, g.W31PY[b.w] + y));
    EXPECT_GT(colours.size(), 1u) << b.what << ": nothing drawn there";
}

// The box's words as the test's name.
std::string case_name(const ::testing::TestParamInfo<HandlerBox>& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DrawnControls, ::testing::ValuesIn(kHandlerBoxes), case_name);

// The sign-in dialog's password field as drawn, for a password typed.
std::set<std::pair<int, int>> password_field(DialogXp& t, const char* password) {
    t.g.MULTIP2[kMessengerXp].set(std::string(password));
    t.h.frame();
    std::set<std::pair<int, int>> dark;
    for (int y = 112; y < 126; ++y)
        for (int x = 86; x < 220; ++x)
            if (t.colour(t.g.W31PX[kSharedDialogXp] + x, t.g.W31PY[kSharedDialogXp] + y) == 0) dark.insert({x, y});
    return dark;
}

TEST_F(DialogXp, SignInShowsThePasswordAsOneStarACharacter) {
    open_in(kSharedDialogXp, 0);
    const auto secret = password_field(*this, "secret"), other = password_field(*this, "qwerty");
    EXPECT_FALSE(secret.empty());
    EXPECT_EQ(secret, other) << "only the length may show";
    EXPECT_NE(password_field(*this, "secrets"), secret);
}

// The state's names print the sign-in password as stars too, however the
// name is written.
TEST_F(DialogXp, ThePasswordPrintsOnlyAsStars) {
    g.MULTIP2[kMessengerXp].set(std::string("hunter2"));
    EXPECT_EQ(state_value_text(g, "MULTIP2[13]"), "*******");
    EXPECT_EQ(state_value_text(g, "MULTIP2[ 13 ]").value_or("*******"), "*******");
    g.MULTIP2[12].set(std::string("visible"));
    EXPECT_EQ(state_value_text(g, "MULTIP2[12]"), "visible") << "other cells print as they are";
}

}  // namespace
}  // namespace rd::test

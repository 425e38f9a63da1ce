// The faces of the XP tools and programs against the boxes their press
// handler tests (the boxes as the handler gives them, from the window's
// corner): every drawn button, tab, choice and band has its visible centre
// inside its box. The media player's picture moves only while it is shown.
#include <string>
#include <string_view>
#include <vector>

#include "core/window_lifecycle.h"
#include "xp/programs/editor_faces.h"
#include "xp/programs/media_player_face.h"
#include "xp/programs/messenger_face.h"
#include "xp/programs/tool_faces.h"
#include "xp/shell/desktop_xp.h"

namespace rd::test {
namespace {

constexpr int kMessenger = 13, kConsole = 22, kMediaPlayer = 24;

// The sums of the two edges are compared with doubled box edges so that a centre on a half pixel
// isn't rounded. The "Yes" box, 105 to 160, lets a sum through from 211 to 319, which is a centre
// from 105.5 to 159.5. A centre exactly on an edge counts as outside.
bool centre_inside(const Rect& drawn, const Rect& box) {
    const int cx2 = drawn.x1 + drawn.x2, cy2 = drawn.y1 + drawn.y2;  // twice the centre
    return 2 * box.x1 < cx2 && cx2 < 2 * box.x2 && 2 * box.y1 < cy2 && cy2 < 2 * box.y2;
}

// One drawn control and the box its press handler tests. The list is held as a function and asked
// for only when the row is checked. A row with a caption is looked up by that text and its index
// is not read; a row without one, such as a tab, is taken by its place in the list.
struct Control {
    std::string_view what;
    std::span<const FaceControlXp> (*drawn)();
    std::string_view caption;  // "" the control at `index`
    int index;
    Rect box;
};
// clang-format off
const Control kControls[] = {
    {"DirectX: Yes",        dxdiag_question_buttons_xp, "Yes",       0, {105, 104, 160, 121}},
    {"DirectX: No",         dxdiag_question_buttons_xp, "No",        0, {166, 104, 221, 121}},
    {"DirectX: Exit",       dxdiag_buttons_xp,          "Exit",      0, {356, 302, 451, 319}},
    {"DirectX: Next Page",  dxdiag_buttons_xp,          "Next Page", 0, {154, 302, 249, 319}},
    {"DirectX: page 1",     dxdiag_tabs_xp,             "", 0, {7, 23, 53, 38}},
    {"DirectX: page 2",     dxdiag_tabs_xp,             "", 1, {52, 23, 118, 38}},
    {"DirectX: page 3",     dxdiag_tabs_xp,             "", 2, {119, 23, 167, 38}},
    {"DirectX: page 4",     dxdiag_tabs_xp,             "", 3, {168, 23, 212, 38}},
    {"DirectX: page 5",     dxdiag_tabs_xp,             "", 4, {213, 23, 257, 38}},
    {"DirectX: page 6",     dxdiag_tabs_xp,             "", 5, {258, 23, 302, 38}},
    {"DirectX: page 7",     dxdiag_tabs_xp,             "", 6, {303, 23, 353, 38}},
    {"DirectX: page 8",     dxdiag_tabs_xp,             "", 7, {354, 23, 419, 38}},
    {"System Configuration: OK",     msconfig_buttons_xp, "OK",     0, {186, 261, 241, 278}},
    {"System Configuration: Cancel", msconfig_buttons_xp, "Cancel", 0, {247, 261, 302, 278}},
    {"System Configuration: tab 0",  msconfig_tabs_xp, "", 0, {7, 23, 53, 38}},
    {"System Configuration: tab 1",  msconfig_tabs_xp, "", 1, {52, 23, 118, 38}},
    {"System Configuration: tab 2",  msconfig_tabs_xp, "", 2, {119, 23, 167, 38}},
    {"System Configuration: tab 3",  msconfig_tabs_xp, "", 3, {168, 23, 212, 38}},
    {"System Configuration: tab 4",  msconfig_tabs_xp, "", 4, {213, 23, 257, 38}},
    {"System Configuration: tab 5",  msconfig_tabs_xp, "", 5, {258, 23, 302, 38}},
    {"System Configuration: tab 6",  msconfig_tabs_xp, "", 6, {303, 23, 353, 38}},
    {"Media Player: Back",   media_wizard_buttons_xp, "< Back", 0, {253, 311, 308, 327}},
    {"Media Player: Next",   media_wizard_buttons_xp, "Next >", 0, {309, 311, 364, 327}},
    {"Media Player: Finish", media_wizard_buttons_xp, "Finish", 0, {366, 311, 420, 327}},
    {"Media Player: first choice",  media_wizard_choices_xp, "", 0, {120, 68, 275, 90}},
    {"Media Player: second choice", media_wizard_choices_xp, "", 1, {270, 68, 415, 90}},
};
// clang-format on

TEST(ProgramFacesXp, EveryDrawnControlStandsOnItsBox) {
    // The assertions that stop do so for the whole test, not for the row alone, so the rows after
    // a missing control go unchecked; a centre outside its box only records a failure and the loop
    // goes on.
    for (const Control& c : kControls) {
        SCOPED_TRACE(std::string(c.what));
        const auto drawn = c.drawn();
        const FaceControlXp* found = nullptr;
        // The size is tested before the subscript, because indexing a span past its end is
        // undefined.
        if (c.caption.empty()) {
            ASSERT_LT(c.index, static_cast<int>(drawn.size()));
            found = &drawn[static_cast<size_t>(c.index)];
        }
        // For a row without a caption this loop matches nothing and leaves the pointer set above.
        // If two controls shared a caption, the last of them would be the one compared.
        for (const FaceControlXp& d : drawn)
            if (!c.caption.empty() && d.caption == c.caption) found = &d;
        // A caption that is no longer drawn leaves the pointer null, and the next line
        // dereferences it.
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(centre_inside(found->box, c.box));
    }
    // These two are given as single rectangles and not as lists of controls, so they stand outside
    // the table. The messenger band depends on the window's width: its box ends 5 pixels before
    // the right edge, at 195 for a width of 200 and at 295 for 300.
    EXPECT_TRUE(centre_inside(kMediaSettingsButtonXp, {384, 210, 443, 227}));
    for (int sx : {200, 300, 488}) EXPECT_TRUE(centre_inside(messenger_band_xp(sx), {8, 96, sx - 5, 134})) << sx;
}

struct ProgramFacesDesktop : DesktopXp {};

// A caption wider than its button would run over the button's edges; each
// one leaves a pixel free inside the border on both sides.
TEST_F(ProgramFacesDesktop, EveryButtonsCaptionFitsInsideIt) {
    using List = std::span<const FaceControlXp> (*)();
    const List lists[] = {dxdiag_question_buttons_xp, dxdiag_buttons_xp, msconfig_buttons_xp, media_wizard_buttons_xp};
    // Text is measured in the canvas's current font, so the font is chosen before the first
    // caption. The 4 pixels taken off below are, on each side, one for the border and one left
    // free.
    g.cv.set_font("sans7");
    for (List list : lists)
        for (const FaceControlXp& c : list())
            EXPECT_LE(g.cv.text_width(c.caption), c.box.w() - 4) << c.caption;
}

// MULTIP3 of the player's window serves as the picture's clock: it must grow while the window
// shows, stay put while it is minimised and grow again once restored.
TEST_F(ProgramFacesDesktop, ThePlayersPictureStandsStillWhileMinimised) {
    // This value takes the player to where its picture runs. The wizard test below leaves it
    // alone, and there the clock stays at zero.
    g.MULTIP[kMediaPlayer].set(7.0);
    open(kMediaPlayer);
    h.frames(5);
    const double shown = g.MULTIP3[kMediaPlayer].num();
    EXPECT_GT(shown, 0);
    JXPPROGCLOSER(g, kMediaPlayer, kMinimise);
    // The clock is read after the minimising call, so whatever that call itself does to it is not
    // taken for movement during the 20 frames that follow.
    const double at_minimise = g.MULTIP3[kMediaPlayer].num();
    h.frames(20);
    EXPECT_EQ(g.MULTIP3[kMediaPlayer].num(), at_minimise);
    JXPPROGCLOSER(g, kMediaPlayer, kRestore);
    h.frames(3);
    // The comparison is with the value at minimising, not with zero, so a clock that started over
    // would have just three frames to pass what the first five had built up.
    EXPECT_GT(g.MULTIP3[kMediaPlayer].num(), at_minimise);
}

TEST_F(ProgramFacesDesktop, TheWizardPagesShowNoPicture) {
    open(kMediaPlayer);
    h.frames(5);
    EXPECT_TRUE(g.MULTIP3[kMediaPlayer].equals(0));
}

// The console trims its history to the rows it shows, more of them maximised.
TEST_F(ProgramFacesDesktop, TheConsoleKeepsItsRows) {
    // The row limit is checked straight after opening, but after maximising a frame has to run
    // before the new limit is read.
    open(kConsole);
    EXPECT_EQ(g.JXPCMDMSHR, kConsoleRowsXp);
    JXPPROGCLOSER(g, kConsole, kMaximise);
    h.frame();
    EXPECT_EQ(g.JXPCMDMSHR, kConsoleRowsMaximisedXp);
    JXPPROGCLOSER(g, kConsole, kUnmaximise);
    // Each "#" ends one row of the history and sharps is the count of rows, so the text and the
    // count are changed together. Forty rows are put in directly, without typing any command, and
    // the frames that follow have to trim them to the limit.
    for (int i = 0; i < 40; ++i) g.global.dosp += "dir#";
    g.global.sharps = 40;
    h.frames(100);
    EXPECT_LE(g.global.sharps, kConsoleRowsXp);
}

TEST_F(ProgramFacesDesktop, MessengerShowsTheSignedInName) {
    open(kMessenger);
    const int x = g.W31PX[kMessenger], y = g.W31PY[kMessenger];
    // Reads one line of 80 pixels, 108 below the window's top, across the place where the name is
    // drawn. Two readings differ as soon as one pixel does, so the test needs no knowledge of the
    // font or the colours.
    const auto inked_row = [&] {
        std::vector<int> row;
        for (int px = 40; px < 120; ++px) row.push_back(colour(x + px, y + 96 + 12));
        return row;
    };
    const std::vector<int> signed_out = inked_row();
    // The name and the signed-in state are separate values, and both are set before the frame that
    // redraws the window.
    g.MULTIP[kMessenger].set("Bob");
    g.MULTIP3[kMessenger].set(2.0);
    h.frame();
    EXPECT_NE(inked_row(), signed_out);
}

}  // namespace
}  // namespace rd::test

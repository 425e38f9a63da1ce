// The MS-DOS Prompt played through the frame function: what it shows when
// fresh, typed lines answered by the console's interpreter, the rows it keeps
// in both sizes, and typing that reaches nothing but the simulated prompt.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/text_helpers.h"
#include "ed95/shell/lifecycle.h"
#include "support/pixels.h"
#include "../shell/desktop95.h"

namespace rd::test {
namespace {

constexpr int kPrompt = 15, kMyComputer = 2;
constexpr int kConsoleText = 12105912;
constexpr int kTextX = 5, kTextY = 48, kRowPitch = 10;

struct MsDosPrompt : Desktop95 {
    void SetUp() override {
        Desktop95::SetUp();
        open(kPrompt);
    }
    void enter(const std::string& line) {
        h.type(line);
        h.key(Key::Enter);
    }
    // A history of n lines, "line 1" to "line n", as the interpreter would leave it.
    void history_of(int n) {
        std::string s;
        for (int i = 1; i <= n; ++i) s += (i > 1 ? "#line " : "line ") + std::to_string(i);
        g.global.dosp = s;
        countsharp(g, g.global.dosp);
    }
    int lines() { return countsharp(g, g.global.dosp); }
    // The maximise (or restore) box of the title bar.
    void toggle_maximised() { h.click(right(kPrompt) - 27, top(kPrompt) + 12); }
    // The rows of the black area that hold console text, counted from 0. The
    // caret's foot reaches the first pixel line of the row below, which is
    // therefore left out of the count.
    std::set<int> rows_with_text() const {
        const Bitmap& s = g.cv.screen();
        const int x = g.W31PX[kPrompt], y = g.W31PY[kPrompt];
        std::set<int> rows;
        for (int py = y + 47; py < y + g.W31SY[kPrompt] - 5; ++py)
            for (int px = x + 4; px < x + g.W31SX[kPrompt] - 4; ++px)
                if (s.contains(px, py) && colour_at(s, px, py) == kConsoleText && (py - y - kTextY) % kRowPitch != 0)
                    rows.insert((py - y - kTextY) / kRowPitch);
        return rows;
    }
    static std::set<int> first_rows(int n) {
        std::set<int> out;
        for (int i = 0; i < n; ++i) out.insert(i);
        return out;
    }
    // Runs frames until the caret shows (it blinks).
    void until_caret_shows() {
        for (int i = 0; i < 60 && g.inp != "|"; ++i) h.frame();
        h.frame();
    }
};

TEST_F(MsDosPrompt, AFreshConsoleShowsOnlyTheCaretInItsTopLeftCorner) {
    until_caret_shows();
    EXPECT_EQ(g.JXPCMDRAW, "|");
    const Bitmap& s = g.cv.screen();
    const int x = g.W31PX[kPrompt], y = g.W31PY[kPrompt];
    EXPECT_EQ(colour_at(s, x + 100, y + 150), 0);  // the console is black
    PixelBox caret;
    for (int py = y + 47; py < y + g.W31SY[kPrompt] - 5; ++py)
        for (int px = x + 4; px < x + g.W31SX[kPrompt] - 4; ++px)
            if (colour_at(s, px, py) == kConsoleText) {
                caret.x1 = std::min(caret.x1, px), caret.y1 = std::min(caret.y1, py);
                caret.x2 = std::max(caret.x2, px), caret.y2 = std::max(caret.y2, py);
            }
    ASSERT_FALSE(caret.empty());
    EXPECT_GE(caret.x1, x + kTextX);
    EXPECT_LE(caret.x2, x + kTextX + 4);
    EXPECT_GE(caret.y1, y + kTextY);
    EXPECT_LE(caret.y2, y + kTextY + kRowPitch);  // the bar reaches down to the descenders
}

TEST_F(MsDosPrompt, TypedLinesAreAnsweredAsThePromptWouldAndShownRowByRow) {
    enter("ver");
    until_caret_shows();
    EXPECT_EQ(g.JXPCMDRAW, "C:\\>ver##Windows 95. [Version 4.00.950]##C:\\>|");
    EXPECT_EQ(rows_with_text(), (std::set<int>{0, 2, 4}));

    enter("dir");
    EXPECT_NE(g.global.dosp.find("#C:\\>dir# Volume in drive C has no label#"), std::string::npos);
    EXPECT_NE(g.global.dosp.find("# Directory of C:\\ #"), std::string::npos);
    EXPECT_NE(g.global.dosp.find(" bytes free##C:\\>"), std::string::npos);
    EXPECT_TRUE(g.global.dosp.ends_with("##C:\\>"));
    EXPECT_EQ(g.dost, "");
}

// Keys reach the line only while the prompt is the active, shown window.
TEST_F(MsDosPrompt, TypingReachesTheLineOnlyWhileThePromptIsActiveAndShown) {
    h.type("ve");
    EXPECT_EQ(g.dost, "ve");
    h.key(Key::Backspace);
    EXPECT_EQ(g.dost, "v");

    open_at(kMyComputer, 200, 150, 150, 100);
    h.type("x");
    h.key(Key::Enter);
    EXPECT_EQ(g.dost, "v");
    EXPECT_EQ(g.global.dosp, "");

    J95PROGCLOSER(g, kMyComputer, kClose);
    J95PROGCLOSER(g, kPrompt, kMinimise);
    h.frame();
    h.type("y");
    EXPECT_EQ(g.dost, "v");
}

struct RowCase {
    int lines;
    bool maximised;
    bool whole;  // shown without a cut
};

// A history longer than the rows loses characters from its front, a few each
// frame, until it fits; the cut may end inside a line, so it may keep fewer.
// The last row holds the line being typed after the history's last line.
TEST_F(MsDosPrompt, KeepsEighteenRowsAndTwentySixMaximised) {
    // clang-format off
    const RowCase cases[] = {
        {.lines = 3,  .maximised = false, .whole = true},
        {.lines = 18, .maximised = false, .whole = true},
        {.lines = 19, .maximised = false, .whole = false},
        {.lines = 40, .maximised = false, .whole = false},
        {.lines = 19, .maximised = true,  .whole = true},
        {.lines = 26, .maximised = true,  .whole = true},
        {.lines = 27, .maximised = true,  .whole = false},
        {.lines = 40, .maximised = true,  .whole = false},
    };
    // clang-format on
    for (const RowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + (c.maximised ? " maximised" : " normal"));
        if ((g.W31MX[kPrompt] == 1) != c.maximised) toggle_maximised();
        ASSERT_EQ(g.W31MX[kPrompt], c.maximised ? 1 : 0);
        const int rows = c.maximised ? 26 : 18;
        history_of(c.lines);
        h.frames(100);
        EXPECT_EQ(g.JXPCMDMSHR, rows);
        if (c.whole) {
            EXPECT_EQ(lines(), c.lines);
        } else {
            EXPECT_LE(lines(), rows);
            EXPECT_GE(lines(), rows - 2);
        }
        EXPECT_TRUE(g.global.dosp.ends_with("line " + std::to_string(c.lines)));
        h.frames(12);  // the press marks fade
        EXPECT_EQ(rows_with_text(), first_rows(lines()));
    }
}

TEST_F(MsDosPrompt, RowsCutWhileNormalDoNotComeBackWhenMaximised) {
    toggle_maximised();
    ASSERT_EQ(g.W31MX[kPrompt], 1);
    history_of(24);
    h.frames(100);
    EXPECT_EQ(lines(), 24);  // shown whole

    toggle_maximised();
    ASSERT_EQ(g.W31MX[kPrompt], 0);
    h.frames(100);
    EXPECT_LE(lines(), 18);
    const std::string kept = g.global.dosp;

    toggle_maximised();
    ASSERT_EQ(g.W31MX[kPrompt], 1);
    h.frames(100);
    EXPECT_EQ(g.global.dosp, kept);
}

TEST_F(MsDosPrompt, AHiddenConsoleIsNotTrimmedHoweverLongItsHistory) {
    for (const int how : {kMinimise, kClose}) {
        SCOPED_TRACE(how == kClose ? "closed" : "minimised");
        J95PROGCLOSER(g, kPrompt, how);
        history_of(60);
        const std::string before = g.global.dosp;
        h.frames(100);
        EXPECT_EQ(g.global.dosp, before);
        open(kPrompt);  // shown again, it is trimmed
        h.frames(100);
        EXPECT_LE(lines(), 18);
    }
}

// Lines a host's shell would act on are only words to the simulated prompt:
// they are answered on the console and leave the game's folder as it was.
TEST_F(MsDosPrompt, NothingTypedReachesTheHost) {
    struct Case {
        const char* line;
        const char* answer;
    };
    // clang-format off
    const Case cases[] = {
        {.line = "format c: /u",           .answer = "Bad command or file name"},
        {.line = "del *.*",                .answer = "Bad command or file name"},
        {.line = "echo hi > out.txt",      .answer = "hi > out.txt"},
        {.line = "echo $(touch x) %s%n",   .answer = "$(touch x) %s%n"},
        {.line = "type ..\\..\\etc\\passwd", .answer = "File not found - ..\\..\\ETC\\PASSWD"},
        {.line = "cd /",                   .answer = "Invalid directory"},
    };
    // clang-format on
    std::vector<std::filesystem::path> before;
    for (const auto& e : std::filesystem::directory_iterator(h.workdir)) before.push_back(e.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        enter(c.line);
        EXPECT_NE(g.global.dosp.find(std::string("#") + c.answer + "##C:\\>"), std::string::npos) << g.global.dosp;
    }
    std::vector<std::filesystem::path> after;
    for (const auto& e : std::filesystem::directory_iterator(h.workdir)) after.push_back(e.path());
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace rd::test

// The Run box by the pointer and the keyboard: its four words in any case and
// with ".exe", any other text answered by the run-error box, whose OK brings
// the Run box back with the same text, and typed text that only ever stays
// the Run box's text.
#include "nt4/desktop/run_box.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "nt4/desktop/descriptor.h"
#include "nt4/desktop/desktop_nt4.h"

namespace rd::test {
namespace {

constexpr int kRunX = 5, kRunY = 390;  // the Run box's default corner

struct RunBoxAim : DesktopNt4 {
    void run(std::string_view text) {
        open(kRunBoxNt4);
        h.type(text);
        h.click(g.W31PX[kRunBoxNt4] + 133, g.W31PY[kRunBoxNt4] + 147);  // OK's middle
    }
};

using RunWordsNt4 = RunBoxAim;

TEST_F(RunWordsNt4, TheFourWordsOpenTheirProgramsAndAnythingElseTheErrorBox) {
    struct Case {
        const char* text;
        int opens;
    };
    const Case cases[] = {
        {"calc", 14},          {"CALC", 14},          {"Calc.Exe", 14},       {"mspaint", 22},
        {"mspaint.exe", 22},   {"sol", 11},           {"SOL.EXE", 11},        {"winmine", 7},
        {"winmine.exe", 7},    {"calc ", kRunErrorBoxNt4}, {"calc.com", kRunErrorBoxNt4},
        {"c:\\calc.exe", kRunErrorBoxNt4}, {"notepad", kRunErrorBoxNt4},
    };
    for (const Case& c : cases) {
        Harness fresh;
        boot_nt4_desktop(fresh);
        JNT4PROGOPENER(fresh.g, kRunBoxNt4);
        fresh.frame();
        fresh.type(c.text);
        fresh.click(kRunX + 133, kRunY + 147);
        EXPECT_EQ(fresh.g.W31MZ[c.opens], 0) << c.text;
        EXPECT_EQ(fresh.g.W31MZ[kRunBoxNt4], 1) << c.text;
        EXPECT_EQ(listed_windows(fresh.g.PROGACTIVITY), std::vector<int>{c.opens}) << c.text;
    }
}

TEST_F(RunWordsNt4, TheErrorBoxShowsTheTextAsTypedAndItsOkBringsTheRunBoxBack) {
    run("Format C:");
    ASSERT_EQ(g.W31MZ[kRunErrorBoxNt4], 0);
    JNT4WEXT(g, kRunErrorBoxNt4);
    EXPECT_EQ(g.XPWNAME, "Format C:");
    h.click(g.W31PX[kRunErrorBoxNt4] + 248, g.W31PY[kRunErrorBoxNt4] + 93);  // its OK
    EXPECT_EQ(g.W31MZ[kRunErrorBoxNt4], 1);
    EXPECT_EQ(g.JXPWactive, kRunBoxNt4);
    EXPECT_EQ(g.JNT4run, "Format C:");
}

TEST_F(RunWordsNt4, AnEmptyTextRunsNothingAndCancelKeepsTheText) {
    open(kRunBoxNt4);
    h.click(kRunX + 133, kRunY + 147);
    EXPECT_EQ(g.JXPWactive, kRunBoxNt4);
    h.type("sol");
    h.click(kRunX + 214, kRunY + 147);  // Cancel
    EXPECT_EQ(g.W31MZ[kRunBoxNt4], 1);
    EXPECT_EQ(g.W31MZ[11], 1);
    EXPECT_EQ(g.JNT4run, "sol");
}

TEST_F(RunWordsNt4, TypedTextNeverLeavesTheGame) {
    // A shell's, a path's and a format's special characters are only text:
    // nothing is written or run, and the text comes back as it was typed.
    const std::filesystem::path marker = std::filesystem::temp_directory_path() / "rd_nt4_run_marker";
    std::filesystem::remove(marker);
    const std::string text = "cmd /c echo x > " + marker.string() + " %s%n $(touch " + marker.string() + ")";
    run(text);
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_EQ(g.JNT4run, text.substr(0, g.JNT4run.size()));
    EXPECT_EQ(listed(), std::vector<int>{kRunErrorBoxNt4});
}

}  // namespace
}  // namespace rd::test

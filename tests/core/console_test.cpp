/*
 * Runs console commands against a simulated disk and checks the text they leave in the history.
 * The history is one string, global.dosp, in which "#" breaks a line and "\#" is a literal number
 * sign. Most tests put a line in dost, let chkcmd carry it out and look at the lines it added; the
 * trim tests call JXPCMDTXT directly, and the typing test goes through the keyboard of a booted
 * desktop. Directory and history live in the Game, so commands run on the same one build on each
 * other.
 */
#include "core/console.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "core/game.h"
#include "ed95/shell/lifecycle.h"
#include "support/harness.h"
#include "support/start95.h"

namespace rd {
namespace {

// The history split at its line breaks ("\#" stays inside its line).
std::vector<std::string> lines_of(const std::string& h) {
    // Starting with one empty line means an empty history counts as one line, and a break at the
    // very end yields a last empty line.
    std::vector<std::string> out(1);
    for (size_t i = 0; i < h.size(); ++i) {
        // Only the character just before is looked at, so any backslash directly before a "#"
        // hides the break. The test for i == 0 keeps h[i - 1] inside the string.
        if (h[i] == '#' && (i == 0 || h[i - 1] != '\\')) {
            out.emplace_back();
        } else {
            out.back() += h[i];
        }
    }
    return out;
}

// Runs one command and returns its part of the history. The last old line is the prompt the
// command is written on, so the result starts at before - 1: with 5 lines before, at index 4. If
// the history became shorter, as after cls, everything left is returned.
std::vector<std::string> run(Game& g, const std::string& line) {
    g.dost = line;
    const size_t before = lines_of(g.global.dosp).size();
    chkcmd(g);
    const auto all = lines_of(g.global.dosp);
    // The lines this command added, from its own line to the new prompt.
    const size_t first = (before == 1 || all.size() < before) ? 0 : before - 1;
    return std::vector<std::string>(all.begin() + static_cast<long>(first), all.end());
}

// The number of characters cut from the front is the smaller of breaks and rows: 3 breaks and 2
// rows remove "ab". Afterwards sharps is the breaks still left plus one, here 3 + 1.
TEST(ConsoleTrimTest, RemovesOneCharacterPerBreakUpToRows) {
    Game g(1);
    g.global.dosp = "ab#cd#ef#gh";
    g.dost = "x";
    g.inp = "|";
    JXPCMDTXT(g, 2);
    EXPECT_EQ(g.global.dosp, "#cd#ef#gh");
    EXPECT_EQ(g.global.sharps, 4);
    // The drawn text is the trimmed history followed by the typed line and the cursor text.
    EXPECT_EQ(g.JXPCMDRAW, "#cd#ef#ghx|");
}

// Of the three number signs only the last is a real break, so a single character goes although 5
// rows are allowed.
TEST(ConsoleTrimTest, EscapedBreakIsNeverCounted) {
    Game g(1);
    g.global.dosp = "a\\#b\\#c#d";
    JXPCMDTXT(g, 5);
    EXPECT_EQ(g.global.dosp, "\\#b\\#c#d");
    EXPECT_EQ(g.global.sharps, 2);
}

TEST(ConsoleTrimTest, ShortHistoryLosesOnlyAsManyCharactersAsBreaks) {
    Game g(1);
    g.global.dosp = "##";
    JXPCMDTXT(g, 18);
    EXPECT_EQ(g.global.dosp, "");
    EXPECT_EQ(g.global.sharps, 1);
}

// A new Game has an empty history, so the command must write the first prompt itself. The result
// has five lines, which is four breaks and sharps of 5.
TEST(ConsoleCommandTest, FirstCommandBringsItsPromptAndEndsWithTheNextPrompt) {
    Game g(1);
    const auto out = run(g, "ver");
    EXPECT_EQ(out, (std::vector<std::string>{"C:\\>ver", "", "Windows 95. [Version 4.00.950]", "", "C:\\>"}));
    EXPECT_EQ(g.dost, "");
    EXPECT_EQ(g.global.sharps, 5);
}

TEST(ConsoleCommandTest, CommandsAreCaseInsensitiveAndUnknownOnesAreRefused) {
    Game g(1);
    EXPECT_EQ(run(g, "VeR")[2], "Windows 95. [Version 4.00.950]");
    EXPECT_EQ(run(g, "format c:")[1], "Bad command or file name");
    EXPECT_EQ(run(g, "rm -rf /")[1], "Bad command or file name");
}

// The cases depend on their order, as each starts in the directory the one before left. A refused
// cd keeps the directory, and going up from the root stays there.
TEST(ConsoleCommandTest, CdMovesThroughTheSimulatedTree) {
    Game g(1);
    struct Case { const char* line; const char* prompt; const char* said; };
    const Case cases[] = {
        {"cd windows", "C:\\WINDOWS>", nullptr},
        {"cd system", "C:\\WINDOWS\\SYSTEM>", nullptr},
        {"cd..", "C:\\WINDOWS>", nullptr},
        {"cd", "C:\\WINDOWS>", "C:\\WINDOWS"},
        {"cd \\", "C:\\>", nullptr},
        {"CD\\WINDOWS\\COMMAND", "C:\\WINDOWS\\COMMAND>", nullptr},
        {"cd ..\\..", "C:\\>", nullptr},
        {"cd nowhere", "C:\\>", "Invalid directory"},
        {"cd ..", "C:\\>", nullptr},
        {"cd autoexec.bat", "C:\\>", "Invalid directory"},
    };
    for (const auto& c : cases) {
        const auto out = run(g, c.line);
        EXPECT_EQ(g.global.doscd, c.prompt) << c.line;
        EXPECT_EQ(out.back(), c.prompt) << c.line;
        // A null said means that only the prompt is checked for this case.
        if (c.said) {
            EXPECT_EQ(out[1], c.said) << c.line;
        }
    }
}

// Without the added space, the closing backslash and the break after it would read as "\#" and
// join two lines.
TEST(ConsoleCommandTest, LineEndingInBackslashKeepsItsBreak) {
    Game g(1);
    run(g, "cd windows");
    run(g, "cd \\");
    const auto all = lines_of(g.global.dosp);
    EXPECT_EQ(all.back(), "C:\\>");
    EXPECT_EQ(all[all.size() - 2], "");
    EXPECT_EQ(all[all.size() - 3], "C:\\WINDOWS>cd \\ ");
}

TEST(ConsoleCommandTest, DirListsTheCurrentDirectoryInTheErasFormat) {
    Game g(1);
    const auto out = run(g, "dir");
    EXPECT_EQ(out[1], " Volume in drive C has no label");
    EXPECT_EQ(out[2], " Volume Serial Number is 2E4F-1A07");
    EXPECT_EQ(out[3], " Directory of C:\\ ");  // the space keeps the break after "\" a break
    EXPECT_NE(std::find(out.begin(), out.end(), "COMMAND  COM        92,870 07-11-95  9:50a"), out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), "WINDOWS        <DIR>       08-24-95 12:00p"), out.end());
    // The totals are found from the end, so their place does not depend on how many entries are
    // listed above them.
    EXPECT_EQ(out[out.size() - 4], "        3 file(s)         93,020 bytes");
    EXPECT_EQ(out[out.size() - 3], "        2 dir(s)     412,336,128 bytes free");
}

TEST(ConsoleCommandTest, DirOfSubdirectoryShowsDotEntriesAndPatternsFilter) {
    Game g(1);
    run(g, "cd windows");
    auto out = run(g, "dir /w");
    EXPECT_EQ(out[3], " Directory of C:\\WINDOWS");
    EXPECT_EQ(out[5].substr(0, 1), ".");
    out = run(g, "dir *.ini");
    EXPECT_EQ(out[out.size() - 4].substr(0, 17), "        2 file(s)");
    out = run(g, "dir nothing.xyz");
    EXPECT_EQ(out[5], "File not found");
    // A long run of stars that cannot match must still be answered; a matcher trying every split
    // for each star would take far too long.
    out = run(g, "dir ********************************************************x");
    EXPECT_EQ(out[5], "File not found");
}

TEST(ConsoleCommandTest, TypeShowsSimulatedTextFiles) {
    Game g(1);
    auto out = run(g, "type config.sys");
    EXPECT_EQ(out[1], "DEVICE=C:\\WINDOWS\\HIMEM.SYS");
    // The path climbs above the simulated root and is simply not found; the message repeats it in
    // upper case.
    out = run(g, "type ..\\..\\etc\\passwd");
    EXPECT_EQ(out[1], "File not found - ..\\..\\ETC\\PASSWD");
    out = run(g, "type");
    EXPECT_EQ(out[1], "Required parameter missing");
}

TEST(ConsoleCommandTest, EchoWritesTextWithLiteralHashEscaped) {
    Game g(1);
    EXPECT_EQ(run(g, "echo")[1], "ECHO is on");
    EXPECT_EQ(run(g, "echo hello world")[1], "hello world");
    EXPECT_EQ(run(g, "echo.")[1], "");
    const auto out = run(g, "echo a#b");
    EXPECT_EQ(out[0], "C:\\>echo a\\#b");
    EXPECT_EQ(out[1], "a\\#b");
    // A bare "#" in the history would split the echoed text in two, so the unescaped form must not
    // occur anywhere.
    EXPECT_EQ(g.global.dosp.find("a#b"), std::string::npos);
}

// Typed into the MS-DOS Prompt of a booted 95 through the frame: the field
// keeps a "#" as "\#", and the line and the answer show it once escaped.
TEST(ConsoleTypingTest, AHashShowsAsItselfInTheLineAndTheAnswer) {
    struct Case {
        const char* typed;
        const char* line;
        const char* answer;
    };
    // clang-format off
    constexpr Case kCases[] = {
        {.typed = "echo a#b",   .line = "C:\\>echo a\\#b",   .answer = "a\\#b"},
        {.typed = "echo #",     .line = "C:\\>echo \\#",     .answer = "\\#"},
        {.typed = "echo.##",    .line = "C:\\>echo.\\#\\#",  .answer = "\\#\\#"},
        {.typed = "echo a\\#b", .line = "C:\\>echo a\\\\#b", .answer = "a\\\\#b"},  // a typed backslash stays
    };
    // clang-format on
    for (const Case& c : kCases) {
        test::Harness h;
        boot_95_desktop(h);
        J95PROGOPENER(h.g, 15);
        h.type(c.typed);
        h.key(Key::Enter);
        const auto lines = lines_of(h.g.global.dosp);
        ASSERT_GE(lines.size(), 2u) << c.typed;
        EXPECT_EQ(lines[0], c.line) << c.typed;
        EXPECT_EQ(lines[1], c.answer) << c.typed;
    }
}

TEST(ConsoleCommandTest, DateTimeVolMemHelp) {
    Game g(1);
    // The fixed clock makes both answers exact: 21:05:09 becomes 9:05:09.00p, its hour padded with
    // a space.
    g.clock.set_fixed(make_date(1995, 8, 24, 21, 5, 9));
    EXPECT_EQ(run(g, "date")[1], "Current date is Thu 08-24-1995");
    EXPECT_EQ(run(g, "time")[1], "Current time is  9:05:09.00p");
    EXPECT_EQ(run(g, "vol")[2], " Volume Serial Number is 2E4F-1A07");
    EXPECT_EQ(run(g, "mem")[2], "Memory Type        Total  =   Used  +   Free");
    EXPECT_EQ(run(g, "help")[1].substr(0, 2), "CD");
}

TEST(ConsoleCommandTest, ClsLeavesOnlyThePromptAndExitSetsTheFlag) {
    Game g(1);
    run(g, "dir");
    run(g, "cls");
    EXPECT_EQ(g.global.dosp, "C:\\>");
    EXPECT_EQ(g.global.sharps, 1);
    run(g, "exit");
    EXPECT_EQ(g.global.dosexit, 1);
}

// The first line is the old prompt with nothing typed on it, the second is the new prompt.
TEST(ConsoleCommandTest, EmptyLineRepeatsThePromptWithoutBlankLine) {
    Game g(1);
    run(g, "ver");
    const auto out = run(g, "");
    EXPECT_EQ(out, (std::vector<std::string>{"C:\\>", "C:\\>"}));
}

// The command word is held in upper case and the arguments as typed. Repeated spaces vanish
// between the split words, but dotadd keeps those inside the rest of the line.
TEST(ConsoleCommandTest, HoldsTheSplitLineInItsValues) {
    Game g(1);
    run(g, "dir  windows  /w");
    EXPECT_EQ(g.global.cmd[1], "DIR");
    EXPECT_EQ(g.global.cmd[2], "windows");
    EXPECT_EQ(g.global.cmd[3], "/w");
    EXPECT_EQ(g.global.cmd[4], "");
    EXPECT_EQ(g.dotadd, "windows  /w");
}

}  // namespace
}  // namespace rd

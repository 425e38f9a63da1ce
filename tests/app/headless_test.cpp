/*
 * Checks the headless runner: how script lines become per-frame input, what it prints and times,
 * and how it fails. Most tests swap the game's frame function for a small one that records its
 * input or reports a known cost, so results depend on the runner alone. The console tests use the
 * real game_frame instead, and the long-run tests drive HeadlessRunner directly to look at its
 * kept samples. Script time moves only with wait lines and the extra frames asked for, so the
 * expected frame counts can be added up from the script.
 */
#include "app/headless.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <sstream>
#include "core/editions.h"
#include "core/frame.h"
#include "ed95/shell/lifecycle.h"
#include "support/harness.h"
#include "support/heap_in_use.h"
#include "support/start95.h"

namespace rd {
namespace {

// Runs a script through the runner with a frame function that only records
// what each frame was handed.
class HeadlessTiming : public ::testing::Test {
protected:
    // Returns the runner's exit code. Input, output and messages pile up in seen, out and err
    // across calls, so a test that runs twice must clear what it compares.
    int run(const std::string& script_text, int frames = 0, bool bench = false) {
        // Scripts with an unknown name or edition must pass here too: those are refused by
        // run_headless, not by the parser.
        EXPECT_FALSE(parse_script(script_text).error) << script_text;
        HeadlessRun r{.script_name = "t.txt",
                      .script = script_text,
                      .frames = frames,
                      .screenshot = std::nullopt,
                      .print = {},
                      .bench = bench};
        return run_headless(g, r, [this](Game&, const InputFrame& in, FrameCost*) { seen.push_back(in); }, out, err);
    }

    Game g{1};
    std::vector<InputFrame> seen;
    std::ostringstream out, err;
};

// A run holds its script's text and one piece of its commands: a script a
// hundred thousand lines long costs little more than its text, where a
// command for each line would be several megabytes.
TEST(HeadlessScript, ALongScriptIsHeldAsItsTextAndOnePiece) {
    constexpr int kLines = 100000;
    // Each turn adds 16 bytes, 1.6 million in all, so even one extra copy of the text would break
    // the limit of 1 MiB below.
    std::string text;
    for (int k = 0; k < kLines; ++k) text += "move 1 2\nwait 1\n";
    Game g{1};
    const HeadlessRun r{.script_name = "t.txt", .script = std::move(text), .frames = 0, .screenshot = std::nullopt,
                        .print = {}, .bench = false};
    std::ostringstream out, err;
    // Measured once the text exists, so the text itself is not counted.
    const size_t before = test::heap_bytes_in_use();
    // Starting at the baseline keeps the unsigned difference below from wrapping when the heap
    // never grows.
    size_t most = before;
    int frames = 0;
    const auto frame = [&](Game&, const InputFrame&, FrameCost*) {
        // Sampled while frames run, as a count taken after the run would miss memory already given
        // back.
        if (++frames % 1000 == 0) most = std::max(most, test::heap_bytes_in_use());
    };
    ASSERT_EQ(run_headless(g, r, frame, out, err), kExitOk) << err.str();
    EXPECT_EQ(frames, kLines);
    EXPECT_LT(most - before, size_t{1} << 20) << "held " << most - before << " bytes more while running";
}

using Events = std::vector<InputEvent>;

InputEvent press(int x, int y, Button b = Button::Left) { return pointer_event(InputKind::Press, x, y, b); }
InputEvent release(int x, int y, Button b = Button::Left) { return pointer_event(InputKind::Release, x, y, b); }
InputEvent move(int x, int y) { return pointer_event(InputKind::Move, x, y); }

// A press line runs no frame itself; it queues a press and its release, and the wait hands them
// out one frame at a time.
TEST_F(HeadlessTiming, PressIsOneFrameAndReleaseTheNext) {
    ASSERT_EQ(run("press 10 20\nwait 3\n"), kExitOk);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].events, Events{press(10, 20)});
    EXPECT_TRUE(seen[0].left_held);
    EXPECT_EQ(seen[0].x, 10);
    EXPECT_EQ(seen[0].y, 20);
    EXPECT_EQ(seen[1].events, Events{release(10, 20)});
    EXPECT_FALSE(seen[1].left_held);
    EXPECT_TRUE(seen[2].events.empty());
    EXPECT_FALSE(seen[2].left_held);
}

// Two presses need four frames: press, release, press, release. The second position must not reach
// the frame that releases the first.
TEST_F(HeadlessTiming, BackToBackPressesEachGetTheirFrames) {
    ASSERT_EQ(run("press 1 1\npress 2 2 right\nwait 4\n"), kExitOk);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].events, Events{press(1, 1)});
    EXPECT_EQ(seen[1].events, Events{release(1, 1)});  // let go where it was pressed
    EXPECT_EQ(seen[1].x, 1);
    EXPECT_EQ(seen[2].events, Events{press(2, 2, Button::Right)});
    EXPECT_TRUE(seen[2].right_held);
    EXPECT_EQ(seen[2].x, 2);
    EXPECT_EQ(seen[3].events, Events{release(2, 2, Button::Right)});
}

// An up line has no position of its own, so the release lands where the last move left the
// pointer, at 9, 7. The third frame has no event yet still reports the button as held.
TEST_F(HeadlessTiming, DownHoldsThroughMovesUntilUp) {
    ASSERT_EQ(run("down 5 5\nwait 1\nmove 9 7\nwait 2\nup\nwait 1\n"), kExitOk);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].events, Events{press(5, 5)});
    EXPECT_EQ(seen[1].events, Events{move(9, 7)});
    EXPECT_TRUE(seen[1].left_held);
    EXPECT_EQ(seen[1].x, 9);
    EXPECT_EQ(seen[1].y, 7);
    EXPECT_TRUE(seen[2].left_held);
    EXPECT_EQ(seen[3].events, Events{release(9, 7)});
}

// Unlike presses, keys and text share one frame. The text holds a space and a two-byte character
// and must arrive as a single event.
TEST_F(HeadlessTiming, KeysAndTextGoToTheNextFrameInTheirOrder) {
    ASSERT_EQ(run("wait 1\nkey Enter\ntype h\xc3\xa9 x\nkey Tab\nwait 2\n"), kExitOk);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].events.empty());
    EXPECT_EQ(seen[1].events, (Events{key_event(Key::Enter), text_event("h\xc3\xa9 x"), key_event(Key::Tab)}));
    EXPECT_TRUE(seen[2].events.empty());
}

// Two waited frames plus two extra ones make four; the press queued after the last wait is taken
// by the extra frames.
TEST_F(HeadlessTiming, QueuedInputCarriesIntoTheFinalFrames) {
    ASSERT_EQ(run("wait 2\npress 3 3\n", 2), kExitOk);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2].events, Events{press(3, 3)});
    EXPECT_EQ(seen[3].events, Events{release(3, 3)});
}

TEST_F(HeadlessTiming, BenchPrintsItsFourMedians) {
    ASSERT_EQ(run("", 5, true), kExitOk);
    const std::string s = out.str();
    // Searching backwards from position 0 can match only there, so this says the output starts
    // with frame_us. The other names are looked for after a line break, each at the start of its
    // line.
    EXPECT_EQ(s.rfind("frame_us=", 0), 0u) << s;
    for (const char* line : {"\ndraw_us=", "\nclear_us=", "\ncopy_us="})
        EXPECT_NE(s.find(line), std::string::npos) << line << " in " << s;
}

// Calls run_headless itself because the frame function in run() ignores the cost.
TEST_F(HeadlessTiming, BenchTimesOnlyTheFramesAfterTheScript) {
    HeadlessRun r{.script_name = "t.txt",
                  .script = "wait 4\n",
                  .frames = 3,
                  .screenshot = std::nullopt,
                  .print = {},
                  .bench = true};
    int script_frames = 0, timed_frames = 0;
    // The script's frames are handed no cost to fill; the timed ones report a known drawing time.
    const auto frame = [&](Game&, const InputFrame&, FrameCost* cost) {
        if (!cost) {
            ++script_frames;
            return;
        }
        ++timed_frames;
        cost->draw_us = 42;
    };
    ASSERT_EQ(run_headless(g, r, frame, out, err), kExitOk);
    EXPECT_EQ(script_frames, 4);
    EXPECT_EQ(timed_frames, 3);
    EXPECT_NE(out.str().find("\ndraw_us=42.0\n"), std::string::npos) << out.str();
}

// Frames 0, 3 and 6 of the seven change the view. Sorted, the times are four of 10 and three of
// 90, so the median of all is 10 while the changed ones alone give 90.
TEST_F(HeadlessTiming, BenchTellsTheFramesThatChangedTheViewApart) {
    HeadlessRun r{.script_name = "t.txt", .script = {}, .frames = 7, .screenshot = std::nullopt, .print = {},
                  .bench = true};
    // Every third frame changes the view and draws for 90 us; the others for 10.
    int n = 0;
    // The cost is used without a null check because the script is empty, so each frame here is a
    // timed one.
    const auto frame = [&](Game&, const InputFrame&, FrameCost* cost) {
        cost->changed = n++ % 3 == 0;
        cost->draw_us = cost->changed ? 90 : 10;
    };
    ASSERT_EQ(run_headless(g, r, frame, out, err), kExitOk);
    for (const char* line : {"\ndraw_us=10.0\n", "\nchanged_draw_us=90.0\n", "\nchanged_frames=3\n"})
        EXPECT_NE(out.str().find(line), std::string::npos) << line << " in " << out.str();
}

// Four steps from 0 to 30 include both ends, so they are 10 apart. One is taken by the wait and
// three by the extra frames, and the fifth frame finds the pointer resting at 30.
TEST_F(HeadlessTiming, AGlideAtTheScriptsEndMovesThePointerInTheTimedFrames) {
    ASSERT_EQ(run("glide 0 0 30 0 4\nwait 1\n", 4), kExitOk);
    ASSERT_EQ(seen.size(), 5u);
    const int xs[] = {0, 10, 20, 30, 30};
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].x, xs[i]) << i;
    EXPECT_TRUE(seen[4].events.empty());
}

// The bad name stands after a wait, yet no frame may run: names are looked up before the script
// starts, and the message gives the line.
TEST_F(HeadlessTiming, UnknownPrintNameStopsBeforeAnyFrame) {
    ASSERT_EQ(run("wait 3\nprint no_such_name_here\n"), kExitBadInput);
    EXPECT_TRUE(seen.empty());
    EXPECT_NE(err.str().find("t.txt:2: unknown name 'no_such_name_here'"), std::string::npos) << err.str();
}

TEST_F(HeadlessTiming, PrintWritesNameEqualsValueBetweenFrames) {
    ASSERT_EQ(run("print ops\nwait 1\nprint ops, ops\n"), kExitOk) << err.str();
    const std::string s = out.str();
    // One line from the first print and two from the second, which names ops twice; the space
    // after the comma is accepted.
    ASSERT_EQ(std::count(s.begin(), s.end(), '\n'), 3) << s;
    EXPECT_EQ(s.rfind("ops=", 0), 0u) << s;
}

// The comma inside the brackets belongs to the index and the one after them parts the names. No
// frame has run, so both values are still 0.
TEST_F(HeadlessTiming, PrintListsTakeNamesWithTwoIndices) {
    ASSERT_EQ(run("print JXPSOLF[1,2],ops\n"), kExitOk) << err.str();
    EXPECT_EQ(out.str(), "JXPSOLF[1,2]=0\nops=0\n");
}

TEST_F(HeadlessTiming, EditionNotBuiltStopsBeforeAnyFrame) {
    std::string missing;
    // An edition without roles is one that is not built. When several lack them the last is used,
    // and any would do.
    for (const EditionSlot& e : edition_catalogue())
        if (!e.roles) missing = e.name;
    if (missing.empty()) GTEST_SKIP() << "every edition is built";
    ASSERT_EQ(run("wait 1\nboot " + missing + "\n"), kExitBadInput);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(err.str(), "t.txt:2: edition not built: " + missing + "\n");
}

// The escape byte is written out as visible text, so a script cannot pass control sequences on
// through the message.
TEST_F(HeadlessTiming, AnUnknownNameIsShownEscaped) {
    ASSERT_EQ(run("print ops,x\x1b[2J\n"), kExitBadInput);
    EXPECT_EQ(err.str(), "t.txt:1: unknown name 'x\\x1b[2J'\n");
}

TEST_F(HeadlessTiming, AnArrayWithoutItsIndexOrOutsideItSaysSo) {
    ASSERT_EQ(run("print W31MZ\n"), kExitBadInput);
    EXPECT_EQ(err.str(), "t.txt:1: 'W31MZ' needs an index from 0 to 80\n");
    // Empties the message of the first run, which would otherwise stand before the second one.
    err.str("");
    ASSERT_EQ(run("wait 1\nprint W31MZ[99]\n"), kExitBadInput);
    EXPECT_EQ(err.str(), "t.txt:2: 'W31MZ[99]' has index 99, outside 0 to 80\n");
}

// A path that cannot be written gives kExitFailed, unlike the kExitBadInput of a mistake in the
// script.
TEST_F(HeadlessTiming, ScreenshotThatCannotBeWrittenFails) {
    ASSERT_EQ(run("shot /no/such/folder/x.png\n"), kExitFailed);
    EXPECT_NE(err.str().find("t.txt:1: cannot write"), std::string::npos) << err.str();
}

// The game itself behind the runner: a booted 95 with its MS-DOS Prompt open
// and active, and script lines that queue keys and text for one frame.
TEST(HeadlessConsole, KeysAndTextOfOneFrameRunInTheOrderTheyCame) {
    struct Case {
        const char* script;
        const char* history;  // global.dosp
        const char* line;     // dost, the line being typed
    };
    // clang-format off
    const Case cases[] = {
        {.script  = "type ver\nkey Enter\ntype vol\nkey Enter\nwait 1\n",
         .history = "C:\\>ver##Windows 95. [Version 4.00.950]##C:\\>vol# Volume in drive C has no label"
                    "# Volume Serial Number is 2E4F-1A07##C:\\>",
         .line    = ""},
        {.script  = "type ab\nkey Backspace\ntype c\nwait 1\n",
         .history = "",
         .line    = "ac"},
        {.script  = "key Enter\ntype cls\nkey Enter\ntype di\nwait 1\n",
         .history = "C:\\>",
         .line    = "di"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A new game for each case, since the history and the typed line would carry over.
        test::Harness h;
        boot_95_desktop(h);
        J95PROGOPENER(h.g, 15);
        h.frame();
        ASSERT_FALSE(parse_script(c.script).error) << c.script;
        const HeadlessRun r{.script_name = "t.txt", .script = c.script, .frames = 0,
                            .screenshot = std::nullopt, .print = {}, .bench = false};
        std::ostringstream out, err;
        ASSERT_EQ(run_headless(h.g, r, game_frame, out, err), kExitOk) << err.str();
        EXPECT_EQ(h.g.global.dosp, c.history) << c.script;
        EXPECT_EQ(h.g.dost, c.line) << c.script;
    }
}

// A frame that plays one sound and says its drawing took as many microseconds
// as its own number, so the kept times show which frames they came from.
class HeadlessLongRun : public ::testing::Test {
protected:
    // The sound has to exist before the frame function plays it by name.
    void SetUp() override { g.audio.add({.name = "tick", .samples = {1}}); }
    HeadlessRunner runner{g, [this](Game& game, const InputFrame&, FrameCost* cost) {
                              game.audio.play("tick", 1);
                              cost->draw_us = static_cast<double>(frame++);
                          }};
    // Takes a copy, since nth_element reorders its input. The list must not be empty; for an even
    // count this gives the upper of the two middle values.
    static double median_of(std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    }
    Game g{1};
    long frame = 0;
};

// Frames 0 to 300 report their own numbers, so with none left out the middle value is exactly 150.
TEST_F(HeadlessLongRun, AShortRunKeepsEveryFrameTime) {
    runner.run_timed_frames(301);
    EXPECT_EQ(runner.draw_us().size(), 301u);
    EXPECT_EQ(runner.frame_us().size(), 301u);
    EXPECT_EQ(median_of(runner.draw_us()), 150.0);
}

TEST_F(HeadlessLongRun, ALongRunKeepsAFairSampleAndTheLastSoundsInFixedSpace) {
    // Counted from here, so that sounds recorded earlier do not enter the total.
    const long sounds_before = g.audio.recorder().count;
    constexpr int kFrames = 100'000;
    // Run in two halves, so the sample has to stay fair across calls and not begin anew with the
    // second.
    runner.run_timed_frames(kFrames / 2);
    runner.run_timed_frames(kFrames / 2);
    EXPECT_LE(runner.draw_us().size(), HeadlessRunner::kTimedSample);
    EXPECT_EQ(runner.frame_us().size(), runner.draw_us().size());
    // Drawn from the whole run, not its first frames: the median is near the middle one.
    EXPECT_NEAR(median_of(runner.draw_us()), kFrames / 2, kFrames / 20);
    const RecordingSink& sink = g.audio.recorder();
    // The count covers all sounds played, while the list of kept ones stays within its bound.
    EXPECT_EQ(sink.count - sounds_before, kFrames);
    EXPECT_LE(sink.played.size(), RecordingSink::kKept);
    ASSERT_FALSE(sink.played.empty());
    EXPECT_EQ(sink.played.back().name, "tick");
}

}  // namespace
}  // namespace rd

/*
 * Checks parse_cli by handing it argument lists without a program name and reading back the
 * options or the error text. Accepted lines are compared option by option, refused ones by a part
 * of their message.
 */
#include "app/cli.h"

#include <gtest/gtest.h>

namespace rd {
namespace {

TEST(Cli, NoArgumentsPlays) {
    const auto r = parse_cli({});
    EXPECT_TRUE(r.error.empty());
    EXPECT_EQ(r.options.mode, RunMode::Play);
}

TEST(Cli, ReadsAHeadlessRun) {
    // The values sit at edges: a file ending in capitals, a comma inside brackets that must not
    // split the name, two --print lists that join in order, and the largest 64-bit seed.
    const auto r = parse_cli({"--headless", "--frames", "90", "--script", "s.txt", "--screenshot", "o.PNG",
                              "--print", "ops,global.level", "--print", "tick,JXPSOLF[1,2]", "--workdir", "/tmp/w",
                              "--seed", "18446744073709551615", "--bench", "--debug"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    const auto& o = r.options;
    EXPECT_EQ(o.mode, RunMode::Headless);
    EXPECT_EQ(o.frames, 90);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.screenshot, "o.PNG");
    EXPECT_EQ(o.print, (std::vector<std::string>{"ops", "global.level", "tick", "JXPSOLF[1,2]"}));
    EXPECT_EQ(o.workdir, "/tmp/w");
    EXPECT_EQ(o.seed, UINT64_MAX);
    EXPECT_TRUE(o.bench);
    EXPECT_TRUE(o.debug);
}

TEST(Cli, ChoosesTheMode) {
    EXPECT_EQ(parse_cli({"--headless"}).options.frames, 0);
    // Help wins although --headless came first.
    EXPECT_EQ(parse_cli({"--headless", "--help"}).options.mode, RunMode::Help);
    EXPECT_EQ(parse_cli({"--version"}).options.mode, RunMode::Version);
    const auto d = parse_cli({"--dump-sprites", "sheets"});
    EXPECT_EQ(d.options.mode, RunMode::DumpSprites);
    EXPECT_EQ(d.options.dump_dir, "sheets");
    // None of these three options needs --headless, so the mode stays Play.
    const auto p = parse_cli({"--seed", "7", "--workdir", "w", "--debug"});
    EXPECT_EQ(p.options.mode, RunMode::Play);
    EXPECT_EQ(p.options.seed, 7u);
}

TEST(Cli, RejectsBadCommandLines) {
    struct Case {
        std::vector<std::string> args;
        const char* words;
    };
    // The escape byte in the second row must come back as the visible characters \x1b, so that the
    // message sends no control sequence to a terminal. The -1 after --frames counts as its value
    // and is refused as a number, not reported as missing.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--\x1b[2J"}, "unknown option '--\\x1b[2J'"},
        {{"--headless", "--frames"}, "--frames needs a value"},
        {{"--headless", "--frames", "-1"}, "whole number"},
        {{"--headless", "--frames", "12x"}, "whole number"},
        {{"--seed", "abc"}, "--seed needs a whole number"},
        {{"--seed", "-5"}, "--seed needs a whole number"},
        {{"--headless", "--screenshot", "a.bmp"}, ".png"},
        {{"--headless", "--print", "a,,b"}, "NAME[,NAME...]"},
        {{"--frames", "3"}, "--frames needs --headless"},
        {{"--bench"}, "--bench needs --headless"},
        {{"--headless", "--dump-sprites", "d"}, "do not go together"},
        {{"--workdir"}, "--workdir needs a value"},
    };
    for (const auto& c : cases) {
        const auto r = parse_cli(c.args);
        EXPECT_NE(r.error.find(c.words), std::string::npos) << c.args[0] << " -> '" << r.error << "'";
    }
}

}  // namespace
}  // namespace rd

/*
 * Feeds script text to the parser and checks the commands or the single error that comes back.
 * Most tests call parse_script, which gives the whole command list; one calls
 * parse_script_in_pieces, which passes the list to a callback in chunks; the last tests the
 * splitting of name lists on its own. Error cases check both the line number and part of the
 * message, so blank and comment lines have to count as lines even though they yield no command.
 */
#include "app/script.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include "app/message_text.h"

namespace rd {
namespace {

TEST(ScriptParse, ReadsEveryCommand) {
    const auto s = parse_script(
        "# a whole session\n"
        "\n"
        "install nt4\n"
        "wait 30   # let it settle\n"
        "move -3 400\n"
        "press 10 20\n"
        "press 11 21 right\n"
        "down 5 6\n"
        "up\n"
        "key Enter\n"
        "key ctrlaltdel\n"
        "key ctrl-alt-del\n"
        "type Android #1 \r\n"
        "shot out/a.png\n"
        "print ops, global.level,W31MZ[5]\n"
        "boot vista\n");
    // The text after << is evaluated only when the assertion fails, which is just when s.error
    // holds a value, so the dereference is valid.
    ASSERT_FALSE(s.error) << s.error->message;
    ASSERT_EQ(s.commands.size(), 14u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].op, ScriptOp::Install);
    EXPECT_EQ(c[0].text, "nt4");
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].frames, 30);
    EXPECT_EQ(c[2].op, ScriptOp::Move);
    EXPECT_EQ(c[2].x, -3);
    EXPECT_EQ(c[2].y, 400);
    // A press without a third word is a left press; c[4] carries the word "right" and sets the
    // flag.
    EXPECT_FALSE(c[3].right);
    EXPECT_EQ(c[3].x, 10);
    EXPECT_TRUE(c[4].right);
    EXPECT_EQ(c[5].op, ScriptOp::Down);
    EXPECT_EQ(c[6].op, ScriptOp::Up);
    EXPECT_EQ(c[7].key, Key::Enter);
    // Both spellings, with and without hyphens and in lower case, have to give the same key as
    // "CtrlAltDel" does.
    EXPECT_EQ(c[8].key, Key::CtrlAltDel);
    EXPECT_EQ(c[9].key, Key::CtrlAltDel);
    // type keeps the rest of the line as it stands, "#" and trailing space too
    EXPECT_EQ(c[10].text, "Android #1 ");
    EXPECT_EQ(c[11].text, "out/a.png");
    // The blank after the first comma is dropped, and the index in brackets stays part of its
    // name.
    EXPECT_EQ(c[12].names(), (std::vector<std::string>{"ops", "global.level", "W31MZ[5]"}));
    EXPECT_EQ(c[13].op, ScriptOp::Boot);
    EXPECT_EQ(c[13].line, 16);
}

TEST(ScriptParse, AGlideKeepsBothEndsAndItsFrames) {
    // These are the edges of the accepted ranges. A coordinate of 100000 passes here while 100001
    // is refused in BadLinesNameTheirLine; likewise 1 and 100000000 frames pass while 0 and
    // 100000001 are refused.
    const auto s = parse_script("glide -5 6 100000 -100000 100000000\nglide 1 2 3 4 1\n");
    ASSERT_FALSE(s.error) << s.error->message;
    ASSERT_EQ(s.commands.size(), 2u);
    const ScriptCommand& c = s.commands[0];
    EXPECT_EQ(c.op, ScriptOp::Glide);
    EXPECT_EQ(c.x, -5);
    EXPECT_EQ(c.y, 6);
    EXPECT_EQ(c.to_x, 100000);
    EXPECT_EQ(c.to_y, -100000);
    EXPECT_EQ(c.frames, 100000000);
    EXPECT_EQ(s.commands[1].frames, 1);
}

// Checks only that each name is accepted; which key it stands for is checked for Enter and
// CtrlAltDel in ReadsEveryCommand.
TEST(ScriptParse, EveryKeyNameIsKnown) {
    for (const char* name : {"Enter", "Escape", "Space", "Tab", "Next", "Previous", "Backspace", "CtrlAltDel"}) {
        const auto s = parse_script(std::string("key ") + name);
        EXPECT_FALSE(s.error) << name;
    }
}

TEST(ScriptParse, BadLinesNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* words;  // a part of the message
    };
    // The UTF-8 rows cover bytes that can't occur in UTF-8, a three-byte sequence cut after its
    // second byte, and an overlong form. In the last three rows the doubled backslash means the
    // message must spell a control byte as visible text, such as the four characters \x1b, so that
    // printing the error can't send an escape sequence to the terminal.
    const Case cases[] = {
        {"wait 1\njump 3 4\n", 2, "unknown command 'jump'"},
        {"wait\n", 1, "wait FRAMES"},
        {"wait -1\n", 1, "whole number"},
        {"wait 2x\n", 1, "whole number"},
        {"# c\n\nmove 1\n", 3, "move X Y"},
        {"move 1 2 3\n", 1, "move X Y"},
        {"press a 2\n", 1, "coordinates"},
        {"press 1 2 left\n", 1, "press X Y right"},
        {"up 3\n", 1, "'up'"},
        {"key\n", 1, "key NAME"},
        {"key Delete\n", 1, "unknown key 'Delete'"},
        {"type\n", 1, "type TEXT"},
        {"type \xff\xfe\n", 1, "UTF-8"},
        {"type \xe2\x82\n", 1, "UTF-8"},
        {"type \xc0\xaf\n", 1, "UTF-8"},  // an overlong "/"
        {"glide 1 2 3 4\n", 1, "glide X1 Y1 X2 Y2 FRAMES"},
        {"glide 1 2 3 4 5 6\n", 1, "glide X1 Y1 X2 Y2 FRAMES"},
        {"glide 1 2 x 4 5\n", 1, "coordinates"},
        {"glide 1 2 3 100001 5\n", 1, "coordinates"},
        {"glide 1 2 3 4 0\n", 1, "from 1 to"},
        {"glide 1 2 3 4 100000001\n", 1, "from 1 to"},
        {"shot a.bmp\n", 1, ".png"},
        {"shot\n", 1, "shot FILE.png"},
        {"print\n", 1, "print NAME"},
        {"print a,,b\n", 1, "print NAME"},
        {"print a b\n", 1, "print NAME"},
        {"install\n", 1, "install EDITION"},
        {"boot xp 2\n", 1, "boot EDITION"},
        {"install win98\n", 1, "unknown edition 'win98'"},
        {"boot XP\n", 1, "unknown edition 'XP'"},
        {"wait 1\nwait 1\nWAIT 1\n", 3, "unknown command"},
        {"jump\x1b[2J\n", 1, "unknown command 'jump\\x1b[2J'"},
        {"key \x1b]0;x\x07\n", 1, "unknown key '\\x1b]0;x\\x07'"},
        {"boot nt\x1b[8m\n", 1, "unknown edition 'nt\\x1b[8m'"},
    };
    for (const auto& c : cases) {
        const auto s = parse_script(c.text);
        // This has to be an ASSERT, since the lines below dereference the error.
        ASSERT_TRUE(s.error) << c.text;
        EXPECT_EQ(s.error->line, c.line) << c.text;
        EXPECT_NE(s.error->message.find(c.words), std::string::npos) << c.text << " -> " << s.error->message;
        // One bad line voids the whole result: "wait 1" followed by "jump 3 4" returns no
        // commands, although its first line is good.
        EXPECT_TRUE(s.commands.empty());
    }
}

TEST(ScriptParse, AHugeUnknownWordIsCutInItsMessage) {
    // The word is 1 << 20, or 1048576, letters long. The whole message is compared, so exactly
    // kMessageWordLimit letters must remain, followed by three dots inside the quotes.
    const auto s = parse_script(std::string(1 << 20, 'z') + "\n");
    ASSERT_TRUE(s.error);
    EXPECT_EQ(s.error->message, "unknown command '" + std::string(kMessageWordLimit, 'z') + "...'");
}

TEST(ScriptParse, AByteOrderMarkAtTheStartIsSkipped) {
    const auto s = parse_script("\xEF\xBB\xBFwait 2\nprint ops\n");
    ASSERT_FALSE(s.error) << s.error->message;
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].op, ScriptOp::Wait);
    EXPECT_EQ(s.commands[0].frames, 2);
    // Only at the start: anywhere else it is a word like any other.
    EXPECT_TRUE(parse_script("wait 2\n\xEF\xBB\xBFwait 2\n").error);
}

// A script is handed over in pieces of at most kScriptPieceLines commands, in
// order; a bad line hands over the pieces before its own and stops.
TEST(ScriptParse, ComesInPiecesOfAtMostTheirLinesAndStopsAtABadLine) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<size_t> pieces;  // the commands of each piece handed over
        int bad_line;                // 0 for none
    };
    const auto waits = [](size_t n) {
        std::string s;
        for (size_t k = 0; k < n; ++k) s += "wait 1\n";
        return s;
    };
    const size_t full = kScriptPieceLines;
    // In the last row the first `full` lines make a complete piece. Three more good lines follow,
    // then "click" on line full + 4. Those three belong to a piece that was never finished, so
    // they are not handed over. In the row before it, the note and the blank line take no room in
    // a piece.
    const Case cases[] = {
        {"none", "# nothing\n", {}, 0},
        {"one piece", waits(full), {full}, 0},
        {"one line past it", waits(full + 1), {full, 1}, 0},
        {"comments between", waits(full) + "# note\n\n" + waits(2), {full, 2}, 0},
        {"bad in the second", waits(full + 3) + "click 1 2\n" + waits(5), {full}, static_cast<int>(full) + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<size_t> pieces;
        int last_line = 0;
        const auto bad = parse_script_in_pieces(c.text, [&](const std::vector<ScriptCommand>& piece) {
            pieces.push_back(piece.size());
            // exchange stores this command's line and returns the previous one, so each line must
            // be greater than the one before. last_line lives outside the callback, which carries
            // the check across the border between two pieces.
            for (const ScriptCommand& cmd : piece) EXPECT_GT(cmd.line, std::exchange(last_line, cmd.line));
            return true;
        });
        EXPECT_EQ(pieces, c.pieces);
        // A missing error is mapped to 0, which no real line uses since lines count from 1.
        EXPECT_EQ(bad ? bad->line : 0, c.bad_line);
    }
    int handed = 0;
    // The text is enough for three pieces. The taker returns true for the first (1 < 2) and false
    // for the second, so the third must not arrive.
    parse_script_in_pieces(waits(3 * full), [&](const std::vector<ScriptCommand>&) { return ++handed < 2; });
    EXPECT_EQ(handed, 2);  // a false from the taker stops the reading
}

TEST(ScriptParse, CommentsAndBlankLinesAreSkipped) {
    const auto s = parse_script("   \n\t# only a comment\r\n  wait 2 # two frames\n");
    ASSERT_FALSE(s.error);
    ASSERT_EQ(s.commands.size(), 1u);
    EXPECT_EQ(s.commands[0].line, 3);
    EXPECT_TRUE(parse_script("").commands.empty());
}

TEST(ScriptParse, TypeKeepsMultibyteText) {
    const auto s = parse_script("type Grüße €\n");
    ASSERT_FALSE(s.error);
    EXPECT_EQ(s.commands[0].text, "Grüße €");
}

TEST(ScriptParse, NameListsSplitOnlyAtCommasOutsideBrackets) {
    struct Case {
        const char* list;
        std::vector<std::string> names;  // empty: refused
    };
    // An empty `names` can stand for a refusal because an accepted list has at least one name. A
    // comma inside open brackets belongs to the name, so "JXPSOLF[1,2],ops" gives two names, while
    // a stray "]" as in "a],b" doesn't stop the next comma from splitting. A blank within a name,
    // even in brackets, is refused.
    const Case cases[] = {
        {"ops", {"ops"}},
        {"ops, global.level,W31MZ[5]", {"ops", "global.level", "W31MZ[5]"}},
        {"JXPSOLF[1,2]", {"JXPSOLF[1,2]"}},
        {"JXPSOLF[1,2],ops , JXPSOLF[3][4]", {"JXPSOLF[1,2]", "ops", "JXPSOLF[3][4]"}},
        {"a[1,2", {"a[1,2"}},  // left for the name lookup to refuse
        {"a],b", {"a]", "b"}},
        {"a,,b", {}},
        {"a,", {}},
        {"JXPSOLF[1, 2]", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        const bool taken = split_names(c.list, names);
        EXPECT_EQ(taken, !c.names.empty()) << c.list;
        // What `names` holds after a refusal is left open, so it is compared only on success.
        if (taken) {
            EXPECT_EQ(names, c.names) << c.list;
        }
    }
}

}  // namespace
}  // namespace rd

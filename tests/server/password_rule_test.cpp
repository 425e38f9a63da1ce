// The Administrator's password rule: an upper-case and a lower-case letter, a
// character that is no letter, at least seven characters.
#include "server/password_rule.h"

#include <gtest/gtest.h>

#include <string_view>

#include "core/game.h"

namespace rd {
namespace {

struct Case {
    std::string_view text;
    int passes;
};

// clang-format off
constexpr Case kCases[] = {
    {"Abcdef1",   1},  // seven characters, all three kinds
    {"Abcdefg",   0},  // a letter where the digit was
    {"Abcde1",    0},  // six characters
    {"Ab1",       0},
    {"",          0},
    {"Abc def",   1},  // a space is the non-letter
    {"Abc.def",   1},  // so is a mark
    {"abcdef1",   0},  // no upper-case letter
    {"ABCDEF1",   0},  // no lower-case letter
    {"1234567",   0},
    {"Abcdef\xc3\xa9", 1},  // an accented letter is no letter A to Z; seven characters, not eight bytes
    {"Abcde\xc3\xa9", 0},   // six characters in seven bytes
    {"Abcde\\#",  0},        // a typed "#" as its field holds it: six characters
    {"Abcdef\\#", 1},
};
// clang-format on

TEST(ServerPasswordRule, Cases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        Game g;
        g.J19passchk = 1 - c.passes;
        J19strchk(g, c.text);
        EXPECT_EQ(g.J19passchk, c.passes);
    }
}

}  // namespace
}  // namespace rd

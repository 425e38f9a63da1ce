/*
 * Checks that game state can be read as text by the name of its variable. state_value_text gives
 * the value or nothing, and check_state_name says whether a name fits and, for a bad index, why
 * not. The tests set fields directly on a fresh Game and compare the text, then confirm that the
 * two functions agree on what is readable.
 */
#include "core/registry.h"
#include <gtest/gtest.h>
#include <set>
#include "core/game.h"

namespace rd {
namespace {

TEST(RegistryTest, ResolvesValuesByTheirOwnNames) {
    Game g(1);
    g.ops = kOps95;
    g.global.level = 10;
    g.global._fileloader = 2.5;
    g.JXPWactive = 7;
    g.PROGACTIVITY[3] = 15;
    g.MULTIP[18].set("calc");
    g.MULTIP2[4].set(9.1);
    g.global.datos[24] = 3;
    g.global._username = "Android";
    struct Case { const char* name; const char* text; };
    // Names not set above, such as W31MZ[5], inp and global.doscd, show what a new Game starts
    // with. MULTIP yields both a word and a number, as its elements can hold either.
    const Case cases[] = {
        {"ops", "4"},           {"global.level", "10"},    {"global._fileloader", "2.5"},
        {"JXPWactive", "7"},    {"PROGACTIVITY[3]", "15"}, {"W31MZ[5]", "1"},
        {"MULTIP[18]", "calc"}, {"MULTIP2[4]", "9.1"},     {"MULTIP[0]", "0"},
        {"global.datos[24]", "3"}, {"global._username", "Android"}, {"inp", "|"},
        {"global.doscd", "C:\\>"}, {"J31PIFDATA[8]", "640"},
    };
    for (const auto& c : cases) {
        const auto text = state_value_text(g, c.name);
        ASSERT_TRUE(text.has_value()) << c.name;
        EXPECT_EQ(*text, c.text) << c.name;
    }
}

TEST(RegistryTest, ReadsTwoDimensionalArraysInBothSpellings) {
    Game g(1);
    g.JXPSOLF[1][1] = 13;
    g.global.mineswep2[3][4] = 9;
    EXPECT_EQ(state_value_text(g, "JXPSOLF[1,1]"), "13");
    EXPECT_EQ(state_value_text(g, "JXPSOLF[1][1]"), "13");
    EXPECT_EQ(state_value_text(g, "global.mineswep2[3, 4]"), "9");
}

TEST(RegistryTest, RefusesUnknownNamesBadIndicesAndPasswords) {
    Game g(1);
    // Covers indices past either end, too few or too many of them, an index on a plain value,
    // broken brackets, the password fields and the empty name. W31MZ ends at 80, so 81 is the
    // first index refused.
    const char* refused[] = {
        "nosuchvalue", "W31MZ[81]", "W31MZ[-1]", "W31MZ", "ops[0]", "JXPSOLF[1]", "JXPSOLF[1,1,1]",
        "JXPSOLF[99,1]", "MULTIP[", "MULTIP[x]", "MULTIP[3]x", "global.dosp[0]", "global.datos[31]",
        "global._userpass", "global._userpass2", "passinput", "JNT4backuppass", "",
    };
    for (const char* name : refused) EXPECT_FALSE(state_value_text(g, name).has_value()) << name;
}

TEST(RegistryTest, SaysWhyAnArrayNameDoesNotRead) {
    Game g(1);
    struct Case {
        const char* name;
        NameFit fit;
        const char* why;
    };
    // A password field is reported as Unknown, just like a name that does not exist.
    const Case cases[] = {
        {"W31MZ[80]", NameFit::Readable, ""},
        {"ops", NameFit::Readable, ""},
        {"W31MZ", NameFit::BadIndex, "needs an index from 0 to 80"},
        {"W31MZ[81]", NameFit::BadIndex, "has index 81, outside 0 to 80"},
        {"W31MZ[-1]", NameFit::BadIndex, "has index -1, outside 0 to 80"},
        {"ops[0]", NameFit::BadIndex, "takes no index"},
        {"global.mineswep2[3]", NameFit::BadIndex, "needs one more index, from 0 to "},
        {"global.mineswep2[3,4,5]", NameFit::BadIndex, "has more indices than it takes"},
        {"nosuchvalue", NameFit::Unknown, ""},
        {"MULTIP[x]", NameFit::Unknown, ""},
        {"global._userpass", NameFit::Unknown, ""},
    };
    for (const auto& c : cases) {
        const NameCheck check = check_state_name(g, c.name);
        EXPECT_EQ(check.fit, c.fit) << c.name;
        // rfind from position 0 tests whether the message begins with c.why. An expected text can
        // therefore stop before a part that may vary, and an empty one matches any message.
        EXPECT_EQ(check.why.rfind(c.why, 0), 0u) << c.name << " -> " << check.why;
        EXPECT_EQ(check.fit == NameFit::Readable, state_value_text(g, c.name).has_value()) << c.name;
    }
}

TEST(RegistryTest, EveryNameIsListedOnce) {
    std::set<std::string_view> seen;
    // insert reports false in second when the name is already in the set, which is how a duplicate
    // is caught.
    for (const auto& entry : core_state_names()) EXPECT_TRUE(seen.insert(entry.name).second) << entry.name;
}

}  // namespace
}  // namespace rd

/*
 * Checks the small text, clock and sound helpers that the editions share. Most tests run a table
 * of cases through one helper and compare the result with the expected one, in the return value,
 * in the fields the helper leaves in Game, or in both. The clock is fixed before gethora is
 * called, so the results do not depend on the real time. The sound tests look at the audio
 * recorder to see what was asked to play.
 */
#include "core/text_helpers.h"
#include <gtest/gtest.h>
#include "core/clock_text.h"
#include "core/game.h"
#include "core/sounds.h"
#include "ed95/shell/roles.h"
#include "nt4/desktop/roles.h"
#include "vista/shell/roles.h"
#include "win31/roles.h"
#include "xp/roles.h"

namespace rd {
namespace {

// A # at the end goes together with the character before it, so 12# becomes 1 and ## becomes
// empty. Elsewhere it is an ordinary character: a#b loses only the b. Empty input stays empty. The
// result is also left in global.rdcstr.
TEST(TextHelpersTest, ReducestringDropsLastCharacterOrTrailingBreak) {
    Game g(1);
    struct Case { const char* in; const char* out; };
    const Case cases[] = {{"123", "12"}, {"12#", "1"}, {"1", ""}, {"", ""}, {"#", ""}, {"##", ""}, {"a#b", "a#"}};
    for (const auto& c : cases) {
        EXPECT_EQ(reducestring(g, c.in), c.out) << c.in;
        EXPECT_EQ(g.global.rdcstr, c.out) << c.in;
    }
}

// The count is one more than the number of # characters that have no backslash before them. A
// break at the end opens an empty last line, so a# is 2. In the last case the backslash covers
// only the first #, so the second still counts and the result is 2.
TEST(TextHelpersTest, CountsharpCountsLinesSkippingEscapedBreaks) {
    Game g(1);
    struct Case { const char* in; int lines; };
    const Case cases[] = {{"", 1}, {"abc", 1}, {"a#b", 2}, {"a\\#b", 1}, {"a##", 3}, {"a#", 2}, {"#", 2}, {"\\##", 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(countsharp(g, c.in), c.lines) << c.in;
        EXPECT_EQ(g.global.sharps, c.lines) << c.in;
    }
}

TEST(TextHelpersTest, StkchkCountsEveryBreakOfStrscr) {
    Game g(1);
    // Holds three # characters: after the a, after the backslash and at the end. Unlike
    // countsharp, stkchk also counts the escaped one, and it adds nothing for the first line.
    g.global.strscr = "a#b\\#c#";
    EXPECT_EQ(stkchk(g), 3);
    EXPECT_EQ(g.global.nlc, 3);
}

// Each call adds one to errorblue, which starts at 0 in a fresh Game.
TEST(TextHelpersTest, ScreenblueaddCounts) {
    Game g(1);
    screenblueadd(g);
    screenblueadd(g);
    EXPECT_EQ(g.errorblue, 2);
}

// 9.1 has no exact binary form, so printing every digit of the stored value would give a long
// tail. The shortest text that still stands for the same number is wanted.
TEST(TextHelpersTest, NumberTextWholeWithoutPointElseShortestDecimals) {
    EXPECT_EQ(number_text(3), "3");
    EXPECT_EQ(number_text(-7), "-7");
    EXPECT_EQ(number_text(2.5), "2.5");
    EXPECT_EQ(number_text(9.1), "9.1");
    EXPECT_EQ(number_text(-0.25), "-0.25");
}

// Capitals by Unicode's simple case mapping, through the edges of each run.
TEST(TextHelpersTest, UpperCaseMapsTheScriptsANameIsTypedIn) {
    struct Case {
        const char* text;
        const char* upper;
    };
    // clang-format off
    const Case cases[] = {
        {"az AZ 09-", "AZ AZ 09-"},
        {"Zo\xc3\xab \xc5\x82ukasz", "ZO\xc3\x8b \xc5\x81UKASZ"},             // Zoë łukasz
        {"\xc3\xa0\xc3\xb6\xc3\xb7\xc3\xb8\xc3\xbe\xc3\xbf", "\xc3\x80\xc3\x96\xc3\xb7\xc3\x98\xc3\x9e\xc5\xb8"},  // àö÷øþÿ
        {"\xc4\x81\xc4\xaf\xc4\xb1\xc4\xb8\xc5\x89\xc5\xbe", "\xc4\x80\xc4\xae" "I" "\xc4\xb8\xc5\x89\xc5\xbd"},  // āįıĸŉž
        {"\xc4\x80\xc5\x81\xce\xa9", "\xc4\x80\xc5\x81\xce\xa9"},                       // capitals stay: ĀŁΩ
        {"\xce\xb1\xcf\x81\xcf\x82\xcf\x89\xce\xac\xcf\x8e", "\xce\x91\xce\xa1\xce\xa3\xce\xa9\xce\x86\xce\x8f"},  // αρςωάώ
        {"\xd0\xb0\xd1\x8f\xd1\x90\xd1\x9f", "\xd0\x90\xd0\xaf\xd0\x80\xd0\x8f"},    // аяѐџ
        {"\xe4\xb8\xad\xff", "\xe4\xb8\xad\xff"},                                        // no case, a stray byte
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(upper_case(c.text), c.upper) << c.text;
}

// hr is a number and mi and sc are two-digit texts, so 13:05:59 gives 1, "05" and "59" with PM.
// Noon stays 12, but half past midnight gives 0 and not 12.
TEST(ClockTextTest, GethoraUsesTwelveHourClockWithZeroAfterMidnight) {
    Game g(1);
    struct Case { int h, m, s; int hr; const char* mi; const char* sc; const char* am; };
    const Case cases[] = {
        {0, 30, 5, 0, "30", "05", "AM"},
        {12, 30, 0, 12, "30", "00", "PM"},
        {13, 5, 59, 1, "05", "59", "PM"},
        {11, 59, 9, 11, "59", "09", "AM"},
        {23, 0, 0, 11, "00", "00", "PM"},
    };
    for (const auto& c : cases) {
        g.clock.set_fixed(make_date(1995, 8, 24, c.h, c.m, c.s));
        gethora(g);
        EXPECT_EQ(g.hr, c.hr) << c.h;
        EXPECT_EQ(g.mi, c.mi) << c.h;
        EXPECT_EQ(g.sc, c.sc) << c.h;
        EXPECT_EQ(g.am, c.am) << c.h;
    }
}

// The second date makes gethora replace the names left by the first call, and it tries the last
// month of the year.
TEST(ClockTextTest, GethoraNamesWeekdayAndMonth) {
    Game g(1);
    g.clock.set_fixed(make_date(1995, 8, 24, 9, 0, 0));  // a Thursday
    gethora(g);
    EXPECT_EQ(g.jda, "Thursday");
    EXPECT_EQ(g.jmo, "August");
    g.clock.set_fixed(make_date(2001, 12, 2, 9, 0, 0));  // a Sunday
    gethora(g);
    EXPECT_EQ(g.jda, "Sunday");
    EXPECT_EQ(g.jmo, "December");
}

TEST(SoundsTest, JPCsndPlaysTheEditionsSoundAtPriorityTen) {
    // The running edition's set, unless ops holds a code that chooses only the
    // start and shut-down sounds (ME, 98, and Vista's set under code 10).
    struct Case { const EditionRoles* edition; int ops; int code; const char* name; };
    // clang-format off
    const Case cases[] = {
        {&kXpRoles,    kOpsXp,          2,  "snd_JXPclick"},
        {&kXpRoles,    kOpsXp,          4,  nullptr},
        {&kNt4Roles,   kOpsNt4,         0,  nullptr},
        {&kNt4Roles,   kOpsNt4,         4,  "snd_JXPerror"},
        {&kNt4Roles,   kOpsNt4,         3,  "snd_JXPcritical"},
        {&kWin95Roles, kOpsMeSounds,    0,  "snd_JMEstart"},
        {&kWin95Roles, kOps98Sounds,    1,  "snd_J98turnoff"},
        {nullptr,      kOpsVistaSounds, 0,  "snd_J7start"},
        {&kVistaRoles, kOpsVista,       1,  "snd_J7turnoff"},
        {&kVistaRoles, kOpsVista,       2,  nullptr},
        {&kWin95Roles, kOps95,          0,  nullptr},
        {&kWin31Roles, kOps31,          1,  nullptr},
        {nullptr,      kOpsNone,        0,  nullptr},
        {&kXpRoles,    kOpsXp,          5,  nullptr},
        {&kXpRoles,    kOpsXp,          -1, nullptr},
    };
    // clang-format on
    for (const auto& c : cases) {
        // A new Game for each case starts with sounds at 1 and nothing recorded, so one case's
        // sound cannot be counted in the next.
        Game g(1);
        // The edition may be null. A code in ops can still choose a sound then, as kOpsVistaSounds
        // does, while kOpsNone gives silence.
        g.edition = c.edition;
        g.ops = c.ops;
        JPCsnd(g, c.code);
        const auto& played = g.audio.recorder().played;
        if (c.name) {
            // Stops the test if the count is wrong, because the lines after it read played[0].
            ASSERT_EQ(played.size(), 1u) << c.ops << "/" << c.code;
            EXPECT_EQ(played[0].name, c.name);
            EXPECT_EQ(played[0].priority, 10);
        } else {
            EXPECT_TRUE(played.empty()) << c.ops << "/" << c.code;
        }
    }
}

// Only the value 1 lets sounds through. The 2 shows that the switch is compared with 1 and not
// merely tested for being other than zero.
TEST(SoundsTest, JPCsndSilentUnlessSoundsIsOne) {
    for (int sounds : {0, 2}) {
        Game g(1);
        g.edition = &kXpRoles;
        g.ops = kOpsXp;
        g.global.sounds = sounds;
        JPCsnd(g, 0);
        EXPECT_TRUE(g.audio.recorder().played.empty());
    }
}

}  // namespace
}  // namespace rd

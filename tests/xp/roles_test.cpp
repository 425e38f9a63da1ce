// What XP's roles give the controller: its ways in and its sounds.
#include "xp/shell/desktop_xp.h"

namespace rd::test {
namespace {

using XpRoles = DesktopXp;

// Each code goes through the role's sound function and the recorder tells what was played. A null
// name in the table stands for silence, so code 4 must leave the list empty.
TEST_F(XpRoles, TheErrorSoundIsSilentAndTheOthersPlay) {
    struct Case { int code; const char* name; };
    const Case cases[] = {{2, "snd_JXPclick"}, {3, "snd_JXPcritical"}, {4, nullptr}};
    for (const Case& c : cases) {
        // The list is emptied for each case, so a size of one means that this call played one
        // sound, and its first entry can then be read.
        g.audio.recorder().played.clear();
        JPCsnd(g, c.code);
        const auto& played = g.audio.recorder().played;
        if (c.name) {
            ASSERT_EQ(played.size(), 1u) << c.code;
            EXPECT_EQ(played[0].name, c.name);
        } else {
            EXPECT_TRUE(played.empty()) << c.code;
        }
    }
}

// The two ways in are asked for separately, and the error text for a setup start must be empty,
// which is how it reports that nothing stands in the way.
TEST_F(XpRoles, XpStartsAsInstalledAndFromItsSetup) {
    const EditionCatalogue editions = edition_catalogue();
    const int xp = edition_index(editions, "xp");
    EXPECT_TRUE(edition_startable(editions, xp, StartMode::Boot));
    EXPECT_TRUE(edition_startable(editions, xp, StartMode::Install));
    EXPECT_TRUE(edition_start_error(editions, "xp", StartMode::Install).empty());
}

}  // namespace
}  // namespace rd::test

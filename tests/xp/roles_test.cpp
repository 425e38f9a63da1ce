// What XP's roles give the controller's shared code: its sounds.
#include "xp/shell/desktop_xp.h"

namespace rd::test {
namespace {

using XpRoles = DesktopXp;

TEST_F(XpRoles, TheErrorSoundIsSilentAndTheOthersPlay) {
    struct Case { int code; const char* name; };
    const Case cases[] = {{2, "snd_JXPclick"}, {3, "snd_JXPcritical"}, {4, nullptr}};
    for (const Case& c : cases) {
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

}  // namespace
}  // namespace rd::test

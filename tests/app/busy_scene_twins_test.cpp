// The busiest scenes' companions, played as the headless runner plays them, in
// twin games: one keeps its screen between frames and draws again only where
// a frame differs, the other draws every frame whole. A window dragged across
// the others on every frame, menus opened and closed over them, two
// maximised windows raised in turn and the pointer gliding over menu rows,
// caption buttons and taskbar buttons (where the kept game paints nothing
// while every test of the pointer answers as before) must show the same
// pixels in both after every frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/headless.h"
#include "core/editions.h"
#include "core/frame.h"
#include "support/harness.h"
#include "support/pixels.h"

namespace rd {
namespace {

std::string scene_text(const std::string& scene) {
    const char* dir = std::getenv("RETRODESK_TEST_DATA");
    std::ifstream in(std::string(dir ? dir : "tests/data") + "/scenes/" + scene + ".txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Frames compared after the script, taking the input it left queued (the
// frames --bench times): the glides are followed over their whole way.
constexpr int kFramesAfter = 80;
constexpr int kGlideFrames = 1000;

struct TwinScene {
    const char* edition;
    const char* companion;
    int frames_after = kFramesAfter;
};

const TwinScene kTwinScenes[] = {
    {"95", "dragged"},  {"95", "menus"},  {"95", "maximised"},  {"95", "pointer", kGlideFrames},
    {"nt4", "dragged"}, {"nt4", "menus"}, {"nt4", "maximised"}, {"nt4", "pointer", kGlideFrames},
    {"xp", "dragged"},  {"xp", "menus"},  {"xp", "maximised"},  {"xp", "pointer", kGlideFrames},
    {"server", "dragged"}, {"server", "menus"}, {"server", "maximised"},
    {"vista", "dragged"}, {"vista", "menus"}, {"vista", "maximised"}, {"vista", "pointer", kGlideFrames},
    {"2000", "dragged"}, {"2000", "menus"}, {"2000", "maximised"},
    {"31", "dragged"}, {"31", "menus"}, {"31", "maximised"},
};

class BusySceneTwins : public ::testing::TestWithParam<TwinScene> {};

TEST_P(BusySceneTwins, KeptFramesShowWhatWholeFramesShow) {
    const std::string scene = std::string("busiest_") + GetParam().edition + "_" + GetParam().companion;
    if (!edition_built(edition_catalogue(), GetParam().edition)) GTEST_SKIP() << "edition not built";
    const ParsedScript script = parse_script(scene_text(scene));
    ASSERT_FALSE(script.error) << scene << ":" << script.error->line << ": " << script.error->message;
    ASSERT_FALSE(script.commands.empty()) << "no scene " << scene;
    test::Harness kept_game, whole_game;
    HeadlessRunner kept(kept_game.g, game_frame);
    HeadlessRunner whole(whole_game.g, [](Game& g, const InputFrame& in, FrameCost* cost) {
        g.cv.redraw_whole();
        game_frame(g, in, cost);
    });
    int frame = 0;
    const auto both_frame = [&] {
        kept.run_frames(1);
        whole.run_frames(1);
        ++frame;
        const Bitmap& a = kept_game.g.cv.screen();
        const Bitmap& b = whole_game.g.cv.screen();
        if (test::same_pixels(a, b)) return true;
        ADD_FAILURE() << scene << ": the screens differ after frame " << frame;
        return false;
    };
    std::ostringstream out;
    std::string error;
    int code = 0;
    for (const ScriptCommand& c : script.commands) {
        if (c.op == ScriptOp::Wait) {
            for (int i = 0; i < c.frames; ++i)
                if (!both_frame()) return;
            continue;
        }
        ASSERT_TRUE(kept.run_command(c, out, error, code)) << scene << ":" << c.line << ": " << error;
        ASSERT_TRUE(whole.run_command(c, out, error, code)) << scene << ":" << c.line << ": " << error;
    }
    for (int i = 0; i < GetParam().frames_after; ++i)
        if (!both_frame()) return;
    EXPECT_FALSE(kept.input_taken()) << scene << ": its input should reach past the frames looked at";
}

INSTANTIATE_TEST_SUITE_P(Scenes, BusySceneTwins, ::testing::ValuesIn(kTwinScenes),
                         [](const ::testing::TestParamInfo<TwinScene>& i) {
                             return std::string(i.param.edition) + "_" + i.param.companion;
                         });

}  // namespace
}  // namespace rd

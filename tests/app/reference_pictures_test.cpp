// Whole screens against the reference pictures in tests/data/reference: each
// scene is a headless script run on a harness game (fixed clock and seed).
// A changed picture is reviewed by eye and then written anew with
// RETRODESK_UPDATE_REFERENCES=1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/headless.h"
#include "core/frame.h"
#include "platform/png.h"
#include "support/harness.h"

namespace rd {
namespace {

std::string data_dir() {
    const char* dir = std::getenv("RETRODESK_TEST_DATA");
    return dir ? dir : "tests/data";
}

// How far a pixel's channel may move, and how many pixels may move at all,
// before a screen counts as changed.
struct Tolerance {
    int channel = 0;
    int pixels = 0;
};

int channel_distance(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift : {0, 8, 16, 24}) {
        const int d = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        worst = std::max(worst, d);
    }
    return worst;
}

void run_scene(test::Harness& h, const std::string& scene) {
    std::ifstream in(data_dir() + "/scenes/" + scene + ".txt");
    ASSERT_TRUE(in) << scene;
    std::stringstream text;
    text << in.rdbuf();
    const ParsedScript script = parse_script(text.str());
    ASSERT_FALSE(script.error) << scene << ":" << script.error->line << ": " << script.error->message;
    HeadlessRunner runner(h.g, game_frame);
    std::ostringstream out;
    std::string error;
    int code = 0, line = 0;
    ASSERT_TRUE(runner.run_script(script.commands, out, error, code, line)) << scene << ":" << line << ": " << error;
}

class ReferencePicture : public testing::TestWithParam<const char*> {};

TEST_P(ReferencePicture, ScreenMatchesTheReviewedPicture) {
    const std::string scene = GetParam();
    test::Harness h;
    run_scene(h, scene);
    const Bitmap& screen = h.g.cv.screen();
    const std::string path = data_dir() + "/reference/" + scene + ".png";
    if (std::getenv("RETRODESK_UPDATE_REFERENCES")) {
        ASSERT_TRUE(write_png(path, screen));
        GTEST_SKIP() << "written " << path;
    }
    Bitmap reference;
    ASSERT_TRUE(read_png(path, reference)) << path;
    ASSERT_EQ(reference.width(), screen.width());
    ASSERT_EQ(reference.height(), screen.height());
    constexpr Tolerance kTolerance{};
    int moved = 0, first_x = -1, first_y = -1;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (channel_distance(screen.at(x, y), reference.at(x, y)) > kTolerance.channel) {
                if (moved++ == 0) first_x = x, first_y = y;
            }
    EXPECT_LE(moved, kTolerance.pixels) << scene << ": " << moved << " pixels differ, the first at " << first_x
                                        << "," << first_y;
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReferencePicture,
                         testing::Values("setup_wizard_95", "my_computer_95", "start_cascade_95", "idle_desktop_95",
                                         "accessories_95", "busiest_95"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace rd

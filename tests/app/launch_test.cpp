#include "app/launch.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "app/headless.h"
#include "platform/png.h"

namespace rd {
namespace {

int must_not_play(Game&) {
    ADD_FAILURE() << "the window front end was started";
    return 99;
}

class Launch : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("retrodesk_launch_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string write(const std::string& name, const std::string& text) {
        const auto path = (dir / name).string();
        std::ofstream(path) << text;
        return path;
    }

    int launch_with(const std::vector<std::string>& args) {
        const auto parsed = parse_cli(args);
        EXPECT_TRUE(parsed.error.empty()) << parsed.error;
        return launch(parsed.options, must_not_play, out, err);
    }

    std::filesystem::path dir;
    std::ostringstream out, err;
};

TEST_F(Launch, BadScriptLineIsNamedWithItsFile) {
    const auto script = write("s.txt", "# setup\nwait 1\nclick 3 4\n");
    EXPECT_EQ(launch_with({"--headless", "--script", script}), kExitBadInput);
    EXPECT_EQ(err.str(), script + ":3: unknown command 'click'\n");
}

TEST_F(Launch, MissingScriptOrFolderIsABadCommandLine) {
    EXPECT_EQ(launch_with({"--headless", "--script", (dir / "none.txt").string()}), kExitBadInput);
    EXPECT_NE(err.str().find("cannot read script"), std::string::npos);
    EXPECT_EQ(launch_with({"--headless", "--script", dir.string()}), kExitBadInput);
    EXPECT_EQ(launch_with({"--headless", "--workdir", (dir / "none").string()}), kExitBadInput);
    EXPECT_NE(err.str().find("is not a folder"), std::string::npos);
}

TEST_F(Launch, HeadlessRunWritesItsScreenshot) {
    const auto shot = (dir / "end.png").string();
    const auto script = write("s.txt", "wait 2\nshot " + (dir / "mid.png").string() + "\n");
    EXPECT_EQ(launch_with({"--headless", "--frames", "30", "--script", script, "--screenshot", shot,
                           "--workdir", dir.string(), "--seed", "5"}),
              kExitOk)
        << err.str();
    EXPECT_TRUE(std::filesystem::exists(dir / "mid.png"));
    Bitmap end;
    ASSERT_TRUE(read_png(shot, end));
    EXPECT_EQ(end.width(), 480);  // the whole view, with the band under the screen
    EXPECT_EQ(end.height(), 420);
}

TEST_F(Launch, HelpAndVersionPrintAndStop) {
    EXPECT_EQ(launch_with({"--version"}), kExitOk);
    EXPECT_EQ(out.str(), std::string("retrodesk ") + RETRODESK_VERSION + "\n");
    out.str("");
    EXPECT_EQ(launch_with({"--help"}), kExitOk);
    EXPECT_NE(out.str().find("--headless"), std::string::npos);
}

}  // namespace
}  // namespace rd

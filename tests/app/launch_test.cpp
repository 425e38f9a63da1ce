#include "app/launch.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "app/headless.h"
#include "core/bootfile.h"
#include "platform/png.h"
#include "support/scratch_folder.h"

namespace rd {
namespace {

int must_not_play(Game&) {
    ADD_FAILURE() << "the window front end was started";
    return 99;
}

class Launch : public ::testing::Test {
protected:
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

    test::ScratchFolder scratch;
    const std::filesystem::path& dir = scratch.path();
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

// A script is read no further than its bound: one that long runs, one a byte
// longer (or a device that never ends) is refused before any frame.
TEST_F(Launch, AScriptPastItsBoundIsRefused) {
    struct Case {
        const char* what;
        std::string path;
        int code;
    };
    const auto script_of = [&](const std::string& name, size_t size) {
        std::string text = "wait 1\n";
        text += std::string(size - text.size() - 1, '#') + "\n";
        return write(name, text);
    };
    const Case cases[] = {
        {"at the bound", script_of("full.txt", kMaxScriptBytes), kExitOk},
        {"one byte past", script_of("over.txt", kMaxScriptBytes + 1), kExitBadInput},
        {"a device", "/dev/zero", kExitBadInput},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        err.str("");
        EXPECT_EQ(launch_with({"--headless", "--script", c.path, "--workdir", dir.string()}), c.code) << err.str();
        const std::string told = "retrodesk: script '" + c.path + "' is longer than " +
                                 std::to_string(kMaxScriptBytes) + " bytes\n";
        EXPECT_EQ(err.str(), c.code == kExitOk ? "" : told);
    }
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

// A folder of the boot file's name stands where the file would be written:
// switching the pointer on in the settings fails to save it, and says so on
// the error stream the run was handed.
TEST_F(Launch, ABootFileThatCannotBeSavedIsToldOnTheRunsErrorStream) {
    std::filesystem::create_directories(dir / kBootFileName / "inside");
    const auto script = write("s.txt",
                              "boot 95\nwait 160\n"
                              "press 450 381\nwait 2\n"  // the settings button in the band under the screen
                              "press 65 81\nwait 2\n"    // the pointer's switch
                              "print global.showmouse\n");
    EXPECT_EQ(launch_with({"--headless", "--script", script, "--workdir", dir.string()}), kExitFailed) << err.str();
    EXPECT_EQ(out.str(), "global.showmouse=1\n");
    EXPECT_TRUE(err.str().starts_with("retrodesk: cannot save the boot-manager file: ")) << err.str();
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

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/services.h"

namespace rd {
namespace {

namespace fs = std::filesystem;

TEST(Random, AFixedSeedRepeats) {
    Random a(1234), b(1234), c(99);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const double x = a.uniform(0, 10);
        EXPECT_EQ(x, b.uniform(0, 10));
        differs |= x != c.uniform(0, 10);
    }
    EXPECT_TRUE(differs);
    EXPECT_TRUE(a.fixed());
    EXPECT_FALSE(Random().fixed());
}

TEST(Random, ReseedAndRandomizeStayRepeatableUnderAFixedSeed) {
    Random a(7), b(7);
    a.randomize();
    b.randomize();
    EXPECT_EQ(a.uniform(0, 1), b.uniform(0, 1));
    const double after_one = a.uniform(0, 1);
    a.randomize();
    b.randomize();
    EXPECT_EQ(a.uniform(0, 1), b.uniform(0, 1));
    EXPECT_NE(a.uniform(0, 1), after_one);  // a new seed, not the same one again
    a.reseed(5);
    Random five(5);
    EXPECT_EQ(a.uniform(0, 1), five.uniform(0, 1));
}

TEST(Random, StaysInRangeAndReachesBothEnds) {
    Random r(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const double x = r.uniform(-2.5, 3.5);
        EXPECT_GE(x, -2.5);
        EXPECT_LE(x, 3.5);
        const int k = r.uniform_rounded(0, 3);
        EXPECT_GE(k, 0);
        EXPECT_LE(k, 3);
        seen.insert(k);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(r.uniform(2, 2), 2.0);
}

TEST(Clock, FixedTimeAndWeekdays) {
    Clock c;
    EXPECT_FALSE(c.is_fixed());
    const DateTime now = c.now();
    EXPECT_GE(now.year, 2000);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    c.set_fixed(make_date(1995, 8, 24, 13, 5, 9));
    const DateTime t = c.now();
    EXPECT_EQ(t.year, 1995);
    EXPECT_EQ(t.hour, 13);
    EXPECT_EQ(t.second, 9);
    EXPECT_EQ(t.weekday, 4);  // a Thursday
    EXPECT_EQ(make_date(2000, 1, 1).weekday, 6);
    EXPECT_EQ(make_date(2024, 3, 3).weekday, 0);
    c.clear_fixed();
    EXPECT_FALSE(c.is_fixed());
}

class TextFilesTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("rd_files_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    static std::string whole(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(TextFilesTest, WriteAppendReadRemove) {
    TextFiles f(dir);
    EXPECT_FALSE(f.exists("a.txt"));
    EXPECT_FALSE(f.read_first_line("a.txt").has_value());
    ASSERT_TRUE(f.write("a.txt", "first\r\nsecond\n"));
    EXPECT_TRUE(f.exists("a.txt"));
    EXPECT_EQ(f.read_first_line("a.txt").value(), "first");
    ASSERT_TRUE(f.append("a.txt", "third"));
    EXPECT_EQ(whole(dir / "a.txt"), "first\r\nsecond\nthird");
    ASSERT_TRUE(f.write("a.txt", ""));
    EXPECT_EQ(f.read_first_line("a.txt").value(), "");
    EXPECT_TRUE(f.remove("a.txt"));
    EXPECT_FALSE(f.remove("a.txt"));
}

TEST_F(TextFilesTest, ReplaceSwapsTheWholeFileAndLeavesNoTemporary) {
    TextFiles f(dir);
    ASSERT_TRUE(f.write("boot.dat", "old"));
    ASSERT_TRUE(f.replace("boot.dat", "0/1/2/"));
    EXPECT_EQ(whole(dir / "boot.dat"), "0/1/2/");
    ASSERT_TRUE(f.replace("fresh.dat", "x"));
    EXPECT_EQ(whole(dir / "fresh.dat"), "x");
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 2);
}

TEST_F(TextFilesTest, AFailedReplaceLeavesTheOldFileWhole) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores directory permissions";
    TextFiles f(dir);
    ASSERT_TRUE(f.write("boot.dat", "old contents"));
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(f.replace("boot.dat", "new"));
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(whole(dir / "boot.dat"), "old contents");
}

TEST_F(TextFilesTest, AReplaceThatCannotRenameLeavesTheOldFileWhole) {
    // The target's place is taken by a non-empty directory: the rename fails
    // after the temporary was written, and the temporary goes away.
    TextFiles f(dir);
    fs::create_directories(dir / "boot.dat" / "inside");
    EXPECT_FALSE(f.replace("boot.dat", "new"));
    EXPECT_TRUE(fs::is_directory(dir / "boot.dat" / "inside"));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(TextFilesTest, AWriteThatRunsOutOfSpaceLeavesTheOldFileWhole) {
    // A file-size limit makes the write fail part way, as a full disk would.
    TextFiles f(dir);
    ASSERT_TRUE(f.write("boot.dat", "old"));
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    small.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = f.replace("boot.dat", std::string(4096, '7'));
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(whole(dir / "boot.dat"), "old");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(TextFilesTest, AMissingDirectoryFailsQuietly) {
    TextFiles f(dir / "not" / "there");
    EXPECT_FALSE(f.replace("boot.dat", "x"));
    EXPECT_FALSE(f.write("boot.dat", "x"));
    EXPECT_FALSE(f.read_first_line("boot.dat").has_value());
}

class CountingSink : public AudioSink {
public:
    void play(const Sound& s, int priority) override {
        last = s.name;
        last_priority = priority;
        ++count;
    }
    std::string last;
    int last_priority = 0, count = 0;
};

TEST(Audio, PlaysKnownSoundsThroughTheSink) {
    Audio a;
    a.add({.name = "click", .samples = {1, 2, 3}});
    a.add({.name = "click", .samples = {4}});  // same name replaces
    EXPECT_TRUE(a.has("click"));
    EXPECT_EQ(a.find("click")->samples.size(), 1u);
    EXPECT_FALSE(a.play("missing", 1));
    EXPECT_TRUE(a.play("click", 3));
    ASSERT_EQ(a.recorder().played.size(), 1u);
    EXPECT_EQ(a.recorder().played[0].name, "click");
    EXPECT_EQ(a.recorder().played[0].priority, 3);
    CountingSink sink;
    a.set_sink(&sink);
    EXPECT_TRUE(a.play("click", 9));
    EXPECT_EQ(sink.count, 1);
    EXPECT_EQ(sink.last_priority, 9);
    a.set_sink(nullptr);  // back to the recorder
    EXPECT_TRUE(a.play("click", 1));
    EXPECT_EQ(a.recorder().played.size(), 2u);
}

TEST(Audio, ASoundWithAMakerIsMadeWhenFirstPlayedAndKept) {
    Audio a;
    int made = 0;
    a.add("chime", [&made] {
        ++made;
        return std::vector<int16_t>{7, 8};
    });
    EXPECT_TRUE(a.has("chime"));
    EXPECT_EQ(made, 0);
    CountingSink sink;
    a.set_sink(&sink);
    EXPECT_TRUE(a.play("chime", 1));
    EXPECT_TRUE(a.play("chime", 1));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(a.find("chime")->samples, (std::vector<int16_t>{7, 8}));
    a.add({.name = "chime", .samples = {1}});  // a made sound takes its place
    EXPECT_EQ(a.find("chime")->samples.size(), 1u);
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace rd

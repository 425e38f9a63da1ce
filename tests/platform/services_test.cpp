/*
 * Exercises seeded random numbers, a clock that can be fixed, small text files and named sounds.
 * The file tests carry most of the weight: replace writes a hidden temporary beside the target and
 * renames it into place, so they look at the folder's entries as well as the saved bytes. Their
 * fixture supplies a folder, an error stream and a hand-moved clock that drives the waits between
 * retries. Some tests change process-wide state, such as the umask or the file-size limit, and put
 * it back before their assertions can return early.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/services.h"
#include "support/scratch_folder.h"

namespace rd {
namespace {

namespace fs = std::filesystem;

TEST(Random, AFixedSeedRepeats) {
    Random a(1234), b(1234), c(99);
    // One differing draw in 100 is enough for the other seed, since single draws may coincide. The
    // equal seeds must agree on each one.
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
    // With a fixed seed, randomize may not bring in outside randomness: two generators that make
    // the same calls must still agree afterwards.
    a.randomize();
    b.randomize();
    EXPECT_EQ(a.uniform(0, 1), b.uniform(0, 1));
    // This is the second draw after the first randomize. It is compared below with the second draw
    // after the next randomize, so a repeated seed would give equal values and fail.
    const double after_one = a.uniform(0, 1);
    a.randomize();
    b.randomize();
    EXPECT_EQ(a.uniform(0, 1), b.uniform(0, 1));
    EXPECT_NE(a.uniform(0, 1), after_one);  // a new seed, not the same one again
    // After reseed nothing of the earlier draws may remain: the next value equals the first one of
    // a fresh Random(5).
    a.reseed(5);
    Random five(5);
    EXPECT_EQ(a.uniform(0, 1), five.uniform(0, 1));
}

TEST(Random, StaysInRangeAndReachesBothEnds) {
    Random r(42);
    // Collects the rounded draws. Four distinct values within 0 to 3 mean that 0 and 3 themselves
    // came up, not just the middle.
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
    // A range of no width gives its bound exactly.
    EXPECT_EQ(r.uniform(2, 2), 2.0);
}

TEST(Clock, FixedTimeAndWeekdays) {
    Clock c;
    EXPECT_FALSE(c.is_fixed());
    const DateTime now = c.now();
    // The real time is unknown to the test, so only loose bounds can be checked here. Exact fields
    // are checked once the clock is fixed.
    EXPECT_GE(now.year, 2000);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    c.set_fixed(make_date(1995, 8, 24, 13, 5, 9));
    const DateTime t = c.now();
    EXPECT_EQ(t.year, 1995);
    EXPECT_EQ(t.hour, 13);
    EXPECT_EQ(t.second, 9);
    EXPECT_EQ(t.weekday, 4);  // a Thursday
    // Weekdays count from Sunday as 0, so Saturday 1 January 2000 gives 6 and Sunday 3 March 2024
    // gives 0.
    EXPECT_EQ(make_date(2000, 1, 1).weekday, 6);
    EXPECT_EQ(make_date(2024, 3, 3).weekday, 0);
    c.clear_fixed();
    EXPECT_FALSE(c.is_fixed());
}

class TextFilesTest : public ::testing::Test {
protected:
    test::ScratchFolder scratch;
    // Initialised from scratch, so it must stay declared after it: members are initialised in the
    // order they are declared.
    const fs::path& dir = scratch.path();
    // Files in `in` (the test's folder unless told) whose failures go to `errors`.
    TextFiles files(const fs::path& in = {}) {
        TextFiles f(in.empty() ? dir : in);
        f.set_errors(errors);
        // The lambda reads now at each call, so a test moves time by adding to now and never
        // sleeps. It holds this, so the TextFiles must not outlive the fixture.
        f.set_clock([this] { return SteadyTime{} + now; });
        return f;
    }
    std::ostringstream errors;
    std::chrono::milliseconds now{0};  // the time the files see
    // Names of everything directly in the folder, hidden files, links and directories included, so
    // one comparison shows both what is missing and what was left behind.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        return names;
    }
    // Binary mode keeps "\r\n" as it is on disk. A file that cannot be opened reads as an empty
    // string, so compare with text that is not empty.
    static std::string whole(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(TextFilesTest, WriteAppendReadRemove) {
    TextFiles f = files();
    EXPECT_FALSE(f.exists("a.txt"));
    EXPECT_FALSE(f.read_first_line("a.txt").has_value());
    ASSERT_TRUE(f.write("a.txt", "first\r\nsecond\n"));
    EXPECT_TRUE(f.exists("a.txt"));
    // The line ends before "\r\n": the carriage return is dropped along with the newline.
    EXPECT_EQ(f.read_first_line("a.txt").value(), "first");
    ASSERT_TRUE(f.append("a.txt", "third"));
    EXPECT_EQ(whole(dir / "a.txt"), "first\r\nsecond\nthird");
    ASSERT_TRUE(f.write("a.txt", ""));
    // An empty file has an empty first line, which differs from the missing file above, where
    // there is no value at all.
    EXPECT_EQ(f.read_first_line("a.txt").value(), "");
    EXPECT_TRUE(f.remove("a.txt"));
    EXPECT_FALSE(f.remove("a.txt"));
}

TEST_F(TextFilesTest, ReplaceSwapsTheWholeFileAndLeavesNoTemporary) {
    TextFiles f = files();
    ASSERT_TRUE(f.write("boot.dat", "old"));
    ASSERT_TRUE(f.replace("boot.dat", "0/1/2/", "the test file"));
    EXPECT_EQ(whole(dir / "boot.dat"), "0/1/2/");
    ASSERT_TRUE(f.replace("fresh.dat", "x", "the test file"));
    EXPECT_EQ(whole(dir / "fresh.dat"), "x");
    // Two entries are boot.dat and fresh.dat. A temporary left by either replace would make it
    // three.
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 2);
}

TEST_F(TextFilesTest, AFailedReplaceLeavesTheOldFileWhole) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores directory permissions";
    TextFiles f = files();
    ASSERT_TRUE(f.write("boot.dat", "old contents"));
    // Without write permission on the folder no temporary can be created in it, so the replace
    // fails before it can touch the target.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(f.replace("boot.dat", "new", "the test file"));
    // Write permission comes back here so that the folder can be emptied again after the test.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(whole(dir / "boot.dat"), "old contents");
}

TEST_F(TextFilesTest, AReplaceThatCannotRenameLeavesTheOldFileWhole) {
    // The target's place is taken by a non-empty directory: the rename fails
    // after the temporary was written, and the temporary goes away.
    TextFiles f = files();
    fs::create_directories(dir / "boot.dat" / "inside");
    EXPECT_FALSE(f.replace("boot.dat", "new", "the test file"));
    EXPECT_TRUE(fs::is_directory(dir / "boot.dat" / "inside"));
    // The only entry allowed is the directory itself; a leftover temporary would count as a
    // second.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(TextFilesTest, AWriteThatRunsOutOfSpaceLeavesTheOldFileWhole) {
    // A file-size limit makes the write fail part way, as a full disk would.
    TextFiles f = files();
    ASSERT_TRUE(f.write("boot.dat", "old"));
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    // By default SIGXFSZ kills the process. Once it is ignored, a write past the limit returns an
    // error that replace can handle.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    // Only the soft limit is lowered. An unprivileged process cannot raise a lowered hard limit
    // again, and the old one could not be restored.
    small.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // 4096 bytes cannot fit under a limit of 8. The result is kept and checked later, because the
    // limit covers every file the process writes, test output included.
    const bool ok = f.replace("boot.dat", std::string(4096, '7'), "the test file");
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(whole(dir / "boot.dat"), "old");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(TextFilesTest, AMissingDirectoryFailsQuietly) {
    // The parent folders do not exist either, and each call is expected to report that by its
    // result rather than create them.
    TextFiles f = files(dir / "not" / "there");
    EXPECT_FALSE(f.replace("boot.dat", "x", "the test file"));
    EXPECT_FALSE(f.write("boot.dat", "x"));
    EXPECT_FALSE(f.read_first_line("boot.dat").has_value());
}

TEST_F(TextFilesTest, AFailingReplaceIsToldOnceForEachStreakOfFailures) {
    TextFiles f = files();
    // The reason is the system's text for renaming a file onto a directory, which is how these
    // tests make a replace fail.
    const std::string told = "retrodesk: cannot save the test file: Is a directory\n";
    fs::create_directories(dir / "boot.dat" / "inside");
    EXPECT_FALSE(f.replace("boot.dat", "1", "the test file"));
    // The clock has not moved since the first failure, so this falls within the retry wait. It
    // returns false and adds no second message.
    EXPECT_FALSE(f.replace("boot.dat", "2", "the test file"));
    EXPECT_EQ(errors.str(), told);
    fs::remove_all(dir / "boot.dat");
    // No wait is longer than this one, so the next replace is certain to be tried.
    now += TextFiles::kLongestRetryWait;
    EXPECT_TRUE(f.replace("boot.dat", "3", "the test file"));
    EXPECT_EQ(errors.str(), told);
    // The successful save ended the streak. Its file has to go before a directory can take the
    // name and start a new streak, which is told again.
    fs::remove(dir / "boot.dat");
    fs::create_directories(dir / "boot.dat" / "inside");
    EXPECT_FALSE(f.replace("boot.dat", "4", "the test file"));
    EXPECT_EQ(errors.str(), told + told);
}

// A save that keeps failing is tried again after a wait that doubles from
// the first to the longest, and a save asked for sooner is not tried: the
// file that comes back is written at the wait's end and not a moment before.
TEST_F(TextFilesTest, AFailingReplaceIsTriedAgainOnlyAfterAGrowingWait) {
    using std::chrono::milliseconds;
    struct Case {
        int failures;         // replaces that fail, each tried when it was due
        milliseconds waited;  // the wait after the last of them
    };
    constexpr milliseconds first = TextFiles::kFirstRetryWait, longest = TextFiles::kLongestRetryWait;
    // The wait starts at first and doubles with each further failure: 2 * first after two, 4 *
    // first after three. The row with six failures holds only if first doubled five times reaches
    // longest, so check this table when either constant changes.
    const Case cases[] = {{1, first}, {2, 2 * first}, {3, 4 * first}, {6, longest}, {9, longest}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.failures) + " failures");
        fs::remove_all(dir / "boot.dat");
        fs::create_directories(dir / "boot.dat" / "inside");
        errors.str("");
        // A new TextFiles and the emptied stream start each case afresh. The time in now just
        // keeps growing, as only differences matter.
        TextFiles f = files();
        milliseconds wait = first;
        for (int k = 0; k < c.failures; ++k) {
            EXPECT_FALSE(f.replace("boot.dat", "x", "the test file"));
            // Moves time to the moment the next try is due, then doubles the wait. The last
            // failure is left out: with three failures now moves by first and 2 * first, and the
            // remaining 4 * first is checked below.
            if (k + 1 < c.failures) now += wait, wait = std::min(2 * wait, longest);
        }
        fs::remove_all(dir / "boot.dat");
        // One millisecond short of the wait. The directory is gone by now, so a replace that was
        // really tried would succeed; false and no file show that it was not.
        now += c.waited - milliseconds(1);
        EXPECT_FALSE(f.replace("boot.dat", "saved", "the test file"));
        EXPECT_FALSE(fs::exists(dir / "boot.dat"));
        now += milliseconds(1);
        EXPECT_TRUE(f.replace("boot.dat", "saved", "the test file"));
        EXPECT_EQ(whole(dir / "boot.dat"), "saved");
        // One message for the whole streak: neither the repeated failures nor the save refused for
        // coming too soon adds another.
        EXPECT_EQ(errors.str(), "retrodesk: cannot save the test file: Is a directory\n");
    }
}

// Games sharing a working folder save at once: each replace clears the
// temporaries of killed writers while the others are writing theirs, and
// takes none of those.
TEST_F(TextFilesTest, WritersSharingAFolderTakeNoneOfEachOthersTemporaries) {
    constexpr int kWriters = 3, kReplaces = 3000;
    // Each thread counts in its own element, so no lock is needed, and the counts are read only
    // after the joins.
    std::array<int, kWriters> failed{};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            // Every writer has its own stream and its own TextFiles, so the folder is the only
            // thing they share, as with separate processes.
            std::ostringstream told;
            TextFiles f(dir);
            f.set_errors(told);
            // One letter repeated 64 times per writer, so a file pieced together from two writers
            // would show mixed letters.
            const std::string content(64, static_cast<char>('a' + w));
            for (int k = 0; k < kReplaces; ++k)
                if (!f.replace("boot.dat", content, "the test file")) ++failed[static_cast<size_t>(w)];
        });
    for (std::thread& t : writers) t.join();
    EXPECT_EQ(failed, (std::array<int, kWriters>{}));
    EXPECT_EQ(entries(), std::set<std::string>{"boot.dat"});
    const std::string end = whole(dir / "boot.dat");
    ASSERT_EQ(end.size(), 64u);
    // Any writer may have been last, so the text is compared with its own first letter and not
    // with a particular one.
    EXPECT_EQ(end, std::string(64, end[0]));
}

TEST_F(TextFilesTest, AReplaceRemovesTheTemporariesOfKilledWritersAndNothingElse) {
    TextFiles f = files();
    // Names of the form a replace of boot.dat cleans up: a dot, the target's name, a dot and six
    // letters or digits.
    const std::set<std::string> stale = {".boot.dat.AbC123", ".boot.dat.zzzzzz"};
    // Most of these miss that form in one respect: three characters, seven, no leading dot,
    // another target, a hyphen among the six. The last is an unrelated file, and also what the
    // link below points to.
    const std::set<std::string> not_ours = {".boot.dat.abc",    ".boot.dat.ABCDEFG", "boot.dat.ABCDEF",
                                            ".other.dat.ABCDEF", ".boot.dat.AB-DEF", "keep.txt"};
    for (const auto& n : stale) std::ofstream(dir / n) << "half";
    for (const auto& n : not_ours) std::ofstream(dir / n) << "mine";
    // FOLDER and LINKED are six letters each, so the names match. These two must stay because they
    // are not regular files, and the link's target must stay untouched too.
    fs::create_directory(dir / ".boot.dat.FOLDER");
    fs::create_symlink(dir / "keep.txt", dir / ".boot.dat.LINKED");
    // A temporary that another running game holds while it writes.
    std::ofstream(dir / ".boot.dat.Live01") << "being written";
    const int live = ::open((dir / ".boot.dat.Live01").c_str(), O_RDONLY);
    ASSERT_GE(live, 0);
    // A flock lock belongs to this one opening of the file, so it also conflicts with another
    // opening in the same process. That lets the test play the other game, provided the descriptor
    // stays open until the replace is done.
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    ASSERT_TRUE(f.replace("boot.dat", "new", "the test file"));
    ::close(live);
    std::set<std::string> expect = not_ours;
    expect.insert({"boot.dat", ".boot.dat.FOLDER", ".boot.dat.LINKED", ".boot.dat.Live01"});
    EXPECT_EQ(entries(), expect);
    EXPECT_EQ(whole(dir / "keep.txt"), "mine");
    EXPECT_EQ(whole(dir / "boot.dat"), "new");
}

TEST_F(TextFilesTest, AWriterKilledPartWayLeavesNoTemporaryOnceTheNextReplaceIsDone) {
    TextFiles f = files();
    ASSERT_TRUE(f.replace("boot.dat", "old", "the test file"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child has a copy of f and saves through it. The lowered limits apply to the child alone,
    // so nothing needs restoring in the parent.
    if (child == 0) {
        // Past the file-size limit the kernel kills the writer mid-write.
        rlimit none{}, small{.rlim_cur = 8, .rlim_max = 8};
        ::setrlimit(RLIMIT_CORE, &none);
        // An ignored signal stays ignored across fork. The write would then merely fail and
        // replace could tidy up, so the deadly default is set explicitly.
        std::signal(SIGXFSZ, SIG_DFL);
        ::setrlimit(RLIMIT_FSIZE, &small);
        // The child should die in here. If it returns, the plain exit below makes WIFSIGNALED
        // false in the parent, and _exit keeps the child from running the rest of the tests.
        f.replace("boot.dat", std::string(4096, '7'), "the test file");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(entries().size(), 2u);  // the file and the killed writer's temporary
    EXPECT_EQ(whole(dir / "boot.dat"), "old");
    // The kernel closes a dead process's descriptors, and with them goes any flock it held, so
    // this temporary no longer counts as in use.
    ASSERT_TRUE(f.replace("boot.dat", "new", "the test file"));
    EXPECT_EQ(entries(), std::set<std::string>{"boot.dat"});
}

// The mode a replaced file ends with: what the old file had, or for a new
// one (or a link, which is replaced and not followed) what the umask gives.
enum class Before { Nothing, File, LinkToAFile };

struct ModeCase {
    // Serves as the printed value and as the test's name, so it must be unique and made of
    // letters, digits and underscores.
    const char* what;
    Before before;
    // Not used when there is no file before.
    int old_mode;  // of the file, or of the file the link names
    mode_t umask;
    int mode_after;
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.what; }

class ReplaceMode : public TextFilesTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ReplaceMode, KeepsTheOldModeAndGivesANewFileTheUmasks) {
    const ModeCase& c = GetParam();
    TextFiles f = files();
    const fs::path old_file = dir / (c.before == Before::LinkToAFile ? "elsewhere" : "boot.dat");
    if (c.before != Before::Nothing) {
        std::ofstream(old_file) << "old";
        // Sets the mode outright. The stream above created the file under the current umask, which
        // could have removed bits the case asks for.
        fs::permissions(old_file, static_cast<fs::perms>(c.old_mode));
    }
    if (c.before == Before::LinkToAFile) fs::create_symlink(old_file, dir / "boot.dat");
    // The umask belongs to the whole process, so it is restored before the first assertion, which
    // might leave the test early.
    const mode_t umask_before = ::umask(c.umask);
    const bool replaced = f.replace("boot.dat", "new", "the test file");
    ::umask(umask_before);
    ASSERT_TRUE(replaced);
    // Looks at the entry itself and not through a link, so a link still in place would show as one
    // and fail the type check.
    const fs::file_status now = fs::symlink_status(dir / "boot.dat");
    EXPECT_EQ(now.type(), fs::file_type::regular);
    // A new file gets 0666 less the umask: 027 gives 0640. An old file's mode wins over the umask,
    // so 0644 stays under 077. The link case gives 0644 from umask 022, not the 0604 of the file
    // it named.
    EXPECT_EQ(static_cast<int>(now.permissions()), c.mode_after) << std::oct << static_cast<int>(now.permissions());
    EXPECT_EQ(whole(dir / "boot.dat"), "new");
    if (c.before == Before::LinkToAFile) {
        // The file the link named must keep both its text and its mode, which shows that the save
        // did not go through the link.
        EXPECT_EQ(whole(old_file), "old");
        EXPECT_EQ(static_cast<int>(fs::status(old_file).permissions()), c.old_mode);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Modes, ReplaceMode, ::testing::Values(
    ModeCase{.what = "readable_by_all_stays", .before = Before::File,        .old_mode = 0644, .umask = 077, .mode_after = 0644},
    ModeCase{.what = "private_stays",         .before = Before::File,        .old_mode = 0600, .umask = 022, .mode_after = 0600},
    ModeCase{.what = "group_read_stays",      .before = Before::File,        .old_mode = 0640, .umask = 022, .mode_after = 0640},
    ModeCase{.what = "new_file_umask_022",    .before = Before::Nothing,     .old_mode = 0,    .umask = 022, .mode_after = 0644},
    ModeCase{.what = "new_file_umask_027",    .before = Before::Nothing,     .old_mode = 0,    .umask = 027, .mode_after = 0640},
    ModeCase{.what = "new_file_umask_077",    .before = Before::Nothing,     .old_mode = 0,    .umask = 077, .mode_after = 0600},
    ModeCase{.what = "link_not_followed",     .before = Before::LinkToAFile, .old_mode = 0604, .umask = 022, .mode_after = 0644}),
    [](const ::testing::TestParamInfo<ModeCase>& p) { return std::string(p.param.what); });
// clang-format on

// What read_first_line makes of the file "f", as each case lays it out.
struct FirstLineCase {
    const char* what;
    std::function<void(const fs::path& file)> make;
    // No value means that the file is refused: a line too long, or something other than a regular
    // file once links are followed.
    std::optional<std::string> line;
};

void PrintTo(const FirstLineCase& c, std::ostream* os) { *os << c.what; }

class FirstLine : public TextFilesTest, public ::testing::WithParamInterface<FirstLineCase> {};

TEST_P(FirstLine, IsReadFromARegularFileAndNoFurtherThanTheLongestLine) {
    GetParam().make(dir / "f");
    EXPECT_EQ(files().read_first_line("f"), GetParam().line);
}

// The cases sit on both sides of this limit: a line of exactly kLongest bytes before its "\n" is
// read, and one byte more gives no value.
constexpr size_t kLongest = TextFiles::kMaxLineBytes;

// The temporary stream closes at the end of the statement, so the text is on disk before a case
// resizes the file or links to it.
void put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, FirstLine, ::testing::Values(
    FirstLineCase{.what = "longest_line",              .make = [](const fs::path& p) { put(p, std::string(kLongest, '1') + "\nmore"); },
                  .line = std::string(kLongest, '1')},
    FirstLineCase{.what = "longest_line_at_the_end",   .make = [](const fs::path& p) { put(p, std::string(kLongest - 1, '1') + "\r"); },
                  .line = std::string(kLongest - 1, '1')},
    FirstLineCase{.what = "one_byte_too_long",         .make = [](const fs::path& p) { put(p, std::string(kLongest + 1, '1') + "\n"); },
                  .line = std::nullopt},
    FirstLineCase{.what = "huge_file_without_line_end", .make = [](const fs::path& p) { put(p, ""); fs::resize_file(p, 1 << 20); },
                  .line = std::nullopt},
    FirstLineCase{.what = "short_line_before_a_huge_rest", .make = [](const fs::path& p) { put(p, "1/2/\n"); fs::resize_file(p, 1 << 20); },
                  .line = "1/2/"},
    FirstLineCase{.what = "link_to_a_file",            .make = [](const fs::path& p) { put(p.string() + ".real", "3/"); fs::create_symlink(p.string() + ".real", p); },
                  .line = "3/"},
    FirstLineCase{.what = "link_to_a_device",          .make = [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
                  .line = std::nullopt},
    FirstLineCase{.what = "directory",                 .make = [](const fs::path& p) { fs::create_directory(p); },
                  .line = std::nullopt}),
    [](const ::testing::TestParamInfo<FirstLineCase>& p) { return std::string(p.param.what); });
// clang-format on

class CountingSink : public AudioSink {
public:
    void play(const Sound& s, int priority) override {
        // Copies the name, so it can be checked after the call without relying on the sound still
        // being there.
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
    // An unknown name returns false and leaves no record, which is why the recorder holds a single
    // entry after the next play.
    EXPECT_FALSE(a.play("missing", 1));
    EXPECT_TRUE(a.play("click", 3));
    ASSERT_EQ(a.recorder().played.size(), 1u);
    EXPECT_EQ(a.recorder().played[0].name, "click");
    EXPECT_EQ(a.recorder().played[0].priority, 3);
    CountingSink sink;
    // Audio is given a plain pointer, so the sink has to live for as long as sounds may be played
    // to it.
    a.set_sink(&sink);
    EXPECT_TRUE(a.play("click", 9));
    EXPECT_EQ(sink.count, 1);
    EXPECT_EQ(sink.last_priority, 9);
    a.set_sink(nullptr);  // back to the recorder
    EXPECT_TRUE(a.play("click", 1));
    // Two and not three: the play that went to the sink was not recorded as well.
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
    // Asking has about the sound does not run its maker.
    EXPECT_EQ(made, 0);
    CountingSink sink;
    a.set_sink(&sink);
    EXPECT_TRUE(a.play("chime", 1));
    EXPECT_TRUE(a.play("chime", 1));
    // Two plays, one making: the samples from the first play are kept for the second.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(a.find("chime")->samples, (std::vector<int16_t>{7, 8}));
    a.add({.name = "chime", .samples = {1}});  // a made sound takes its place
    EXPECT_EQ(a.find("chime")->samples.size(), 1u);
    // The old maker is not run again for the sound that replaced its own.
    EXPECT_EQ(made, 1);
}

TEST(Audio, ASoundPlayedOnlyToTheRecorderIsNeverMade) {
    Audio a;
    int made = 0;
    a.add("chime", [&made] {
        ++made;
        return std::vector<int16_t>{7, 8};
    });
    // No sink is set, so the play only has to be noted by name and priority. It succeeds without
    // any samples.
    EXPECT_TRUE(a.play("chime", 2));
    EXPECT_EQ(made, 0);
    ASSERT_EQ(a.recorder().played.size(), 1u);
    EXPECT_EQ(a.recorder().played[0].name, "chime");
    CountingSink sink;  // a sink that plays it wants it made
    a.set_sink(&sink);
    EXPECT_TRUE(a.play("chime", 2));
    // The earlier recorded play did not use up the maker: it runs on the first play that reaches a
    // sink.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(sink.last, "chime");
}

}  // namespace
}  // namespace rd

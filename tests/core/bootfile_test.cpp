/*
 * Checks how boot-manager slots travel between the game's globals and a small text file of
 * numbers, each ended by a slash. Writing takes a slot number and a value from two globals and
 * updates that field in the file; reading copies the file's fields into the datos array. The two
 * directions are separate, so a test that wants to see a write in datos must read afterwards. The
 * later tests cover odd files and folders where saving fails, which must leave the contents alone
 * and be reported once.
 */
#include "core/bootfile.h"
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <unistd.h>
#include "core/game.h"
#include "support/scratch_folder.h"

namespace rd {
namespace {

namespace fs = std::filesystem;

class BootFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        g.files.set_dir(dir_);
        g.files.set_errors(errors_);
    }

    // The temporary stream is closed at the end of the statement, so the content is on disk before
    // the next call reads it. Binary mode keeps the bytes exactly as given.
    void put_file(const std::string& content) { std::ofstream(dir_ / kBootFileName, std::ios::binary) << content; }
    std::string file() const {
        std::ifstream in(dir_ / kBootFileName, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The slot and value reach escribirarchivo through g.global, not as arguments. The result
    // tells whether the file was saved.
    bool write_slot(int slot, double value) {
        g.global.ead = slot;
        g.global.eaw = value;
        return escribirarchivo(g);
    }

    // Members are built in this order and destroyed in reverse: dir_ refers into scratch_ and so
    // must follow it, and g, which is given errors_ in SetUp, goes before that stream does.
    test::ScratchFolder scratch_;
    const fs::path& dir_ = scratch_.path();
    std::ostringstream errors_;
    Game g{1};
};

// Each field takes two characters, so the digit of slot n stands at position 2 * n as long as the
// fields before it have one digit.
std::string zeros_line() {
    std::string s;
    for (int i = 0; i < kBootSlots; ++i) s += "0/";
    return s;
}

TEST_F(BootFileTest, WriteWithNoFileCreatesAllFieldsAndNoLineEnd) {
    write_slot(5, 2);
    std::string expect = zeros_line();
    // Slot 5 is at position 2 * 5 = 10.
    expect.replace(10, 1, "2");
    EXPECT_EQ(file(), expect);
    EXPECT_NE(file().back(), '\n');
}

TEST_F(BootFileTest, MissingFileLeavesSlotsAsTheyWere) {
    g.global.datos[3] = 7;
    leerarchivo(g);
    EXPECT_EQ(g.global.datos[3], 7);
    EXPECT_FALSE(fs::exists(dir_ / kBootFileName));
}

TEST_F(BootFileTest, SlotTwentyFourRoundTripsAndOtherSlotsSurvive) {
    write_slot(24, 9);
    // The second write must take slot 24 from the file, because datos isn't updated by a write and
    // still lacks the 9.
    write_slot(3, 1);
    leerarchivo(g);
    EXPECT_EQ(g.global.datos[24], 9);
    EXPECT_EQ(g.global.datos[3], 1);
    EXPECT_EQ(g.global.datos[0], 0);
}

TEST_F(BootFileTest, SlotAbove24OrBelow0ChangesNoField) {
    put_file("1/2/3/");
    // The first pass also pads the three fields with zeros up to kBootSlots. Later passes start
    // from that full file and must leave it as it is.
    for (int slot : {25, 30, 31, 1000, -1}) {
        write_slot(slot, 5);
        std::string expect = "1/2/3/";
        for (int i = 3; i < kBootSlots; ++i) expect += "0/";
        EXPECT_EQ(file(), expect) << slot;
    }
}

TEST_F(BootFileTest, ShortFileReadsAsFarAsItGoes) {
    g.global.datos[2] = 8;
    put_file("1/3/");
    leerarchivo(g);
    EXPECT_EQ(g.global.datos[0], 1);
    EXPECT_EQ(g.global.datos[1], 3);
    EXPECT_EQ(g.global.datos[2], 8);  // not in the file: kept
}

TEST_F(BootFileTest, LongFileIsReadToTheTwentyFifthFieldOnly) {
    std::string line;
    for (int i = 0; i < 40; ++i) line += std::to_string(i + 1) + "/";
    put_file(line + "\n");
    leerarchivo(g);
    EXPECT_EQ(g.global.datos[24], 25);
    // The array holds more slots than the file has fields; those beyond kBootSlots must stay
    // untouched.
    for (int i = kBootSlots; i < kBootSlotsHeld; ++i) EXPECT_EQ(g.global.datos[i], 0) << i;
    // Writing also trims: the 40 fields shrink to kBootSlots, with slot 0 replaced by 4 and slot 1
    // still holding its 2.
    write_slot(0, 4);
    const std::string written = file();
    EXPECT_EQ(written.substr(0, 4), "4/2/");
    EXPECT_EQ(std::count(written.begin(), written.end(), '/'), kBootSlots);
}

TEST_F(BootFileTest, GarbledFieldsReadAsZeroAndTextAfterLastSlashIsIgnored) {
    g.global.datos[4] = 6;
    // By slot: "x" is no number and gives 0, blanks around the 2 are dropped, 1e999 is too large
    // for a double and gives 0, and so does nan. The -3.5 replaces the 6 set above. The final 9
    // has no slash after it, so slot 5 stays 0.
    put_file("x/ 2 /1e999/nan/-3.5/9");
    leerarchivo(g);
    EXPECT_EQ(g.global.datos[0], 0);
    EXPECT_EQ(g.global.datos[1], 2);
    EXPECT_EQ(g.global.datos[2], 0);
    EXPECT_EQ(g.global.datos[3], 0);
    EXPECT_EQ(g.global.datos[4], -3.5);
    EXPECT_EQ(g.global.datos[5], 0);
}

// A file saved by an editor that marks its text as UTF-8 reads as the same
// fields without the mark, and the next write keeps them.
TEST_F(BootFileTest, AByteOrderMarkBeforeTheFirstFieldIsSkipped) {
    // The literal is split because a hex escape takes in every hex digit that follows; joined, the
    // 7 would become part of \xBF.
    put_file("\xEF\xBB\xBF" "7/2/");
    leerarchivo(g);
    EXPECT_EQ(g.global.datos[0], 7);
    EXPECT_EQ(g.global.datos[1], 2);
    write_slot(2, 1);
    EXPECT_EQ(file().substr(0, 6), "7/2/1/");
}

// 9.1 has no exact binary form, yet it must be written in its short decimal form and read back as
// the same double.
TEST_F(BootFileTest, ValueThatIsNotWholeKeepsItsDecimals) {
    write_slot(1, 2.5);
    write_slot(2, 9.1);
    EXPECT_EQ(file().substr(0, 10), "0/2.5/9.1/");
    leerarchivo(g);
    EXPECT_EQ(g.global.datos[1], 2.5);
    EXPECT_EQ(g.global.datos[2], 9.1);
}

TEST_F(BootFileTest, WriteDoesNotUpdateDatos) {
    write_slot(0, 3);
    EXPECT_EQ(g.global.datos[0], 0);
}
TEST_F(BootFileTest, AFirstLineOverTheLongestReadsAsNoFields) {
    g.global.datos[0] = 7;
    std::string line;
    while (line.size() <= TextFiles::kMaxLineBytes) line += "1/";
    // The text is valid fields with no line end, just past the limit. A reader that cut the line
    // short would set slot 0 to 1, so the 7 shows that the line is dropped whole.
    put_file(line);
    leerarchivo(g);
    EXPECT_EQ(g.global.datos[0], 7);
}

TEST_F(BootFileTest, AFifoOfThatNameReadsAsNoFieldsWithoutWaitingAndIsReplacedByAFile) {
    g.global.datos[3] = 7;
    const fs::path fifo = dir_ / kBootFileName;
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Opening a FIFO for reading normally blocks until a writer opens it, so the calls run on
    // another thread and this one can time the wait.
    auto read_and_write = std::async(std::launch::async, [this] {
        leerarchivo(g);
        return write_slot(3, 1);
    });
    if (read_and_write.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "the boot file's reader waits on a FIFO";
        // A writer that comes and goes ends each waiting read, so the test
        // fails rather than hangs.
        while (read_and_write.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout) {
            // With O_NONBLOCK, opening for writing fails at once when there is no reader, so this
            // loop can't get stuck itself.
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
    }
    // get() waits for the other thread to finish, so g and the file can be examined after it
    // without a race.
    EXPECT_TRUE(read_and_write.get());
    EXPECT_EQ(g.global.datos[3], 7);
    // symlink_status doesn't follow links, so the name itself must now be a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(fifo)));
    std::string expect = zeros_line();
    expect.replace(6, 1, "1");
    EXPECT_EQ(file(), expect);
}

// A place where no boot file can be written, made inside the test's folder;
// `folder` is then where the game looks for its file.
struct UnwritableFolder {
    // Also used as the test's name suffix, so it may hold only letters, digits and underscores.
    const char* what;
    bool needs_permissions;  // root writes through permission bits
    std::function<fs::path(const fs::path& dir)> make;
};

// GoogleTest finds this overload through the type's namespace and prints the label instead of the
// raw bytes of the struct.
void PrintTo(const UnwritableFolder& f, std::ostream* os) { *os << f.what; }

class BootFileWriteFails : public BootFileTest, public ::testing::WithParamInterface<UnwritableFolder> {};

TEST_P(BootFileWriteFails, LeavesWhatWasThereAndSaysSoOnce) {
    if (GetParam().needs_permissions && ::geteuid() == 0) GTEST_SKIP() << "root writes to read-only folders";
    const fs::path folder = GetParam().make(dir_);
    g.files.set_dir(folder);
    // Read through a separate TextFiles, so the comparison doesn't depend on any state kept in
    // g.files. It also holds where there is nothing readable, as both reads then give the same
    // result.
    const auto before = TextFiles(folder).read_first_line(kBootFileName);
    EXPECT_FALSE(write_slot(3, 1));
    // A second failure, with another slot, must return false again but add no second line to the
    // errors counted below.
    EXPECT_FALSE(write_slot(4, 2));
    EXPECT_EQ(TextFiles(folder).read_first_line(kBootFileName), before);
    const std::string told = errors_.str();
    EXPECT_TRUE(told.starts_with("retrodesk: cannot save the boot-manager file: ")) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_EQ(told.back(), '\n');
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Folders, BootFileWriteFails, ::testing::Values(
    UnwritableFolder{.what = "directory_named_like_the_file", .needs_permissions = false, .make = [](const fs::path& dir) {
        // The child makes the directory non-empty, so neither a rename onto it nor a plain remove
        // can free the name.
        fs::create_directories(dir / kBootFileName / "inside");
        return dir;
    }},
    UnwritableFolder{.what = "folder_that_is_a_file",         .needs_permissions = false, .make = [](const fs::path& dir) {
        // A path below a regular file can't be opened or created, whoever runs the test, so root
        // needs no skip here.
        std::ofstream(dir / "plain") << "not a folder";
        return dir / "plain";
    }},
    UnwritableFolder{.what = "read_only_folder",              .needs_permissions = true,  .make = [](const fs::path& dir) {
        std::ofstream(dir / kBootFileName) << "1/2/3/";
        // The file is made first, while the folder still allows it. Read and search permission
        // remain, so its contents can be compared, but no name can be added or replaced. The
        // file's own mode still permits writing in place, so the case expects a save to need a new
        // name in the folder.
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        return dir;
    }}),
    [](const ::testing::TestParamInfo<UnwritableFolder>& p) { return std::string(p.param.what); });
// clang-format on

}  // namespace
}  // namespace rd

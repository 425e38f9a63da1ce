#include "core/bootfile.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include "core/game.h"

namespace rd {
namespace {

namespace fs = std::filesystem;

class BootFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("rd_boot_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        g.files.set_dir(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void put_file(const std::string& content) { std::ofstream(dir_ / kBootFileName, std::ios::binary) << content; }
    std::string file() const {
        std::ifstream in(dir_ / kBootFileName, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write_slot(int slot, double value) {
        g.global.ead = slot;
        g.global.eaw = value;
        escribirarchivo(g);
    }

    fs::path dir_;
    Game g{1};
};

std::string zeros_line() {
    std::string s;
    for (int i = 0; i < kBootSlots; ++i) s += "0/";
    return s;
}

TEST_F(BootFileTest, WriteWithNoFileCreatesAllFieldsAndNoLineEnd) {
    write_slot(5, 2);
    std::string expect = zeros_line();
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
    write_slot(3, 1);
    leerarchivo(g);
    EXPECT_EQ(g.global.datos[24], 9);
    EXPECT_EQ(g.global.datos[3], 1);
    EXPECT_EQ(g.global.datos[0], 0);
}

TEST_F(BootFileTest, SlotAbove24OrBelow0ChangesNoField) {
    put_file("1/2/3/");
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
    for (int i = kBootSlots; i < kBootSlotsHeld; ++i) EXPECT_EQ(g.global.datos[i], 0) << i;
    write_slot(0, 4);
    const std::string written = file();
    EXPECT_EQ(written.substr(0, 4), "4/2/");
    EXPECT_EQ(std::count(written.begin(), written.end(), '/'), kBootSlots);
}

TEST_F(BootFileTest, GarbledFieldsReadAsZeroAndTextAfterLastSlashIsIgnored) {
    g.global.datos[4] = 6;
    put_file("x/ 2 /1e999/nan/-3.5/9");
    leerarchivo(g);
    EXPECT_EQ(g.global.datos[0], 0);
    EXPECT_EQ(g.global.datos[1], 2);
    EXPECT_EQ(g.global.datos[2], 0);
    EXPECT_EQ(g.global.datos[3], 0);
    EXPECT_EQ(g.global.datos[4], -3.5);
    EXPECT_EQ(g.global.datos[5], 0);
}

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

}  // namespace
}  // namespace rd

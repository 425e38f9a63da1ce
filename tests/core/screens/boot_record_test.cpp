// The machine's use of the boot-manager file: settings that last from one
// start of the game to the next, and files that are missing, empty, garbled
// or name editions the game has not built.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include "core/bootfile.h"
#include "core/reset.h"
#include "core/screens/boot_record.h"
#include "core/screens/machine.h"
#include "core/screens/machine_table.h"
#include "core/screens/text_mode.h"
#include "support/harness.h"

namespace rd {
namespace {

// The index is looked up by name, so the tests hold wherever the catalogue places XP. It leads to
// the edition's file slot through installed_slot and also gives its bit in the table of bad files.
const int kXp = edition_index(edition_catalogue(), "xp");

// The harness is given this object's address, so it is defined at file scope and outlives every
// harness that points to it.
const EditionRoles kXpStandIn = test::stand_in_edition();

// Each value carries its own slash, the last one too: fields(3) gives 0/0/0/. The slash matters,
// because a last field without one is not counted, as the "short" case further down shows.
std::string fields(int count, const std::string& value = "0") {
    std::string line;
    for (int k = 0; k < count; ++k) line += value + "/";
    return line;
}

// One frame is enough to carry changed settings from memory into the file. Only that line passes
// from the first harness to the second, so what the second shows has come through the file. A
// fresh game has sounds at 1, so the 0 cannot be a start value.
TEST(BootRecord, SettingsChangedInOneRunComeBackInTheNext) {
    test::Harness first;
    first.g.global.sounds = 0;
    first.g.global.mousepos = 1;
    first.g.global.showmouse = 1;
    first.g.global.touchmode = 1;
    first.g.global.showkb = 1;
    first.frame();
    const auto line = first.g.files.read_first_line(kBootFileName);
    ASSERT_TRUE(line);

    test::Harness second;
    second.g.files.write(kBootFileName, *line);
    // The file must be in place before this call, because the start that follows takes the
    // settings from it.
    power_on(second.g);
    second.frame();
    EXPECT_EQ(second.g.global.sounds, 0);
    EXPECT_EQ(second.g.global.mousepos, 1);
    EXPECT_EQ(second.g.global.showmouse, 1);
    EXPECT_EQ(second.g.global.touchmode, 1);
    EXPECT_EQ(second.g.global.showkb, 1);
}

TEST(BootRecord, TheChoosersSoundSwitchIsKept) {
    test::Harness h;
    h.frames(kPowerOnFrames + 1);
    ASSERT_EQ(h.g.global.level, kLevelChooser);
    h.click(text_x(50), text_y(22) + kTextCellH / 2);
    EXPECT_EQ(h.g.global.sounds, 0);
    // Filling datos from the file again makes the next check cover what was saved, not what memory
    // held.
    read_boot_record(h.g);
    EXPECT_EQ(h.g.global.datos[8], 1);  // stored as the value + 1
}

// The frame before the restart saves both settings. The restart then clears showmouse in memory
// only: had the cleared value reached the file, power-on would bring back 0.
TEST(BootRecord, ARestartSwitchesTheOverlayOffButThePlayersSettingsReturnAtPowerOn) {
    test::Harness h;
    h.editions.set("xp", &kXpStandIn);
    h.start(kXpStandIn, StartMode::Boot, "xp");
    h.g.global.showmouse = 1;
    h.g.global.touchmode = 1;
    h.frame();
    reiniciar(h.g);
    h.frame();
    EXPECT_EQ(h.g.global.showmouse, 0);
    h.frames(kRestartFrames + 2);
    EXPECT_EQ(h.g.global.level, kLevelPowerOn);
    EXPECT_EQ(h.g.global.showmouse, 1);
    EXPECT_EQ(h.g.global.touchmode, 1);
}

// The line starts as all zeroes and then gets a 1 in its first field and a 77 in its last. A setup
// that rebuilt the file from what it knows, instead of changing one slot, would lose them.
TEST(BootRecord, CompletingASetupKeepsEveryOtherSlot) {
    test::Harness h;
    h.start(kXpStandIn, StartMode::Install, "xp");
    std::string line = fields(kBootSlots);
    line.replace(0, 2, "1/");                 // 3.1 installed, though not built
    line.replace(line.size() - 2, 2, "77/");  // a free slot
    h.g.files.write(kBootFileName, line);
    complete_setup(h.g);
    read_boot_record(h.g);
    EXPECT_EQ(h.g.global.datos[0], 1);
    EXPECT_EQ(h.g.global.datos[installed_slot(kXp)], 1);
    EXPECT_EQ(h.g.global.datos[24], 77);
}

TEST(BootRecord, ASettingThatCannotBeSavedIsNotTakenForSavedAndIsTriedAgain) {
    test::Harness h;
    std::ostringstream errors;
    h.g.files.set_errors(errors);
    std::chrono::milliseconds now{0};
    // The clock reads now by reference, so time stands still until the test moves it on.
    h.g.files.set_clock([&now] { return SteadyTime{} + now; });
    read_boot_record(h.g);
    const double stored = h.g.global.datos[8];
    ASSERT_NE(stored, 1);  // the sound is on, so the switch can change
    const auto blocker = h.workdir / kBootFileName;
    std::filesystem::remove(blocker);
    // A directory that is not empty, under the file's own name, cannot be written or replaced as a
    // file, so saving fails.
    std::filesystem::create_directories(blocker / "inside");
    h.g.global.sounds = 0;
    // Time does not move during these five frames, so the failure is reported once and not five
    // times. datos[8] keeps its old value, so the change still counts as unsaved.
    h.frames(5);
    EXPECT_EQ(h.g.global.datos[8], stored);
    const std::string told = errors.str();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    std::filesystem::remove_all(blocker);
    h.frame();  // the wait after a failure is not over yet
    EXPECT_EQ(h.g.global.datos[8], stored);
    // Once the wait has passed, the next frame saves the setting without its being changed a
    // second time.
    now += TextFiles::kFirstRetryWait;
    h.frame();
    EXPECT_EQ(h.g.global.datos[8], 1);
    read_boot_record(h.g);
    EXPECT_EQ(h.g.global.datos[8], 1);
}

struct BadFile {
    const char* what;
    std::string line;
    int installed;  // editions the file says are installed, one bit per index
};

class BadBootFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadBootFile, BootManagerShowsWhatItCanReadAndOffersInstalling) {
    test::Harness h;
    h.editions.set("xp", &kXpStandIn);
    h.g.files.write(kBootFileName, GetParam().line);
    power_on(h.g);
    h.frames(kPowerOnFrames + 1);
    bool offered = false;
    for (int k = 0; k < kEditionCount; ++k) {
        // The shift binds tighter than the mask, so this picks out bit k: 0b100011 gives true for
        // indexes 0, 1 and 5 and false for the rest.
        const bool installed = (GetParam().installed >> k & 1) != 0;
        EXPECT_EQ(edition_installed(h.g, k), installed) << h.g.catalogue[k].name;
        // An edition counts only when it is both installed and built. A file that names nothing
        // but unbuilt editions therefore leads to the chooser, just as an empty one does.
        offered = offered || (installed && edition_built(h.g.catalogue, k));
    }
    EXPECT_EQ(h.g.global.level, offered ? kLevelBootManager : kLevelChooser);

    // Whatever the file held, a write afterwards leaves a whole, readable file
    // that still says the same about every edition.
    h.g.global.sounds = 0;
    // The changed sound setting gives this frame something to save, which replaces the bad line.
    h.frame();
    const auto line = h.g.files.read_first_line(kBootFileName);
    ASSERT_TRUE(line);
    // The count must be exactly kBootSlots, whether the file held no field at all or more than it
    // needed.
    EXPECT_EQ(split_boot_line(*line, 100).size(), static_cast<size_t>(kBootSlots));
    read_boot_record(h.g);
    for (int k = 0; k < kEditionCount; ++k)
        EXPECT_EQ(edition_installed(h.g, k), (GetParam().installed >> k & 1) != 0) << h.g.catalogue[k].name;
}

// Defined after kXp, on whose value it depends; variables in one file are initialised in order.
const int kXpBit = 1 << kXp;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, BadBootFile, ::testing::Values(
    BadFile{.what = "empty",          .line = "",                                          .installed = 0},
    BadFile{.what = "garbage",        .line = "\x01\xff garbage \n more",                  .installed = 0},
    BadFile{.what = "not numbers",    .line = "a/b/c/d/x/",                                .installed = 0},
    BadFile{.what = "xp among noise", .line = "z/-3/1e9/nan/1/99/2.5/",                    .installed = kXpBit},
    BadFile{.what = "xp noise value", .line = "0/0/0/0/7/",                                .installed = 0},
    BadFile{.what = "others only",    .line = "1/1/0/0/0/1/",                              .installed = 0b100011},
    BadFile{.what = "short",          .line = "0/0/0/0/1",                                 .installed = 0},
    BadFile{.what = "long",           .line = "0/0/0/0/1/" + std::string(5000, '9') + "/", .installed = kXpBit}),
    [](const ::testing::TestParamInfo<BadFile>& p) {
        // GoogleTest accepts only letters, digits and underscores here, so "xp among noise"
        // becomes xp_among_noise. The names must also differ from one another.
        std::string name = p.param.what;
        for (char& c : name) if (c == ' ') c = '_';
        return name;
    });
// clang-format on

}  // namespace
}  // namespace rd

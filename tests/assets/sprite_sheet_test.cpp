// The review sheets: one PNG per sprite, frames side by side with 2-px gaps.
#include "assets/sprite_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assets/assets.h"
#include "platform/bitmap.h"
#include "platform/png.h"
#include "support/scratch_folder.h"

namespace rd {
namespace {

class AssetsSpriteSheet : public ::testing::Test {
protected:
    AssetsSpriteSheet() { register_all_sprites(bank); }

    SpriteBank bank;
    FontTable fonts;
    test::ScratchFolder scratch;
    const std::filesystem::path& dir = scratch.path();
};

TEST_F(AssetsSpriteSheet, WritesOneSheetPerSpriteWithItsFramesSideBySide) {
    ASSERT_TRUE(dump_sprite_sheets(bank, fonts, (dir / "new" / "sub").string()));
    for (const std::string& name : bank.names())
        EXPECT_TRUE(std::filesystem::exists(dir / "new" / "sub" / (name + ".png"))) << name;

    Bitmap sheet;
    ASSERT_TRUE(read_png((dir / "new" / "sub" / "J95bbar1.png").string(), sheet));
    const SpriteDef& def = *bank.find("J95bbar1");
    EXPECT_EQ(sheet.width(), def.frames * (def.w + 2) + 2);
    EXPECT_EQ(sheet.height(), def.h + 4);
    // Frame 1 (close) lies from x 2 + 18; the buttons are opaque, so the sheet shows them exactly.
    const Bitmap& close = *bank.frame("J95bbar1", 1, fonts);
    for (int y = 0; y < def.h; ++y)
        for (int x = 0; x < def.w; ++x) ASSERT_EQ(sheet.at(2 + (def.w + 2) + x, 2 + y), close.at(x, y)) << x << "," << y;
}

TEST_F(AssetsSpriteSheet, ReportsADirectoryThatCannotBeMade) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "plain_file") << "x";
    EXPECT_FALSE(dump_sprite_sheets(bank, fonts, (dir / "plain_file" / "sheets").string()));
}

}  // namespace
}  // namespace rd

/*
 * Checks that key names convert back to their keys and that unknown or empty names are refused.
 */
#include <gtest/gtest.h>

#include "platform/input.h"

namespace rd {
namespace {

TEST(KeyNames, EveryKeyRoundTripsByItsName) {
    for (Key k : {Key::Enter, Key::Escape, Key::Space, Key::Next, Key::Previous, Key::Tab, Key::Backspace,
                  Key::CtrlAltDel}) {
        Key back = Key::Space;
        ASSERT_TRUE(key_from_name(key_name(k), back)) << key_name(k);
        EXPECT_EQ(back, k);
    }
    // Starts as Tab, so Enter can come just from the lookup.
    Key k = Key::Tab;
    EXPECT_TRUE(key_from_name("ENTER", k));
    EXPECT_EQ(k, Key::Enter);
    EXPECT_FALSE(key_from_name("enterx", k));
    EXPECT_FALSE(key_from_name("", k));
}

}  // namespace
}  // namespace rd

/*
 * Checks the component table as plain data, with no game running: the groups must cover it in
 * order with no gap or overlap, and the icons and sizes must follow fixed rules.
 */
#include "nt4/setup/components.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rd {
namespace {

TEST(ComponentsTable, GroupsCoverTheComponentsAndIconsFollowTheirRule) {
    const auto components = optional_components();
    int next = 0;
    for (const ComponentGroup& grp : component_groups()) {
        EXPECT_EQ(grp.first, next) << grp.name;
        next = grp.last + 1;
    }
    EXPECT_EQ(next, kComponentCount);
    for (int i = 1; i < kComponentCount; ++i) {
        // Row 19 wants 24, row 20 wants 3, row 29 wants 33, and the rows after it 5.
        const int want = i <= 19 ? i + 5 : i == 20 ? 3 : i <= 29 ? i + 4 : 5;
        EXPECT_EQ(components[static_cast<size_t>(i)].icon, want) << i;
    }
    // Only two sizes are whole numbers.
    for (int i = 0; i < kComponentCount; ++i) {
        const double mb = components[static_cast<size_t>(i)].size_mb;
        EXPECT_EQ(mb == std::floor(mb), i == 25 || i == 28) << i;
    }
}

}  // namespace
}  // namespace rd

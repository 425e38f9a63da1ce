// The XP explorer windows that only show their icons draw them where the
// folder windows draw theirs: with the task pane at their place, without it
// moved left by the pane's width, as the folder windows' presses move their
// boxes.
#include "xp/shell/contents.h"

#include "assets/xp/large_icons.h"
#include "xp/shell/desktop_xp.h"

namespace rd::test {
namespace {

struct IconPlace {
    const char* what;
    int w, width;
    int frame;
    int x, y;   // the picture's top left in the window's coordinates
};
// clang-format off
constexpr IconPlace kIconPlaces[] = {
    {"Control Panel, first category",         6,  450, xp_icons::kFirstCategory,     159, 119},
    {"Control Panel narrow, first category",  6,  300, xp_icons::kFirstCategory,     10,  119},
    {"Control Panel, Security Center",        6,  450, xp_icons::kFirstCategory + 9, 300, 295},
    {"Network Connections, the connection",   28, 450, xp_icons::kConnection,        159, 115},
    {"Network Connections narrow",            28, 300, xp_icons::kConnection,        10,  115},
    {"My Network Places narrow",              30, 300, xp_icons::kShared,            10,  115},
    {"Desktop, My Documents",                 31, 450, xp_icons::kDocuments,         159, 95},
    {"Desktop narrow, Recycle Bin",           31, 300, xp_icons::kBin,               159, 143},
    {"Shared Documents narrow, Shared Music", 33, 300, xp_icons::kMusic,             10,  95},
};
// clang-format on

class ExplorerIcons : public DesktopXp, public ::testing::WithParamInterface<IconPlace> {};

TEST_P(ExplorerIcons, ShowWhereTheFolderWindowsShowTheirs) {
    const IconPlace& c = GetParam();
    open(c.w);
    g.W31PX[c.w] = 0, g.W31PY[c.w] = 0, g.W31SX[c.w] = c.width;
    h.frame();
    EXPECT_TRUE(shows("JXPfoldericon1", c.frame, c.x, c.y)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Windows, ExplorerIcons, ::testing::ValuesIn(kIconPlaces));

}  // namespace
}  // namespace rd::test

// The Control Panel's faces through the controller's frame: what each slot of
// each page shows on each page of the list, the left pane's own label and
// marker, the home page's blocks lit and pressed only strictly inside their
// boxes, the thumb by page at both sizes, and Manage Accounts' two tiles.
#include "vista/windows/control_panel.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "support/harness.h"
#include "vista/booted_vista.h"
#include "support/pixels.h"
#include "support/screen_checks.h"
#include "vista/shell/command_bank.h"
#include "vista/shell/lifecycle.h"

namespace rd::test {
namespace {

constexpr int kGreen = 1207808, kWhite = 16777215, kBlack = 0, kLinkBlue = 13985280;
constexpr int kHoverOutline = 16445656, kThumbOutline = 9803157;
constexpr int kHome = 36;
constexpr int kMaximise = 3;
constexpr int kLabelOverhang = 16;

// The bank command that opens window w.
constexpr int command_of(int w) {
    switch (w) {
        case 33: return 33;
        case kHome: return 32;
        case 50: return 47;
        default: return w - 2;  // the category pages
    }
}

struct VistaControlPanelFace : BootedVista {
    // Window w open at page `page`, the pointer's tip away from its contents.
    void show(int w, int page = 0) {
        JVIMCBANK(g, command_of(w));
        g.MULTIP2[w].set(page);
        h.move(g.W31PX[w] + 2, g.W31PY[w] + 300);
        h.frame();
    }
    int x_of(int w, int x) const { return g.W31PX[w] + x; }
    int y_of(int w, int y) const { return g.W31PY[w] + y; }
    // The pointer's tip on x, y as drawn in window w.
    void tip_on(int w, int x, int y) { h.move(x_of(w, x), y_of(w, y) - 7); }
    int lit_pixels(int w) const {
        return count_colour_in(g.cv.screen(), kHoverOutline, x_of(w, 4), y_of(w, 50), x_of(w, g.W31SX[w] - 5),
                               y_of(w, g.W31SY[w] - 5));
    }
};

// What slot `slot` of window w shows on page `page`: a badge and a heading,
// or (badge -1) nothing.
struct SlotCase {
    int w, page, slot;
    int badge;
    const char* heading;
};
// clang-format off
constexpr SlotCase kSlots[] = {
    {33, 0, 0, 0,  "User Accounts"},       {33, 0, 1, 1,  "Parental Controls"},     {33, 0, 2, 2,  "Windows CardSpace"},
    {38, 0, 0, 3,  "Ease of Access Center"}, {38, 0, 1, 4, "Speech Recognition Options"},
    {40, 0, 0, 10, "Date and Time"},       {40, 0, 1, 11, "Regional and Language Options"},
    {43, 0, 0, 26, "Network and Sharing Center"}, {43, 0, 1, 25, "Internet Options"}, {43, 0, 2, 24, "Windows Firewall"},
    {43, 0, 3, 27, "People Near Me"},      {43, 0, 4, 28, "Sync Center"},
    {39, 0, 0, 5,  "Programs and Features"}, {39, 0, 4, 9, "Windows Sidebar Properties"},
    {39, 1, 0, 6,  "Windows Defender"},    {39, 1, 1, 7,  "Default Programs"},      {39, 1, 2, 8,  "Windows SideShow"},
    {39, 1, 3, 9,  "Windows Sidebar Properties"}, {39, 1, 4, 5, "Get Programs Online"},
    {42, 0, 0, 23, "Security Center"},     {42, 0, 1, 24, "Windows Firewall"},      {42, 0, 2, 15, "Windows Update"},
    {42, 0, 3, 6,  "Windows Defender"},    {42, 0, 4, 25, "Internet Options"},
    {42, 1, 1, 15, "Windows Update"},      {42, 1, 4, 1,  "Parental Controls"},
    {44, 0, 0, 29, "Personalization"},     {44, 0, 1, 30, "Taskbar and Start Menu"}, {44, 0, 2, 3, "Ease of Access Center"},
    {44, 0, 3, 31, "Folder Options"},      {44, 0, 4, 32, "Fonts"},
    {44, 1, 3, 32, "Fonts"},               {44, 1, 4, 9,  "Windows Sidebar Properties"},
    {41, 0, 0, 12, "Welcome Center"},      {41, 0, 1, 13, "Backup and Restore Center"}, {41, 0, 2, 14, "System"},
    {41, 0, 3, 15, "Windows Update"},      {41, 0, 4, 16, "Power Options"},
    {41, 1, 0, 17, "Indexing Options"},    {41, 1, 1, 18, "Problem Reports and Solutions"},
    {41, 1, 2, 19, "Performance Information and Tools"}, {41, 1, 3, 20, "Device Manager"}, {41, 1, 4, -1, ""},
    {41, 2, 0, 18, "Problem Reports and Solutions"}, {41, 2, 2, 20, "Device Manager"}, {41, 2, 3, -1, ""},
    {41, 2, 4, 22, "Administrative Tools"},
    {45, 0, 0, 33, "Printers"},            {45, 0, 1, 34, "AutoPlay"},              {45, 0, 2, 35, "Sound"},
    {45, 0, 3, 36, "Mouse"},               {45, 0, 4, 16, "Power Options"},
    {45, 1, 0, 29, "Personalization"},     {45, 1, 1, 37, "Scanners and Cameras"},  {45, 1, 2, 38, "Keyboard"},
    {45, 1, 3, 20, "Device Manager"},      {45, 1, 4, 39, "Phone and Modem Options"},
    {45, 2, 0, 40, "Game Controllers"},    {45, 2, 1, 8,  "Windows SideShow"},      {45, 2, 2, 41, "Pen and Input Devices"},
    {45, 2, 3, 42, "Color Management"},    {45, 2, 4, 43, "Tablet PC Settings"},
    {45, 3, 0, 8,  "Windows SideShow"},    {45, 3, 3, 43, "Tablet PC Settings"},    {45, 3, 4, 44, "Bluetooth Devices"},
};
// clang-format on

TEST_F(VistaControlPanelFace, EachSlotShowsItsRowOnEachPage) {
    for (const SlotCase& c : kSlots) {
        show(c.w, c.page);
        const int top = 51 + 56 * c.slot;
        const std::string what = std::to_string(c.w) + " page " + std::to_string(c.page) + " slot " + std::to_string(c.slot);
        if (c.badge < 0) {
            EXPECT_EQ(count_colour_in(g.cv.screen(), kGreen, x_of(c.w, 131), y_of(c.w, top + 1), x_of(c.w, 460),
                                      y_of(c.w, top + 55)),
                      0)
                << what << " is empty";
            continue;
        }
        // The pane's widest label may reach over the badge's left edge.
        EXPECT_TRUE(sprite_shows(g, "JVIUAC1", c.badge, x_of(c.w, 137), y_of(c.w, top + 4), kLabelOverhang)) << what;
        EXPECT_TRUE(text_shows(g, "sans8", kGreen, x_of(c.w, 179), y_of(c.w, top + 8), c.heading)) << what;
    }
}

// Links by their line: the fifth row of a list starts its links 3 px higher,
// wherever its slot; the stored texts keep their slips.
struct LinkCase {
    int w, page;
    int x, y;
    const char* text;
};
// clang-format off
constexpr LinkCase kLinks[] = {
    {43, 0, 256, 51 + 224 + 22 + 10, "Resolve sync conflicts"},
    {44, 1, 181, 51 + 168 + 22,      "Install or remove fonts"},
    {41, 2, 181, 51 + 224 + 25,      "Free up disk space"},
    {39, 1, 181, 51 + 56 + 25 + 20,  "Set you default programs"},
    {44, 1, 181, 51 + 224 + 25 + 10, "Choose wheter to keep Sidebar on top of other Windows"},
    {33, 0, 181, 51 + 25,            "Change your account picture#Change your account password"},
};
// clang-format on

TEST_F(VistaControlPanelFace, LinksStandOnTheirLines) {
    for (const LinkCase& c : kLinks) {
        show(c.w, c.page);
        EXPECT_TRUE(text_shows(g, "sans7", kLinkBlue, x_of(c.w, c.x), y_of(c.w, c.y), c.text)) << c.text;
    }
}

TEST_F(VistaControlPanelFace, ThePaneMarksThePagesOwnLabelInBold) {
    struct Case {
        int w;
        int label_y, marker_y;
        const char* label;
        const char* font;
    };
    for (const Case& c : {Case{kHome, 58, 59, "Control Panel Home", "sans7b"}, Case{33, 178, 184, "User Accounts and#Family Safety", "sans7b"},
                          Case{37, 289, 290, "Additional Options", "sans7b"}, Case{40, 239, 245, "Clock, Language, and#Region", "sans7b"},
                          Case{41, 78, 79, "System and Maintenance", "sans5b"}, Case{45, 138, 139, "Hardware and Sound", "sans5b"},
                          Case{44, 208, 214, "Appearance and#Personalization", "sans7b"}}) {
        show(c.w);
        EXPECT_TRUE(sprite_shows(g, "JXPMMI1", 3, x_of(c.w, 11), y_of(c.w, c.marker_y))) << c.w;
        EXPECT_TRUE(text_shows(g, c.font, kWhite, x_of(c.w, 21), y_of(c.w, c.label_y), c.label)) << c.w;
    }
    show(37);
    EXPECT_TRUE(text_shows(g, "sans8", kBlack, x_of(37, 200), y_of(37, 60), "There are no items to display."));
}

// The home page's blocks light and open only strictly inside their boxes:
// the shared edges of two blocks and the column edge belong to neither.
TEST_F(VistaControlPanelFace, HomeBlocksAnswerOnlyInsideTheirBoxes) {
    struct Case {
        int x, y;
        int opens;  // -1: nothing
    };
    // clang-format off
    constexpr Case kCases[] = {
        {200, 75, 41},  {200, 130, 42}, {200, 200, 43}, {200, 260, 45}, {200, 320, 39},
        {400, 90, 33},  {400, 160, 44}, {400, 220, 40}, {400, 280, 38}, {400, 320, 37},
        {200, 97, -1},  {200, 172, -1}, {200, 227, -1}, {200, 291, -1},
        {400, 128, -1}, {400, 129, -1}, {400, 196, -1}, {400, 253, -1}, {400, 297, -1},
        {311, 75, -1},  {311, 300, -1},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SetUp();
        show(kHome);
        tip_on(kHome, c.x, c.y);
        EXPECT_EQ(lit_pixels(kHome) > 0, c.opens >= 0) << c.x << "," << c.y;
        h.click(x_of(kHome, c.x), y_of(kHome, c.y));
        EXPECT_EQ(g.JXPWactive, c.opens >= 0 ? c.opens : kHome) << c.x << "," << c.y;
    }
}

// The thumb by page: the last page's ends where the down arrow begins, so it
// follows the window's foot; the others stay where they are.
TEST_F(VistaControlPanelFace, TheThumbStandsByPageAtBothSizes) {
    struct Case {
        int w, page;
        int y, maximised_y;
    };
    for (const Case& c : {Case{41, 0, 59, 59}, Case{41, 1, 147, 147}, Case{41, 2, 239, 246}, Case{39, 1, 87, 94},
                          Case{45, 2, 199, 199}, Case{45, 3, 257, 264}}) {
        for (bool maximised : {false, true}) {
            SetUp();
            show(c.w, c.page);
            if (maximised) {
                JVIPROGCLOSER(g, c.w, kMaximise);
                h.move(g.W31PX[c.w] + 2, g.W31PY[c.w] + 300);
                h.frame();
            }
            const int y = maximised ? c.maximised_y : c.y, x = g.W31SX[c.w] - 16 + 5;
            const Bitmap& s = g.cv.screen();
            EXPECT_EQ(colour_at(s, x_of(c.w, x), y_of(c.w, y)), kThumbOutline) << c.w << " page " << c.page << " " << maximised;
            EXPECT_NE(colour_at(s, x_of(c.w, x), y_of(c.w, y - 1)), kThumbOutline) << c.w << " page " << c.page;
        }
    }
}

// The slots reach to the scroll bar, which follows the window's width; a slot
// lights with no row in it, and only one lights at a time.
TEST_F(VistaControlPanelFace, SlotsLightUpToTheScrollBarAtEitherWidth) {
    for (bool maximised : {false, true}) {
        SetUp();
        show(41, 1);
        if (maximised) JVIPROGCLOSER(g, 41, kMaximise);
        const int sx = g.W31SX[41];
        tip_on(41, sx - 18, 52 + 56 * 4 + 20);  // the empty slot 4
        EXPECT_GT(lit_pixels(41), 0) << maximised;
        tip_on(41, sx - 17, 52 + 56 * 4 + 20);
        EXPECT_EQ(lit_pixels(41), 0) << maximised;
        tip_on(41, 300, 108);  // the edge of slots 0 and 1
        EXPECT_EQ(lit_pixels(41), 0) << maximised;
    }
    show(38);
    tip_on(38, 300, 180);  // below its two rows
    EXPECT_EQ(lit_pixels(38), 0);
    tip_on(38, 300, 130);
    EXPECT_GT(lit_pixels(38), 0);
}

TEST_F(VistaControlPanelFace, ManageAccountsShowsItsTwoTiles) {
    show(50);
    EXPECT_TRUE(sprite_shows(g, "JVIavatarg1", 0, x_of(50, 257), y_of(50, 98)));
    EXPECT_TRUE(text_shows(g, "sans8", kBlack, x_of(50, 129), y_of(50, 104), "Android"));
    EXPECT_TRUE(text_shows(g, "sans7", kBlack, x_of(50, 302), y_of(50, 116), "Guest account is off"));
    EXPECT_GT(lit_pixels(50), 0) << "both tiles are always lit";
}

}  // namespace
}  // namespace rd::test

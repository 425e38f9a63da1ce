/*
 * Paints the property sheet of the disk: the grey ground, the white panel, the row of tabs, the
 * selected page and the three buttons along the foot. MULTIP of the current window picks both the
 * raised tab and the page, so the tab table and the page table must keep the same order. Each page
 * is a set of spans over constant tables, which one routine walks layer by layer; a page may add
 * one function for what the tables cannot express. Positions are offsets from the window's top
 * left corner, added at the moment of drawing.
 */
#include "vista/windows/disk_properties.h"

#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "core/game.h"
#include "vista/look/widgets.h"
#include "vista/shell/panel_clicks.h"
#include "vista/windows/disk_figures.h"

namespace rd {

namespace {

// As 0xD56600, the link colour has blue 0xD5 in the high byte, green 0x66 and red 0.
constexpr int kBlack = 0, kWhite = 16777215, kLinkBlue = 13985280;
constexpr int kDialogGrey = 15790320, kPanelEdge = 10590614, kGroupEdge = 15065045, kSelectedName = 15790320;
constexpr const char* kLabelFont = "sans7";
constexpr const char* kPageFont = kVistaDialogFont;
constexpr int kButtonH = 17, kTabLabelY = 28;
// Shared by the rules and the group boxes, so both span the same width of the panel.
constexpr int kRuleLeft = 12, kRuleRight = 257;

// The tabs as drawn, by number: the label's x, the tab lying behind the
// others, and the selected tab standing out of the row.
struct TabFace {
    std::string_view label;
    int label_x;
    // Each tab starts where the one before it ends: Tools at 47 with width 32 ends at 79, where
    // Hardware begins. A changed width therefore means moving every later tab, its label and its
    // selected form.
    int x, w;
    // Wider than the plain tab, so that it overlaps its neighbours: Tools grows from 47 to 79 into
    // 45 to 81, two pixels on either side. General gains only one pixel on the right, 47 to 48.
    int selected_x, selected_w;
};
// clang-format off
constexpr TabFace kTabs[] = {
    {"General",  12,  9,   38, 7,   41},
    {"Tools",    52,  47,  32, 45,  36},
    {"Hardware", 84,  79,  48, 77,  52},
    {"Sharing",  132, 127, 39, 125, 43},
    {"Security", 171, 166, 41, 164, 45},
    {"Quota",    212, 207, 34, 205, 38},
};
// clang-format on
static_assert(std::size(kTabs) == std::size(kDiskTabs));
// Plain tabs fill rows 25 to 39, which ends them just above the panel's edge at row 40.
constexpr int kTabY = 25, kTabH = 15, kSelectedTabY = kDiskTabRow1, kSelectedTabH = 18;

// What a page is made of: group boxes (each with a white gap behind its
// title), rules, pictures, texts and pictures of buttons.
struct GroupBox {
    // The top and bottom edges; title_y lies a few pixels above y1, so that the title sits across
    // the top edge.
    int y1, y2;
    std::string_view title;
    int title_y;
};
constexpr int kGroupTitleX = 25;
struct PagePicture {
    std::string_view sprite;
    int frame, x, y;
};
struct PageText {
    int x, y;
    // Each "#" starts a new line, so leading ones push the words down from y without a second
    // position.
    std::string_view text;
    int colour = kBlack;
};
struct PageButton {
    int x, y, w;
    std::string_view caption;
    int state = kButtonNormal;
};
struct DiskPage {
    // Empty spans are fine: a page names only the layers it has, and the loops over the others do
    // nothing.
    std::span<const GroupBox> groups = {};
    std::span<const int> rules = {};
    std::span<const PagePicture> pictures = {};
    std::span<const PageText> texts = {};
    std::span<const PageButton> buttons = {};
    // Null when the page needs nothing more. It runs after the pictures and before the texts, and
    // may change the font, since page() sets it again afterwards.
    void (*extra)(Game& g, int px, int py) = nullptr;  // what a table cannot hold
};

// clang-format off
// General.
constexpr int kGeneralRules[] = {86, 123, 160, 251};
constexpr PagePicture kGeneralPictures[] = {
    {"JVInewicon1",   0, 17, 47},
    {"JXPhddclr1",    1, 18, 127},  // used
    {"JXPhddclr1",    0, 18, 145},  // free
    {"JXPhddiagram1", 1, 85, 185},
    {"JVIchkbox1",    0, 18, 263},
    {"JVIchkbox1",    1, 18, 281},
};
// Labels and values are separate columns with the same breaks, so "Type:##File system:" lines up
// with "Local Disk##NTFS". Changing the breaks in one column means changing them in the other.
constexpr PageText kGeneralTexts[] = {
    {18,  91,  "Type:##File system:"},
    {73,  91,  "Local Disk##NTFS"},
    {39,  129, "Used space"},
    {104, 129, kDriveCVista.used_bytes_text},
    {217, 129, kDriveCVista.used_size_text},
    {39,  147, "Free space"},
    {100, 147, kDriveCVista.free_bytes_text},
    {213, 147, kDriveCVista.free_size_text},
    {39,  170, "Capacity:"},
    {100, 170, kDriveCVista.capacity_bytes_text},
    {213, 170, kDriveCVista.capacity_size_text},
    {117, 241, "Drive C:"},
    {32,  264, "Compress this drive to save disk space"},
    {32,  282, "Index this drive for faster searching"},
};
constexpr PageButton kGeneralButtons[] = {{198, 230, 59, "Disk Cleanup"}};
constexpr Rect kVolumeLabel = {61, 61, 61 + 194, 61 + 16};

// Tools.
constexpr GroupBox kToolsGroups[] = {
    {53,  117, "Error-checking",  48},
    {132, 196, "Defragmentation", 127},
    {211, 275, "Backup",          206},
};
constexpr PagePicture kToolsPictures[] = {
    {"JVInewicon1", 1, 17, 56},
    {"JVInewicon1", 2, 17, 135},
    {"JVInewicon1", 3, 17, 214},
};
constexpr PageText kToolsTexts[] = {
    {58, 70,  "This option will check the volume for#errors."},
    {58, 149, "This option will defragment files on the volume."},
    {58, 228, "This option will back up files on the volume."},
};
constexpr PageButton kToolsButtons[] = {
    {171, 93,  79,  "Check Now...",      kButtonShielded},
    {149, 172, 101, "Defragment Now...", kButtonShielded},
    {171, 251, 79,  "Backup Now..."},
};

// Hardware.
constexpr GroupBox kHardwareGroups[] = {{187, 301, "Device Properties", 182}};
constexpr PagePicture kHardwarePictures[] = {{"JVIhddp1", 0, 12, 64}};
constexpr PageText kHardwareTexts[] = {
    {12, 53,  "All disk drive:"},
    {25, 203, "Manufacturer: (Standard disk drive)##Location: Location 0 (Channel 0, Target 0, Lun 0)##"
              "Device Status: This device is working properly."},
};
constexpr PageButton kHardwareButtons[] = {{171, 277, 79, "Properties"}};

// Sharing.
constexpr GroupBox kSharingGroups[] = {
    {53,  138, "Network File and Folder Sharing", 48},
    {153, 211, "Advanced Sharing",                147},
    {226, 290, "Password Protection",             220},
};
constexpr PagePicture kSharingPictures[] = {{"JVInewicon1", 0, 17, 56}};
// A text has one colour, so the blue link is a separate entry that must continue the sentence
// before it. That sentence starts at y 232 and its last line is three breaks down; the link at 262
// thus counts on a line step of 10 pixels. The "#" before "Center." carries the link on to the
// next line.
constexpr PageText kSharingTexts[] = {
    {58,  70,  "C:\\"},
    {58,  70,  "#Not Shared"},
    {21,  72,  "##Network Path:#Not Shared"},
    {21,  159, "Set custom permissions, create multiple shares, and set#other advanced sharing options."},
    {21,  232, "People must have a user account and password for this#computer to access shared folders.##"
               "To change this setting, use the "},
    {149, 262, "Network and Sharing", kLinkBlue},
    {21,  262, "#Center.",            kLinkBlue},
};
constexpr PageButton kSharingButtons[] = {
    {20, 114, 59,  "Share...",            kButtonGreyed},
    {20, 187, 102, "Advanced Sharing...", kButtonShielded},
};

// Security.
constexpr PagePicture kSecurityPictures[] = {{"JVIgroup2", 0, 12, 194}};
// The first three entries share one origin and are spaced by their breaks alone. The long runs of
// "#" leave room for the names list and the permission rows, which are drawn separately, so adding
// or dropping a break shifts all the words after it against those parts.
constexpr PageText kSecurityTexts[] = {
    {12, 53,  "Object name:       C:\\"},
    {12, 53,  "##Group or user names:########To change permissions, click Edit.##Permissions for Authenticated#"
              "Users                                            Allow      Deny########"
              "For special permissions or advanced#settings, click Advanced."},
    {12, 53,  "########################Learn about access control and permissions", kLinkBlue},
    {20, 202, "Full control#Modify#Read & execute#List folder contents#Read#Write"},
};
constexpr PageButton kSecurityButtons[] = {
    {197, 151, 59, "Edit", kButtonShielded},
    {177, 264, 79, "Advanced"},
};
// The band covers rows 86 to 99, around the first name at 89, and starts at x 35, to the right of
// the icon that ends at 17 + 14 = 31.
constexpr Rect kNamesList = {12, 84, 257, 149}, kSelectedNameBand = {35, 86, 255, 99};
// The rows are 16 pixels apart for icons 14 high. The last icon starts at 137 - 2 = 135 and ends
// just above the list's lower edge at 149.
constexpr int kNameX = 37, kGroupIconX = 17, kGroupIconSize = 14, kNameRows[] = {89, 105, 121, 137};

// Quota.
constexpr PageText kQuotaTexts[] = {
    {24, 53, "This hard disk supports space limits for each user, so a#single user cannot fill the entire disk. "
             "Click this button to#view or change these limits."},
};
constexpr PageButton kQuotaButtons[] = {{24, 90, 159, "Show Quota Settings", kButtonShielded}};
// clang-format on

void volume_label(Game& g, int px, int py) {
    JVITXTAREA(g, px + kVolumeLabel.x1, py + kVolumeLabel.y1, kVolumeLabel.w(), kVolumeLabel.h(), kTextBoxWhite);
}

// The group and user names, the first selected, each after its group's
// icon; two of them name the computer.
void names_list(Game& g, int px, int py) {
    Canvas& c = g.cv;
    c.rect_colour(px + kNamesList.x1, py + kNamesList.y1, px + kNamesList.x2, py + kNamesList.y2, kPanelEdge, true);
    c.rect_colour(px + kSelectedNameBand.x1, py + kSelectedNameBand.y1, px + kSelectedNameBand.x2,
                  py + kSelectedNameBand.y2, kSelectedName);
    // The names are put together on each drawing, so a changed computer name shows the next time.
    // With "DESK" the third row reads "Administrators (DESK\Administrators)".
    const std::string& pc = g.global._userpc;
    const std::string names[] = {
        "Authenticated Users",
        "SYSTEM",
        "Administrators (" + pc + "\\Administrators)",
        "Users (" + pc + "\\Users)",
    };
    // The loop runs over the names but also indexes kNameRows, so a name without a row would read
    // past the end of that array.
    static_assert(std::size(names) == std::size(kNameRows));
    for (size_t k = 0; k < std::size(names); ++k) {
        const int y = kNameRows[k];
        // Frame 1 goes with the selected first name and frame 0 with the others.
        c.sprite_stretched("JVIgroup1", k == 0 ? 1 : 0, px + kGroupIconX, py + y - 2, kGroupIconSize, kGroupIconSize);
        c.set_font(kPageFont);
        c.text_colour(px + kNameX, py + y, names[k], kBlack);
    }
}

// clang-format off
const DiskPage kPages[] = {
    {.rules = kGeneralRules, .pictures = kGeneralPictures, .texts = kGeneralTexts, .buttons = kGeneralButtons, .extra = volume_label},
    {.groups = kToolsGroups, .pictures = kToolsPictures, .texts = kToolsTexts, .buttons = kToolsButtons},
    {.groups = kHardwareGroups, .pictures = kHardwarePictures, .texts = kHardwareTexts, .buttons = kHardwareButtons},
    {.groups = kSharingGroups, .pictures = kSharingPictures, .texts = kSharingTexts, .buttons = kSharingButtons},
    {.pictures = kSecurityPictures, .texts = kSecurityTexts, .buttons = kSecurityButtons, .extra = names_list},
    {.texts = kQuotaTexts, .buttons = kQuotaButtons},
};
// clang-format on
static_assert(std::size(kPages) == std::size(kTabs));

// The order makes the gap: the frame first, then a white line one pixel high over its top edge,
// then the title in the gap. A title 60 pixels wide clears x 23 to 86, two pixels before the words
// and a little after them.
void group_box(Game& g, int px, int py, const GroupBox& b) {
    Canvas& c = g.cv;
    c.set_colour(kGroupEdge);
    c.round_rect(px + kRuleLeft, py + b.y1, px + kRuleRight, py + b.y2, 3, true);
    // Must come before text_width, which measures in the current font; with another font the gap
    // would not fit the title.
    c.set_font(kPageFont);
    const int title_w = c.text_width(b.title);
    c.rect_colour(px + kGroupTitleX - 2, py + b.y1, px + kGroupTitleX + title_w + 1, py + b.y1, kWhite);
    c.text_colour(px + kGroupTitleX, py + b.title_y, b.title, kBlack);
}

// Draws from back to front, so a page's texts and buttons lie over its frames, pictures and extra
// part. Left alignment is set once here and the group boxes and names list rely on it.
void page(Game& g, int px, int py, const DiskPage& p) {
    Canvas& c = g.cv;
    c.set_halign(HAlign::Left);
    for (const GroupBox& b : p.groups) group_box(g, px, py, b);
    for (int y : p.rules) c.rect_colour(px + kRuleLeft, py + y, px + kRuleRight, py + y, kPanelEdge);
    for (const PagePicture& pic : p.pictures) c.sprite(pic.sprite, pic.frame, px + pic.x, py + pic.y);
    if (p.extra) p.extra(g, px, py);
    // Set again because the extra step may have left another font, and a page without groups has
    // not set one yet.
    c.set_font(kPageFont);
    for (const PageText& t : p.texts) c.text_colour(px + t.x, py + t.y, t.text, t.colour);
    for (const PageButton& b : p.buttons) JVIBT(g, px + b.x, py + b.y, b.state, b.w, kButtonH, b.caption, 0, 0, kBlack);
}

// Three passes: all the plain tabs, then the selected one over its neighbours' edges, then the
// labels. Drawing the labels earlier would let the raised tab cover its own.
void tabs(Game& g, int px, int py, int selected) {
    Canvas& c = g.cv;
    for (const TabFace& t : kTabs) c.sprite_stretched("JVItab1", 1, px + t.x, py + kTabY, t.w, kTabH);
    // A number outside the table raises no tab, but the row and its labels still appear.
    if (selected >= 0 && selected < static_cast<int>(std::size(kTabs))) {
        const TabFace& t = kTabs[selected];
        c.sprite_stretched("JVItab1", 0, px + t.selected_x, py + kSelectedTabY, t.selected_w, kSelectedTabH);
    }
    c.set_font(kLabelFont);
    c.set_halign(HAlign::Left);
    for (const TabFace& t : kTabs) c.text_colour(px + t.label_x, py + kTabLabelY, t.label, kBlack);
}

// OK and Cancel on their press boxes (drawn a pixel above and left of
// them), Apply beside them, greyed.
void sheet_button(Game& g, int px, int py, const Rect& box, std::string_view caption, int state) {
    JVIBT(g, px + box.x1 - 1, py + box.y1 - 1, state, box.w(), box.h(), caption, 0, 0, kBlack);
}
// Takes its rows and width from OK, so the buttons stay level if that box moves; only its x of 212
// is fixed here.
constexpr Rect kApply = {212, kDiskOk.y1, 212 + kDiskOk.w(), kDiskOk.y2};

}  // namespace

void draw_disk_properties_vista(Game& g) {
    Canvas& c = g.cv;
    const int w = g.window;
    const int px = g.W31PX[w], py = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    c.rect_colour(px + 4, py + 20, px + sx - 5, py + sy - 5, kDialogGrey);
    // This edge and the white inside it have fixed places, whereas the grey ground follows the
    // window's size. The white starts one pixel further in on every side, which leaves the edge
    // showing.
    c.rect_colour(px + 7, py + 40, px + 262, py + 306, kPanelEdge, true);
    c.rect_colour(px + 8, py + 41, px + 261, py + 305, kWhite);
    const int selected = g.MULTIP[w].inum();
    tabs(g, px, py, selected);
    // The same range test as in tabs(): a number without a page leaves the white panel empty and
    // the buttons below are still drawn.
    if (selected >= 0 && selected < static_cast<int>(std::size(kPages))) page(g, px, py, kPages[selected]);
    sheet_button(g, px, py, kDiskOk, "OK", kButtonNormal);
    sheet_button(g, px, py, kDiskCancel, "Cancel", kButtonNormal);
    sheet_button(g, px, py, kApply, "Apply", kButtonGreyed);
}

}  // namespace rd

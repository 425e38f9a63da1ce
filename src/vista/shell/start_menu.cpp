#include "vista/shell/start_menu.h"

#include "core/fixed_screen.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "platform/bitmap.h"
#include "vista/look/widgets.h"
#include "vista/shell/fixed_screen_click.h"

namespace rd {

namespace {

// clang-format off
constexpr const char* kPanel = "JVIstartmenu1";
constexpr const char* kRowIcons = "JVIstart_icons1";
constexpr const char* kUserPictures = "JVIstart_userpic1";
constexpr const char* kUserFrame = "JVIstart_userframe1";
constexpr const char* kFootButtons = "JVIstart_power1";

constexpr int kPanelY = kStartMenuPanelVista.y1 + kRawControlDrop;
constexpr int kTitleColour = 0, kSubtitleColour = make_colour(109, 109, 109);
constexpr int kPlaceColour = make_colour(255, 255, 255);
constexpr int kSearchHintColour = make_colour(128, 128, 128);

// What each Start row shows, in the order of the rows' table: its icon
// (-1 none), its first line and, for the pinned programs, a second.
struct RowFace {
    int icon;
    const char* title;
    const char* subtitle = "";
};
constexpr RowFace kLeftFaces[] = {
    {0,  "Internet", "Windows Internet Explorer"},
    {1,  "E-mail", "Windows Mail"},
    {2,  "Welcome Center"},
    {3,  "Windows Media Center"},
    {4,  "Windows Ultimate Extras"},
    {5,  "Windows DVD Maker"},
    {6,  "Windows Fax and Scan"},
    {7,  "Windows Meeting Space"},
    {-1, ""},                      // the band above All Programs
    {8,  "All Programs"},
};
// The user's own row shows the user's name.
constexpr const char* kRightFaces[] = {
    nullptr, "Documents", "Pictures", "Music", "Games", "Search", "Computer", "Network",
    "Connect To", "Control Panel", "Default Programs", "Help and Support",
};
constexpr int kLeftRows = 10;

// The separators between the pinned and the recent programs and between the
// right column's groups, drawn as on the panel.
struct Separator {
    int x1, x2, y;
    int colour;
};
constexpr Separator kSeparators[] = {
    {14,  150, 76  + kRawControlDrop, make_colour(214, 222, 232)},
    {14,  150, 212 + kRawControlDrop, make_colour(214, 222, 232)},
    {170, 238, 160 + kRawControlDrop, make_colour(96, 110, 128)},
    {170, 238, 247 + kRawControlDrop, make_colour(96, 110, 128)},
};

// The user's picture above the right column, the search box and the foot's
// buttons (they only show).
constexpr int kUserFrameX = 181, kUserFrameY = 13, kUserPictureInset = 4;
constexpr Rect kSearchBox = Rect::sized(7, 318, 146, 16);
constexpr int kPowerX = 166, kLockX = 193, kArrowX = 220, kFootY = 317;
constexpr int kPowerFrame = 0, kLockFrame = 1, kArrowFrame = 2;
constexpr const char* kSearchGlass = "JVIstart_search1";

constexpr int kIconDx = 4, kTitleDx = 24, kOneLineDy = 6, kTwoLineDy = 1, kSubtitleDy = 11;
constexpr int kPlaceDx = 9, kPlaceDy = 4;
constexpr double kGlowAlpha = 0.45;
constexpr int kGlowRadius = 3, kGlowEdge = make_colour(150, 184, 222);
// clang-format on

void left_row(Game& g, const FixedButton& row, const RowFace& face) {
    const Rect r = drawn_place(row.box);
    if (face.icon >= 0) g.cv.sprite(kRowIcons, face.icon, r.x1 + kIconDx, r.y1 + (r.h() - 16) / 2);
    const bool two_lines = face.subtitle[0] != '\0';
    g.cv.text_colour(r.x1 + kTitleDx, r.y1 + (two_lines ? kTwoLineDy : kOneLineDy), face.title, kTitleColour);
    if (two_lines) g.cv.text_colour(r.x1 + kTitleDx, r.y1 + kSubtitleDy, face.subtitle, kSubtitleColour);
}

void right_row(Game& g, const FixedButton& row, const char* label) {
    const Rect r = drawn_place(row.box);
    g.cv.text_colour(r.x1 + kPlaceDx, r.y1 + kPlaceDy, label ? label : g.global._username, kPlaceColour);
}

// The row under the pointer lights up: the white column's in the hover look,
// the glass column's in a pale blue glow through which its white text reads.
void lit_row(Game& g) {
    const auto rows = start_rows_vista();
    const FixedButton* under = fixed_button_under_pointer(g, rows);
    if (!under || under - rows.data() == kLeftRows - 2) return;
    const Rect r = drawn_place(under->box);
    if (under - rows.data() < kLeftRows) {
        JVISEL1(g, r.x1, r.y1, kHighlightHover, r.w(), r.h());
        return;
    }
    g.cv.set_colour(make_colour(104, 150, 204));
    g.cv.set_alpha(kGlowAlpha);
    g.cv.round_rect(r.x1, r.y1, r.x2 - 1, r.y2 - 1, kGlowRadius);
    g.cv.set_alpha(1.0);
    g.cv.set_colour(kGlowEdge);
    g.cv.round_rect(r.x1, r.y1, r.x2 - 1, r.y2 - 1, kGlowRadius, true);
}

void foot(Game& g) {
    JVITXTAREA(g, kSearchBox.x1, kSearchBox.y1, kSearchBox.w(), kSearchBox.h(), kTextBoxWhite);
    g.cv.text_colour(kSearchBox.x1 + 5, kSearchBox.y1 + 4, "Start Search", kSearchHintColour);
    g.cv.sprite(kSearchGlass, 0, kSearchBox.x2 - 14, kSearchBox.y1 + 2);
    g.cv.sprite(kFootButtons, kPowerFrame, kPowerX, kFootY);
    g.cv.sprite(kFootButtons, kLockFrame, kLockX, kFootY);
    g.cv.sprite(kFootButtons, kArrowFrame, kArrowX, kFootY);
}

}  // namespace

bool pointer_on_start_menu_vista(const Game& g) {
    return g.global._program == 1 && hit_raw(g, kStartMenuPanelVista);
}

void press_start_button_vista(Game& g) {
    if (g.global.level != kDesktopLevelVista || g.global._fileloader != kDesktopStepVista) return;
    if (hit_raw(g, kStartButtonVista)) g.global._program = g.global._program == 1 ? 0 : 1;
}

void paint_start_menu_vista(Game& g) {
    g.cv.sprite(kPanel, 0, kStartMenuPanelVista.x1, kPanelY);
    for (const Separator& s : kSeparators) g.cv.rect_colour(s.x1, s.y, s.x2, s.y, s.colour);
    lit_row(g);
    g.cv.set_font("sans7");
    g.cv.set_halign(HAlign::Left);
    const auto rows = start_rows_vista();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i < kLeftRows) left_row(g, rows[i], kLeftFaces[i]);
        else right_row(g, rows[i], kRightFaces[i - kLeftRows]);
    }
    g.cv.sprite(kUserPictures, g.userav, kUserFrameX + kUserPictureInset, kUserFrameY + kUserPictureInset);
    g.cv.sprite(kUserFrame, 0, kUserFrameX, kUserFrameY);
    foot(g);
}

}  // namespace rd

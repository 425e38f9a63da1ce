#include "w2k/desktop/desktop.h"

#include <string>

#include "core/clock_text.h"
#include "core/fixed_screen.h"
#include "core/game.h"
#include "core/hit_test.h"
#include "core/icon_label.h"
#include "family/classic/buttons.h"
#include "family/classic/widgets.h"
#include "family/classic/window_frame.h"
#include "look/bevels.h"
#include "look/pieces.h"
#include "w2k/look/look_2000.h"
#include "w2k/look/panel.h"
#include "w2k/look/status_pane.h"
#include "w2k/start/first_start.h"
#include "w2k/steps.h"

namespace rd {

namespace {

// clang-format off
constexpr int kBlack = 0, kWhite = 16777215;
constexpr int kTaskbarTop = 572;

// Each icon is its frame of J2000desktopicon1.
struct DesktopIcon {
    int top;
    const char* label;
};
constexpr const char* kIconSprite = "J2000desktopicon1";
constexpr DesktopIcon kIcons[] = {
    {.top = 6,   .label = "My Documents"},
    {.top = 76,  .label = "My Computer"},
    {.top = 146, .label = "My Network#Places"},
    {.top = 216, .label = "Recycle Bin"},
    {.top = 286, .label = "Internet#Explorer"},
};
constexpr int kIconCentreX = 38, kIconSize = 32, kIconBoxW = 70, kIconBoxH = 62;
constexpr IconLabelStyle kLabelStyle = {.font = "msans7", .line_height = 12, .text_colour = kWhite};
constexpr double kSelectedTint = 0.5;

constexpr Rect kStartButton = Rect::sized(2, 576, 54, 22);
constexpr Rect kTray        = Rect::sized(733, 576, 64, 22);

// The Start menu's rows, top to bottom, as drawn.
enum class Row { Plain, Cascade, ShutDown };
struct MenuRow {
    const char* text;
    const char* sprite;
    int frame;
    int top;
    Row kind;
};
constexpr MenuRow kMenuRows[] = {
    {.text = "Windows Update", .sprite = "J2000desktopicon1",  .frame = 4, .top = 297, .kind = Row::Plain},
    {.text = "Programs",       .sprite = "J95startmenuicons1", .frame = 0, .top = 335, .kind = Row::Cascade},
    {.text = "Documents",      .sprite = "J95startmenuicons1", .frame = 1, .top = 367, .kind = Row::Cascade},
    {.text = "Settings",       .sprite = "J95startmenuicons1", .frame = 2, .top = 399, .kind = Row::Cascade},
    {.text = "Search",         .sprite = "J95startmenuicons1", .frame = 3, .top = 431, .kind = Row::Cascade},
    {.text = "Help",           .sprite = "J95startmenuicons1", .frame = 4, .top = 463, .kind = Row::Plain},
    {.text = "Run...",         .sprite = "J95startmenuicons1", .frame = 5, .top = 495, .kind = Row::Plain},
    {.text = "Shut Down...",   .sprite = "J95startmenuicons1", .frame = 7, .top = 535, .kind = Row::ShutDown},
};
constexpr int kRowH = 32, kRowX1 = 26, kRowX2 = 167;
constexpr int kSeparatorsY[] = {331, 530};
constexpr Rect kMenuBox = Rect{0, 294, 171, kTaskbarTop};

// The Shut Down Windows dialog, from its origin.
constexpr Rect kDialog       = Rect::sized(191, 182, 418, 236);
constexpr Rect kCombo        = Rect::sized(64, 122, 260, 21);
constexpr Rect kOk           = Rect::sized(170, 202, 75, 23);
constexpr Rect kCancel       = Rect::sized(251, 202, 75, 23);
constexpr Rect kHelp         = Rect::sized(332, 202, 75, 23);
constexpr Rect kCloseBox     = Rect::sized(418 - kNtCaptionPlaces.close, kNtCaptionPlaces.top, kNtCaptionButtonW, 14);
constexpr int kListRowH = 15;
constexpr Rect kList         = Rect::sized(64, 143, 260, 2 * kListRowH + 2);
struct ShutDownChoice {
    const char* caption;
    const char* description;
};
constexpr ShutDownChoice kChoices[] = {
    {.caption = "Shut down", .description = "Ends your session and shuts down Windows so that you can#safely turn off power."},
    {.caption = "Restart",   .description = "Ends your session, shuts down Windows, and starts Windows#again."},
};
constexpr int kChoiceCount = 2;
// clang-format on

const Look& look() { return look_2000::kStartedLook; }

// Whether the pointer's tip is on something drawn at r.
bool tip_on(const Game& g, const Rect& r) { return hit_raw(g, r.moved(0, -kRawControlDrop)); }

Rect icon_box(const DesktopIcon& icon) { return Rect::sized(kIconCentreX - kIconBoxW / 2, icon.top, kIconBoxW, kIconBoxH); }
Rect row_box(const MenuRow& r) { return Rect{kRowX1, r.top, kRowX2, r.top + kRowH}; }
Rect in_dialog(const Rect& r) { return r.moved(kDialog.x1, kDialog.y1); }

bool start_menu_open(const Game& g) { return g.global._program == 1; }
bool dialog_open(const Game& g) { return g.global._fileloader == kShutDownDialogStep2000; }
bool list_open(const Game& g) { return g.multipurposes3 == 1; }
int choice(const Game& g) { return g.multipurposes2 == 1 ? 1 : 0; }

void desktop_icon(Game& g, int i) {
    const DesktopIcon& icon = kIcons[i];
    const bool selected = g.JXPDESKSEL == i;
    const int x = kIconCentreX - kIconSize / 2, y = icon.top + 2;
    g.cv.sprite(kIconSprite, i, x, y);
    if (selected) g.cv.sprite_ext(kIconSprite, i, x, y, 1.0, 1.0, 0.0, kSelectionBlue, kSelectedTint);
    g.cv.set_alpha(1.0);
    draw_icon_label(g.cv, kLabelStyle, kIconCentreX, y + kIconSize + 2, icon.label, selected, kSelectionBlue);
}

void taskbar(Game& g) {
    J2KFORM1(g, -2, kTaskbarTop, 804, 30);
    g.cv.sprite("J2000startbutton1", start_menu_open(g) ? 1 : 0, kStartButton.x1, kStartButton.y1);
    J2KTBAR(g, kTray.x1, kTray.y1, kTray.w(), kTray.h(), 0, 0);
    gethora(g);
    const std::string time = std::to_string(g.hr) + ":" + g.mi + " " + g.am;
    g.cv.set_font("msans7");
    g.cv.set_colour(kBlack);
    g.cv.text(kTray.x1 + (kTray.w() - g.cv.text_width(time)) / 2, kTray.y1 + 5, time);
}

void start_menu(Game& g) {
    draw_bevel(g.cv, kMenuBox, bevels::window_frame(look().roles));
    g.cv.sprite_ext("J2000startbanner1", 0, 3, kMenuBox.y2 - 3, 1.0, 1.0, 90.0, kWhite, 1.0);
    for (const int y : kSeparatorsY) {
        g.cv.set_colour(look().roles.shadow);
        g.cv.fill_box(kRowX1, y, kRowX2 - kRowX1, 1);
        g.cv.set_colour(kWhite);
        g.cv.fill_box(kRowX1, y + 1, kRowX2 - kRowX1, 1);
    }
    g.cv.set_font("msans7");
    for (const MenuRow& r : kMenuRows) {
        const Rect box = row_box(r);
        const bool lit = tip_on(g, box);
        if (lit) {
            g.cv.set_colour(kSelectionBlue);
            g.cv.fill_box(box.x1, box.y1, box.w(), box.h());
        }
        g.cv.sprite(r.sprite, r.frame, kRowX1 + 3, r.top);
        g.cv.text_colour(kRowX1 + 40, r.top + 10, r.text, lit ? kWhite : kBlack);
        if (r.kind == Row::Cascade) g.cv.sprite("JXPMMI1", lit ? 1 : 0, kRowX2 - 14, r.top + 12);
    }
}

void shut_down_dialog(Game& g) {
    const int x = kDialog.x1, y = kDialog.y1;
    draw_bevel(g.cv, kDialog, bevels::window_frame(look().roles));
    title_bar(g.cv, look(), x, y, kDialog.w(), "Shut Down Windows", true, false);
    const Rect close = in_dialog(kCloseBox);
    g.cv.sprite("J95bbar1", kBar1Unheld.close.shown, close.x1, close.y1);
    g.cv.sprite("J2000logon1", 0, x + 4, y + 22);
    g.cv.sprite("J95desktopicon1", 0, x + 16, y + 104);
    g.cv.set_font("msans7");
    g.cv.text_colour(x + 64, y + 104, "What do you want the computer to do?", kBlack);
    const Rect combo = in_dialog(kCombo);
    J2KTXTAREA(g, combo.x1, combo.y1, combo.w(), combo.h(), 1);
    g.cv.set_font("msans7");
    g.cv.text_colour(combo.x1 + 4, combo.y1 + 4, kChoices[choice(g)].caption, kBlack);
    g.cv.sprite("J2000ddbutton1", 0, combo.x2 - 18, combo.y1 + 2);
    g.cv.text_colour(x + 64, y + 152, kChoices[choice(g)].description, kBlack);
    J2KBT(g, x + kOk.x1, y + kOk.y1, 1, kOk.w(), kOk.h(), "OK", kBlack);
    J2KBT(g, x + kCancel.x1, y + kCancel.y1, 1, kCancel.w(), kCancel.h(), "Cancel", kBlack);
    J2KBT(g, x + kHelp.x1, y + kHelp.y1, 0, kHelp.w(), kHelp.h(), "Help", kBlack);
    if (!list_open(g)) return;
    const Rect list = in_dialog(kList);
    g.cv.set_colour(kBlack);
    g.cv.fill_box(list.x1, list.y1, list.w(), list.h());
    g.cv.set_colour(kWhite);
    g.cv.fill_box(list.x1 + 1, list.y1 + 1, list.w() - 2, list.h() - 2);
    for (int i = 0; i < kChoiceCount; ++i) {
        const Rect row = Rect::sized(list.x1 + 1, list.y1 + 1 + i * kListRowH, list.w() - 2, kListRowH);
        const bool lit = tip_on(g, row);
        if (lit) {
            g.cv.set_colour(kSelectionBlue);
            g.cv.fill_box(row.x1, row.y1, row.w(), row.h());
        }
        g.cv.text_colour(row.x1 + 3, row.y1 + 1, kChoices[i].caption, lit ? kWhite : kBlack);
    }
}

void close_dialog(Game& g) {
    go_to_step(g, kDesktopStep2000);
    g.multipurposes3 = 0;
}

void dialog_click(Game& g) {
    if (list_open(g)) {
        const Rect list = in_dialog(kList);
        for (int i = 0; i < kChoiceCount; ++i)
            if (tip_on(g, Rect::sized(list.x1 + 1, list.y1 + 1 + i * kListRowH, list.w() - 2, kListRowH))) g.multipurposes2 = i;
        g.multipurposes3 = 0;
        return;
    }
    if (tip_on(g, in_dialog(kCombo))) g.multipurposes3 = 1;
    else if (tip_on(g, in_dialog(kOk))) start_shutting_down(g, choice(g) == 1);
    else if (tip_on(g, in_dialog(kCancel)) || tip_on(g, in_dialog(kCloseBox))) close_dialog(g);
}

void menu_click(Game& g) {
    g.global._program = 0;
    if (!tip_on(g, kMenuBox)) return;
    for (const MenuRow& r : kMenuRows) {
        if (!tip_on(g, row_box(r))) continue;
        if (r.kind == Row::ShutDown) {
            go_to_step(g, kShutDownDialogStep2000);
            g.multipurposes2 = 0;
            g.multipurposes3 = 0;
            return;
        }
    }
    // The other rows have nothing to open: the menu stays.
    g.global._program = 1;
}

}  // namespace

bool desktop_showing_2000(const Game& g) {
    return g.global.level == kSystemLevel2000 &&
           (g.global._fileloader == kDesktopStep2000 || g.global._fileloader == kShutDownDialogStep2000);
}

void paint_desktop_2000(Game& g) {
    g.cv.clear(look_2000::kDesktopBlue);
    for (int i = 0; i < static_cast<int>(std::size(kIcons)); ++i) desktop_icon(g, i);
    taskbar(g);
    if (start_menu_open(g)) start_menu(g);
    if (dialog_open(g)) shut_down_dialog(g);
}

void desktop_click_2000(Game& g) {
    if (dialog_open(g)) {
        dialog_click(g);
        return;
    }
    if (tip_on(g, kStartButton)) {
        g.global._program = start_menu_open(g) ? 0 : 1;
        return;
    }
    if (start_menu_open(g)) {
        menu_click(g);
        return;
    }
    g.JXPDESKSEL = -1;
    for (int i = 0; i < static_cast<int>(std::size(kIcons)); ++i)
        if (tip_on(g, icon_box(kIcons[i]))) g.JXPDESKSEL = i;
}

}  // namespace rd

/*
 * Paints the boot screen and the graphical setup afresh from the game's state: the step in
 * _fileloader, the clock in _bios_time, the user name and multipurposes. The setup screen goes
 * down in layers, first the backdrop, stages and progress, then either the wizard page found for
 * the step or a promotional text, and last the name error box. The percentage, the minutes left
 * and the passing file names are worked out from the same step and clock, so they advance
 * together. Nothing here assigns the step, clock or choice. Buttons that take presses are placed
 * from the press handler's own boxes through drawn_place, so changing such a box moves the picture
 * too.
 */
#include "xp/setup/setup_screen.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "core/progress_names.h"
#include "core/text_helpers.h"
#include "look/look.h"
#include "platform/utf8.h"
#include "xp/look/fields.h"
#include "xp/look/label.h"
#include "xp/look/look_xp.h"
#include "xp/look/push_button.h"
#include "xp/look/wordmark.h"
#include "xp/setup/old_click.h"
#include "xp/setup/steps.h"

namespace rd {

namespace {

// clang-format off
constexpr int kWhite      = look_xp::kWhite;
constexpr int kBlack      = look_xp::kBlack;
// Also the colour of the file name under the progress bar.
constexpr int kStageDone  = make_colour(158, 190, 245);
constexpr int kStageNow   = make_colour(255, 204, 102);
constexpr int kBarFrame   = make_colour(200, 214, 240);
constexpr int kBarBlocks  = make_colour(68, 200, 68);
constexpr int kEtched     = look_xp::kShadow;
constexpr int kBootBlue   = make_colour(40, 100, 230);
constexpr int kCopyKind   = 8;
// The counter's range over the copying step: 1440 counts in 180 frames, so 8 a frame.
constexpr double kSecondPassFrom = 778, kSecondPassTo = 2218;

constexpr std::string_view kStages[] = {
    "Collecting#information", "Dynamic#Update", "Preparing#installation", "Installing#Windows", "Finalizing#installation",
};
// The rows start at y 66, 92, 118, 144 and 170, which leaves the time text at 206 clear; another
// stage or a wider gap would run towards it.
constexpr int kStagesX = 22, kStagesY = 66, kStageGap = 26;
constexpr int kTimeX = 8, kTimeY = 206;
constexpr Rect kProgressBar = Rect::sized(8, 242, 104, 11);
constexpr int kStatusY = 258;
constexpr int kTitleBarH = 18;
constexpr int kHeaderH = 40;
// Works out to x 138 and y 122, below the title bar and the white header. Most of the fields are
// placed from this corner and follow it when the box moves; the name and key fields have fixed y
// positions and do not.
constexpr int kBodyX = kWizardBoxXp.x1 + 16, kBodyY = kWizardBoxXp.y1 + kTitleBarH + kHeaderH + 8;

// One page of the wizard: its header and the text of its body.
struct WizardPage {
    // Compared with the current step for equality, which is exact because the steps are small
    // whole numbers.
    double step;
    std::string_view title, subtitle, body;
};
// A "#" in the texts stands where a line ends, and doubled ones leave blank lines. Fields are
// drawn over the body at fixed offsets, as in the gap of the date page, so adding or removing a
// line here means adjusting that page's paint function too. The order of the entries does not
// matter, since page_of searches by step.
constexpr WizardPage kPages[] = {
    {.step = kSetupFirstPageXp, .title = "Regional and Language Options",
     .subtitle = "You can customize Windows XP for#different regions and languages.",
     .body = "Regional and Language Options allow you to#change the way numbers, dates, currencies and#the time are displayed.##"
             "The Standards and formats setting is set to#English (United States), and the location is set#to United States.##"
             "Text Input Languages allow you to enter text#in many different languages. To see or change#them, click Back."},
    {.step = kSetupLanguagesXp, .title = "Text Input Languages",
     .subtitle = "The default text input language#and method.",
     .body = "Your default text input language and method is:#US keyboard layout.##"
             "You can add other languages and keyboard#layouts later from Control Panel.##"
             "Click Next to return to Regional and Language#Options."},
    {.step = kSetupNameXp, .title = "Personalize Your Software",
     .subtitle = "Setup uses the information you#provide to personalize your software.",
     .body = "Type your full name and the name of your#company or organization."},
    {.step = kSetupKeyXp, .title = "Your Product Key",
     .subtitle = "Your Product Key uniquely identifies#your copy of Windows XP.",
     .body = "The 25-character Product Key appears on the#yellow sticker on the back of your CD folder.##"
             "Type the Product Key below:"},
    {.step = kSetupComputerXp, .title = "Computer Name and Administrator Password",
     .subtitle = "You must provide a name and an#Administrator password.",
     .body = "Setup has suggested a name for your computer.##Computer name:##"
             "Setup creates a user account called#Administrator. Type an Administrator password.##Administrator password:"},
    {.step = kSetupNetworkBusyXp, .title = "Installing Network",
     .subtitle = "Networking components allow you to#connect to other computers.",
     .body = "Please wait while Setup installs networking#components."},
    {.step = kSetupDateXp, .title = "Date and Time Settings",
     .subtitle = "Set the correct date and time for#your Windows computer.",
     .body = "Date & Time####Time Zone#(GMT-08:00) Pacific Time (US & Canada)"},
    {.step = kSetupNetworkXp, .title = "Networking Settings",
     .subtitle = "Installing network software allows#you to connect to other computers.",
     .body = "Choose whether to use typical or custom settings:"},
};
// clang-format on
static_assert(std::size(kStages) == 5, "the setup's five stages");

const WizardPage* page_of(const Game& g) {
    for (const WizardPage& p : kPages)
        if (p.step == g.global._fileloader) return &p;
    // The copying and finalizing steps have no entry; the null makes the caller paint the blurb
    // instead.
    return nullptr;
}

void paint_stages(Game& g) {
    // This is 3 or 4, so the first three stages always show as done. At 3, "Installing Windows" is
    // bold in the current colour and the last stage stays white.
    const int now = xp_setup_stage(g);
    for (int i = 0; i < static_cast<int>(std::size(kStages)); ++i) {
        const int y = kStagesY + i * kStageGap;
        const int colour = i < now ? kStageDone : i == now ? kStageNow : kWhite;
        // Frame 0 marks a finished stage, 1 the current one and 2 one still to come, in step with
        // the colour chosen above.
        g.cv.sprite("JXPstagemark1", i < now ? 0 : i == now ? 1 : 2, kStagesX - 14, y + 1);
        xp_label(g, kStagesX, y, kStages[static_cast<size_t>(i)], colour, i == now ? "sans7b" : "sans7");
    }
    const int minutes = xp_setup_minutes_left(g);
    xp_label(g, kTimeX, kTimeY, "Setup will complete in#approximately:", kWhite);
    xp_label(g, kTimeX, kTimeY + 22, std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes"), kWhite, "sans7b");
}

// Overall progress: the share of the way from the first page to the restart.
int overall_percent(const Game& g) {
    const double step = g.global._fileloader;
    // Runs from 40 to 85 percent. The product is formed before the integer division, otherwise the
    // share would stay 0 until the last frame: at clock 90 it is 45 * 90 / 180 = 22, giving 62.
    if (step == kSetupCopyXp) return 40 + 45 * std::clamp(int{g.global._bios_time}, 0, kCopyFramesXp) / kCopyFramesXp;
    // Runs from 85 to 100. The last restart step lands here as well, and the clamp keeps a clock
    // beyond 90 from passing 100 percent.
    if (step >= kSetupFinalXp) return 85 + 15 * std::clamp(int{g.global._bios_time}, 0, kFinalFramesXp) / kFinalFramesXp;
    // Wizard pages depend on the step alone: page 3 gives 16 and page 11 gives 32, below the 40
    // where copying begins.
    return 10 + static_cast<int>(step) * 2;
}

void paint_progress(Game& g, std::string_view status, std::string_view file) {
    const Rect r = kProgressBar;
    g.cv.rect_colour(r.x1, r.y1, r.x2 - 1, r.y2 - 1, kBarFrame, true);
    // The bar is 104 wide and loses 2 at each end, so room is 100 and one percent is one pixel. A
    // block is 5 wide with a gap of 2 and is drawn only when it fits whole: 40 percent gives six
    // blocks, the last from 35 to 40, and 100 percent gives fourteen.
    const int room = r.w() - 4, filled = room * overall_percent(g) / 100;
    // The bar fills in small green blocks, as the real one did.
    for (int x = 0; x + 5 <= filled; x += 7) g.cv.rect_colour(r.x1 + 2 + x, r.y1 + 2, r.x1 + 6 + x, r.y2 - 3, kBarBlocks);
    xp_label(g, r.x1, kStatusY, status, kWhite);
    // The file name takes the line below the status. The longer finalizing status breaks onto that
    // line itself, which works because that step passes no file.
    if (!file.empty()) xp_label(g, r.x1, kStatusY + 12, file, kStageDone);
}

// A dark line with a white one right below it reads as a groove pressed into the face; it takes up
// rows y and y + 1.
void etched(Game& g, int x1, int x2, int y) {
    g.cv.rect_colour(x1, y, x2, y, kEtched);
    g.cv.rect_colour(x1, y + 1, x2, y + 1, kWhite);
}

void wizard_buttons(Game& g, bool back_enabled) {
    g.cv.set_font("sans7");
    const Rect back = drawn_place(kSetupBackBox), next = drawn_place(kSetupNextBox);
    JXPBT(g, back.x1 + 1, back.y1 + 1, back_enabled ? 1 : 0, back.w() - 2, back.h() - 1, "< Back", 12, 3, kBlack);
    JXPBT(g, next.x1 + 1, next.y1 + 1, 1, next.w() - 2, next.h() - 1, "Next >", 13, 3, kBlack);
}

void paint_name_fields(Game& g) {
    xp_label(g, kBodyX, kNameFieldXp.y1 + 2, "Name:", kBlack);
    // The last argument is true only while multipurposes is 0, so it turns false when the error
    // box is up and the value is 10.
    xp_text_field(g, kNameFieldXp, g.global._username, g.multipurposes == 0);
    xp_label(g, kBodyX, kOrganizationFieldXp.y1 + 2, "Organization:", kBlack);
    xp_text_field(g, kOrganizationFieldXp, "", false);
}

void paint_key_fields(Game& g) {
    // The five groups of the key, shown as the sticker's pattern: the page
    // takes no typing.
    for (int i = 0; i < 5; ++i) {
        // The groups start 43 apart and are 36 wide, which leaves 7 pixels for the dash drawn at x
        // + 38. They begin at 140, 183, 226, 269 and 312, and the last ends inside the wizard box.
        const int x = kBodyX + 2 + i * 43;
        xp_text_field(g, Rect::sized(x, 180, 36, 14), "XXXXX", false);
        if (i < 4) xp_label(g, x + 38, 182, "-", kBlack);
    }
}

void paint_computer_fields(Game& g) {
    // The suggested name is worked out again at each paint, so it follows the user name if that is
    // changed by going back.
    xp_text_field(g, Rect::sized(kBodyX + 110, kBodyY + 18, 110, 14), xp_computer_name(g), false);
    xp_text_field(g, Rect::sized(kBodyX + 110, kBodyY + 74, 110, 14), "", false);
}

void paint_date_fields(Game& g) {
    // Date and time are fixed texts and do not follow any clock.
    xp_text_field(g, Rect::sized(kBodyX, kBodyY + 12, 130, 14), "Saturday, October 27, 2001", false);
    xp_text_field(g, Rect::sized(kBodyX + 136, kBodyY + 12, 64, 14), "12:00:00 PM", false);
}

void paint_network_choices(Game& g) {
    // The selection is fixed on the typical settings: the press table has only Next and Back for
    // this page, so the option buttons never change.
    xp_option_button(g, kBodyX, kBodyY + 20, true);
    xp_label(g, kBodyX + 18, kBodyY + 21,
          "Typical settings#Creates network connections using the#Client for Microsoft Networks, File and#"
          "Print Sharing, the QoS Packet Scheduler,#and TCP/IP with automatic addressing.",
          kBlack);
    xp_option_button(g, kBodyX, kBodyY + 84, false);
    xp_label(g, kBodyX + 18, kBodyY + 85, "Custom settings#Allows you to manually configure#networking components.", kBlack);
}

void paint_network_busy(Game& g) {
    const Rect bar = Rect::sized(kBodyX, kBodyY + 30, 200, 12);
    g.cv.rect_colour(bar.x1, bar.y1, bar.x2 - 1, bar.y2 - 1, kEtched, true);
    // Same block pattern as the overall bar, but filled from this step's own 60 frames: room is
    // 196, so clock 30 fills 98 pixels. The clamp keeps the blocks inside the frame if the clock
    // runs on.
    const int filled = (bar.w() - 4) * std::clamp(int{g.global._bios_time}, 0, kNetworkBusyFramesXp) / kNetworkBusyFramesXp;
    for (int x = 0; x + 5 <= filled; x += 7) g.cv.rect_colour(bar.x1 + 2 + x, bar.y1 + 2, bar.x1 + 6 + x, bar.y2 - 3, kBarBlocks);
}

void paint_wizard(Game& g, const WizardPage& p) {
    const Rect b = kWizardBoxXp;
    g.cv.rect_colour(b.x1, b.y1, b.x2 - 1, b.y2 - 1, look_xp::kFace);
    g.cv.rect_colour(b.x1, b.y1, b.x2 - 1, b.y2 - 1, look_xp::kDarkShadow, true);
    g.cv.sprite_stretched("JXPwindow_barbody1", 0, b.x1 + 1, b.y1 + 1, b.w() - 2, kTitleBarH);
    xp_label(g, b.x1 + 6, b.y1 + 5, "Windows XP Professional Setup", kWhite, "sans7b");
    // The header starts at y 75 and is 40 high; the groove follows at 115 and 116, and the body
    // text begins at 122.
    const int header = b.y1 + 1 + kTitleBarH;
    g.cv.rect_colour(b.x1 + 1, header, b.x2 - 2, header + kHeaderH - 1, kWhite);
    xp_label(g, b.x1 + 12, header + 5, p.title, kBlack, "sans7b");
    xp_label(g, b.x1 + 22, header + 17, p.subtitle, kBlack);
    // The picture in the header's corner gives way to a long title.
    g.cv.set_font("sans7b");
    // text_width takes no font and measures in the one set on the canvas, so the title's bold font
    // has to be set first. The title must end before x 334, since the picture starts at 336.
    if (b.x1 + 12 + g.cv.text_width(p.title) < b.x2 - 32) g.cv.sprite("JXPwizicon1", 0, b.x2 - 30, header + 8);
    etched(g, b.x1 + 1, b.x2 - 2, header + kHeaderH);
    xp_label(g, kBodyX, kBodyY, p.body, kBlack);
    // Placed from the Next button's drawn top, so the groove keeps its distance of 6 pixels when
    // the button row moves.
    etched(g, b.x1 + 8, b.x2 - 9, drawn_place(kSetupNextBox).y1 - 6);
    const double step = p.step;
    // The fields go on after the body text because they lie in the room it leaves. The two
    // regional pages have no painter of their own and show text only.
    if (step == kSetupNameXp) paint_name_fields(g);
    else if (step == kSetupKeyXp) paint_key_fields(g);
    else if (step == kSetupComputerXp) paint_computer_fields(g);
    else if (step == kSetupDateXp) paint_date_fields(g);
    else if (step == kSetupNetworkXp) paint_network_choices(g);
    else if (step == kSetupNetworkBusyXp) paint_network_busy(g);
    // The busy page moves on by itself: its buttons are greyed.
    const bool busy = step == kSetupNetworkBusyXp;
    // Back is off on the languages page to match the press table, where that page answers to Next
    // alone.
    wizard_buttons(g, !busy && step != kSetupLanguagesXp);
}

// Must be painted after the wizard page, which it overlaps and whose right edge it passes. Its
// close and OK buttons come from the boxes that the ErrorShown rows test.
void paint_name_error(Game& g) {
    const Rect b = kNameErrorBoxXp;
    g.cv.rect_colour(b.x1, b.y1, b.x2 - 1, b.y2 - 1, look_xp::kFace);
    g.cv.rect_colour(b.x1, b.y1, b.x2 - 1, b.y2 - 1, look_xp::kDarkShadow, true);
    g.cv.sprite_stretched("JXPwindow_barbody1", 0, b.x1 + 1, b.y1 + 1, b.w() - 2, kTitleBarH + 2);
    xp_label(g, b.x1 + 6, b.y1 + 6, "Windows XP Professional Setup", kWhite, "sans7b");
    const Rect close = drawn_place(kNameErrorCloseBox);
    g.cv.sprite_stretched("JXPwindow_button1", 2, close.x1, close.y1 - 1, close.w() + 1, close.h() + 2);
    g.cv.sprite("JXPwarning1", 0, b.x1 + 12, b.y1 + 32);
    xp_label(g, b.x1 + 48, b.y1 + 34, "Type your name to continue. Setup cannot use#the name Administrator or Guest.", kBlack);
    const Rect ok = drawn_place(kNameErrorOkBox);
    JXPBT(g, ok.x1 + 1, ok.y1 + 1, 1, ok.w() - 1, ok.h() - 1, "OK", 21, 3, kBlack);
}

// The right side while no page shows: what the new system brings.
void paint_blurb(Game& g) {
    const bool finalizing = g.global._fileloader >= kSetupFinalXp;
    xp_label(g, 150, 70, finalizing ? "Windows XP is ready when you are" : "Experience the best for business", kWhite, "sans10b");
    xp_label(g, 150, 96,
          finalizing ? "Setup is saving your settings and removing#the temporary files it used. When it is done,#your computer restarts into Windows XP."
                     : "Windows XP Professional helps you get more#done with a fresh new look, faster start-up#and the dependability your work needs.##"
                       "Work anywhere with Remote Desktop, keep#your files safe, and let Windows keep itself#up to date.",
          kWhite);
}

}  // namespace

std::string xp_computer_name(const Game& g) {
    const std::string_view name = g.global._username;
    size_t end = 0;
    // Counts characters, not bytes: next_code_point moves end past a whole one, so the cut never
    // splits a multi-byte letter. "Christopher" becomes "CHRISTOP-PC", "Ann Lee" becomes
    // "ANN-LEE-PC", and an empty name gives just "-PC".
    for (int n = 0; n < 8 && end < name.size(); ++n) next_code_point(name, end);
    std::string pc = upper_case(name.substr(0, end));
    std::replace(pc.begin(), pc.end(), ' ', '-');
    return pc + "-PC";
}

double xp_setup_copy_counter(int clock) {
    // Clock 0 gives 778, clock 90 gives 1498, and anything from 180 on stays at 2218, so a late
    // frame cannot run past the end of the range.
    return kSecondPassFrom + (kSecondPassTo - kSecondPassFrom) * std::clamp(clock, 0, kCopyFramesXp) / kCopyFramesXp;
}

// Collecting, updating and preparing are never returned, because each step before finalizing
// counts as installing.
int xp_setup_stage(const Game& g) { return g.global._fileloader >= kSetupFinalXp ? 4 : 3; }

int xp_setup_minutes_left(const Game& g) {
    const double step = g.global._fileloader;
    // Falls from 30 to 10 over the copying: at clock 90 it is 30 - 20 * 90 / 180 = 20.
    if (step == kSetupCopyXp) return 30 - 20 * std::clamp(int{g.global._bios_time}, 0, kCopyFramesXp) / kCopyFramesXp;
    // Falls from 9 to 1: clock 45 gives 5. The clock is not clamped here, so std::max holds the
    // figure at 1 when it runs beyond 90, as it may in the restart step.
    if (step >= kSetupFinalXp) return std::max(1, 9 - 8 * g.global._bios_time / kFinalFramesXp);
    // On the wizard pages the time depends on the step and not the clock: page 3 shows 36 minutes
    // and page 5 shows 34, however long the user stays.
    return 39 - static_cast<int>(step);
}

void paint_xp_boot_screen(Game& g) {
    g.cv.clear(kBlack);
    draw_xp_wordmark(g, (g.cv.width() - xp_wordmark_width(g)) / 2, 130);
    xp_label(g, 8, 340, "Copyright (c) Microsoft Corporation", kWhite);
    xp_label(g, 410, 338, "Microsoft", kWhite, "sans8b");
    // The bar under the logo: three blue blocks run through it over and over.
    const Rect bar = Rect::sized(190, 210, 100, 10);
    g.cv.rect_colour(bar.x1, bar.y1, bar.x2 - 1, bar.y2 - 1, make_colour(160, 160, 160), true);
    // The cycle is the bar's 100 plus the 24 the three blocks take up. At 0 they all lie left of
    // the bar and at 123 all beyond the clipped right end, so the jump back is never seen. Clock
    // 20 gives 60, with blocks at x 226, 234 and 242.
    const int run = (g.global._bios_time * 3) % (bar.w() + 24);
    // Cuts the blocks off inside the frame as they enter and leave. It has to be popped after the
    // loop, or later drawing would stay confined to the bar.
    g.cv.push_clip(Rect{bar.x1 + 2, bar.y1 + 2, bar.x2 - 2, bar.y2 - 2});
    for (int k = 0; k < 3; ++k) {
        const int x = bar.x1 + run - 24 + k * 8;
        g.cv.rect_colour(x, bar.y1 + 2, x + 5, bar.y2 - 3, kBootBlue);
    }
    g.cv.pop_clip();
}

void paint_xp_setup_screen(Game& g) {
    g.cv.sprite("JXPsetupbg1", 0, 0, 0);
    g.cv.sprite("JXPlogo1", 1, 10, 10);
    xp_label(g, 36, 12, "Windows", kWhite, "sans12");
    xp_label(g, 98, 10, "xp", make_colour(255, 120, 0), "sans7b");
    paint_stages(g);
    const double step = g.global._fileloader;
    std::string file;
    // These defaults stand for the wizard pages: the general status and no file name.
    std::string_view status = "Installing Windows...";
    if (step == kSetupCopyXp) {
        status = "Copying files...";
        file = xploading2(g, xp_setup_copy_counter(g.global._bios_time), kCopyKind);
    } else if (step >= kSetupFinalXp) {
        // The text changes at clock 45, half of the finalizing frames.
        status = g.global._bios_time < kFinalFramesXp / 2 ? "Saving settings..." : "Removing any temporary files#used...";
    }
    paint_progress(g, status, file);
    if (const WizardPage* p = page_of(g)) {
        paint_wizard(g, *p);
        // The step is tested as well because multipurposes is shared with other pages, where its
        // values mean other things.
        if (step == kSetupNameXp && g.multipurposes == kNameErrorShown) paint_name_error(g);
    } else {
        paint_blurb(g);
    }
}

}  // namespace rd

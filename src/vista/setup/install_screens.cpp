/*
 * Draws the installation screen that belongs to the current step and passes presses to the button
 * table in the header. The loading, restart and first-start steps fill the whole screen, while the
 * others put a dialog over the setup backdrop. Button boxes are kept where the raw pointer
 * answers, and drawn_place turns them into the place to draw, so look and answer come from one
 * rectangle. Progress is worked out afresh from the step clock at each painting, and the licence
 * choice lives in multipurposes.
 */
#include "vista/setup/install_screens.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "platform/bitmap.h"
#include "vista/look/widgets.h"

namespace rd {

namespace {

// clang-format off
constexpr int kWhite = make_colour(255, 255, 255), kInk = make_colour(0, 0, 0);
constexpr int kHeading = make_colour(0, 51, 153), kGreyInk = make_colour(128, 128, 128);
constexpr int kLink = make_colour(0, 102, 204), kGreen = make_colour(60, 200, 60);
constexpr Rect kDialog = {56, 34, 424, 316};
constexpr int kTitleH = 22;
// The body text starts at 34 + 22 + 12 = 68, below the title strip. Page offsets are counted from
// here, but the button boxes are fixed numbers in the header and do not follow if the dialog
// moves.
constexpr int kBodyX = 72, kBodyY = kDialog.y1 + kTitleH + 12;
constexpr Rect kLoadingTrough = {40, 320, 440, 330};

// The order matters: installing_page takes the index as the stage's place in time and adds the
// percentage to index 1.
constexpr const char* kStages[kInstallStagesVista] = {
    "Copying Windows files", "Expanding files", "Installing features", "Installing updates", "Completing installation",
};
constexpr const char* kLicenceLines[] = {
    "MICROSOFT SOFTWARE LICENSE TERMS",
    "WINDOWS VISTA HOME PREMIUM",
    "These license terms are an agreement between Microsoft",
    "Corporation (or based on where you live, one of its",
    "affiliates) and you. Please read them. They apply to the",
    "software named above, which includes the media on which",
    "you received it, if any.",
};
// clang-format on

void text(Game& g, int x, int y, std::string_view s, int colour, const char* font = "sans7") {
    // Font and alignment stay set on the canvas between calls, so both are set each time rather
    // than relying on what was drawn before.
    g.cv.set_font(font);
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(x, y, s, colour);
}

// The setup's glass window: a pale glass frame and title, a white body.
void dialog(Game& g, std::string_view title) {
    Canvas& c = g.cv;
    c.set_alpha(0.55);
    c.rect_colour(kDialog.x1, kDialog.y1, kDialog.x2, kDialog.y2, make_colour(190, 220, 236));
    // Full opacity has to come back before the border and the white body, or they would be as
    // see-through as the glass.
    c.set_alpha(1.0);
    c.rect_colour(kDialog.x1, kDialog.y1, kDialog.x2, kDialog.y2, make_colour(60, 90, 110), true);
    c.rect_colour(kDialog.x1 + 6, kDialog.y1 + kTitleH, kDialog.x2 - 6, kDialog.y2 - 6, kWhite);
    c.rect_colour(kDialog.x1 + 6, kDialog.y1 + kTitleH, kDialog.x2 - 6, kDialog.y2 - 6, make_colour(110, 140, 160), true);
    c.sprite_stretched("JVIlogo1", 0, kDialog.x1 + 6, kDialog.y1 + 4, 16, 16);
    text(g, kDialog.x1 + 26, kDialog.y1 + 6, title, kInk);
}

// The box is given in raw pointer places and converted here. Passing live as false only greys the
// look; refusing the press is the job of own_move.
void button(Game& g, const Rect& box, std::string_view caption, bool live = true) {
    const Rect r = drawn_place(box);
    JVIBT(g, r.x1, r.y1, live ? kButtonNormal : kButtonGreyed, r.w(), r.h(), caption, 0, 0, kInk);
}

void drop_down(Game& g, int y, std::string_view label, std::string_view value) {
    text(g, 110, y + 3, label, kInk);
    JVITXTAREA(g, 240, y, 150, 16, kTextBoxWhite);
    text(g, 244, y + 3, value, kInk);
    g.cv.rect_colour(376, y + 2, 388, y + 13, make_colour(214, 228, 240));
    text(g, 379, y + 3, "v", kInk);
}

void tick_box(Game& g, const Rect& box, bool ticked) {
    const Rect r = drawn_place(box);
    g.cv.rect_colour(r.x1, r.y1, r.x2 - 1, r.y2 - 1, kWhite);
    g.cv.rect_colour(r.x1, r.y1, r.x2 - 1, r.y2 - 1, make_colour(28, 81, 128), true);
    if (!ticked) return;
    // The two strokes meet at 5 across and 9 down, and reach 10 across. These offsets suit the 12
    // by 12 licence box and do not scale with another size.
    g.cv.set_colour(make_colour(30, 60, 140));
    g.cv.line(r.x1 + 2, r.y1 + 6, r.x1 + 5, r.y1 + 9);
    g.cv.line(r.x1 + 5, r.y1 + 9, r.x1 + 10, r.y1 + 2);
}

void language_page(Game& g) {
    dialog(g, "Install Windows");
    g.cv.sprite("JVIlogo1", 0, 150, 70);
    text(g, 196, 78, "Windows Vista", kInk, "sans20");
    drop_down(g, 140, "Language to install:", "English");
    drop_down(g, 166, "Time and currency format:", "English (United States)");
    drop_down(g, 192, "Keyboard or input method:", "US");
    text(g, kBodyX, 240, "Enter your language and other preferences and click \"Next\" to continue.", kInk);
    text(g, kBodyX, 290, "Copyright (c) 2006 Microsoft Corporation. All rights reserved.", kGreyInk);
    button(g, kInstallNextVista, "Next");
}

void install_now_page(Game& g) {
    dialog(g, "Install Windows");
    g.cv.sprite("JVIlogo1", 0, 150, 70);
    text(g, 196, 78, "Windows Vista", kInk, "sans20");
    button(g, kInstallNowButton, "Install now  >");
    text(g, kBodyX, 250, "What to know before installing Windows", kLink);
    text(g, kBodyX, 266, "Repair your computer", kLink);
}

void product_key_page(Game& g) {
    dialog(g, "Install Windows");
    text(g, kBodyX, kBodyY, "Type your product key for activation", kHeading, "sans10");
    text(g, kBodyX, kBodyY + 26, "You can find your product key on your computer or on the installation disc holder.", kInk);
    text(g, kBodyX, kBodyY + 50, "Product key (dashes will be added automatically):", kInk);
    JVITXTAREA(g, kBodyX, kBodyY + 64, 230, 16, kTextBoxWhite);
    text(g, kBodyX, kBodyY + 86, "Example: XXXXX-XXXXX-XXXXX-XXXXX-XXXXX", kGreyInk);
    text(g, kBodyX, kBodyY + 110, "Automatically activate Windows when I'm online", kInk);
    button(g, kInstallNextVista, "Next");
}

void licence_page(Game& g) {
    dialog(g, "Install Windows");
    text(g, kBodyX, kBodyY, "Please read the license terms", kHeading, "sans10");
    JVITXTAREA(g, kBodyX, kBodyY + 24, 336, 150, kTextBoxWhite);
    int y = kBodyY + 30;
    for (const char* line : kLicenceLines) {
        text(g, kBodyX + 6, y, line, kInk);
        y += 14;
    }
    // This is the same test own_move makes before leaving the page, so Next looks live exactly
    // when it works. Change the two together.
    const bool accepted = g.multipurposes == 1;
    tick_box(g, kLicenceBoxVista, accepted);
    text(g, kLicenceBoxVista.x2 + 6, drawn_place(kLicenceBoxVista).y1 + 1, "I accept the license terms", kInk);
    button(g, kInstallNextVista, "Next", accepted);
}

// Unlike button, this takes a rectangle already in drawn places, which is why it tests the pointer
// with hit_drawn. A band that is not live gets no hover light, grey text and a faded logo.
void choice_band(Game& g, const Rect& drawn, std::string_view title, std::string_view line, bool live) {
    if (live && hit_drawn(g, drawn)) JVISEL1(g, drawn.x1, drawn.y1, kHighlightHover, drawn.w(), drawn.h());
    const int colour = live ? kHeading : kGreyInk;
    text(g, drawn.x1 + 40, drawn.y1 + 6, title, colour, "sans10");
    text(g, drawn.x1 + 40, drawn.y1 + 24, line, live ? kInk : kGreyInk);
    g.cv.sprite_stretched("JVIlogo1", 0, drawn.x1 + 8, drawn.y1 + 8, 24, 24, 16777215, live ? 1.0 : 0.4);
}

void install_type_page(Game& g) {
    dialog(g, "Install Windows");
    text(g, kBodyX, kBodyY, "Which type of installation do you want?", kHeading, "sans10");
    // This band has no row in the button table, so its place is written directly in drawn
    // coordinates. The custom band below has one and must be converted from its raw box.
    choice_band(g, {86, 110, 394, 150}, "Upgrade", "Upgrading is disabled: start the installation from Windows.", false);
    choice_band(g, drawn_place(kCustomBandVista), "Custom (advanced)", "Install a clean copy of Windows.", true);
}

void disk_page(Game& g) {
    dialog(g, "Install Windows");
    text(g, kBodyX, kBodyY, "Where do you want to install Windows?", kHeading, "sans10");
    JVITXTAREA(g, kBodyX, kBodyY + 24, 336, 100, kTextBoxWhite);
    text(g, kBodyX + 8, kBodyY + 30, "Name", kGreyInk);
    text(g, kBodyX + 200, kBodyY + 30, "Total Size", kGreyInk);
    text(g, kBodyX + 270, kBodyY + 30, "Free Space", kGreyInk);
    JVISEL1(g, kBodyX + 4, kBodyY + 44, kHighlightSelected, 328, 16);
    text(g, kBodyX + 8, kBodyY + 47, "Disk 0 Unallocated Space", kInk);
    text(g, kBodyX + 200, kBodyY + 47, "20.0 GB", kInk);
    text(g, kBodyX + 270, kBodyY + 47, "20.0 GB", kInk);
    button(g, kInstallNextVista, "Next");
}

void installing_page(Game& g) {
    dialog(g, "Install Windows");
    text(g, kBodyX, kBodyY, "Installing Windows...", kHeading, "sans10");
    text(g, kBodyX, kBodyY + 24, "That's all the information we need right now. Your computer will restart", kInk);
    text(g, kBodyX, kBodyY + 36, "several times during installation.", kInk);
    const int clock = g.global._bios_time;
    for (int k = 0; k < kInstallStagesVista; ++k) {
        const int y = kBodyY + 66 + 18 * k;
        // Stage k runs from k to k + 1 stage lengths. With stages of 100 frames, a clock of 150
        // makes stage 0 done and stage 1 current, with 50% beside it; later stages stay grey.
        const bool done = clock >= (k + 1) * kStageFramesVista, now = !done && clock >= k * kStageFramesVista;
        std::string line = kStages[k];
        if (k == 1 && now) line += " (" + std::to_string(expanding_percent(clock)) + "%)";
        if (done) text(g, kBodyX + 6, y, "v", kGreen, "sans7b");
        text(g, kBodyX + 24, y, line, now ? kInk : done ? kInk : kGreyInk, now ? "sans7b" : "sans7");
    }
    const int total = kInstallStagesVista * kStageFramesVista;
    // Multiplying before dividing matters in whole numbers, since clock / total alone would be 0
    // until the very end. Half the total gives 160 of the 320 pixels, and the cap keeps the bar
    // inside its trough if the clock runs over.
    const int fill = 320 * std::min(clock, total) / total;
    g.cv.rect_colour(kBodyX, 286, kBodyX + 320, 294, make_colour(220, 220, 220));
    // At zero the rectangle would begin and end on the same x, so it is skipped rather than risk a
    // sliver of green.
    if (fill > 0) g.cv.rect_colour(kBodyX, 286, kBodyX + fill, 294, kGreen);
    text(g, kBodyX, 274, "Installing Windows", kGreyInk);
}

void restart_notice(Game& g) {
    dialog(g, "Install Windows");
    text(g, kBodyX, kBodyY, "Windows needs to restart to continue", kHeading, "sans10");
    // Whole seconds at 30 frames each, plus one so that the last part of a second still counts: 30
    // frames left shows 2, and 29 shows 1. The lower bound keeps a late clock from giving a
    // negative number.
    const int seconds = std::max(0, (kRestartNoticeFramesVista - g.global._bios_time) / 30 + 1);
    text(g, kBodyX, kBodyY + 30, "Restarting in " + std::to_string(seconds) + " seconds", kInk);
}

void loading_files(Game& g) {
    g.cv.clear(kInk);
    text(g, 40, 300, "Windows is loading files...", kWhite);
    const Rect& t = kLoadingTrough;
    g.cv.rect_colour(t.x1, t.y1, t.x2, t.y2, make_colour(200, 200, 200));
    // The type is spelled out because the clock is not a plain int and std::min needs both
    // arguments alike. Taking two from the width leaves a rim of the trough visible when the bar
    // is full.
    const int fill = (t.w() - 2) * std::min<int>(g.global._bios_time, kLoadingFramesVista) / kLoadingFramesVista;
    if (fill > 0) g.cv.rect_colour(t.x1 + 1, t.y1 + 1, t.x1 + fill, t.y2 - 1, make_colour(40, 180, 40));
}

void first_start_wait(Game& g) {
    g.cv.sprite("JVIwelcomebg1", 0, 0, 0);
    g.cv.set_font("sans10");
    g.cv.set_halign(HAlign::Centre);
    g.cv.text_colour(240, 170, "Please wait a moment while Windows prepares to start for the first time", kWhite);
    // Left is put back so that later drawing that does not set its own alignment is not centred by
    // mistake.
    g.cv.set_halign(HAlign::Left);
}

// Handles the table rows that carry a move of their own. The toggle turns 1 into 0 and anything
// else into 1. Next on the licence page does nothing until the value is 1, then goes to the step
// named in its row.
void own_move(Game& g, const FixedButton& b) {
    if (b.move == kToggleLicence) g.multipurposes = g.multipurposes == 1 ? 0 : 1;
    else if (b.move == kLicenceNext && g.multipurposes == 1) go_to_step(g, b.to);
}

}  // namespace

// The stage has index 1, so one stage length is taken off first. With stages of 200 frames, a
// clock of 250 gives 50 * 100 / 200 = 25. Earlier clocks come out negative and later ones above
// 100, and the clamp brings both into range.
int expanding_percent(int clock) {
    return std::clamp((clock - kStageFramesVista) * 100 / kStageFramesVista, 0, 100);
}

// Each row names its level and step, so boxes that share a place, such as the Next buttons, are
// told apart by the current page.
void press_vista_install(Game& g) { press_fixed_button(g, kVistaInstallButtons, own_move); }

void paint_vista_install(Game& g) {
    const double step = g.global._fileloader;
    if (step == kLoadingFilesVista) return loading_files(g);
    if (step == kRestartVista) return g.cv.clear(kInk);
    if (step == kFirstStartVista) return first_start_wait(g);
    // The full-screen steps have returned by now, so the backdrop is drawn only under dialogs. A
    // new dialog step needs a branch below, or the backdrop appears alone.
    g.cv.sprite("JVIsetupbg1", 0, 0, 0);
    if (step == kLanguageVista) language_page(g);
    else if (step == kInstallNowVista) install_now_page(g);
    else if (step == kProductKeyVista) product_key_page(g);
    else if (step == kLicenceVista) licence_page(g);
    else if (step == kInstallTypeVista) install_type_page(g);
    else if (step == kDiskVista) disk_page(g);
    else if (step == kInstallingVista) installing_page(g);
    else if (step == kRestartNoticeVista) restart_notice(g);
}

}  // namespace rd

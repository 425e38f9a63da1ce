/*
 * Paints the wizard page of the current step and, in doing so, moves the timed pages on.
 * paint_setup_page finds the step's row in the page table, draws the frame and texts its layout
 * asks for, then the button row, and last the interior page's own part. That last part calls
 * run_timed_page, so one paint counts as one frame, and painting twice in a frame would run the
 * setup twice as fast. Positions are offsets from window 0's origin in W31PX and W31PY, so the
 * pages follow the window when setup_flow moves it.
 */
#include "w2k/setup/setup_pages.h"

#include <algorithm>
#include <string>

#include "core/clock_text.h"
#include "core/frame.h"
#include "core/game.h"
#include "family/classic/buttons.h"
#include "family/classic/widgets.h"
#include "w2k/frame/descriptor.h"
#include "w2k/frame/window_frame.h"
#include "w2k/setup/page_table.h"
#include "w2k/setup/page_texts.h"
#include "w2k/setup/progress_bar.h"
#include "w2k/steps.h"

namespace rd {

namespace {

constexpr int kSetup = kSetupWindow2000;
constexpr int kPictureDx = 45, kPictureDy = 101;
constexpr int kBodyDx = 94, kBodyDy = 100;
// The final-tasks page needs a lower bar: its rows reach down to 195 and 199, and a bar at 182, 18
// high, would lie across the last two.
constexpr int kBarDx = 46, kBarDy = 182, kFinalBarDy = 244;

// clang-format off
constexpr const char* kWelcomeHeading = "Welcome to the Windows 2000#Setup Wizard";
// The # signs in these texts mark line breaks, two of them leaving an empty line, so a changed
// wording needs its breaks placed again by hand.
constexpr const char* kWelcomeBody =
    "This wizard installs Windows 2000 Professional. It first#gathers information about you and your computer, and#"
    "then it installs Windows 2000 on your computer with#the settings you choose.##To continue, click Next.";
constexpr const char* kCompletingHeading = "Completing the Windows 2000#Setup Wizard";
constexpr const char* kCompletingBody =
    "Windows 2000 Setup has been completed successfully.##If there is a CD in the drive, remove it.##"
    "To restart your computer, click Finish.";

constexpr const char* kInstallingDevices = "Installing Devices";
constexpr const char* kInstallingComponents = "Installing Components";
constexpr const char* kNetworking = "Networking Settings";

// The words of an interior page, matched to its page table row by step; buttons, picture and
// duration stay in that table.
struct InteriorText {
    int step;
    const char* heading;
    const char* sub_heading;
    const char* body;  // at the body's place, or null
};
// Steps 13 and 14 carry the same words and differ in their status line and bar. An interior step
// without a row here would still get its buttons and counter, but no heading or body.
constexpr InteriorText kInteriorTexts[] = {
    {4,  kInstallingDevices, "Setup is detecting and installing devices on your computer.",
         "Please wait while Setup detects and installs devices such as your keyboard#"
         "and mouse. This will take several minutes. Your screen may flicker during#this process."},
    {5,  "Regional Settings", "You can customize Windows 2000 for different regions and languages.",
         "The system locale and user locale control how numbers, currencies, and#dates appear.##"
         "The system locale and user locale are set to English (United States)#for all users of this computer.##"
         "To change system or user locale settings, click Customize."},
    {6,  "Personalize Your Software",
         "Setup uses the information you provide about yourself to personalize#your Windows 2000 software.",
         "Type your full name and the name of your company or organization.###Name:##Organization:"},
    {8,  "Computer Name and Administrator Password",
         "You must provide a name and an Administrator password for your#computer.",
         "Setup has suggested a name for your computer. If your computer is on a#"
         "network, your network administrator can tell you what name to use.##Computer name:"},
    {9,  "Date and Time Settings", "Set the correct date and time for your Windows computer.", nullptr},
    {10, kNetworking,
         "Installing network software allows you to connect to other computers,#networks, and the Internet.",
         "Please wait while Windows install networking components."},
    {13, kInstallingComponents, "Setup is installing Windows 2000 components.",
         "Please wait while Setup install the components. This may take#several minutes."},
    {14, kInstallingComponents, "Setup is installing Windows 2000 components.",
         "Please wait while Setup install the components. This may take#several minutes."},
    {15, "Performing Final Tasks", "Setup must complete a final set of tasks.", "Please wait while Setup:"},
};

constexpr const char* kKeyboardBody =
    "The keyboard layout controls the characters that appear when you#type.##"
    "Users of this computer use the US keyboard layout.##To change your keyboard layout, click Customize.";
// The breaks set the two password captions level with the last two of kPasswordFields, so text and
// rectangles have to change together.
constexpr const char* kAdministratorBody =
    "Setup creates a user account called Administrator. You use this#account when you need full access to your computer.##"
    "Type an Administrator password.##Administrator password:##Confirm password:";

// These rectangles are relative to the window, and the drawing code adds px and py.
constexpr Rect kLocaleCustomize   = Rect::sized(414, 186, 75, 23);
constexpr Rect kKeyboardCustomize = Rect::sized(414, 302, 75, 23);
// The typed name starts 3 px right of and 2 px below this corner, at 215, 146; moving the field
// means moving the text and caret in name_page too.
constexpr Rect kNameField         = Rect::sized(212, 144, 245, 23);
constexpr Rect kOrganizationField = Rect::sized(212, 174, 245, 23);
// The first field holds the suggested computer name; the other two are the password and its
// confirmation, drawn empty.
constexpr Rect kPasswordFields[]  = {Rect::sized(241, 143, 216, 23), Rect::sized(241, 254, 216, 23),
                                     Rect::sized(241, 284, 216, 23)};

struct TaskRow {
    int text_dy, mark_dy;
};
// Indexed by task number without a check, so final_tasks() may hold at most four tasks. Each mark
// sits 4 px below the top of its text, as in 137 and 141.
constexpr TaskRow kTaskRows[] = {{137, 141}, {156, 160}, {176, 180}, {195, 199}};
constexpr int kTaskTextDx = 112, kTaskMarkDx = 97;

// clang-format on

const InteriorText* interior_text(int step) {
    // A null result tells the caller to leave out the heading and body.
    for (const InteriorText& t : kInteriorTexts)
        if (t.step == step) return &t;
    return nullptr;
}

int px(const Game& g) { return g.W31PX[kSetup]; }
int py(const Game& g) { return g.W31PY[kSetup]; }

void field(Game& g, const Rect& r) { J2KTXTAREA(g, px(g) + r.x1, py(g) + r.y1, r.x2 - r.x1, r.y2 - r.y1, 1); }

void bar(Game& g, int dy, int n, int total) { setup_progress_bar(g, px(g) + kBarDx, py(g) + dy, n, total); }

void wait_state(Game& g) {
    g.cv.sprite("J2000pleasew1", 0, px(g) + 3, py(g) + 22);
    page_text(g, kSetup, 141, 112, "msans7", "Please wait...");
}

// The locale half of the text is already drawn as the page's body; this adds both buttons and,
// below the separator, the keyboard half.
void regional_page(Game& g) {
    for (const Rect& r : {kLocaleCustomize, kKeyboardCustomize})
        J2KBT(g, px(g) + r.x1, py(g) + r.y1, 1, r.x2 - r.x1, r.y2 - r.y1, "Customize...", 0);
    page_separator(g, kSetup, kBodyDx, 499, 218);
    page_text(g, kSetup, kBodyDx, 231, "msans7", kKeyboardBody);
}

// Here multipurposes is no frame count but the error flag that setup_flow sets to 1 on Next
// without a name and clears from the box.
void name_page(Game& g) {
    field(g, kNameField);
    field(g, kOrganizationField);
    // The font is set before the text because text_width below has to measure in the same one to
    // place the caret.
    g.cv.set_font("msans7");
    g.cv.text_colour(px(g) + 215, py(g) + 146, g.global._username, 0);
    const bool error_up = g.multipurposes > 0;
    // The caret needs _writingin at 0 and no error box over the page.
    if (g.global._writingin == 0 && !error_up) {
        g.curdetect = g.global._username;
        // _gif makes the caret blink: it is drawn up to kCaretShownUpTo and left out above it. A
        // name 40 px wide puts it at 215 + 40 - 2 = 253 from the window's left.
        if (g._gif <= kCaretShownUpTo)
            g.cv.sprite("xpcursortext", 0, px(g) + 215 + g.cv.text_width(g.global._username) - 2, py(g) + 148);
    }
    // The variant is set before J2KWC draws the small box, as it selects the error box among that
    // window's contents. Afterwards g.window names the setup window again, since the rest of this
    // paint belongs to it.
    if (error_up) {
        g.MULTIP[kSmallBox2000].set(static_cast<double>(kErrorBox2000));
        g.JXPWactive = kSmallBox2000;
        J2KWC(g, kSmallBox2000);
        g.window = kSetup;
    } else {
        // Set at each draw, so the setup window is active again as soon as the flag is cleared.
        g.JXPWactive = kSetup;
    }
}

void computer_name_page(Game& g) {
    g.cv.sprite("J2000devices1", 4, px(g) + kPictureDx, py(g) + 182);
    page_text(g, kSetup, kBodyDx, 181, "msans7", kAdministratorBody);
    for (const Rect& r : kPasswordFields) field(g, r);
    g.cv.set_font("msans7");
    // Built from the typed name at each draw, so going back and changing the name changes the
    // suggestion too.
    g.cv.text_colour(px(g) + 244, py(g) + 145, suggested_computer_name(g.global._username), 0);
}

void date_page(Game& g) {
    g.cv.sprite("J2000dyt1", 0, px(g) + kPictureDx, py(g) + kPictureDy);
    g.cv.sprite("J2000tz1", 0, px(g) + kPictureDx, py(g) + 191);
    page_text(g, kSetup, 113, 127, "msans7", setup_date_text(g.clock.now()));
    // gethora comes before the line that reads hr, mi, sc and am. The hour is converted as a plain
    // integer and so has no leading zero.
    gethora(g);
    const std::string time = std::to_string(g.hr) + ":" + g.mi + ":" + g.sc + " " + g.am;
    page_text(g, kSetup, 348, 127, "msans7", time);
    page_text(g, kSetup, 106, 215, "msans7", "(GMT -08:00) Pacific Time (US & Canada); Tijuana");
    page_text(g, kSetup, 122, 252, "msans7", "Automatically adjust clock for daylight saving changes");
}

// multipurposes2 is the running task's index. With 2, rows 0 and 1 show mark frame 1, row 2 is
// bold with frame 0, and row 3 is plain without a mark.
void final_tasks_page(Game& g) {
    const auto tasks = final_tasks();
    const int running = g.multipurposes2;
    for (int i = 0; i < static_cast<int>(tasks.size()); ++i) {
        const TaskRow& r = kTaskRows[static_cast<size_t>(i)];
        page_text(g, kSetup, kTaskTextDx, r.text_dy, i == running ? "msans7b" : "msans7", tasks[static_cast<size_t>(i)].text);
        if (i <= running) g.cv.sprite("J2000installingicon1", i == running ? 0 : 1, px(g) + kTaskMarkDx, py(g) + r.mark_dy);
    }
    // During the first task the active window is number 2, and from the second task on it is the
    // setup window again.
    g.JXPWactive = running < 1 ? 2 : kSetup;
}

// The page's own part, then its counter and bar.
void interior_body(Game& g, const WizardPage& page) {
    switch (page.step) {
        case 5: regional_page(g); break;
        case 6: name_page(g); break;
        case 8: computer_name_page(g); break;
        case 9: date_page(g); break;
        // Both steps share the status line's place, and the inner test picks the wording.
        case 13:
        case 14:
            page_text(g, kSetup, kBarDx, 161, "msans7", page.step == 13 ? "Status: Preparing for installation..." : "Status: ...");
            break;
        case 15: final_tasks_page(g); break;
        default: break;
    }
    // The bar shows the frame just counted, also on the one that ends the page.
    const int n = g.multipurposes + 1;
    // Taken before run_timed_page, which can move to the next task or page; read afterwards, the
    // last frame's count would be measured against the wrong duration. The clamp keeps the index
    // valid on pages where multipurposes2 means nothing, and needs at least one task in the list.
    const int task = std::clamp(g.multipurposes2, 0, static_cast<int>(final_tasks().size()) - 1);
    // May change the step and reset the count, but page and n still describe the page being drawn,
    // so its bar is finished as it began.
    run_timed_page(g);
    // With a duration of 300 and multipurposes at 149, n is 150: 50 percent, a fill of 203 px. A
    // page with duration 0 that waits for the player gets no bar.
    if (page.step == 15) bar(g, kFinalBarDy, n, final_tasks()[static_cast<size_t>(task)].duration);
    else if (page.step == 13) bar(g, kBarDy, 0, page.duration);  // its bar stays empty
    else if (page.duration > 0) bar(g, kBarDy, n, page.duration);
}

}  // namespace

void paint_setup_page(Game& g) {
    const double step = g.global._fileloader;
    // _fileloader can hold a fraction: 10.5 truncates to 10, differs from it, and so shows no page
    // instead of page 10.
    const WizardPage* page = step == static_cast<int>(step) ? wizard_page(static_cast<int>(step)) : nullptr;
    if (!page) return;
    // The wait state has no button row and no counter here; setup_phase_2000 ends it by time.
    if (page->layout == PageLayout::Wait) {
        wait_state(g);
        return;
    }
    if (page->layout == PageLayout::Exterior) {
        // Any exterior page other than step 3 gets the completing texts, so a third one would need
        // its own choice here.
        const bool welcome = page->step == 3;
        exterior_page(g, kSetup, 0, welcome ? kWelcomeHeading : kCompletingHeading, welcome ? kWelcomeBody : kCompletingBody);
    } else if (const InteriorText* t = interior_text(page->step)) {
        interior_page(g, kSetup, 0, t->heading, t->sub_heading);
        if (page->picture) g.cv.sprite(page->picture, page->frame, px(g) + kPictureDx, py(g) + kPictureDy);
        if (t->body) page_text(g, kSetup, kBodyDx, kBodyDy, "msans7", t->body);
    }
    // These flags just grey the buttons. Whether a press works is decided by kButtons in
    // setup_flow.cpp, so both tables must change together.
    const PageButton buttons[] = {
        {.box = kBackButton, .caption = "< Back", .enabled = page->back},
        {.box = kNextButton, .caption = page->step == kCompletingStep2000 ? "Finish" : "Next >", .enabled = page->next},
    };
    page_buttons(g, kSetup, buttons);
    // Painted after the button row, so the name page's error box lies over whatever the page has
    // drawn before.
    if (page->layout == PageLayout::Interior) interior_body(g, *page);
}

void paint_setup_error_box(Game& g) {
    // Drawn from window 1's current place, while presses are tested against the fixed kErrorBox;
    // the two have to agree for OK to answer where it is seen.
    const int x = g.W31PX[kSmallBox2000], y = g.W31PY[kSmallBox2000];
    g.cv.sprite("J2000devices1", 6, x + 13, y + 33);
    g.cv.set_font("msans7");
    g.cv.text_colour(x + 64, y + 45, "Setup cannot continue until you enter your name.", 0);
    // The size 75 x 23 repeats that of kErrorOkButton, which the click test uses, so a new size
    // must be set in both.
    J2KBT(g, x + kErrorOkButton.x1, y + kErrorOkButton.y1, 1, 75, 23, "OK", 0);
}

}  // namespace rd

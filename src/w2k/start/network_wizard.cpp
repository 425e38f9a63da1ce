/*
 * Chooses and paints the network identification wizard's page for the current step. The shared
 * wizard layout draws the panels, pictures and button row, while the code here supplies the texts
 * and the logon controls. paint_network_wizard_page leaves at a step without a page, paints one
 * page and then puts the buttons on top. The step in _fileloader is only read here.
 */
#include "w2k/start/network_wizard.h"

#include "core/game.h"
#include "core/text_helpers.h"
#include "family/classic/widgets.h"
#include "w2k/frame/descriptor.h"

namespace rd {

namespace {

constexpr int kWizard = kNetworkWizard2000;
constexpr int kWizardPictures = 1;  // the wizard's frame of the stickers and the logo

// clang-format off
constexpr const char* kWelcomeHeading = "Welcome to the Network#Identification Wizard";
// A # in these texts starts a new line, so ## leaves one blank line between paragraphs.
constexpr const char* kWelcomeBody =
    "This wizard helps you connect your computer to a network.###"
    "Before you continue, the wizard asks who uses this computer.##To continue, click Next.";
constexpr const char* kCompletingHeading = "Completing the Network#Identification Wizard";
constexpr const char* kCompletingBody =
    "You have successfully completed the Network Identification#Wizard.##"
    "The settings you chose take effect the next time you log on.##To close this wizard, click Finish.";
constexpr const char* kUsersBody =
    "You can require all users to enter a user name and password to log on to#"
    "this computer, or you can have Windows assume the same user always logs on.##"
    "Which option do you prefer?";
constexpr const char* kUsersOptions =
    "Users must enter a user name and password to use this computer.##"
    "Windows always assume the following user has logged on to this computer:##"
    "User name:##Password:##Confirm password:";

constexpr Rect kUserNameField     = Rect::sized(176, 228, 213, 21);
constexpr Rect kPasswordField     = Rect::sized(176, 257, 213, 23);
constexpr Rect kConfirmationField = Rect::sized(176, 287, 213, 23);
// clang-format on

bool on_page(const Game& g) {
    // The step is held as a double, but the steps are small whole numbers, so == compares them
    // exactly.
    const double step = g.global._fileloader;
    return step == kNetworkWelcomeStep || step == kNetworkUsersStep || step == kNetworkCompletingStep;
}

void users_page(Game& g) {
    const int x = g.W31PX[kWizard], y = g.W31PY[kWizard];
    interior_page(g, kWizard, kWizardPictures, "Users of this Computer", "Who can log on to this computer?");
    page_text(g, kWizard, 45, 97, "msans7", kUsersBody);
    page_text(g, kWizard, 63, 169, "msans7", kUsersOptions);
    // The page always shows the second option chosen.
    g.cv.sprite("J95chkbox1", 0, x + 47, y + 171);
    g.cv.sprite("J95chkbox1", 1, x + 47, y + 201);
    for (const Rect& r : {kUserNameField, kPasswordField, kConfirmationField})
        J2KTXTAREA(g, x + r.x1, y + r.y1, r.x2 - r.x1, r.y2 - r.y1, 1);
    // Drawn after the fields because the button lies inside the user name field: that field runs
    // from 176 to 389 and the button starts at 371.
    g.cv.sprite("J2000ddbutton1", 0, x + 371, y + 230);
    g.cv.set_font("msans7");
    // The name starts 3 px right of and 2 px below the corner of kUserNameField (176 + 3, 228 +
    // 2), so these numbers must follow if the field moves.
    g.cv.text_colour(x + 179, y + 230, upper_case(g.global._username), 0);
}

}  // namespace

void paint_network_wizard_page(Game& g) {
    // Without this return, a step outside 2 to 4 would reach the last branch below and show the
    // completing page.
    if (!on_page(g)) return;
    const double step = g.global._fileloader;
    if (step == kNetworkUsersStep) users_page(g);
    else if (step == kNetworkWelcomeStep) exterior_page(g, kWizard, kWizardPictures, kWelcomeHeading, kWelcomeBody);
    else exterior_page(g, kWizard, kWizardPictures, kCompletingHeading, kCompletingBody);
    const PageButton buttons[] = {
        {.box = kBackButton, .caption = "< Back", .enabled = step != kNetworkWelcomeStep},
        {.box = kNextButton, .caption = step == kNetworkCompletingStep ? "Finish" : "Next >", .enabled = true},
        {.box = kCancelButton, .caption = "Cancel", .enabled = true},
    };
    page_buttons(g, kWizard, buttons);
}

}  // namespace rd

// The DirectX Diagnostic Tool asks first whether to check the drivers'
// signatures; either answer opens the tool on its System page.
#include <array>
#include <string_view>

#include "core/game.h"
#include "xp/programs/tool_faces.h"

namespace rd {

namespace {

// The window's number, which picks its place on the screen and its page number in MULTIP.
constexpr int kDirectX = 19;

// clang-format off
constexpr std::array<FaceControlXp, 2> kQuestionButtons = {{
    {.caption = "Yes", .box = {.x1 = 105, .y1 = 104, .x2 = 160, .y2 = 121}},
    {.caption = "No",  .box = {.x1 = 166, .y1 = 104, .x2 = 221, .y2 = 121}},
}};
// Boxes count from the window's corner. These four replace the Yes and No pair once a page is
// open, and they start at y 302, just below the page panel's bottom at 296.
constexpr std::array<FaceControlXp, 4> kButtons = {{
    {.caption = "Help",                  .box = {.x1 = 7,   .y1 = 302, .x2 = 102, .y2 = 319}},
    {.caption = "Next Page",             .box = {.x1 = 154, .y1 = 302, .x2 = 249, .y2 = 319}},
    // As wide as the room between its neighbours allows, for its long caption.
    {.caption = "Save All Information...", .box = {.x1 = 252, .y1 = 302, .x2 = 353, .y2 = 319}},
    {.caption = "Exit",                  .box = {.x1 = 356, .y1 = 302, .x2 = 451, .y2 = 319}},
}};
// The order must match kPages, because one page number chooses both the forward tab and the text.
// The places come from a table that the System Configuration tabs use too.
constexpr std::array<FaceControlXp, 8> kTabs = {{
    {.caption = "System",        .box = kToolTabPlacesXp[0]},
    {.caption = "DirectX Files", .box = kToolTabPlacesXp[1]},
    {.caption = "Display",       .box = kToolTabPlacesXp[2]},
    {.caption = "Sound",         .box = kToolTabPlacesXp[3]},
    {.caption = "Music",         .box = kToolTabPlacesXp[4]},
    {.caption = "Input",         .box = kToolTabPlacesXp[5]},
    {.caption = "Network",       .box = kToolTabPlacesXp[6]},
    {.caption = "More Help",     .box = kToolTabPlacesXp[7]},
}};

// Each page's text, page 1 first.
constexpr std::array<std::string_view, 8> kPages = {
    "This tool reports detailed information about the DirectX components and drivers#"
    "installed on your system.##"
    "System Information#"
    "      Current Date/Time:  Tuesday, August 24, 2004#"
    "         Operating System:  Microsoft Windows XP Professional (5.1, Build 2600)#"
    "                     Language:  English (Regional Setting: English)#"
    "                   Processor:  x86 Family 6 Model 8, ~800MHz#"
    "                      Memory:  256MB RAM#"
    "                   Page file:  110MB used, 505MB available#"
    "          DirectX Version:  DirectX 9.0c (4.09.0000.0904)",
    "DirectX Files##"
    "ddraw.dll      5.03.2600.2180   English   Final Retail#"
    "d3d9.dll        5.03.2600.2180   English   Final Retail#"
    "dsound.dll     5.03.2600.2180   English   Final Retail#"
    "dinput8.dll    5.03.2600.2180   English   Final Retail##"
    "Notes#"
    "  No problems found.",
    "Device#"
    "  Name:  Standard VGA Graphics Adapter#"
    "  Current Display Mode:  640 x 480 (32 bit) (60Hz)##"
    "DirectX Features#"
    "  DirectDraw Acceleration:  Not Available#"
    "  Direct3D Acceleration:  Not Available##"
    "Notes#"
    "  The display driver has no hardware acceleration.",
    "Device#"
    "  Name:  Sound Blaster 16#"
    "  Default Device:  Yes##"
    "DirectX Features#"
    "  Hardware Sound Acceleration Level:  Full##"
    "Notes#"
    "  No problems found.",
    "General Information#"
    "  Default Port:  Microsoft Synthesizer (Software)##"
    "Music Ports#"
    "  Microsoft Synthesizer   Software   Output   Yes##"
    "Notes#"
    "  No problems found.",
    "DirectInput Devices#"
    "  Mouse      Attached: 1#"
    "  Keyboard   Attached: 1##"
    "Notes#"
    "  No problems found.",
    "DirectPlay Service Providers#"
    "  DirectPlay8 Modem Service Provider#"
    "  DirectPlay8 TCP/IP Service Provider#"
    "  Internet TCP/IP Connection For DirectPlay##"
    "Notes#"
    "  No problems found.",
    "Still having a problem?#"
    "  Look in the DirectX Troubleshooter or the Sound Troubleshooter#"
    "  of the help and support center.",
};
// clang-format on

constexpr int kQuestionX = 12, kQuestionY = 34;
// The panel's right and bottom edges and the text's start, all from the window's corner. The text
// is not clipped here, so longer page text has to be kept within the panel by hand.
constexpr int kPanelRight = 452, kPanelBottom = 296, kPageX = 14, kPageY = 48;

}  // namespace

// The spans point at constant tables that last as long as the program, so callers may keep them.
// The painter draws from the same tables, which keeps a button's picture and its box together.
std::span<const FaceControlXp> dxdiag_question_buttons_xp() { return kQuestionButtons; }
std::span<const FaceControlXp> dxdiag_buttons_xp() { return kButtons; }
std::span<const FaceControlXp> dxdiag_tabs_xp() { return kTabs; }

// Shows either the opening question or one page of the tool, depending on MULTIP alone. It changes
// no state, so whoever sets the page number decides what the next paint shows.
void paint_dxdiag_xp(Game& g) {
    const int page = static_cast<int>(g.MULTIP[kDirectX].num());
    // Pages count from 1 to 8. Anything else, such as 0 or 9, falls back to the question, and this
    // also keeps the index into kPages within its bounds.
    if (page < 1 || page > static_cast<int>(kPages.size())) {
        face_text_xp(g, kDirectX, kQuestionX, kQuestionY,
                     "Do you want to allow DxDiag to check if your drivers are#"
                     "digitally signed by Microsoft?##"
                     "(This will go to the web to check the signatures.)");
        // The return keeps the tabs and the page buttons off the question, so just Yes and No are
        // drawn.
        face_buttons_xp(g, kDirectX, kQuestionButtons);
        return;
    }
    // Tabs count from 0 and pages from 1, hence the - 1: page 3 brings the third tab, Display,
    // forward and shows kPages[2]. The tabs go first because they fill the panel, which would
    // otherwise wipe out the text.
    face_tabs_xp(g, kDirectX, kTabs, page - 1, kPanelRight, kPanelBottom);
    face_text_xp(g, kDirectX, kPageX, kPageY, kPages[static_cast<size_t>(page - 1)]);
    face_buttons_xp(g, kDirectX, kButtons);
}

}  // namespace rd

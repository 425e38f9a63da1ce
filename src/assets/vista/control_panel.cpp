// The Control Panel's pictures: the ten category badges of the home page
// (JVICP1), the task badges of the category pages (JVIUAC1), the small
// blue and gold shield that marks a task asking for an administrator
// (JVIUACopt1), the deep blue glass of the left pane (JVImypcdetbck1), and
// the account pages' picture frame (JVIuserph1) and guest picture
// (JVIavatarg1).
#include "assets/families.h"
#include "assets/pixel_art.h"
#include "assets/vista/badges.h"

#include <iterator>

namespace rd {

namespace {

using namespace art;

constexpr int kCategoryIcon = 36, kTaskIcon = 36;
constexpr int kShieldW = 12, kShieldH = 13;
constexpr int kPaneW = 125, kPaneH = 64;
constexpr int kPhotoFrame = 44, kPhoto = 36;

// The glyphs only these pictures carry, 9 x 9.
// clang-format off
constexpr std::string_view kPerson[]     = {"...WWW...","..WWWWW..","..WWWWW..","...WWW...",".........",".WWWWWWW.","WWWWWWWWW","WWWWWWWWW","........."};
constexpr std::string_view kParent[]     = {".WWW.....",".WWW.....",".WWW..W..","......WW.","WWWWW.W..","WWWWW.WWW","WWWWW.WWW",".........","........."};
constexpr std::string_view kCard[]       = {"WWWWWWWWW","W.......W","W.WW....W","W.WW....W","W....WW.W","W.......W","WWWWWWWWW",".........","........."};
constexpr std::string_view kMicrophone[] = {"...WWW...","...WWW...","...WWW...",".W.WWW.W.",".W.WWW.W.","..W...W..","...WWW...","....W....","..WWWWW.."};
constexpr std::string_view kParcel[]     = {"..WWWWW..",".W..W..W.","WWWWWWWWW","W...W...W","W...W...W","W...W...W","WWWWWWWWW",".........","........."};
constexpr std::string_view kCastle[]     = {"W.W.W.W.W","WWWWWWWWW",".WWWWWWW.",".WW...WW.",".WW...WW.",".WWWWWWW.",".WWWWWWW.",".........","........."};
constexpr std::string_view kChecklist[]  = {"W..WWWWWW","WW.......","..W......","W..WWWWWW","WW.......","..W......","W..WWWWWW","WW.......","........."};
constexpr std::string_view kSideShow[]   = {"WWWWWWW..","W.....W..","W.....W.W","W.....W.W","WWWWWWW.W",".......W.","WWWWWWWW.",".........","........."};
constexpr std::string_view kSidebar[]    = {"WWWWWWWWW","W....WWWW","W....W..W","W....WWWW","W....W..W","W....WWWW","WWWWWWWWW",".........","........."};
constexpr std::string_view kClock[]      = {"..WWWWW..",".W..W..W.","W...W...W","W...W...W","W...WWW.W","W.......W",".W.....W.","..WWWWW..","........."};
constexpr std::string_view kUpdate[]     = {"...WWW...",".WW...WW.","W...W...W","W...W...W","W.WWWWW.W",".W.WWW.W.","..WWWWW..",".........","........."};
constexpr std::string_view kPlug[]       = {"..W...W..","..W...W..",".WWWWWWW.",".WWWWWWW.",".WWWWWWW.","..WWWWW..","....W....","....W....","....W...."};
constexpr std::string_view kAlert[]      = {"....W....","...WWW...","...W.W...","..WW.WW..","..WW.WW..",".WWWWWWW.",".WWW.WWW.","WWWWWWWWW","........."};
constexpr std::string_view kChart[]      = {"........W","......W.W","......W.W","....W.W.W","....W.W.W","..W.W.W.W","..W.W.W.W","WWWWWWWWW","........."};
constexpr std::string_view kChip[]       = {".W.W.W.W.","WWWWWWWWW",".W.....W.","WW.WWW.WW",".W.WWW.W.","WW.....WW",".WWWWWWW.","W.W.W.W.W","........."};
constexpr std::string_view kGear[]       = {"...W.W...",".WWWWWWW.","..W...W..","WW.....WW","..W...W..",".WWWWWWW.","...W.W...",".........","........."};
constexpr std::string_view kWall[]       = {"WWW.WWW.W",".........","W.WWW.WWW",".........","WWW.WWW.W",".........","W.WWW.WWW",".........","........."};
constexpr std::string_view kNetwork[]    = {"...WWW...","...WWW...","....W....","WWWWWWWWW","W...W...W","W...W...W","WW..WW.WW","WW..WW.WW","........."};
constexpr std::string_view kSync[]       = {"..WWWW...",".W....W.W","W......WW","W.....WWW",".........","WWW.....W","WW......W","W.W....W.","...WWWW.."};
constexpr std::string_view kTaskbar[]    = {"WWWWWWWWW","W.......W","W.......W","W.......W","W.......W","WWWWWWWWW","WW.W.W..W","WWWWWWWWW","........."};
constexpr std::string_view kFolder[]     = {"WWW......","W..W.....","WWWWWWWWW","W.......W","W.......W","W.......W","WWWWWWWWW",".........","........."};
constexpr std::string_view kLetterA[]    = {"....W....","...WWW...","...W.W...","..WW.WW..","..WWWWW..",".WW...WW.",".WW...WW.","WWW...WWW","........."};
constexpr std::string_view kPrinter[]    = {"..WWWWW..","..W...W..","WWWWWWWWW","W.......W","W.....W.W","WWWWWWWWW","..W...W..","..WWWWW..","........."};
constexpr std::string_view kSpeaker[]    = {"....W....","...WW..W.","WWWWW.W..","WWWWW.W.W","WWWWW.W.W","WWWWW.W..","...WW..W.","....W....","........."};
constexpr std::string_view kMouse[]      = {"....W....","...W.....","..WWWWW..",".WW.W.WW.",".WWWWWWW.",".WWWWWWW.",".WWWWWWW.","..WWWWW..","........."};
constexpr std::string_view kCamera[]     = {"..WWW....","WWWWWWWWW","W..WWW..W","W.W...W.W","W.W...W.W","W..WWW..W","WWWWWWWWW",".........","........."};
constexpr std::string_view kKeyboard[]   = {".........","WWWWWWWWW","W.W.W.W.W","WWWWWWWWW","W.W.W.W.W","WWWWWWWWW","W..WWW..W","WWWWWWWWW","........."};
constexpr std::string_view kGamepad[]    = {".........",".WWWWWWW.","WW.WWW.WW","W...W.W.W","WW.WWW.WW","WWWWWWWWW","WWW...WWW","WW.....WW","........."};
constexpr std::string_view kPen[]        = {".......WW","......WWW",".....WWW.","....WWW..","...WWW...","..WWW....",".WW......","W........","........."};
constexpr std::string_view kSwatches[]   = {"WWWW.WWWW","WWWW.W..W","WWWW.W..W","WWWW.WWWW",".........","WWWW.WWWW","W..W.WWWW","W..W.WWWW","WWWW.WWWW"};
constexpr std::string_view kTablet[]     = {"WWWWWWWWW","W.......W","W.......W","W.......W","W.......W","W.......W","WWWWWWWWW","...WWW...","........."};
constexpr std::string_view kBluetooth[]  = {"...WW....","...W.W...",".W.W..W..","..WW.W...","...WW....","..WW.W...",".W.W..W..","...W.W...","...WW...."};
// clang-format on

// The home page's categories, by frame.
// clang-format off
constexpr Badge kCategories[] = {
    {60, 120, 190,  kComputer},  // 0 System and Maintenance
    {230, 150, 40,  kPeople},    // 1 User Accounts and Family Safety
    {200, 60, 50,   kShield},    // 2 Security
    {190, 80, 170,  kBrush},     // 3 Appearance and Personalization
    {40, 140, 200,  kGlobe},     // 4 Network and Internet
    {70, 150, 110,  kClock},     // 5 Clock, Language, and Region
    {110, 110, 130, kPrinter},   // 6 Hardware and Sound
    {40, 100, 200,  kAccess},    // 7 Ease of Access
    {200, 130, 40,  kParcel},    // 8 Programs
    {90, 110, 150,  kGear},      // 9 Additional Options
};
// clang-format on

// The tasks of the category pages, by frame.
// clang-format off
constexpr Badge kTasks[] = {
    {220, 140, 40,  kPerson},      // 0 User Accounts
    {60, 160, 80,   kParent},      // 1 Parental Controls
    {60, 100, 180,  kCard},        // 2 Windows CardSpace
    {40, 100, 200,  kAccess},      // 3 Ease of Access Center
    {110, 120, 140, kMicrophone},  // 4 Speech Recognition Options
    {200, 130, 40,  kParcel},      // 5 Programs and Features, Get Programs Online
    {90, 130, 80,   kCastle},      // 6 Windows Defender
    {50, 140, 120,  kChecklist},   // 7 Default Programs
    {80, 90, 120,   kSideShow},    // 8 Windows SideShow
    {70, 110, 170,  kSidebar},     // 9 Windows Sidebar Properties
    {70, 150, 110,  kClock},       // 10 Date and Time
    {40, 140, 200,  kGlobe},       // 11 Regional and Language Options
    {240, 170, 30,  kStar},        // 12 Welcome Center
    {90, 130, 160,  kDisk},        // 13 Backup and Restore Center
    {60, 120, 190,  kComputer},    // 14 System
    {40, 150, 70,   kUpdate},      // 15 Windows Update
    {210, 170, 40,  kPlug},        // 16 Power Options
    {50, 120, 210,  kLens},        // 17 Indexing Options
    {210, 90, 40,   kAlert},       // 18 Problem Reports and Solutions
    {60, 150, 170,  kChart},       // 19 Performance Information and Tools
    {100, 110, 120, kChip},        // 20 Device Manager
    {100, 110, 130, kGear},        // 21
    {100, 110, 130, kGear},        // 22 Administrative Tools
    {200, 60, 50,   kShield},      // 23 Security Center
    {190, 80, 50,   kWall},        // 24 Windows Firewall
    {30, 140, 190,  kGlobe},       // 25 Internet Options
    {40, 110, 180,  kNetwork},     // 26 Network and Sharing Center
    {230, 150, 40,  kPeople},      // 27 People Near Me
    {60, 170, 90,   kSync},        // 28 Sync Center
    {190, 80, 170,  kBrush},       // 29 Personalization
    {50, 90, 150,   kTaskbar},     // 30 Taskbar and Start Menu
    {220, 180, 60,  kFolder},      // 31 Folder Options
    {150, 120, 60,  kLetterA},     // 32 Fonts
    {110, 110, 130, kPrinter},     // 33 Printers
    {40, 150, 90,   kPlay},        // 34 AutoPlay
    {120, 130, 150, kSpeaker},     // 35 Sound
    {130, 130, 140, kMouse},       // 36 Mouse
    {80, 90, 110,   kCamera},      // 37 Scanners and Cameras
    {110, 120, 130, kKeyboard},    // 38 Keyboard
    {50, 130, 160,  kPhone},       // 39 Phone and Modem Options
    {90, 90, 110,   kGamepad},     // 40 Game Controllers
    {70, 100, 170,  kPen},         // 41 Pen and Input Devices
    {180, 70, 140,  kSwatches},    // 42 Color Management
    {70, 80, 110,   kTablet},      // 43 Tablet PC Settings
    {30, 90, 200,   kBluetooth},   // 44 Bluetooth Devices
};
// clang-format on

void paint_category(Canvas& c, int frame) { badge(c, kCategoryIcon, kCategoryIcon, kCategories[frame]); }
void paint_task(Canvas& c, int frame) { badge(c, kTaskIcon, kTaskIcon, kTasks[frame]); }

// The shield quartered blue and gold under a dark rim.
void paint_shield(Canvas& c, int) {
    // clang-format off
    constexpr std::string_view kShape[] = {
        ".KKKKKKKKK..",
        "KBBBBYYYYYK.",
        "KBBBBYYYYYK.",
        "KBBBBYYYYYK.",
        "KBBBBYYYYYK.",
        "KYYYYBBBBBK.",
        "KYYYYBBBBBK.",
        ".KYYYBBBBK..",
        ".KYYYBBBBK..",
        "..KYYBBBK...",
        "...KYBBK....",
        "....KKK.....",
        "............",
    };
    // clang-format on
    const Ink inks[] = {
        {.letter = 'K', .colour = make_colour(40, 50, 80)},
        {.letter = 'B', .colour = make_colour(50, 110, 210)},
        {.letter = 'Y', .colour = make_colour(250, 200, 40)},
    };
    picture(c, 0, 0, kShape, inks);
}

// Deep blue glass, lighter at the top, with a faint light edge at the right.
void paint_pane(Canvas& c, int) {
    for (int y = 0; y < kPaneH; ++y) box(c, 0, y, kPaneW, 1, blend(62, 118, 178, 34, 82, 142, y, kPaneH - 1));
    for (int y = 0; y < kPaneH; ++y) box(c, kPaneW - 1, y, 1, 1, blend(120, 170, 215, 80, 130, 185, y, kPaneH - 1));
}

// A white mount with a soft grey rim, as an account picture sits in.
void paint_photo_frame(Canvas& c, int) {
    box(c, 0, 0, kPhotoFrame, kPhotoFrame, make_colour(170, 175, 185));
    for (int y = 1; y < kPhotoFrame - 1; ++y)
        box(c, 1, y, kPhotoFrame - 2, 1, blend(255, 255, 255, 225, 230, 238, y, kPhotoFrame - 2));
}

// The guest: a grey figure on a pale blue ground.
void paint_guest(Canvas& c, int) {
    for (int y = 0; y < kPhoto; ++y) box(c, 0, y, kPhoto, 1, blend(215, 230, 245, 170, 195, 225, y, kPhoto - 1));
    disc(c, 17.5, 12.0, 7.0, make_colour(150, 155, 165));
    for (int y = 22; y < kPhoto; ++y) box(c, 8 - (y - 22) / 2, y, 20 + (y - 22), 1, make_colour(120, 125, 138));
}

}  // namespace

void register_vista_control_panel_sprites(SpriteBank& bank) {
    bank.add({.name = "JVICP1",
              .frames = static_cast<int>(std::size(kCategories)),
              .w = kCategoryIcon,
              .h = kCategoryIcon,
              .paint = paint_category});
    bank.add({.name = "JVIUAC1", .frames = static_cast<int>(std::size(kTasks)), .w = kTaskIcon, .h = kTaskIcon, .paint = paint_task});
    bank.add({.name = "JVIUACopt1", .frames = 1, .w = kShieldW, .h = kShieldH, .paint = paint_shield});
    bank.add({.name = "JVImypcdetbck1", .frames = 1, .w = kPaneW, .h = kPaneH, .paint = paint_pane});
    bank.add({.name = "JVIuserph1", .frames = 1, .w = kPhotoFrame, .h = kPhotoFrame, .paint = paint_photo_frame});
    bank.add({.name = "JVIavatarg1", .frames = 1, .w = kPhoto, .h = kPhoto, .paint = paint_guest});
}

}  // namespace rd

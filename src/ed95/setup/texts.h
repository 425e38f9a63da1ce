// The words of the 95 setup, post-setup and first-start screens, as the system
// shows them ("#" breaks a line).
#pragma once
#include <array>
#include <string_view>

namespace rd::text95 {

// ---------------------------------------------------------------- text mode

inline constexpr std::string_view kSetupBar = " Windows 95 Setup";
// Stands on the row that the first line of kRoutineCheck takes later. Each frame paints the whole
// screen again, so nothing of it is left beneath.
inline constexpr std::string_view kInitialising = "Please wait while Setup initializes.";
// One entry for each text row, drawn from column 4, so an empty entry is a blank row and no # is
// needed. Up to 76 characters fit in the 80 columns; the longest entry has 61. The size is written
// out: a further line needs it raised, and a size too large adds empty rows at the end.
inline constexpr std::array<std::string_view, 6> kRoutineCheck = {
    "Setup is now going to perform a routine check on your system.",
    "",
    "To continue, choose Continue. To quit Setup, choose Exit.",
    "",
    "Setup will check your hard disk for problems before it copies",
    "any files. This may take a few minutes.",
};

// The bar is written from column 0, so the leading space is what keeps the words off the screen's
// edge.
inline constexpr std::string_view kScanDiskBar = " Microsoft ScanDisk";
inline constexpr std::string_view kScanDiskIntro = "ScanDisk is now checking the following areas of drive C:";
// The count sets both pace and layout: paint_disk_check shares its 150 frames out evenly, 30 for
// each of the five, and gives each a row from row 5 on. The progress bar is on row 13, so at most
// eight areas fit above it.
inline constexpr std::array<std::string_view, 5> kScanDiskAreas = {
    "Media descriptor", "File allocation tables", "Directory structure", "File system", "Free space",
};
inline constexpr std::string_view kScanDiskStatus = " ScanDisk is checking drive C for problems...";

// The same question as kExitText, in rows instead of # breaks and with "choose" where the box says
// "click". A change of meaning has to be made in both.
inline constexpr std::array<std::string_view, 5> kExitTextMode = {
    "Windows 95 is not completely set up on your computer.",
    "If you quit Setup now, you will need to run Setup again",
    "to install Windows 95.",
    "",
    "To continue installing Windows 95, choose Resume.",
};

// ---------------------------------------------------------------- graphical setup

inline constexpr std::string_view kPreparingTitle = "Windows 95 Setup";
inline constexpr std::string_view kPreparing =
    "Please wait while Setup prepares the Windows 95#Setup Wizard, which will guide you through the#rest of the Setup process.";

inline constexpr std::string_view kLicenceTitle = "Software License Agreement";
inline constexpr std::string_view kLicenceIntro =
    "Please read the following License Agreement. Use the scroll bar to view#the rest of this agreement.";
// Adjacent literals are joined with nothing between them, so each line brings its own #, and ##
// leaves a blank line. The body is also wrapped to the field, so a line too long for it is broken
// a second time.
inline constexpr std::string_view kLicenceBody =
    "SOFTWARE LICENSE AGREEMENT##"
    "This is an agreement between you and the maker of#"
    "the software. Please read it before you install the#"
    "software. By installing or using it, you agree to its#"
    "terms; if you do not agree, do not install it.##"
    "1. LICENSE. You may install and use one copy of the#"
    "software on one computer.";
inline constexpr std::string_view kLicenceQuestion =
    "Do you accept all the terms of the preceding License Agreement? If you#choose No, Setup will close. To install Windows 95, you must accept#this agreement.";

// The fixed words of one page; page_controls draws the rest for the same step. The rows of
// kWizardPages name their fields, and C++ wants those names in the order declared here, so moving
// a field means changing every row.
struct WizardPage {
    double step;
    std::string_view title;
    // A run of # keeps room for controls: the five in step 3 give four blank lines, and
    // page_controls sets the three kSetupParts in that part of the page, at offsets 55, 67 and 79.
    std::string_view body;
};

// clang-format off
inline constexpr WizardPage kWizardPages[] = {
    {.step =  3, .title = "Windows 95 Setup Wizard",
     .body = "Welcome to Windows 95 Setup!##This Setup Wizard will guide you through the#installation of Windows 95. Setup will take#30 to 60 minutes, in three parts:#####To continue, click Next."},
    {.step =  4, .title = "Choose Directory",
     .body = "Setup will install Windows 95 in the following#directory.##To install Windows 95 in a different directory,#click Other Directory, and then click Next."},
    {.step =  5, .title = "Preparing Directory",
     .body = "Please wait while Setup prepares the directory#and checks for installed components."},
    {.step =  6, .title = "Preparing Directory",
     .body = "Please wait while Setup checks the space#available on drive C."},
    {.step =  7, .title = "Setup Options",
     .body = "Click the type of Setup you prefer, then click Next."},
    {.step =  8, .title = "Get Connected",
     .body = "Windows 95 includes the following communication#tools. You can add them later with Add/Remove#Programs in Control Panel."},
    {.step =  9, .title = "User Information",
     .body = "Type your name below. The name you type will be#used by programs you install later to identify#you as the owner of this copy of Windows."},
    {.step = 10, .title = "Analyzing Your Computer",
     .body = "Setup will now search for the hardware devices on#your computer.##Do you want Setup to detect all the hardware#on your computer?"},
    {.step = 11, .title = "Analyzing Your Computer",
     .body = "Setup is checking for hardware devices. This may#take several minutes.##If your computer stops for a long time during#detection, restart it and run Setup again."},
    {.step = 12, .title = "Windows Components",
     .body = "Setup has listed the components recommended#for your computer. Do you want to install them?"},
    {.step = 13, .title = "Startup Disk",
     .body = "If you ever have a problem starting Windows,#a startup disk lets you start your computer and#run programs that can help you fix it.##Setup recommends that you create one."},
    {.step = 14, .title = "Start Copying Files",
     .body = "Setup is now ready to copy the Windows 95 files#to your computer.##To start copying files, click Next.##To review or change any of your settings, click#Back."},
};
// clang-format on

inline constexpr std::array<std::string_view, 3> kSetupParts = {
    "Collecting information about your computer",
    "Copying Windows 95 files to your computer",
    "Restarting your computer and finishing Setup",
};

inline constexpr std::string_view kDirectoryDefault = "C:\\WINDOWS";
inline constexpr std::string_view kDirectoryOther = "Other directory";
// Steps 5 and 6 have the same title and the same kind of bar; this line and the next one, with the
// body, tell them apart.
inline constexpr std::string_view kCheckingComponents = "Checking for installed components...";
inline constexpr std::string_view kCheckingSpace = "Checking disk space...";

struct SetupOption {
    std::string_view name;
    // Starts 14 pixels below the name, with options 40 apart, so 26 are left. At the 12 pixels a
    // row of the first page's list, two lines take 24; a third would run into the next option.
    std::string_view explanation;
};
// The outer braces are for std::array, the inner ones for the plain array inside it; with one pair
// the first entry would be taken for the whole array. The order counts as well: page_controls
// marks the first entry as chosen.
inline constexpr std::array<SetupOption, 4> kSetupOptions = {{
    {.name = "Typical",  .explanation = "Recommended for most computers."},
    {.name = "Portable", .explanation = "Windows will be installed with options for#portable computers."},
    {.name = "Compact",  .explanation = "To save disk space, Windows will be installed#with the minimum required options."},
    {.name = "Custom",   .explanation = "You may customize the available Setup options.#For advanced users."},
}};

inline constexpr std::array<std::string_view, 3> kConnections = {
    "The Microsoft Network", "Microsoft Mail", "Microsoft Fax",
};

inline constexpr std::string_view kNameLabel = "Name:";
inline constexpr std::string_view kNameMessageTitle = "User Information";
inline constexpr std::string_view kNameMessage = "You must type your name#before Setup can continue.";

// page_options paints its first label as chosen, so the recommended answer has to be the one
// passed first.
inline constexpr std::string_view kDetectYes = "Yes (Recommended)";
inline constexpr std::string_view kDetectNo = "No, I want to modify the hardware list.";
inline constexpr std::string_view kDetectionProgress = "Detection progress";
// The size sets the pace: six names in 180 frames stay 30 each, while nine would stay only 20.
inline constexpr std::array<std::string_view, 6> kDetected = {
    "Checking for: Bus and system devices",
    "Checking for: Display adapter",
    "Checking for: Keyboard and mouse",
    "Checking for: Disk controllers",
    "Checking for: Sound, MIDI, or video capture",
    "Checking for: Network adapter",
};
// The only one of the wizard's paired answers with a line break. Another pair that wraps needs a
// wider gap passed to page_options too.
inline constexpr std::string_view kComponentsCommon = "Install the most common components#(Recommended)";
inline constexpr std::string_view kComponentsList = "Show me the list of components so I can choose";
inline constexpr std::string_view kStartupDiskYes = "Yes, I want a startup disk (Recommended).";
inline constexpr std::string_view kStartupDiskNo = "No, I do not want a startup disk.";

inline constexpr std::string_view kExitTitle = "Exit Setup";
// Names the Resume button, whose label is written in paint_exit_box; a new label has to be changed
// there in both branches, here and in kExitTextMode.
inline constexpr std::string_view kExitText =
    "Windows 95 is not completely set up on your computer.#If you quit Setup now, you will need to run Setup#again to install Windows 95.##To continue installing Windows 95, click Resume.";

// ---------------------------------------------------------------- post-setup

inline constexpr std::array<std::string_view, 3> kBillboards = {
    "Easier to use#Start programs, find your files, and switch#between tasks with one click.",
    "Faster#Windows 95 is a 32-bit system that runs#several programs at the same time.",
    "More fun#Play games, movies and sound as they#were meant to be seen and heard.",
};
inline constexpr std::string_view kCopyingTitle = "Copying Files...";
inline constexpr std::string_view kCopyingText = "Setup is copying Windows 95 files to your computer.";
inline constexpr std::array<std::string_view, 12> kCopiedFiles = {
    "kernel32.dll", "user.exe",     "gdi.exe",     "shell32.dll", "explorer.exe", "commctrl.dll",
    "comdlg32.dll", "mmsystem.dll", "vmm32.vxd",   "regedit.exe", "progman.exe",  "winfile.exe",
};
inline constexpr std::string_view kSkip = "Skip";

// The preparing, restart, items and done titles have the same words but constants of their own:
// one can be reworded alone, and a change meant for all has to be made five times.
inline constexpr std::string_view kFinishedTitle = "Windows 95 Setup";
inline constexpr std::string_view kFinishedText =
    "Setup has finished copying files to your computer.##To finish setting up Windows 95, Setup needs to#restart your computer.";
// The three spaces after each # belong to the string and indent the four tasks under their
// heading.
inline constexpr std::string_view kFinishedDetails =
    "After the restart, Setup will:#   Update your configuration files#   Set up your hardware#   Set up Control Panel, the Start menu and Help#   Ask you for your time zone";
inline constexpr std::string_view kDetailsMore = "Details >>";
inline constexpr std::string_view kDetailsLess = "<< Details";
// kPrinterText tells the user to click Finish, so a new word here has to be carried over to it.
inline constexpr std::string_view kFinish = "Finish";

inline constexpr std::string_view kRestartTitle = "Windows 95 Setup";
inline constexpr std::string_view kRestartText =
    "Setup will now restart your computer.##Remove any disks from your floppy disk#drives, and then click OK.";
inline constexpr std::array<std::string_view, 2> kUpdatingConfiguration = {
    "Please wait while Setup updates your configuration files.",
    "This may take a few minutes...",
};
inline constexpr std::string_view kFirstRun = "Getting ready to run Windows for the first time...";

inline constexpr std::string_view kItemsTitle = "Windows 95 Setup";
inline constexpr std::string_view kItemsIntro = "Windows is now setting up the following items:";
// timing.h gives an item 40 frames and the whole step 160, time for four: the step is left as the
// clock comes to the fifth, the time zone. One more item before it needs 40 more frames in
// kTimedSteps.
inline constexpr std::array<std::string_view, 5> kItems = {
    "Control Panel", "Programs on the Start menu", "Windows Help", "MS-DOS program settings", "Time zone",
};

inline constexpr std::string_view kTimeZoneTitle = "Date/Time Properties";
inline constexpr std::string_view kDateTimeTab = "Date & Time";
inline constexpr std::string_view kTimeZoneTab = "Time Zone";
inline constexpr std::string_view kTimeZone = "(GMT-08:00) Pacific Time (US & Canada); Tijuana";
inline constexpr std::string_view kDaylightSaving = "Automatically adjust clock for daylight saving changes";
inline constexpr std::string_view kClose = "Close";

inline constexpr std::string_view kDoneTitle = "Windows 95 Setup";
// The breaks are set by hand and no line is longer than 35 characters; reworded text has to be
// broken anew to keep that width.
inline constexpr std::string_view kDoneText =
    "Setup has finished configuring your#computer. Windows will now restart#and start for the first time.";

// ---------------------------------------------------------------- first start

inline constexpr std::string_view kNewHardwareTitle = "New Hardware Found";
inline constexpr std::string_view kNewHardwareDevice = "Plug and Play Monitor";
inline constexpr std::string_view kNewHardwareText = "Windows has found new hardware and is#installing the software for it.";

inline constexpr std::string_view kInsertDiskTitle = "Insert Disk";
// The # falls inside the disk's name, here and in kCopyFilesText, so a search for the whole name
// finds neither.
inline constexpr std::string_view kInsertDiskText =
    "Please insert the disk labeled 'Windows 95#CD-ROM', and then click OK.";

inline constexpr std::string_view kCopyFilesTitle = "Copying Files...";
inline constexpr std::string_view kCopyFilesText =
    "The file 'monitor.inf' on Windows 95#CD-ROM cannot be found.##Insert Windows 95 CD-ROM in the#selected drive, and then click OK.";
inline constexpr std::string_view kCopyFrom = "Copy files from:";
inline constexpr std::string_view kCopySource = "D:\\WIN95";
inline constexpr std::string_view kSkipFile = "Skip File";
// Five lines, the middle one blank. The folder repeats kCopySource and the file is the one
// kCopyFilesText names, so the three have to be changed together.
inline constexpr std::string_view kCopyingSource = "Source:#D:\\WIN95\\MONITOR.INF##Destination:#C:\\WINDOWS\\INF";

inline constexpr std::string_view kDatabaseTitle = "Windows 95";
inline constexpr std::string_view kDatabaseText = "Windows is building the driver#information database.";

inline constexpr std::string_view kPrinterTitle = "Add Printer Wizard";
inline constexpr std::string_view kPrinterText =
    "Windows did not find a printer connected#to your computer.##To install a printer later, open My#Computer, double-click the Printers#folder, and then double-click Add#Printer.##Click Finish to close this wizard.";
// paint_wizard_page writes its own "< Back" and does not read this one; new wording has to be put
// in both places.
inline constexpr std::string_view kBack = "< Back";

inline constexpr std::string_view kReadyTitle = "Windows 95";
inline constexpr std::string_view kReadyText =
    "Windows 95 is now set up on your computer.##To begin, click the Start button.";

// ---------------------------------------------------------------- start-up and shut-down

inline constexpr std::string_view kStartingWindows = "Starting Windows 95...";
inline constexpr std::string_view kShuttingDown = "Please wait while your computer shuts down.";
// One entry for each line, as paint_shut_down_screen centres every line by itself, at y 140 and
// 140 + 36 = 176; a third would come at 212.
inline constexpr std::array<std::string_view, 2> kSafeToTurnOff = {"It's now safe to turn off", "your computer."};

}  // namespace rd::text95

// The screens of the text-mode setup: their texts, lists, gauges and status
// lines, and the timers of the screens that move on by themselves.
#include <algorithm>
#include <iterator>
#include <string>

#include "core/game.h"
#include "nt4/setup/hardware_lists.h"
#include "core/progress_names.h"
#include "nt4/setup/text_setup.h"

namespace rd {

namespace {

constexpr const char* kFont = "nt4text";

// One line of a screen's text: its row, its column and whether it is bright.
struct TextLine {
    // Rows and columns count character cells; put turns them into pixels. The text views a string
    // literal, so the tables can be built at compile time and kept for good.
    int row;
    int col;
    std::string_view text;
    bool bright = false;
};

// clang-format off
constexpr TextLine kWelcome[] = {
    {.row = 4,  .col = 3, .text = "Welcome to Setup.", .bright = true},
    {.row = 6,  .col = 3, .text = "The Setup program for the Microsoft(R) Windows NT(TM) operating"},
    {.row = 7,  .col = 3, .text = "system version 4.0 prepares Windows NT to run on your computer."},
    {.row = 10, .col = 5, .text = "\xE2\x80\xA2  To learn more about Windows NT Setup before continuing,"},
    {.row = 11, .col = 5, .text = "   press F1."},
    {.row = 13, .col = 5, .text = "\xE2\x80\xA2  To set up Windows NT now, press ENTER."},
    {.row = 15, .col = 5, .text = "\xE2\x80\xA2  To repair a damaged Windows NT version 4.0 installation,"},
    {.row = 16, .col = 5, .text = "   press R."},
    {.row = 18, .col = 5, .text = "\xE2\x80\xA2  To quit Setup without installing Windows NT, press F3."},
};
// A bullet is the three UTF-8 bytes E2 80 A2. The space after the escape matters, since a digit or
// a letter from A to F placed there would be read as part of the last hex escape. The lines that
// continue a bullet begin with three spaces to stand under its text.
constexpr TextLine kStorageIntro[] = {
    {.row = 4,  .col = 3, .text = "Setup automatically detects floppy disk controllers and standard"},
    {.row = 5,  .col = 3, .text = "ESDI/IDE hard disks without user intervention. However, on some"},
    {.row = 6,  .col = 3, .text = "computers detection of certain other mass storage devices, such"},
    {.row = 7,  .col = 3, .text = "as SCSI adapters and CD-ROM drives, can cause the computer to"},
    {.row = 8,  .col = 3, .text = "become unresponsive or to malfunction temporarily."},
    {.row = 10, .col = 3, .text = "For this reason, you can bypass Setup's mass storage device"},
    {.row = 11, .col = 3, .text = "detection and manually select SCSI adapters, CD-ROM drives, and"},
    {.row = 12, .col = 3, .text = "special disk controllers for installation."},
    {.row = 15, .col = 5, .text = "\xE2\x80\xA2  To continue, press ENTER."},
    {.row = 16, .col = 5, .text = "   Setup will attempt to detect mass storage devices in your"},
    {.row = 17, .col = 5, .text = "   computer."},
    {.row = 19, .col = 5, .text = "\xE2\x80\xA2  To skip mass storage device detection, press S."},
    {.row = 20, .col = 5, .text = "   Setup will allow you to manually select SCSI adapters,"},
    {.row = 21, .col = 5, .text = "   CD-ROM drives, and special disk controllers for installation."},
};
constexpr TextLine kStorageFound[] = {
    {.row = 4,  .col = 3, .text = "Setup has recognized the following mass storage devices in your"},
    {.row = 5,  .col = 3, .text = "computer:"},
    {.row = 7,  .col = 9, .text = "IDE CD-ROM (ATAPI 1.2)/PCI IDE Controller", .bright = true},
    {.row = 10, .col = 5, .text = "\xE2\x80\xA2  To specify additional SCSI adapters, CD-ROM drives, or special"},
    {.row = 11, .col = 5, .text = "   disk controllers for use with Windows NT, including those for"},
    {.row = 12, .col = 5, .text = "   which you have a device support disk from a mass storage device"},
    {.row = 13, .col = 5, .text = "   manufacturer, press S."},
    {.row = 15, .col = 5, .text = "\xE2\x80\xA2  If you do not have any device support disks from a mass storage"},
    {.row = 16, .col = 5, .text = "   device manufacturer, or do not want to specify additional"},
    {.row = 17, .col = 5, .text = "   mass storage devices for use with Windows NT, press ENTER."},
};
// The three licence tables are pages 0 to 2 of one screen; kLicenceText joins them and
// multipurposes3 picks the page. Each table restarts at row 4, below the header on rows 1 and 2.
constexpr TextLine kLicence[] = {
    {.row = 4,  .col = 3, .text = "MICROSOFT LICENSE AGREEMENT", .bright = true},
    {.row = 5,  .col = 3, .text = "Microsoft Windows NT Server, version 4.0"},
    {.row = 7,  .col = 3, .text = "IMPORTANT - READ CAREFULLY: This License Agreement is a legal"},
    {.row = 8,  .col = 3, .text = "agreement between you (either an individual or a single entity)"},
    {.row = 9,  .col = 3, .text = "and the manufacturer of the software product identified above,"},
    {.row = 10, .col = 3, .text = "which includes computer software and may include associated"},
    {.row = 11, .col = 3, .text = "media, printed materials, and online or electronic documentation."},
    {.row = 12, .col = 3, .text = "By installing, copying or otherwise using the software product,"},
    {.row = 13, .col = 3, .text = "you agree to be bound by the terms of this License Agreement."},
    {.row = 14, .col = 3, .text = "If you do not agree to the terms of this License Agreement, do"},
    {.row = 15, .col = 3, .text = "not install or use the software product."},
    {.row = 17, .col = 3, .text = "1. GRANT OF LICENSE. This License Agreement grants you the"},
    {.row = 18, .col = 3, .text = "   following rights:"},
    {.row = 19, .col = 3, .text = "   * Installation and Use. You may install and use one copy of"},
    {.row = 20, .col = 3, .text = "     the software product on a single computer."},
    {.row = 21, .col = 3, .text = "   * Client Access. Each computer that connects to the server"},
    {.row = 22, .col = 3, .text = "     software needs a Client Access License, either for the"},
    {.row = 23, .col = 3, .text = "     server (Per Server) or for the client computer (Per Seat)."},
    {.row = 25, .col = 3, .text = "2. DESCRIPTION OF OTHER RIGHTS AND LIMITATIONS."},
    {.row = 26, .col = 3, .text = "   * Limitations on Reverse Engineering, Decompilation and"},
    {.row = 27, .col = 3, .text = "     Disassembly. You may not reverse engineer, decompile, or"},
    {.row = 28, .col = 3, .text = "     disassemble the software product, except and only to the"},
    {.row = 29, .col = 3, .text = "     extent that applicable law expressly permits it."},
    {.row = 30, .col = 3, .text = "   * Separation of Components. The software product is licensed"},
    {.row = 31, .col = 3, .text = "     as a single product. Its parts may not be separated."},
};
constexpr TextLine kLicence2[] = {
    {.row = 4,  .col = 3, .text = "   * Rental. You may not rent or lease the software product."},
    {.row = 5,  .col = 3, .text = "   * Software Transfer. You may permanently transfer all of your"},
    {.row = 6,  .col = 3, .text = "     rights under this License Agreement, provided you retain no"},
    {.row = 7,  .col = 3, .text = "     copies, you transfer all of the software product, and the"},
    {.row = 8,  .col = 3, .text = "     recipient agrees to the terms of this License Agreement."},
    {.row = 9,  .col = 3, .text = "   * Termination. Without prejudice to any other rights, the"},
    {.row = 10, .col = 3, .text = "     manufacturer may terminate this License Agreement if you fail"},
    {.row = 11, .col = 3, .text = "     to comply with its terms and conditions. In such event, you"},
    {.row = 12, .col = 3, .text = "     must destroy all copies of the software product."},
    {.row = 14, .col = 3, .text = "3. COPYRIGHT. All title and copyrights in and to the software"},
    {.row = 15, .col = 3, .text = "   product (including but not limited to any images, text and"},
    {.row = 16, .col = 3, .text = "   applets incorporated into it), the accompanying printed"},
    {.row = 17, .col = 3, .text = "   materials, and any copies of the software product are owned"},
    {.row = 18, .col = 3, .text = "   by Microsoft or its suppliers. The software product is"},
    {.row = 19, .col = 3, .text = "   protected by copyright laws and international treaty"},
    {.row = 20, .col = 3, .text = "   provisions."},
    {.row = 22, .col = 3, .text = "4. DUAL-MEDIA SOFTWARE. You may receive the software product in"},
    {.row = 23, .col = 3, .text = "   more than one medium. Regardless of the type or size of medium"},
    {.row = 24, .col = 3, .text = "   you receive, you may use only one medium that is appropriate"},
    {.row = 25, .col = 3, .text = "   for your single computer."},
    {.row = 27, .col = 3, .text = "5. PRODUCT SUPPORT. Product support for the software product is"},
    {.row = 28, .col = 3, .text = "   not provided by Microsoft or its subsidiaries. For product"},
    {.row = 29, .col = 3, .text = "   support, please refer to the manufacturer's support number"},
    {.row = 30, .col = 3, .text = "   provided in the documentation for the computer."},
};
// The page that asks for the answer. It has to stay last, because text_setup_legends offers the F8
// legend on page kLicencePages - 1.
constexpr TextLine kLicence3[] = {
    {.row = 4,  .col = 3, .text = "6. LIMITED WARRANTY. The manufacturer warrants that the software"},
    {.row = 5,  .col = 3, .text = "   product will perform substantially in accordance with the"},
    {.row = 6,  .col = 3, .text = "   accompanying written materials for a period of ninety (90)"},
    {.row = 7,  .col = 3, .text = "   days from the date of receipt."},
    {.row = 9,  .col = 3, .text = "7. NO OTHER WARRANTIES. To the maximum extent permitted by"},
    {.row = 10, .col = 3, .text = "   applicable law, the manufacturer and its suppliers disclaim"},
    {.row = 11, .col = 3, .text = "   all other warranties, either express or implied, including,"},
    {.row = 12, .col = 3, .text = "   but not limited to implied warranties of merchantability and"},
    {.row = 13, .col = 3, .text = "   fitness for a particular purpose."},
    {.row = 15, .col = 3, .text = "8. NO LIABILITY FOR CONSEQUENTIAL DAMAGES. To the maximum extent"},
    {.row = 16, .col = 3, .text = "   permitted by applicable law, in no event shall the manufacturer"},
    {.row = 17, .col = 3, .text = "   or its suppliers be liable for any damages whatsoever arising"},
    {.row = 18, .col = 3, .text = "   out of the use of or inability to use this software product."},
    {.row = 20, .col = 3, .text = "Should you have any questions concerning this License Agreement,"},
    {.row = 21, .col = 3, .text = "please contact the manufacturer of your computer."},
    {.row = 24, .col = 3, .text = "If you agree to all of the terms of this License Agreement,"},
    {.row = 25, .col = 3, .text = "press F8. If you do not agree, press ESC and Setup will not"},
    {.row = 26, .col = 3, .text = "install Windows NT."},
};
// Rows 7 to 13 are left free for the component list, which paint_hardware fills in.
constexpr TextLine kHardware[] = {
    {.row = 4,  .col = 3, .text = "Setup has determined that your computer contains the following"},
    {.row = 5,  .col = 3, .text = "hardware and software components."},
    {.row = 16, .col = 3, .text = "If you want to change any item in the list, press the UP or DOWN"},
    {.row = 17, .col = 3, .text = "ARROW key to move the highlight to the item you want to change."},
    {.row = 18, .col = 3, .text = "Then press ENTER to see alternatives for that item."},
    {.row = 20, .col = 3, .text = "When all the items in the list are correct, move the highlight to"},
    {.row = 21, .col = 3, .text = "\"The above list matches my computer\" and press ENTER."},
};
constexpr TextLine kHardwareList[] = {
    {.row = 4,  .col = 3, .text = "You have asked to change the type of a component to be installed."},
    {.row = 6,  .col = 5, .text = "\xE2\x80\xA2  To select an item from the following list, use the UP or"},
    {.row = 7,  .col = 5, .text = "   DOWN ARROW key to move the highlight, and then press ENTER."},
    {.row = 8,  .col = 5, .text = "\xE2\x80\xA2  To return to the previous screen without changes, press ESC."},
};
// Rows 18 and 22 head the two disks, and each partition is drawn two rows below its disk, at 20
// and 24 from kPartitionRows. The sizes written here appear again in kPartitionSizes and have to
// change together.
constexpr TextLine kPartition[] = {
    {.row = 4,  .col = 3, .text = "The list below shows existing partitions and spaces available for"},
    {.row = 5,  .col = 3, .text = "creating new partitions."},
    {.row = 7,  .col = 3, .text = "Use the UP and DOWN ARROW keys to move the highlight to an item in"},
    {.row = 8,  .col = 3, .text = "the list."},
    {.row = 10, .col = 5, .text = "\xE2\x80\xA2  To install Windows NT on the highlighted partition or"},
    {.row = 11, .col = 5, .text = "   unpartitioned space, press ENTER."},
    {.row = 13, .col = 5, .text = "\xE2\x80\xA2  To create a partition in the unpartitioned space, press C."},
    {.row = 15, .col = 5, .text = "\xE2\x80\xA2  To delete the highlighted partition, press D."},
    {.row = 18, .col = 5, .text = "1028 MB Disk 0 at Id 0 on bus 0 on atapi"},
    {.row = 22, .col = 5, .text = "2047 MB Disk 1 at Id 1 on bus 0 on atapi"},
};
// Row 5 is left for the disk line and rows 15 and 16 for the file systems, which paint_body draws.
constexpr TextLine kFormatChoice[] = {
    {.row = 4,  .col = 3, .text = "A new partition for Windows NT has been created on"},
    {.row = 6,  .col = 3, .text = "This partition must now be formatted."},
    {.row = 8,  .col = 3, .text = "From the list below, select a file system for the new partition."},
    {.row = 9,  .col = 3, .text = "Use the UP and DOWN ARROW keys to move the highlight to the"},
    {.row = 10, .col = 3, .text = "selection you want and then press ENTER."},
    {.row = 12, .col = 3, .text = "If you want to select a different partition for Windows NT,"},
    {.row = 13, .col = 3, .text = "press ESC."},
};
constexpr TextLine kFormatting[] = {
    {.row = 12, .col = 14, .text = "Please wait while Setup formats the partition"},
};
// The gap between rows 5 and 10 holds the typed path, drawn on row 7.
constexpr TextLine kDirectory[] = {
    {.row = 4,  .col = 3, .text = "Setup installs Windows NT files onto your hard disk. Choose the"},
    {.row = 5,  .col = 3, .text = "location where you want these files to be installed:"},
    {.row = 10, .col = 3, .text = "To change the suggested location, press the BACKSPACE key to"},
    {.row = 11, .col = 3, .text = "delete characters and then type the directory where you want"},
    {.row = 12, .col = 3, .text = "Windows NT installed."},
};
constexpr TextLine kExamineAsk[] = {
    {.row = 4,  .col = 3, .text = "Setup will now examine your hard disk(s) for corruption."},
    {.row = 6,  .col = 3, .text = "In addition to a basic examination, Setup can perform a more"},
    {.row = 7,  .col = 3, .text = "exhaustive secondary examination of some hard disks. This can"},
    {.row = 8,  .col = 3, .text = "take several minutes on large or very full drives."},
    {.row = 10, .col = 5, .text = "\xE2\x80\xA2  To allow Setup to perform an exhaustive secondary examination"},
    {.row = 11, .col = 5, .text = "   of your hard disk(s), press ENTER."},
    {.row = 13, .col = 5, .text = "\xE2\x80\xA2  To skip the exhaustive examination, press ESC."},
};
constexpr TextLine kExamining[] = {
    {.row = 12, .col = 16, .text = "Please wait while Setup examines your disks."},
};
constexpr TextLine kCopying[] = {
    {.row = 10, .col = 13, .text = "Please wait while Setup copies files to the hard disk."},
};
constexpr TextLine kRestart[] = {
    {.row = 4,  .col = 3, .text = "This portion of Setup has completed successfully."},
    {.row = 6,  .col = 3, .text = "If there is a floppy disk in drive A:, remove it."},
    {.row = 8,  .col = 3, .text = "Press ENTER to restart your computer."},
    {.row = 9,  .col = 3, .text = "When your computer restarts, Setup will continue."},
};

// A plain array cannot have zero entries, so a screen without legends gets one with an empty
// caption, which shows no text.
constexpr TextLegend kNoLegends[]        = {{.caption = "",                       .key = TextKey::None}};
// The key is kept beside the caption rather than read out of it. F3=Exit has TextKey::None, so its
// caption stands for no key here.
constexpr TextLegend kContinueLegends[]  = {{.caption = "ENTER=Continue",         .key = TextKey::Enter},
                                            {.caption = "F3=Exit",                .key = TextKey::None}};
constexpr TextLegend kWelcomeLegends[]   = {{.caption = "ENTER=Continue",         .key = TextKey::Enter},
                                            {.caption = "R=Repair",               .key = TextKey::None},
                                            {.caption = "F1=Help",                .key = TextKey::None},
                                            {.caption = "F3=Exit",                .key = TextKey::None}};
constexpr TextLegend kStorageLegends[]   = {{.caption = "S=Specify Additional Device", .key = TextKey::None},
                                            {.caption = "ENTER=Continue",         .key = TextKey::Enter},
                                            {.caption = "F3=Exit",                .key = TextKey::None}};
constexpr TextLegend kLicenceLegends[]   = {{.caption = "PAGE DOWN=Next Page",    .key = TextKey::Next}};
// The F8 legend carries TextKey::Enter, so agreeing reaches a reader of the legends as Enter even
// though the caption names F8.
constexpr TextLegend kAgreeLegends[]     = {{.caption = "F8=I agree",             .key = TextKey::Enter},
                                            {.caption = "ESC=I do not agree",     .key = TextKey::None},
                                            {.caption = "PAGE UP=Previous Page",  .key = TextKey::Previous}};
constexpr TextLegend kListLegends[]      = {{.caption = "ENTER=Select",           .key = TextKey::Enter},
                                            {.caption = "ESC=Cancel",             .key = TextKey::Escape}};
constexpr TextLegend kPartitionLegends[] = {{.caption = "ENTER=Install",          .key = TextKey::Enter},
                                            {.caption = "C=Create Partition",     .key = TextKey::None},
                                            {.caption = "F3=Exit",                .key = TextKey::None}};
constexpr TextLegend kFormatLegends[]    = {{.caption = "ENTER=Continue",         .key = TextKey::Enter},
                                            {.caption = "ESC=Cancel",             .key = TextKey::Escape}};
constexpr TextLegend kExamineLegends[]   = {{.caption = "ENTER=Continue",         .key = TextKey::Enter},
                                            {.caption = "ESC=Skip Exhaustive Examination", .key = TextKey::Escape}};
constexpr TextLegend kRestartLegends[]   = {{.caption = "ENTER=Restart Computer", .key = TextKey::Enter}};

// Holds what a screen shows whatever its state: fixed text and status bar captions. Both spans
// view the tables above, which last as long as the program. Whatever depends on a choice or a
// counter is left to paint_body.
struct ScreenRow {
    std::span<const TextLine> lines;
    std::span<const TextLegend> legends;
    int timer = 0;               // frames after which a screen without keys moves on, 0 none
};

// In the order of TextSetupScreen.
constexpr ScreenRow kScreens[] = {
    {.lines = {},              .legends = kNoLegends},
    {.lines = kWelcome,        .legends = kWelcomeLegends},
    {.lines = kStorageIntro,   .legends = kContinueLegends},
    {.lines = {},              .legends = kNoLegends,         .timer = 60},
    {.lines = kStorageFound,   .legends = kStorageLegends},
    {.lines = {},              .legends = kLicenceLegends},  // its pages: paint_body
    {.lines = kHardware,       .legends = kContinueLegends},
    {.lines = kHardwareList,   .legends = kListLegends},
    {.lines = kPartition,      .legends = kPartitionLegends},
    {.lines = kFormatChoice,   .legends = kFormatLegends},
    {.lines = kFormatting,     .legends = kNoLegends,         .timer = 150},
    {.lines = kDirectory,      .legends = kContinueLegends},
    {.lines = kExamineAsk,     .legends = kExamineLegends},
    {.lines = kExamining,      .legends = kNoLegends,         .timer = 120},
    {.lines = kCopying,        .legends = kNoLegends},
    {.lines = kRestart,        .legends = kRestartLegends},
};
// multipurposes indexes the table, so the rows must follow the enumeration. The check catches a
// missing or extra row but not two that are swapped.
static_assert(std::size(kScreens) == kTextRestart + 1);

constexpr std::span<const TextLine> kLicenceText[] = {kLicence, kLicence2, kLicence3};
static_assert(std::size(kLicenceText) == kLicencePages);

// The letters, sizes and rows of the partitions are parallel and share one index. The assertion
// compares just the letters with kPartitions, so the other two must be kept at the same length by
// hand.
constexpr std::string_view kPartitionLetters[] = {"C", "D"};
constexpr std::string_view kPartitionSizes[]   = {"1028", "2047"};
constexpr int kPartitionRows[]                 = {20, 24};
static_assert(std::size(kPartitionLetters) == kPartitions);

constexpr std::string_view kFileSystemRows[] = {
    "Format the partition using the FAT file system",
    "Format the partition using the NTFS file system",
};
static_assert(std::size(kFileSystemRows) == kFileSystems);

// The components found, in the order of the hardware list; -1 is the one that
// cannot be changed here.
struct HardwareRow {
    // Padded on the left to 16 characters, so that the colons line up in one column.
    std::string_view label;
    int list;
};
// The row number is the choice on the hardware screen, and multipurposes3 holds it while the list
// of alternatives is shown.
constexpr HardwareRow kHardwareLabels[] = {
    {.label = "       Computer:", .list = kHardwareComputer},
    {.label = "        Display:", .list = kHardwareDisplay},
    {.label = "       Keyboard:", .list = -1},
    {.label = "Keyboard Layout:", .list = kHardwareLayout},
    {.label = "Pointing Device:", .list = kHardwarePointer},
};
// The five components take rows 7 to 11; row 12 stays blank before the line that accepts the list.
constexpr int kHardwareTopRow   = 7;
constexpr int kNoChangesRow     = 13;
// Labels start at column 7 and are 16 wide, so 24 leaves one blank column after the colon.
constexpr int kHardwareValueCol = 24;
// Loading counts from kCopyCounterStart as well: 40 plus the clock reaches 198 at frame 158.
constexpr int kDriverCounterEnd = 198;   // the last driver name's counter
constexpr int kCopyCounterStart = 40;
constexpr int kCopyCounterEnd   = 2318;
// The counter has 2278 counts to cover from 40 to 2318, so at 8 a frame the copy takes 285 frames.
constexpr int kCopyCountsPerFrame = 8;
// A bar of 40 columns starting at column 20 is centred on the 80 column screen.
constexpr int kGaugeCol = 20, kGaugeRow = 15, kGaugeCols = 40;
// clang-format on

const ScreenRow& screen_row(const Game& g) {
    // An index outside the table falls back to the first or last screen instead of reading past
    // the array.
    return kScreens[static_cast<size_t>(std::clamp(g.multipurposes, 0, static_cast<int>(kTextRestart)))];
}

// The column comes before the row here, the reverse of TextLine. The font and left alignment set
// by paint_text_setup are relied on; with another alignment the text would not start at its cell.
void put(Game& g, int col, int row, std::string_view s, int colour) {
    g.cv.text_colour(text_setup_x(col), text_setup_y(row), s, colour);
}

void put_lines(Game& g, std::span<const TextLine> lines) {
    for (const TextLine& l : lines) put(g, l.col, l.row, l.text, l.bright ? kTextSetupWhite : kTextSetupGrey);
}

// A row of a list: the highlight is the grey bar with the text in the screen's blue.
void put_choice(Game& g, int col, int row, int cols, std::string_view s, bool chosen) {
    // The bar goes down first, since the text is drawn over it. cols sets the bar's width alone
    // and does not cut a longer text.
    if (chosen) {
        const Rect r = text_setup_cells(col, row, cols);
        g.cv.sprite_stretched("xpselpart1", 0, r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1);
    }
    put(g, col, row, s, chosen ? kTextSetupBlue : kTextSetupGrey);
}

void header(Game& g, std::string_view title) {
    put(g, 1, 1, title, kTextSetupWhite);
    std::string rule;
    // Adds one rule character, three bytes long, for each byte of the title. The rule is as wide
    // as the title while titles are plain ASCII: 16 characters for Windows NT Setup.
    for (size_t i = 0; i < title.size(); ++i) rule += "\xE2\x95\x90";  // the double line under it
    put(g, 1, 2, rule, kTextSetupWhite);
}

void status_line(Game& g, std::span<const TextLegend> legends, std::string_view message) {
    const Rect bar = text_setup_cells(0, kTextStatusRow, 80);
    g.cv.set_colour(kTextSetupGrey);
    // Filled down to the screen's bottom edge rather than one row high, so no strip of blue is
    // left under the last row.
    g.cv.fill_box(bar.x1, bar.y1, bar.x2 - bar.x1, g.cv.screen().height() - bar.y1);
    // A message takes the whole line, so legends show just while there is none.
    if (!message.empty()) {
        put(g, 2, kTextStatusRow, message, kTextSetupBlack);
        return;
    }
    for (int i = 0; i < static_cast<int>(legends.size()); ++i) {
        // The place comes from the function other code can call too, so asking where a legend is
        // gives the spot it was drawn at.
        const Rect r = text_setup_legend_place(legends, i);
        g.cv.text_colour(r.x1, r.y1, legends[static_cast<size_t>(i)].caption, kTextSetupBlack);
    }
}

// A gauge in a double-line frame: the percentage above a yellow bar.
void gauge(Game& g, std::string_view caption, int percent) {
    // The frame is two columns wider than the bar on both sides and five rows high, rows 13 to 17:
    // one row for the border, then the caption, the percentage, the bar and the border again.
    const Rect top = text_setup_cells(kGaugeCol - 2, kGaugeRow - 2, kGaugeCols + 4);
    const Rect frame{top.x1, top.y1, top.x2, top.y2 + 4 * kTextSetupRowH};
    g.cv.set_colour(kTextSetupGrey);
    // x2 and y2 lie one past the last pixel, as the widths x2 - x1 show, hence the -1 for the far
    // corner. The second outline three pixels further in makes the double line.
    g.cv.rect(frame.x1, frame.y1, frame.x2 - 1, frame.y2 - 1, true);
    g.cv.rect(frame.x1 + 3, frame.y1 + 3, frame.x2 - 4, frame.y2 - 4, true);
    put(g, kGaugeCol, kGaugeRow - 1, caption, kTextSetupGrey);
    const std::string pct = std::to_string(percent) + "%";
    // Centred by character count: 50% has 3 characters, so it starts at column 20 + (40 - 3) / 2 =
    // 38, and the spare cell falls to the right.
    put(g, kGaugeCol + (kGaugeCols - static_cast<int>(pct.size())) / 2, kGaugeRow, pct, kTextSetupGrey);
    const Rect track = text_setup_cells(kGaugeCol, kGaugeRow + 1, kGaugeCols);
    g.cv.rect(track.x1, track.y1, track.x2 - 1, track.y2 - 1, true);
    g.cv.set_colour(kTextSetupYellow);
    // Two pixels are left free inside the track on every side. The percentage is multiplied in
    // before the division, or whole numbers would give 0 below 100. Callers must keep it from 0 to
    // 100, as it is not clamped here.
    g.cv.fill_box(track.x1 + 2, track.y1 + 2, (track.x2 - track.x1 - 4) * percent / 100, track.y2 - track.y1 - 4);
}

// Both sizes have four digits and both letters one character, so a fixed gap of 18 spaces is
// enough to line the sizes up.
std::string partition_row(int choice) {
    return std::string(partition_letter(choice)) + ":  New (Unformatted)" + std::string(18, ' ') +
           std::string(partition_size(choice)) + " MB";
}

void paint_hardware(Game& g) {
    for (int i = 0; i < static_cast<int>(std::size(kHardwareLabels)); ++i) {
        const HardwareRow& h = kHardwareLabels[static_cast<size_t>(i)];
        put(g, 7, kHardwareTopRow + i, h.label, kTextSetupGrey);
        // The row with list -1 has no table to look in and gets fixed text. For the others the
        // list number is used twice: to find the chosen entry in hardware_choice and to name the
        // list it belongs to.
        const std::string_view value = h.list < 0 ? "XT, AT, or Enhanced Keyboard (83-104 keys)"
                                                  : JNT4hardware(g.hardware_choice[h.list], h.list);
        // The highlight is as wide as the value's text and so varies from row to row, while
        // text_setup_choice_place answers with 50 columns for these rows.
        put_choice(g, kHardwareValueCol, kHardwareTopRow + i, static_cast<int>(value.size()), value,
                   g.multipurposes2 == i);
    }
    put(g, 14, kNoChangesRow, "No Changes:", kTextSetupGrey);
    constexpr std::string_view kMatches = "The above list matches my computer.";
    put_choice(g, 26, kNoChangesRow, static_cast<int>(kMatches.size()), kMatches, g.multipurposes2 == kHardwareRows - 1);
}

void paint_hardware_list(Game& g) {
    const int list = kHardwareLabels[static_cast<size_t>(std::clamp(g.multipurposes3, 0, 4))].list;
    // Layouts are drawn by a routine of their own, given the start position and the highlighted
    // row; text_setup_choice_rows answers with kLayoutRowsShown for them instead of the list's
    // length.
    if (list == kHardwareLayout) {
        JNT4kdist(g, 0, text_setup_x(6), text_setup_y(kListTopRow + 1), g.multipurposes2);
        return;
    }
    // The row on the screen follows from i itself, not from its distance to hardware_first, so the
    // places agree with text_setup_choice_place.
    for (int i = hardware_first(list); i <= hardware_last(list); ++i)
        put_choice(g, 6, kListTopRow + 1 + i, 72, JNT4hardware(i, list), g.multipurposes2 == i);
}

// Adds what depends on the run's state to the fixed text that put_lines has drawn, with
// multipurposes as the screen and multipurposes2 as the highlighted row. Screens without such
// parts take the default.
void paint_body(Game& g) {
    switch (g.multipurposes) {
        case kTextLicence:
            put_lines(g, kLicenceText[static_cast<size_t>(std::clamp(g.multipurposes3, 0, kLicencePages - 1))]);
            break;
        case kTextHardware: paint_hardware(g); break;
        case kTextHardwareList: paint_hardware_list(g); break;
        case kTextPartition:
            for (int i = 0; i < kPartitions; ++i)
                put_choice(g, 7, kPartitionRows[i], 66, partition_row(i), g.multipurposes2 == i);
            break;
        case kTextFormatChoice:
            put(g, 5, 5, "1028 MB Disk 0 at Id 0 on bus 0 on atapi", kTextSetupGrey);
            for (int i = 0; i < kFileSystems; ++i)
                put_choice(g, 7, 15 + i, 60, kFileSystemRows[i], g.multipurposes2 == i);
            break;
        // The gauge and the move to the next screen share one timer: 75 of 150 frames show 50%,
        // and frame 149 shows 99%. At frame 150 run_timers has already left the screen.
        case kTextFormatting: gauge(g, "Setup is formatting...", g.global._bios_time * 100 / kScreens[kTextFormatting].timer); break;
        case kTextDirectory:
            // The letter and the directory are joined while drawing: C and WINNT show as C:\WINNT.
            put(g, 7, 7, g.JNT4hddlet + ":\\" + g.JNT4hddDir, kTextSetupGrey);
            break;
        case kTextExamining: gauge(g, "Setup is examining your disks...", g.global._bios_time * 100 / kScreens[kTextExamining].timer); break;
        // The counter starts at 40, so that is taken off both ends: 40 shows 0%, 1179 shows 50%
        // and 2318 shows 100%. paint_text_setup clamps the counter before this runs, which keeps
        // the percentage in range.
        case kTextCopying:
            gauge(g, "Setup is copying files...",
                  (g.multipurposes3 - kCopyCounterStart) * 100 / (kCopyCounterEnd - kCopyCounterStart));
            break;
        default: break;
    }
}

// A text returned here replaces the legends; an empty string lets status_line show them.
std::string status_message(Game& g) {
    switch (g.multipurposes) {
        case kTextLoading: {
            // Frame 0 asks for counter 40, the same start as the later copy. A counter without a
            // name gives an empty message.
            const std::string name = xploading1(g, kCopyCounterStart + g.global._bios_time);
            return name.empty() ? "" : "Setup is loading files (" + name + ")...";
        }
        case kTextStorageDetect: return "Setup is loading files (Atapi (IDE CD-ROM))...";
        case kTextFormatting: return "Formatting...";
        case kTextExamining: return "Examining disks...";
        case kTextCopying: {
            // Without a name the line falls back to a plain Copying message, so the legends do not
            // appear during the copy.
            const std::string name = xploading2(g, g.multipurposes3, 2);
            return name.empty() ? "Copying..." : "Copying: " + name;
        }
        default: return "";
    }
}

// The screens that move on by themselves.
void run_timers(Game& g) {
    // The row is read before any move, so it describes the screen this frame began with. The tests
    // are one chain, so a frame moves on by one screen at most.
    const ScreenRow& s = screen_row(g);
    // Loading and copying end by their counters and have no timer in the table. The last rule goes
    // to the next screen number: frame 60 of the storage detection leads to the screen of devices
    // found.
    if (g.multipurposes == kTextLoading && kCopyCounterStart + g.global._bios_time >= kDriverCounterEnd) go_to_text_screen(g, kTextWelcome);
    else if (g.multipurposes == kTextCopying && g.multipurposes3 >= kCopyCounterEnd) go_to_text_screen(g, kTextRestart);
    else if (s.timer > 0 && g.global._bios_time >= s.timer) go_to_text_screen(g, g.multipurposes + 1);
}

}  // namespace

bool text_setup_showing(const Game& g) { return g.global.level == 7 && g.global._fileloader == 0; }

bool text_setup_typing(const Game& g) { return text_setup_showing(g) && g.multipurposes == kTextDirectory; }

std::span<const TextLegend> text_setup_legends(const Game& g) {
    // The licence pages share one row of kScreens, so the last page is singled out here. The pages
    // before it offer just PAGE DOWN.
    if (g.multipurposes == kTextLicence && g.multipurposes3 == kLicencePages - 1) return kAgreeLegends;
    return screen_row(g).legends;
}

Rect text_setup_legend_place(std::span<const TextLegend> legends, int i) {
    const LegendCells at = legend_cells(legends, i);
    return text_setup_cells(at.col, kTextStatusRow, at.cols);
}

// The number of choices on the current screen, counted from 0 in the way text_setup_choice_place
// takes them; 0 means the screen has no list.
int text_setup_choice_rows(const Game& g) {
    switch (g.multipurposes) {
        case kTextHardware: return kHardwareRows;
        case kTextHardwareList: {
            const int list = kHardwareLabels[static_cast<size_t>(std::clamp(g.multipurposes3, 0, 4))].list;
            // Counts from row 0 up to the last entry, matching rows drawn by index rather than by
            // distance from hardware_first.
            return list == kHardwareLayout ? kLayoutRowsShown : hardware_last(list) + 1;
        }
        case kTextPartition: return kPartitions;
        case kTextFormatChoice: return kFileSystems;
        default: return 0;
    }
}

// Repeats the positions used in paint_hardware, paint_hardware_list and paint_body. A list moved
// there has to be moved here too, or the boxes no longer cover the drawn rows.
Rect text_setup_choice_place(const Game& g, int i) {
    switch (g.multipurposes) {
        case kTextHardware: return i < kHardwareRows - 1 ? text_setup_cells(kHardwareValueCol, kHardwareTopRow + i, 50)
                                                         : text_setup_cells(26, kNoChangesRow, 35);
        case kTextHardwareList: return text_setup_cells(6, kListTopRow + 1 + i, 72);
        case kTextPartition: return text_setup_cells(7, kPartitionRows[std::clamp(i, 0, kPartitions - 1)], 66);
        case kTextFormatChoice: return text_setup_cells(7, 15 + i, 60);
        default: return {};
    }
}

// A choice out of range takes the nearest partition: -1 gives C and 5 gives D. The view is of a
// string literal, so it stays valid.
std::string_view partition_letter(int choice) { return kPartitionLetters[static_cast<size_t>(std::clamp(choice, 0, kPartitions - 1))]; }
std::string_view partition_size(int choice) { return kPartitionSizes[static_cast<size_t>(std::clamp(choice, 0, kPartitions - 1))]; }

// Paints one frame of text mode. The timers go first, so a screen that has run out is replaced
// before anything is drawn, and the header, text and status line belong to the same screen.
void paint_text_setup(Game& g) {
    run_timers(g);
    // The counter moves after the timers have looked at it, so the frame that reaches 2318 is
    // still painted at 100% and the next one leaves. A counter of 0 on entry is lifted to 40.
    if (g.multipurposes == kTextCopying)
        g.multipurposes3 = std::clamp(g.multipurposes3 + kCopyCountsPerFrame, kCopyCounterStart, kCopyCounterEnd);
    g.cv.clear(kTextSetupBlue);
    // Font and alignment are set before the header, since none of the drawing helpers here sets
    // them.
    g.cv.set_font(kFont);
    g.cv.set_halign(HAlign::Left);
    header(g, g.multipurposes == kTextLoading ? "Windows NT Setup" : "Windows NT Server Setup");
    put_lines(g, screen_row(g).lines);
    paint_body(g);
    status_line(g, text_setup_legends(g), status_message(g));
}

}  // namespace rd

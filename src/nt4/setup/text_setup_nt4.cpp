/*
 * Holds the wording, key legends and screen order of the Windows NT 4.0 text-mode Setup as
 * constant tables, with no functions of its own. TextLine arrays place strings at explicit rows
 * and columns, and TextLegend arrays pair a caption with the key it stands for. kScreens joins the
 * two by position, one row per screen, some with a timer. kNt4TextSetup then bundles kScreens with
 * the licence pages, the jump targets and the progress figures for the code that takes a
 * TextSetupData. A namespace-scope const has internal linkage unless declared extern earlier, so
 * the declaration must come before that definition.
 */
#include "nt4/setup/text_setup_nt4.h"

#include <iterator>

#include "family/classic/text_setup/text_setup.h"

namespace rd {

namespace {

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
// The bytes E2 80 A2 are the UTF-8 form of one bullet character. A bulleted line therefore starts
// with 5 bytes (3 for the bullet, 2 spaces) but takes 3 columns when the bullet fills one cell,
// which is why continuation lines are indented by three spaces. Measure such text in characters,
// not bytes. Keep a space straight after the escape too: a hex escape takes in as many hex digits
// as follow, so a letter such as "A" there would become part of it.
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
// The device on row 7 is a literal, not the result of a probe, so this table names the same
// controller on each run. Blank lines have no entry and exist merely as gaps in the row numbers. A
// second device would fit on row 8 or 9, but a third would run into the text at row 10 unless the
// rows below were renumbered by hand.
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
// First licence page. It is reached through kLicenceText, not through the licence row of kScreens,
// whose lines are empty. It runs down to row 31, while outside the licence pages no line goes past
// row 22, so this page sets the height the text area must have.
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
// Second page. Rows start again at 4 because each page is laid out as a full screen, not as a
// continuation of the previous page's numbering. Moving a paragraph from one page to another
// therefore means giving its lines new rows.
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
// Last page, closing with the request to press F8 or ESC. Those two keys are also named in the
// captions of kAgreeLegends, so change the wording in both places together.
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
// Rows 6 to 15 carry no text, although the lines below speak of a list above them. Keep those ten
// rows free for the list entries. The quoted sentence on row 21 names the entry that accepts the
// list, so its wording has to match that entry.
constexpr TextLine kHardware[] = {
    {.row = 4,  .col = 3, .text = "Setup has determined that your computer contains the following"},
    {.row = 5,  .col = 3, .text = "hardware and software components."},
    {.row = 16, .col = 3, .text = "If you want to change any item in the list, press the UP or DOWN"},
    {.row = 17, .col = 3, .text = "ARROW key to move the highlight to the item you want to change."},
    {.row = 18, .col = 3, .text = "Then press ENTER to see alternatives for that item."},
    {.row = 20, .col = 3, .text = "When all the items in the list are correct, move the highlight to"},
    {.row = 21, .col = 3, .text = "\"The above list matches my computer\" and press ENTER."},
};
// The fixed text stops at row 8, and the list it announces is not part of this table. A line added
// below row 8 could collide with the choices. ENTER and ESC in the text correspond to the two keys
// in kListLegends.
constexpr TextLine kHardwareList[] = {
    {.row = 4,  .col = 3, .text = "You have asked to change the type of a component to be installed."},
    {.row = 6,  .col = 5, .text = "\xE2\x80\xA2  To select an item from the following list, use the UP or"},
    {.row = 7,  .col = 5, .text = "   DOWN ARROW key to move the highlight, and then press ENTER."},
    {.row = 8,  .col = 5, .text = "\xE2\x80\xA2  To return to the previous screen without changes, press ESC."},
};
// The two disk headings are literals with fixed sizes, so they do not follow any change in disk
// data held elsewhere. Disk 0 stands on row 18 and disk 1 on row 22, which leaves rows 19 to 21,
// three lines, for entries under the first disk. A fourth entry there would land on the second
// heading.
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
// Row 4 ends in mid-sentence with "created on" and the next text is on row 6, so row 5 is the
// place for the name of the partition. Text put on row 5 here would break that sentence.
constexpr TextLine kFormatChoice[] = {
    {.row = 4,  .col = 3, .text = "A new partition for Windows NT has been created on"},
    {.row = 6,  .col = 3, .text = "This partition must now be formatted."},
    {.row = 8,  .col = 3, .text = "From the list below, select a file system for the new partition."},
    {.row = 9,  .col = 3, .text = "Use the UP and DOWN ARROW keys to move the highlight to the"},
    {.row = 10, .col = 3, .text = "selection you want and then press ENTER."},
    {.row = 12, .col = 3, .text = "If you want to select a different partition for Windows NT,"},
    {.row = 13, .col = 3, .text = "press ESC."},
};
// The screen has no legends, and its kScreens row sets a timer of 150, the longest of the three
// timers in that table. The column is a literal and is not worked out from the text length, so
// rewording the line means choosing a new column.
constexpr TextLine kFormatting[] = {
    {.row = 12, .col = 14, .text = "Please wait while Setup formats the partition"},
};
// Rows 6 to 9 stay empty after the colon on row 5 to leave room for the directory, which is not
// stored in this table.
constexpr TextLine kDirectory[] = {
    {.row = 4,  .col = 3, .text = "Setup installs Windows NT files onto your hard disk. Choose the"},
    {.row = 5,  .col = 3, .text = "location where you want these files to be installed:"},
    {.row = 10, .col = 3, .text = "To change the suggested location, press the BACKSPACE key to"},
    {.row = 11, .col = 3, .text = "delete characters and then type the directory where you want"},
    {.row = 12, .col = 3, .text = "Windows NT installed."},
};
// Asks before the examination starts. Both answers named in the text have a key of their own in
// kExamineLegends, so ENTER and ESC can be told apart by whoever handles them.
constexpr TextLine kExamineAsk[] = {
    {.row = 4,  .col = 3, .text = "Setup will now examine your hard disk(s) for corruption."},
    {.row = 6,  .col = 3, .text = "In addition to a basic examination, Setup can perform a more"},
    {.row = 7,  .col = 3, .text = "exhaustive secondary examination of some hard disks. This can"},
    {.row = 8,  .col = 3, .text = "take several minutes on large or very full drives."},
    {.row = 10, .col = 5, .text = "\xE2\x80\xA2  To allow Setup to perform an exhaustive secondary examination"},
    {.row = 11, .col = 5, .text = "   of your hard disk(s), press ENTER."},
    {.row = 13, .col = 5, .text = "\xE2\x80\xA2  To skip the exhaustive examination, press ESC."},
};
// Like the formatting screen, this one has no legends and a timer, here 120 against 150, or four
// fifths as long.
constexpr TextLine kExamining[] = {
    {.row = 12, .col = 16, .text = "Please wait while Setup examines your disks."},
};
// Its kScreens row sets neither legends nor a timer, unlike the other two "Please wait" screens.
// The line is 54 characters long, so at column 13 of an 80-cell row counted from zero it leaves 80
// - 13 - 54 = 13 cells after it and sits centred.
constexpr TextLine kCopying[] = {
    {.row = 10, .col = 13, .text = "Please wait while Setup copies files to the hard disk."},
};
// Text of the last screen. Its row must stay at the end of kScreens, since the size check below is
// written in terms of kTextRestart.
constexpr TextLine kRestart[] = {
    {.row = 4,  .col = 3, .text = "This portion of Setup has completed successfully."},
    {.row = 6,  .col = 3, .text = "If there is a floppy disk in drive A:, remove it."},
    {.row = 8,  .col = 3, .text = "Press ENTER to restart your computer."},
    {.row = 9,  .col = 3, .text = "When your computer restarts, Setup will continue."},
};

// Shared by the storage introduction, the hardware summary and the directory screen, so an edit
// here changes all three. A caption is plain text and its key is set separately: F3 is displayed
// but carries TextKey::None.
constexpr TextLegend kContinueLegends[]  = {{.caption = "ENTER=Continue",         .key = TextKey::Enter},
                                            {.caption = "F3=Exit",                .key = TextKey::None}};
// Of the four captions, ENTER alone carries a key other than None. Repair, Help and Exit are there
// as text.
constexpr TextLegend kWelcomeLegends[]   = {{.caption = "ENTER=Continue",         .key = TextKey::Enter},
                                            {.caption = "R=Repair",               .key = TextKey::None},
                                            {.caption = "F1=Help",                .key = TextKey::None},
                                            {.caption = "F3=Exit",                .key = TextKey::None}};
// ENTER is the second entry here but the first in the other tables that contain it. Find a legend
// by its key and not by its index.
constexpr TextLegend kStorageLegends[]   = {{.caption = "S=Specify Additional Device", .key = TextKey::None},
                                            {.caption = "ENTER=Continue",         .key = TextKey::Enter},
                                            {.caption = "F3=Exit",                .key = TextKey::None}};
// Attached to the licence row of kScreens. It offers Next and no Enter, so the legend gives no way
// to accept the licence while this set is displayed.
constexpr TextLegend kLicenceLegends[]   = {{.caption = "PAGE DOWN=Next Page",    .key = TextKey::Next}};
// Handed over through agree_legends instead of a kScreens row, because the licence is one screen
// with several pages and a row has room for just one set of legends. F8 carries TextKey::Enter, so
// agreement arrives as the ordinary Enter key and there is no separate value for it. Previous
// leads back to the earlier pages.
constexpr TextLegend kAgreeLegends[]     = {{.caption = "F8=I agree",             .key = TextKey::Enter},
                                            {.caption = "ESC=I do not agree",     .key = TextKey::None},
                                            {.caption = "PAGE UP=Previous Page",  .key = TextKey::Previous}};
// Here ESC carries TextKey::Escape, unlike the ESC caption in kAgreeLegends, which carries None.
// The same caption prefix does not imply the same key.
constexpr TextLegend kListLegends[]      = {{.caption = "ENTER=Select",           .key = TextKey::Enter},
                                            {.caption = "ESC=Cancel",             .key = TextKey::Escape}};
// Creating a partition and leaving Setup appear as captions with TextKey::None. Installing is the
// one entry with a key, and it uses Enter.
constexpr TextLegend kPartitionLegends[] = {{.caption = "ENTER=Install",          .key = TextKey::Enter},
                                            {.caption = "C=Create Partition",     .key = TextKey::None},
                                            {.caption = "F3=Exit",                .key = TextKey::None}};
// Both entries carry a key, matching the two choices offered in kExamineAsk.
constexpr TextLegend kExamineLegends[]   = {{.caption = "ENTER=Continue",         .key = TextKey::Enter},
                                            {.caption = "ESC=Skip Exhaustive Examination", .key = TextKey::Escape}};

// In the order of TextSetupScreen.
constexpr TextScreenRow kScreens[] = {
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
// Rows are found by position, so a screen added to the enum without a row here would shift or lose
// its text. With 16 rows, kTextRestart has to be 15. The check covers the count alone: two swapped
// rows still compile and would give each screen the other's text, legends and timer.
static_assert(std::size(kScreens) == kTextRestart + 1);

// Pages in reading order. The arrays hold 25, 24 and 18 lines, and spans let these different
// lengths share one table. A span does not own its lines, which is sound here because the arrays
// have static storage duration. A further page is added by listing its array here; kScreens needs
// no new row.
constexpr std::span<const TextLine> kLicenceText[] = {kLicence, kLicence2, kLicence3};
// clang-format on

}  // namespace

// clang-format off
const TextSetupData kNt4TextSetup = {
    .loading_heading   = "Windows NT Setup",
    .heading           = "Windows NT Server Setup",
    .screens           = kScreens,
    .licence           = kLicenceText,
    .agree_legends     = kAgreeLegends,
    .after_welcome     = kTextStorageIntro,
    .after_licence     = kTextHardware,
    .after_formatting  = kTextDirectory,
    .drivers_end       = 198,
    .copied_files      = 2,
    .copy_end          = 2318,
};
// clang-format on

}  // namespace rd

/*
 * Fills in the tables that the shared text-mode setup runs for 2000, with no code of its own.
 * kScreens holds one row per screen, with its lines, its key legends and, where it passes by
 * itself, a timer. kWin2000TextSetup ties them together and names the jumps: the welcome leads to
 * the licence, the licence to the partition list, and formatting to the examining screen, each
 * passing over entries that stand as kNotShown. The licence text travels apart from the screens,
 * as a list of pages.
 */
#include "w2k/setup/text_setup_2000.h"

#include <iterator>

#include "family/classic/text_setup/text_setup.h"

namespace rd {

namespace {

// clang-format off
constexpr TextLine kWelcome[] = {
    {.row = 4,  .col = 3, .text = "Welcome to Setup.", .bright = true},
    {.row = 6,  .col = 3, .text = "This portion of the Setup program prepares Microsoft(R)"},
    {.row = 7,  .col = 3, .text = "Windows 2000(TM) to run on your computer."},
    {.row = 10, .col = 5, .text = "\xE2\x80\xA2  To set up Windows 2000 now, press ENTER."},
    {.row = 12, .col = 5, .text = "\xE2\x80\xA2  To repair a Windows 2000 installation, press R."},
    {.row = 14, .col = 5, .text = "\xE2\x80\xA2  To quit Setup without installing Windows 2000, press F3."},
};
// One page of the licence, from row 4 to row 31. Blank lines come from skipped row numbers (5, 8,
// 17, 20, 25 and 28), so inserting a line means renumbering those below it. The numbered clauses
// keep col 3 and indent their further lines with three spaces inside the text. Its closing lines
// name F8 and ESC, which kAgreeLegends has to offer as well.
constexpr TextLine kLicence[] = {
    {.row = 4,  .col = 3, .text = "Windows 2000 Licensing Agreement", .bright = true},
    {.row = 6,  .col = 3, .text = "MICROSOFT WINDOWS 2000 PROFESSIONAL"},
    {.row = 7,  .col = 3, .text = "END-USER LICENSE AGREEMENT"},
    {.row = 9,  .col = 3, .text = "IMPORTANT-READ CAREFULLY: This End-User License Agreement is a"},
    {.row = 10, .col = 3, .text = "legal agreement between you (either an individual or a single"},
    {.row = 11, .col = 3, .text = "entity) and the manufacturer of the computer system with which"},
    {.row = 12, .col = 3, .text = "you acquired the software product identified above. By"},
    {.row = 13, .col = 3, .text = "installing, copying, downloading, accessing or otherwise using"},
    {.row = 14, .col = 3, .text = "the software product, you agree to be bound by the terms of"},
    {.row = 15, .col = 3, .text = "this agreement. If you do not agree to these terms, do not"},
    {.row = 16, .col = 3, .text = "install or use the software product."},
    {.row = 18, .col = 3, .text = "1. GRANT OF LICENSE. You may install and use one copy of the"},
    {.row = 19, .col = 3, .text = "   software product on a single computer."},
    {.row = 21, .col = 3, .text = "2. LIMITATIONS. You may not reverse engineer, decompile, or"},
    {.row = 22, .col = 3, .text = "   disassemble the software product, except and only to the"},
    {.row = 23, .col = 3, .text = "   extent that applicable law expressly permits it. You may"},
    {.row = 24, .col = 3, .text = "   not rent or lease the software product."},
    {.row = 26, .col = 3, .text = "3. COPYRIGHT. All title and copyrights in and to the software"},
    {.row = 27, .col = 3, .text = "   product are owned by Microsoft or its suppliers."},
    {.row = 29, .col = 3, .text = "If you agree to all of the terms of this agreement, press F8."},
    {.row = 30, .col = 3, .text = "If you do not agree, press ESC and Setup will not install"},
    {.row = 31, .col = 3, .text = "Windows 2000."},
};
// The bullets are written as the UTF-8 bytes of U+2022. A hex escape runs on as long as hex digits
// follow, so the space after \xA2 is needed: a letter from A to F right behind it would be read as
// part of the escape. The two disks are plain text at rows 18 and 22, not read from the machine.
constexpr TextLine kPartition[] = {
    {.row = 4,  .col = 3, .text = "The following list shows the existing partitions and"},
    {.row = 5,  .col = 3, .text = "unpartitioned space on this computer."},
    {.row = 7,  .col = 3, .text = "Use the UP and DOWN ARROW keys to select an item in the list."},
    {.row = 10, .col = 5, .text = "\xE2\x80\xA2  To set up Windows 2000 on the selected item, press ENTER."},
    {.row = 12, .col = 5, .text = "\xE2\x80\xA2  To create a partition in the unpartitioned space, press C."},
    {.row = 14, .col = 5, .text = "\xE2\x80\xA2  To delete the selected partition, press D."},
    {.row = 18, .col = 5, .text = "1028 MB Disk 0 at Id 0 on bus 0 on atapi"},
    {.row = 22, .col = 5, .text = "2047 MB Disk 1 at Id 1 on bus 0 on atapi"},
};
// Rows 5 and 6 are left without text here, and the sentence goes on at row 7.
constexpr TextLine kFormatChoice[] = {
    {.row = 4,  .col = 3, .text = "A new partition for Windows 2000 has been created on"},
    {.row = 7,  .col = 3, .text = "This partition must now be formatted."},
    {.row = 9,  .col = 3, .text = "From the list below, select a file system for the new partition."},
    {.row = 10, .col = 3, .text = "Use the UP and DOWN ARROW keys to select the file system you"},
    {.row = 11, .col = 3, .text = "want, and then press ENTER."},
    {.row = 12, .col = 3, .text = "If you want to select a different partition for Windows 2000,"},
    {.row = 13, .col = 3, .text = "press ESC."},
};
// Shown with no legends, so the player has no key to press; the timer of 150 in its kScreens row
// ends it.
constexpr TextLine kFormatting[] = {
    {.row = 12, .col = 14, .text = "Please wait while Setup formats the partition"},
};
// Passes by itself like the formatting screen, with a timer of 120.
constexpr TextLine kExamining[] = {
    {.row = 12, .col = 16, .text = "Please wait while Setup examines your disks."},
};
// Its row in kScreens sets no timer; the length of the copying is given by copy_end in
// kWin2000TextSetup instead.
constexpr TextLine kCopying[] = {
    {.row = 9,  .col = 13, .text = "Please wait while Setup copies files to the Windows 2000"},
    {.row = 10, .col = 13, .text = "installation folders. This might take several minutes."},
};
// The text asks for ENTER, and restart_countdown runs beside it: 450 for 15 seconds is 30 a
// second, so 10 seconds would be 300.
constexpr TextLine kRestart[] = {
    {.row = 4,  .col = 3, .text = "This portion of Setup has completed successfully."},
    {.row = 6,  .col = 3, .text = "If there is a floppy disk in drive A:, remove it."},
    {.row = 8,  .col = 3, .text = "To restart your computer, press ENTER."},
    {.row = 9,  .col = 3, .text = "When your computer restarts, Setup will continue."},
};

// F8 carries the Enter key, so agreeing goes the same way as ENTER on other screens. ESC carries
// None and is a caption without an action key.
constexpr TextLegend kAgreeLegends[]     = {{.caption = "F8=I agree",             .key = TextKey::Enter},
                                            {.caption = "ESC=I do not agree",     .key = TextKey::None},
                                            {.caption = "PAGE DOWN=Next Page",    .key = TextKey::Next}};

// In the order of TextSetupScreen; the screens 2000 never shows stand empty.
constexpr TextScreenRow kNotShown = {.lines = {}, .legends = kNoLegends};
// The position in this array is the screen's number, so the rows that are not shown must stay to
// hold the places of the others. The welcome is entry 1, the licence 5, the partition 8,
// formatting 10 and examining 13. Dropping a kNotShown would shift the later screens onto the
// wrong text and keys.
constexpr TextScreenRow kScreens[] = {
    {.lines = {},              .legends = kNoLegends},
    {.lines = kWelcome,        .legends = kQuitWelcomeLegends},
    kNotShown, kNotShown, kNotShown,
    {.lines = {},              .legends = kAgreeLegends},  // its page: the licence
    kNotShown, kNotShown,
    {.lines = kPartition,      .legends = kQuitPartitionLegends},
    {.lines = kFormatChoice,   .legends = kFormatLegends},
    {.lines = kFormatting,     .legends = kNoLegends,         .timer = 150},
    kNotShown, kNotShown,
    {.lines = kExamining,      .legends = kNoLegends,         .timer = 120},
    {.lines = kCopying,        .legends = kNoLegends},
    {.lines = kRestart,        .legends = kRestartLegends},
};
// Sixteen rows make kTextRestart 15. This catches a row added or lost, but not two rows swapped,
// which keep the count.
static_assert(std::size(kScreens) == kTextRestart + 1);

// One entry per page of the licence; a second page would be another TextLine array added here. The
// spans point into arrays of static storage, so they stay valid for the whole run.
constexpr std::span<const TextLine> kLicenceText[] = {kLicence};
// clang-format on

}  // namespace

// clang-format off
const TextSetupData kWin2000TextSetup = {
    .loading_heading   = "Windows 2000 Professional Setup",
    .heading           = "Windows 2000 Professional Setup",
    .screens           = kScreens,
    .licence           = kLicenceText,
    .agree_legends     = kAgreeLegends,
    .after_welcome     = kTextLicence,
    .after_licence     = kTextPartition,
    .after_formatting  = kTextExamining,
    .drivers_end       = 288,
    .copied_files      = 3,
    .copy_end          = 778,
    .restart_countdown = 450,  // 15 seconds
};
// clang-format on

}  // namespace rd

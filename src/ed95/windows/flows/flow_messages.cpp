// The dialog host's boxes that move a flow on: the drive messages (variants 0
// and 1), the copy's "Insert Disk", "Copying Files..." and "Printer Name"
// (7, 8, 9), the browser's message (16), the defragmenter's completion, drive
// choice and stop question (18, 19, 20), the online network's icon question
// (21) and the connection wizard's two (22, 23). The button boxes are the ones
// the flows are pressed on; every box but the drive messages' is 55 wide.
#include "ed95/windows/flows/host_variants.h"

namespace rd {

namespace {

// The dialog host builds one face from a button's row for both painting and pressing, so changing
// this width changes the area that answers as well.
constexpr int kWide = 55;
// Two of these fit side by side with ten pixels between them: the first runs from 10 to 73, the
// second starts at 83.
constexpr int kDriveButton = 63;

// clang-format off
constexpr DialogPiece kFloppyMessage[] = {
    {.kind = Piece::Picture, .x = 10, .y = 28, .text = "J95notice", .frame = 2},
    {.kind = Piece::Text,    .x = 50, .y = 30, .text = "A:\\ is not accessible.##The device is not#ready."},
};

// The floppy message with another drive letter. It needs a variant of its own because Retry stores
// the variant in JXPSELECTED, and the busy view reads that to decide which message to bring back:
// 1 for this one, otherwise 0.
constexpr DialogPiece kCdMessage[] = {
    {.kind = Piece::Picture, .x = 10, .y = 28, .text = "J95notice", .frame = 2},
    {.kind = Piece::Text,    .x = 50, .y = 30, .text = "D:\\ is not accessible.##The device is not#ready."},
};

// The copying window looks for this box by its number, 7, to learn that its question is up and its
// count may end. The number in kBodies and kButtons must stay equal to kInsertDiskVariant there.
// OK closes the box and runs command 104.
constexpr DialogPiece kInsertDisk[] = {
    {.kind = Piece::Picture, .x = 12, .y = 30, .text = "J95notice", .frame = 1},
    {.kind = Piece::Text,    .x = 54, .y = 34, .text = "Please insert the disk labeled#'Windows 95 Disk 2', and then#click OK."},
};

// The field comes before the path text and the drop-down because both lie on it: it spans 54 to
// 269, and the arrow stands at 255. They are drawn pieces and take no input; what can be pressed
// is listed in kButtons.
constexpr DialogPiece kCopyError[] = {
    {.kind = Piece::Picture,    .x = 12,  .y = 28, .text = "J95setupicon1", .frame = 1},
    {.kind = Piece::Text,       .x = 54,  .y = 28, .text = "The file 'Unidrv.dll' on Windows 95 Disk 2#cannot be found."
                                                           "#Insert the disk, and then click OK."},
    {.kind = Piece::Text,       .x = 54,  .y = 70, .text = "Copy files from:"},
    {.kind = Piece::WhiteField, .x = 54,  .y = 83, .w = 215, .h = 18},
    {.kind = Piece::Text,       .x = 58,  .y = 87, .text = "A:\\"},
    {.kind = Piece::Picture,    .x = 255, .y = 86, .text = "J95ddbutton1", .frame = 0},
};

// OK here closes the copying window too. That matters for a skipped printer copy, since skip_copy
// leaves that window open in the printer case and closes it in the others.
constexpr DialogPiece kPrinterName[] = {
    {.kind = Piece::Picture, .x = 12, .y = 26, .text = "J95setupicon1", .frame = 0},
    {.kind = Piece::Text,    .x = 54, .y = 28, .text = "The driver files of Apple LaserWriter#were skipped, so the printer was not#installed."},
};

// The adjacent strings join into one text, so the # that ends a line has to stay inside the
// quotes. OK merely closes the box.
constexpr DialogPiece kBrowserMessage[] = {
    {.kind = Piece::Picture, .x = 12, .y = 28, .text = "J95setupicon1", .frame = 1},
    {.kind = Piece::Text,    .x = 54, .y = 30, .text = "Internet Explorer cannot open the Internet site#http://home.microsoft.com/.#"
                                                      "A connection with the server could not be#established."},
};

// The run has already parked and paused itself when it sends its completion command. Both answers
// close the defragmenter; "No" then runs command 32 to start it over.
constexpr DialogPiece kDefragmentingDone[] = {
    {.kind = Piece::Picture, .x = 12, .y = 26, .text = "J95notice", .frame = 0},
    {.kind = Piece::Text,    .x = 54, .y = 30, .text = "Defragmentation of drive C is complete.#Do you want to quit Disk Defragmenter?"},
};

// The icon, the drive's name and the arrow follow the field because they lie on it. OK sets the
// defragmenter's MULTIP to 0, which starts its 50 frames of analysis, while Exit closes it. The
// button of the same name in defragmenter.cpp does not clash, as both are in unnamed namespaces.
constexpr DialogPiece kSelectDrive[] = {
    {.kind = Piece::Picture,    .x = 10,  .y = 28, .text = "J95newicon1", .frame = 25},
    {.kind = Piece::Text,       .x = 52,  .y = 30, .text = "Which drive do you want to#defragment?"},
    {.kind = Piece::WhiteField, .x = 52,  .y = 58, .w = 160, .h = 18},
    {.kind = Piece::Picture,    .x = 52 + 4, .y = 60, .text = "J95window_baricon1", .frame = 3},
    {.kind = Piece::Text,       .x = 74,  .y = 62, .text = "Drive C  (Physical drive)"},
    {.kind = Piece::Picture,    .x = 198, .y = 61, .text = "J95ddbutton1", .frame = 0},
    {.kind = Piece::Text,       .x = 52,  .y = 84, .text = "Copyright (c) 1981-1995#Microsoft Corp."},
};

// The run is paused before this question is asked, so the bar stands still behind it. Resume
// clears J95Pause and gives the defragmenter the focus again; Select Drive and Exit both close it.
constexpr DialogPiece kStopQuestion[] = {
    {.kind = Piece::Picture, .x = 12, .y = 22, .text = "J95notice", .frame = 0},
    {.kind = Piece::Text,    .x = 54, .y = 28, .text = "Do you want to stop#defragmenting drive C?"},
};

// "Yes" sets J95msnremoved to 1 before the box closes; "No" closes the box and leaves the flag as
// it was.
constexpr DialogPiece kRemoveNetworkIcon[] = {
    {.kind = Piece::Picture, .x = 12, .y = 26, .text = "J95notice", .frame = 0},
    {.kind = Piece::Text,    .x = 54, .y = 30, .text = "Do you want to remove The Microsoft#Network icon from your desktop?"},
};

// "Yes" closes the wizard along with the box and sets its MULTIP back to 0. "No" closes just the
// box, so the wizard stays at the page it was on.
constexpr DialogPiece kLeaveInternetWizard[] = {
    {.kind = Piece::Picture, .x = 12, .y = 26, .text = "J95setupicon1", .frame = 1},
    {.kind = Piece::Text,    .x = 54, .y = 30, .text = "Your Internet connection will not be set#up. Are you sure you want to cancel?"},
};

// There is no way to decline here: the one button is OK, which closes the box and runs command
// 113.
constexpr DialogPiece kInternetSetup[] = {
    {.kind = Piece::Picture, .x = 12, .y = 28, .text = "J95setupicon1", .frame = 0},
    {.kind = Piece::Text,    .x = 54, .y = 30, .text = "Setup will now install the files that the Internet#"
                                                      "programs need, and may ask for your Windows 95#disks or CD-ROM."
                                                      "#Click OK to continue."},
};

// Looked up by variant, so the order of rows is free, but a second row with the same number would
// not be found. The numbers must also differ from those of other_host_bodies, as the host paints a
// match from each list. Variant 17 can have no body here: the host paints the busy view and
// returns before it looks.
constexpr HostBody kBodies[] = {
    {.variant = 0,  .pieces = kFloppyMessage},
    {.variant = 1,  .pieces = kCdMessage},
    {.variant = 7,  .pieces = kInsertDisk},
    {.variant = 8,  .pieces = kCopyError},
    {.variant = 9,  .pieces = kPrinterName},
    {.variant = 16, .pieces = kBrowserMessage},
    {.variant = 18, .pieces = kDefragmentingDone},
    {.variant = 19, .pieces = kSelectDrive},
    {.variant = 20, .pieces = kStopQuestion},
    {.variant = 21, .pieces = kRemoveNetworkIcon},
    {.variant = 22, .pieces = kLeaveInternetWizard},
    {.variant = 23, .pieces = kInternetSetup},
};

// A row puts a button on its variant's box and also says what a press does. Painting draws each
// row of the variant, while a press takes the first row hit, so buttons of one box should not
// overlap. With variant 18 up, a press on the button at 62 finds "Yes" and runs QuitDefragmenter.
// An action of None, as on "Details...", draws a live button that does nothing.
constexpr HostButton kButtons[] = {
    {.variant = 0,  .x = 10,  .y = 82,  .w = kDriveButton, .caption = "Retry",        .action = HostAction::RetryDrive},
    {.variant = 0,  .x = 83,  .y = 82,  .w = kDriveButton, .caption = "Cancel",       .action = HostAction::Close},
    {.variant = 1,  .x = 10,  .y = 82,  .w = kDriveButton, .caption = "Retry",        .action = HostAction::RetryDrive},
    {.variant = 1,  .x = 83,  .y = 82,  .w = kDriveButton, .caption = "Cancel",       .action = HostAction::Close},
    {.variant = 7,  .x = 162, .y = 83,  .w = kWide,        .caption = "OK",           .action = HostAction::InsertedDisk},
    {.variant = 8,  .x = 281, .y = 24,  .w = kWide,        .caption = "OK",           .action = HostAction::CopyAgain},
    {.variant = 8,  .x = 281, .y = 45,  .w = kWide,        .caption = "Skip File",    .action = HostAction::SkipCopy},
    {.variant = 8,  .x = 281, .y = 66,  .w = kWide,        .caption = "Details...",   .action = HostAction::None},
    {.variant = 9,  .x = 153, .y = 74,  .w = kWide,        .caption = "OK",           .action = HostAction::PrinterNamed},
    {.variant = 16, .x = 122, .y = 86,  .w = kWide,        .caption = "OK",           .action = HostAction::Close},
    {.variant = 18, .x = 62,  .y = 64,  .w = kWide,        .caption = "Yes",          .action = HostAction::QuitDefragmenter},
    {.variant = 18, .x = 122, .y = 64,  .w = kWide,        .caption = "No",           .action = HostAction::DefragmentAgain},
    {.variant = 19, .x = 94,  .y = 114, .w = kWide,        .caption = "OK",           .action = HostAction::StartAnalysis},
    {.variant = 19, .x = 158, .y = 114, .w = kWide,        .caption = "Exit",         .action = HostAction::QuitDefragmenter},
    {.variant = 20, .x = 19,  .y = 58,  .w = kWide,        .caption = "Resume",       .action = HostAction::ResumeDefragmenting},
    {.variant = 20, .x = 81,  .y = 58,  .w = kWide,        .caption = "Select Drive", .action = HostAction::DefragmentAgain},
    {.variant = 20, .x = 143, .y = 58,  .w = kWide,        .caption = "Exit",         .action = HostAction::QuitDefragmenter},
    {.variant = 21, .x = 114, .y = 64,  .w = kWide,        .caption = "Yes",          .action = HostAction::RemoveNetworkIcon},
    {.variant = 21, .x = 174, .y = 64,  .w = kWide,        .caption = "No",           .action = HostAction::Close},
    {.variant = 22, .x = 114, .y = 64,  .w = kWide,        .caption = "Yes",          .action = HostAction::LeaveInternetWizard},
    {.variant = 22, .x = 174, .y = 64,  .w = kWide,        .caption = "No",           .action = HostAction::Close},
    {.variant = 23, .x = 121, .y = 97,  .w = kWide,        .caption = "OK",           .action = HostAction::InstallInternetFiles},
};
// clang-format on

}  // namespace

// The span points into a constant table that lasts as long as the program, so callers may keep it.
std::span<const HostBody> flow_message_bodies() { return kBodies; }
// Painting and pressing both read this list, so what is drawn and what answers stay in step. A
// press searches it before other_host_buttons.
std::span<const HostButton> flow_message_buttons() { return kButtons; }

}  // namespace rd

// The dialog host's boxes that no flow of these windows moves on: the (C:)
// property sheet's two pages (variants 2, 3), ScanDisk's results (4), the
// defragmenter's legend (5), the dialer's location box (6), HyperTerminal's
// boxes (10 to 15), the mail, news and NetMeeting configurations' messages
// (24 to 33, 40), the online network's own boxes (36 to 39), Internet News's
// messages (41, 42) and the browser's Open box (43). Their answering buttons
// only close the box, so every one of them can be left, also those without a
// working close box.
#include "ed95/windows/flows/host_variants.h"

namespace rd {

namespace {

// The usual button width, the same 55 px that the flows' own windows give OK and Cancel. Rows with
// longer captions carry their own width in kButtons: 84 for the three drive tools, 88 for
// "Settings..." and 100 for "Restore Defaults".
constexpr int kWide = 55;

// clang-format off
// ---------------------------------------------------------------- (C:) Properties
constexpr DialogPiece kDriveGeneral[] = {
    {.kind = Piece::Text,       .x = 13,  .y = 26,  .text = "General"},
    {.kind = Piece::Text,       .x = 56,  .y = 27,  .text = "Tools"},
    {.kind = Piece::Picture,    .x = 18,  .y = 48,  .text = "J95newicon1", .frame = 1},
    {.kind = Piece::Text,       .x = 64,  .y = 58,  .text = "Label:"},
    {.kind = Piece::WhiteField, .x = 100, .y = 54,  .w = 150, .h = 18},
    {.kind = Piece::Text,       .x = 18,  .y = 92,  .text = "Type:#########"},
    {.kind = Piece::Text,       .x = 100, .y = 92,  .text = "Local Disk"},
    {.kind = Piece::Picture,    .x = 18,  .y = 118, .text = "J95cluster1", .frame = 2},
    {.kind = Piece::Text,       .x = 30,  .y = 118, .text = "Used space:##Free space:##Capacity:"},
    {.kind = Piece::Picture,    .x = 18,  .y = 144, .text = "J95cluster1", .frame = 0},
    {.kind = Piece::Text,       .x = 100, .y = 118, .text = "1,602,392,064 bytes##428,015,616 bytes##2,030,407,680 bytes"},
    {.kind = Piece::Text,       .x = 210, .y = 118, .text = "1.49GB##408MB##1.89GB"},
    {.kind = Piece::Stretched,  .x = 96,  .y = 200, .text = "mebarani1", .w = 90, .h = 14, .frame = 20},
    {.kind = Piece::Text,       .x = 122, .y = 222, .text = "Drive C"},
};

// Three groups of one layout, 80 px apart: the tops are 52, 132 and 212, and each is 70 high. The
// icon stands 12 below its group's top and the text 14 below. The group's push button is not here
// but in kButtons, 44 below the top (96, 176, 256), so moving a group means moving its button
// there too. The two tab captions repeat the positions used in kDriveGeneral; if they differed,
// the tabs would jump between variants 2 and 3.
constexpr DialogPiece kDriveTools[] = {
    {.kind = Piece::Text,        .x = 13,  .y = 26,  .text = "General"},
    {.kind = Piece::Text,        .x = 56,  .y = 27,  .text = "Tools"},
    {.kind = Piece::EtchedGroup, .x = 16,  .y = 52,  .text = "Error-checking status",  .x2 = 260, .y2 = 122},
    {.kind = Piece::Picture,     .x = 24,  .y = 64,  .text = "J95newicon1", .frame = 24},
    {.kind = Piece::Text,        .x = 64,  .y = 66,  .text = "Windows was unable to determine#when you last checked this drive#for errors."},
    {.kind = Piece::EtchedGroup, .x = 16,  .y = 132, .text = "Backup status",          .x2 = 260, .y2 = 202},
    {.kind = Piece::Picture,     .x = 24,  .y = 144, .text = "J95newicon1", .frame = 1},
    {.kind = Piece::Text,        .x = 64,  .y = 146, .text = "Windows was unable to determine#when you last backed up files on#this drive."},
    {.kind = Piece::EtchedGroup, .x = 16,  .y = 212, .text = "Defragmentation status", .x2 = 260, .y2 = 282},
    {.kind = Piece::Picture,     .x = 24,  .y = 224, .text = "J95newicon1", .frame = 25},
    {.kind = Piece::Text,        .x = 64,  .y = 226, .text = "Windows was unable to determine#when you last defragmented this#drive."},
};

// ---------------------------------------------------------------- disk tools
constexpr DialogPiece kScanDiskResults[] = {
    {.kind = Piece::Text, .x = 12,  .y = 28, .text = "ScanDisk did not find any errors on#this drive."},
    {.kind = Piece::Text, .x = 12,  .y = 62, .text = "2,030,407,680#0#1,245,184#1,601,146,880#428,015,616#32,768#61,963#13,062"},
    {.kind = Piece::Text, .x = 84,  .y = 62, .text = "bytes total disk space#bytes in bad sectors#bytes in 38 folders#"
                                                    "bytes in 2,113 user files#bytes available on disk#bytes in each allocation unit#"
                                                    "total allocation units#available allocation units"},
};

// Eight rows 16 px apart, from 30 to 30 + 7 * 16 = 142, with the caption 14 px right of its
// square. The frames are not in row order: the first row is frame 2 and the last is frame 0, so a
// caption has to move together with its frame. kDriveGeneral uses the same two frames for used and
// free space, and a change to the sprite's frames would therefore show in both boxes.
constexpr DialogPiece kDefragLegend[] = {
    {.kind = Piece::Picture, .x = 12, .y = 30,  .text = "J95cluster1", .frame = 2},
    {.kind = Piece::Text,    .x = 26, .y = 30,  .text = "Optimized (defragmented)"},
    {.kind = Piece::Picture, .x = 12, .y = 46,  .text = "J95cluster1", .frame = 1},
    {.kind = Piece::Text,    .x = 26, .y = 46,  .text = "Data to be moved"},
    {.kind = Piece::Picture, .x = 12, .y = 62,  .text = "J95cluster1", .frame = 3},
    {.kind = Piece::Text,    .x = 26, .y = 62,  .text = "Data that will not move"},
    {.kind = Piece::Picture, .x = 12, .y = 78,  .text = "J95cluster1", .frame = 4},
    {.kind = Piece::Text,    .x = 26, .y = 78,  .text = "Bad (damaged) area"},
    {.kind = Piece::Picture, .x = 12, .y = 94,  .text = "J95cluster1", .frame = 5},
    {.kind = Piece::Text,    .x = 26, .y = 94,  .text = "Data that belongs here"},
    {.kind = Piece::Picture, .x = 12, .y = 110, .text = "J95cluster1", .frame = 6},
    {.kind = Piece::Text,    .x = 26, .y = 110, .text = "Data being read"},
    {.kind = Piece::Picture, .x = 12, .y = 126, .text = "J95cluster1", .frame = 7},
    {.kind = Piece::Text,    .x = 26, .y = 126, .text = "Data being written"},
    {.kind = Piece::Picture, .x = 12, .y = 142, .text = "J95cluster1", .frame = 0},
    {.kind = Piece::Text,    .x = 26, .y = 142, .text = "Free space"},
};

// ---------------------------------------------------------------- Phone Dialer, HyperTerminal
constexpr DialogPiece kLocation[] = {
    {.kind = Piece::Picture,    .x = 12,  .y = 30,  .text = "J95newicon1", .frame = 15},
    {.kind = Piece::Text,       .x = 56,  .y = 30,  .text = "Please provide the following information about your#"
                                                            "current location, so that your calls can be dialed#correctly."},
    {.kind = Piece::Text,       .x = 56,  .y = 76,  .text = "What country are you in now?"},
    {.kind = Piece::WhiteField, .x = 56,  .y = 90,  .w = 220, .h = 18},
    {.kind = Piece::Text,       .x = 60,  .y = 94,  .text = "United States of America"},
    {.kind = Piece::Picture,    .x = 261, .y = 93,  .text = "J95ddbutton1", .frame = 0},
    {.kind = Piece::Text,       .x = 56,  .y = 116, .text = "What area (or city) code are you in now?"},
    {.kind = Piece::WhiteField, .x = 56,  .y = 130, .w = 60,  .h = 18},
    {.kind = Piece::Text,       .x = 56,  .y = 156, .text = "If you dial a number to access an outside line, what is it?"},
    {.kind = Piece::WhiteField, .x = 56,  .y = 170, .w = 60,  .h = 18},
    {.kind = Piece::Text,       .x = 56,  .y = 196, .text = "The phone system at this location uses:"},
    {.kind = Piece::Picture,    .x = 66,  .y = 212, .text = "J95chkbox1", .frame = 1},
    {.kind = Piece::Text,       .x = 82,  .y = 213, .text = "Tone dialing"},
    {.kind = Piece::Picture,    .x = 170, .y = 212, .text = "J95chkbox1", .frame = 0},
    {.kind = Piece::Text,       .x = 186, .y = 213, .text = "Pulse dialing"},
};

// Variant 10. Yes and No both carry HostAction::Close in kButtons, so either answer only takes the
// question away and no modem set-up follows. In this file frame 0 of J95notice goes with the boxes
// that ask something: this one, kSaveSession and kSignUpQuestion.
constexpr DialogPiece kInstallModem[] = {
    {.kind = Piece::Picture, .x = 12, .y = 26, .text = "J95notice", .frame = 0},
    {.kind = Piece::Text,    .x = 54, .y = 28, .text = "You need to install a modem before you can make#a connection. Do you want to install one now?"},
};

// Variant 11. The icon field spans 12 to 237 and holds five pictures 44 px apart, from x 20 to 20
// + 4 * 44 = 196. The field is listed before them so that, drawn in array order, it lies under the
// pictures and does not cover them. Frame 34 appears twice, as the first choice and as the picture
// in the heading, and kPhoneNumber repeats that heading at the same place. The pictures are fixed
// pieces, so no choice is recorded or marked.
constexpr DialogPiece kConnectionDescription[] = {
    {.kind = Piece::Picture,    .x = 12,  .y = 28,  .text = "J95newicon1", .frame = 34},
    {.kind = Piece::Text,       .x = 56,  .y = 40,  .text = "New Connection"},
    {.kind = Piece::Text,       .x = 12,  .y = 72,  .text = "Enter a name and choose an icon for the#connection:"},
    {.kind = Piece::Text,       .x = 12,  .y = 100, .text = "Name:"},
    {.kind = Piece::WhiteField, .x = 12,  .y = 112, .w = 225, .h = 18},
    {.kind = Piece::Text,       .x = 12,  .y = 138, .text = "Icon:"},
    {.kind = Piece::WhiteField, .x = 12,  .y = 150, .w = 225, .h = 38},
    {.kind = Piece::Picture,    .x = 20,  .y = 153, .text = "J95newicon1", .frame = 34},
    {.kind = Piece::Picture,    .x = 64,  .y = 153, .text = "J95newicon1", .frame = 33},
    {.kind = Piece::Picture,    .x = 108, .y = 153, .text = "J95newicon1", .frame = 32},
    {.kind = Piece::Picture,    .x = 152, .y = 153, .text = "J95newicon1", .frame = 35},
    {.kind = Piece::Picture,    .x = 196, .y = 153, .text = "J95newicon1", .frame = 12},
};

// Variant 12. Four rows 24 px apart, labels at 100, 124, 148 and 172. Each field starts 4 px above
// its label, so that a text inside it, set 4 px in and 4 px down, stands on the label's line. A
// drop-down arrow stands 15 px in from the field's right edge and 3 px down: 84 + 125 - 15 = 194
// and 96 + 3 = 99. The area code and the phone number have no arrow and are drawn empty.
constexpr DialogPiece kPhoneNumber[] = {
    {.kind = Piece::Picture,    .x = 12,  .y = 28,  .text = "J95newicon1", .frame = 34},
    {.kind = Piece::Text,       .x = 56,  .y = 40,  .text = "New Connection"},
    {.kind = Piece::Text,       .x = 12,  .y = 70,  .text = "Enter details for the phone number that#you want to dial:"},
    {.kind = Piece::Text,       .x = 12,  .y = 100, .text = "Country code:"},
    {.kind = Piece::Text,       .x = 12,  .y = 124, .text = "Area code:"},
    {.kind = Piece::Text,       .x = 12,  .y = 148, .text = "Phone number:"},
    {.kind = Piece::Text,       .x = 12,  .y = 172, .text = "Connect using:"},
    {.kind = Piece::WhiteField, .x = 84,  .y = 96,  .w = 125, .h = 18},
    {.kind = Piece::Text,       .x = 88,  .y = 100, .text = "United States of ..."},
    {.kind = Piece::Picture,    .x = 194, .y = 99,  .text = "J95ddbutton1", .frame = 0},
    {.kind = Piece::WhiteField, .x = 84,  .y = 120, .w = 40,  .h = 18},
    {.kind = Piece::WhiteField, .x = 84,  .y = 144, .w = 125, .h = 18},
    {.kind = Piece::WhiteField, .x = 84,  .y = 168, .w = 125, .h = 18},
    {.kind = Piece::Text,       .x = 88,  .y = 172, .text = "Direct to Com 1"},
    {.kind = Piece::Picture,    .x = 194, .y = 171, .text = "J95ddbutton1", .frame = 0},
};

// Variant 13. Five rows 39 px apart, from 64 to 64 + 4 * 39 = 220, with the field offsets of
// kPhoneNumber: the field 4 px above the label, the arrow at 120 + 118 - 15 = 223 and 3 px down.
// The arrows are listed last, after every field, so that they lie on top. The values are fixed
// texts, not settings read from anywhere, which is why "Restore Defaults" has nothing to restore
// and carries HostAction::None.
constexpr DialogPiece kComPort[] = {
    {.kind = Piece::Text,       .x = 13,  .y = 26,  .text = "Port Settings"},
    {.kind = Piece::Text,       .x = 24,  .y = 64,  .text = "Bits per second:"},
    {.kind = Piece::Text,       .x = 24,  .y = 103, .text = "Data bits:"},
    {.kind = Piece::Text,       .x = 24,  .y = 142, .text = "Parity:"},
    {.kind = Piece::Text,       .x = 24,  .y = 181, .text = "Stop bits:"},
    {.kind = Piece::Text,       .x = 24,  .y = 220, .text = "Flow control:"},
    {.kind = Piece::WhiteField, .x = 120, .y = 60,  .w = 118, .h = 18},
    {.kind = Piece::Text,       .x = 124, .y = 64,  .text = "2400"},
    {.kind = Piece::WhiteField, .x = 120, .y = 99,  .w = 118, .h = 18},
    {.kind = Piece::Text,       .x = 124, .y = 103, .text = "8"},
    {.kind = Piece::WhiteField, .x = 120, .y = 138, .w = 118, .h = 18},
    {.kind = Piece::Text,       .x = 124, .y = 142, .text = "None"},
    {.kind = Piece::WhiteField, .x = 120, .y = 177, .w = 118, .h = 18},
    {.kind = Piece::Text,       .x = 124, .y = 181, .text = "1"},
    {.kind = Piece::WhiteField, .x = 120, .y = 216, .w = 118, .h = 18},
    {.kind = Piece::Text,       .x = 124, .y = 220, .text = "Hardware"},
    {.kind = Piece::Picture,    .x = 223, .y = 63,  .text = "J95ddbutton1", .frame = 0},
    {.kind = Piece::Picture,    .x = 223, .y = 102, .text = "J95ddbutton1", .frame = 0},
    {.kind = Piece::Picture,    .x = 223, .y = 141, .text = "J95ddbutton1", .frame = 0},
    {.kind = Piece::Picture,    .x = 223, .y = 180, .text = "J95ddbutton1", .frame = 0},
    {.kind = Piece::Picture,    .x = 223, .y = 219, .text = "J95ddbutton1", .frame = 0},
};

// Variant 14. Frame 1 of J95setupicon1 marks the messages here that report a failure or refuse an
// entry, and frame 0 those that only inform, such as kNetworkNotInstalled. The two lines of text
// have to end above kTerminalY, where the OK button starts.
constexpr DialogPiece kPortBusy[] = {
    {.kind = Piece::Picture, .x = 12, .y = 26, .text = "J95setupicon1", .frame = 1},
    {.kind = Piece::Text,    .x = 54, .y = 28, .text = "Unable to open COM1. Please check your port#settings."},
};

// Variant 15. A text of one line starts lower than one of two lines, 34 against 28 in
// kInstallModem with the icon at the same height, which keeps it near the icon's middle. All three
// answers close the box, and none of them saves anything.
constexpr DialogPiece kSaveSession[] = {
    {.kind = Piece::Picture, .x = 12, .y = 26, .text = "J95notice", .frame = 0},
    {.kind = Piece::Text,    .x = 54, .y = 34, .text = "Do you want to save session New Connection?"},
};

// ---------------------------------------------------------------- configuration messages
constexpr DialogPiece kNeedName[] = {
    {.kind = Piece::Picture, .x = 12, .y = 28, .text = "J95setupicon1", .frame = 1},
    {.kind = Piece::Text,    .x = 54, .y = 34, .text = "You must enter your name before you can go on."},
};

// Shown by two variants, 25 and 31, so a change of wording reaches both. The text has two lines
// and therefore starts at 30, where the one-line messages of this group start at 34.
constexpr DialogPiece kNeedAddress[] = {
    {.kind = Piece::Picture, .x = 12, .y = 28, .text = "J95setupicon1", .frame = 1},
    {.kind = Piece::Text,    .x = 54, .y = 30, .text = "You must enter your e-mail address before you#can go on."},
};

// Variant 26. The table supplies only the words: which addresses are refused is decided by whoever
// opens this variant. The break after "It" keeps both lines of similar length, and an edited text
// needs its '#' placed by hand.
constexpr DialogPiece kBadAddress[] = {
    {.kind = Piece::Picture, .x = 12, .y = 28, .text = "J95setupicon1", .frame = 1},
    {.kind = Piece::Text,    .x = 54, .y = 30, .text = "The e-mail address you entered is not valid. It#should look like someone@microsoft.com."},
};

// Variant 27. This and the outgoing message differ in a few words only but are separate variants,
// because a body is fixed text with no place to fill in a server's kind.
constexpr DialogPiece kNeedIncomingServer[] = {
    {.kind = Piece::Picture, .x = 12, .y = 28, .text = "J95setupicon1", .frame = 1},
    {.kind = Piece::Text,    .x = 54, .y = 30, .text = "You must enter the name of your incoming#mail (POP3) server."},
};

// Variant 28, the partner of kNeedIncomingServer. Both break the line before "mail", so the two
// boxes look alike when one follows the other.
constexpr DialogPiece kNeedOutgoingServer[] = {
    {.kind = Piece::Picture, .x = 12, .y = 28, .text = "J95setupicon1", .frame = 1},
    {.kind = Piece::Text,    .x = 54, .y = 30, .text = "You must enter the name of your outgoing#mail (SMTP) server."},
};

// Variant 29. One line, hence y 34. Its OK is the shared one at kWizardOkX and kWizardOkY, so the
// box needs no position of its own in kButtons.
constexpr DialogPiece kNeedAccount[] = {
    {.kind = Piece::Picture, .x = 12, .y = 28, .text = "J95setupicon1", .frame = 1},
    {.kind = Piece::Text,    .x = 54, .y = 34, .text = "You must enter your e-mail account name."},
};

// Variant 32, for a name left empty; a name that was entered but refused has its own message in
// kBadNewsServer.
constexpr DialogPiece kNeedNewsServer[] = {
    {.kind = Piece::Picture, .x = 12, .y = 28, .text = "J95setupicon1", .frame = 1},
    {.kind = Piece::Text,    .x = 54, .y = 34, .text = "You must enter the name of your news server."},
};

// Variant 33. The last word goes on a second line, so the text starts at 30 like the other
// two-line messages, although that line is short.
constexpr DialogPiece kBadNewsServer[] = {
    {.kind = Piece::Picture, .x = 12, .y = 28, .text = "J95setupicon1", .frame = 1},
    {.kind = Piece::Text,    .x = 54, .y = 30, .text = "The news server name you entered is not#valid."},
};

// Variant 40, which stands apart from the run 24 to 33 but has the same layout and the same OK
// position. One message covers three entries, so it does not tell which of them is missing.
constexpr DialogPiece kNeedMeetingDetails[] = {
    {.kind = Piece::Picture, .x = 12, .y = 28, .text = "J95setupicon1", .frame = 1},
    {.kind = Piece::Text,    .x = 54, .y = 30, .text = "You must enter your first name, last name and#e-mail address before you can go on."},
};

// Variant 41. It uses frame 0 of J95setupicon1, as nothing has failed yet: the box explains what
// to do first. Apart from the frame its layout is that of the configuration messages, and it
// shares their OK.
constexpr DialogPiece kNoNewsServer[] = {
    {.kind = Piece::Picture, .x = 12, .y = 28, .text = "J95setupicon1", .frame = 0},
    {.kind = Piece::Text,    .x = 54, .y = 30, .text = "No news server has been set up. Use Options#on the News menu to add one."},
};

// Variant 42, the counterpart of kNoNewsServer with frame 1, for an attempt that failed. The text
// names both possible causes because the box is given no reason for the failure.
constexpr DialogPiece kNewsUnreachable[] = {
    {.kind = Piece::Picture, .x = 12, .y = 28, .text = "J95setupicon1", .frame = 1},
    {.kind = Piece::Text,    .x = 54, .y = 30, .text = "Unable to connect to the news server. The#server may be busy or not set up."},
};

// ---------------------------------------------------------------- The Microsoft Network
constexpr DialogPiece kNetworkNotInstalled[] = {
    {.kind = Piece::Picture, .x = 12, .y = 28, .text = "J95setupicon1", .frame = 0},
    {.kind = Piece::Text,    .x = 54, .y = 30, .text = "The Microsoft Network is not installed on#this computer.##"
                                                      "Open its icon on the desktop to set it up."},
};

// Variant 37. The "##" leaves an empty line between what happened and why, as in
// kNetworkNotInstalled, so the text takes three lines. That is one reason the online network's OK
// stands at 90 and not at the 76 of the shorter messages.
constexpr DialogPiece kNetworkUnreachable[] = {
    {.kind = Piece::Picture, .x = 12, .y = 28, .text = "J95setupicon1", .frame = 1},
    {.kind = Piece::Text,    .x = 54, .y = 30, .text = "Unable to connect to The Microsoft Network.##"
                                                      "The line is busy, or no modem has been set up."},
};

// Variant 38. Labels and values are separate columns, and both hold the same "##", so that
// "(none)" stands on the line of "Backup:"; a line added to one column has to be added to the
// other. The "Settings..." button lies in kButtons at x 150 with width 88, so it ends at 238,
// flush with the group's right edge, and starts 4 px above the modem's line. The check box is a
// fixed picture of the unticked frame, so a press cannot tick it.
constexpr DialogPiece kConnectionSettings[] = {
    {.kind = Piece::EtchedGroup, .x = 10,  .y = 32,  .text = "Phone numbers", .x2 = 238, .y2 = 98},
    {.kind = Piece::Text,        .x = 20,  .y = 46,  .text = "Primary:##Backup:"},
    {.kind = Piece::Text,        .x = 70,  .y = 46,  .text = "800 386-5550##(none)"},
    {.kind = Piece::Text,        .x = 20,  .y = 112, .text = "Modem:"},
    {.kind = Piece::Text,        .x = 70,  .y = 112, .text = "(none)"},
    {.kind = Piece::Picture,     .x = 20,  .y = 140, .text = "J95chkbox2", .frame = 0},
    {.kind = Piece::Text,        .x = 36,  .y = 141, .text = "Dial Helper"},
};

// Variant 39. Yes closes the box just as No does, so the sign-up goes no further than this
// question. Its buttons use the OK height of the online network's messages but their own x, as two
// buttons have to be centred as a pair.
constexpr DialogPiece kSignUpQuestion[] = {
    {.kind = Piece::Picture, .x = 12, .y = 28, .text = "J95notice", .frame = 0},
    {.kind = Piece::Text,    .x = 54, .y = 30, .text = "Do you want to sign up for The Microsoft#Network now?"},
};

// ---------------------------------------------------------------- the browser's Open box
constexpr DialogPiece kOpenAddress[] = {
    {.kind = Piece::Picture,    .x = 10,  .y = 28, .text = "J95newicon1", .frame = 12},
    {.kind = Piece::Text,       .x = 52,  .y = 30, .text = "Type the Internet address of a document or#folder, and Internet Explorer will open it."},
    {.kind = Piece::Text,       .x = 12,  .y = 70, .text = "Open:"},
    {.kind = Piece::WhiteField, .x = 48,  .y = 66, .w = 240, .h = 18},
    {.kind = Piece::Picture,    .x = 273, .y = 69, .text = "J95ddbutton1", .frame = 0},
};

// Ties each variant number to its pieces. The number is stored in the row, not implied by the
// position: the first row is variant 2, so the table must be searched and not indexed. Two bodies
// serve twice, kNeedName for 24 and 30 and kNeedAddress for 25 and 31. A new box needs a row here
// and its buttons in kButtons under the same number. Nothing checks that the two tables match, and
// a box without a closing button there could not be left by its buttons.
constexpr HostBody kBodies[] = {
    {.variant = 2,  .pieces = kDriveGeneral},
    {.variant = 3,  .pieces = kDriveTools},
    {.variant = 4,  .pieces = kScanDiskResults},
    {.variant = 5,  .pieces = kDefragLegend},
    {.variant = 6,  .pieces = kLocation},
    {.variant = 10, .pieces = kInstallModem},
    {.variant = 11, .pieces = kConnectionDescription},
    {.variant = 12, .pieces = kPhoneNumber},
    {.variant = 13, .pieces = kComPort},
    {.variant = 14, .pieces = kPortBusy},
    {.variant = 15, .pieces = kSaveSession},
    {.variant = 24, .pieces = kNeedName},
    {.variant = 25, .pieces = kNeedAddress},
    {.variant = 26, .pieces = kBadAddress},
    {.variant = 27, .pieces = kNeedIncomingServer},
    {.variant = 28, .pieces = kNeedOutgoingServer},
    {.variant = 29, .pieces = kNeedAccount},
    {.variant = 30, .pieces = kNeedName},
    {.variant = 31, .pieces = kNeedAddress},
    {.variant = 32, .pieces = kNeedNewsServer},
    {.variant = 33, .pieces = kBadNewsServer},
    {.variant = 36, .pieces = kNetworkNotInstalled},
    {.variant = 37, .pieces = kNetworkUnreachable},
    {.variant = 38, .pieces = kConnectionSettings},
    {.variant = 39, .pieces = kSignUpQuestion},
    {.variant = 40, .pieces = kNeedMeetingDetails},
    {.variant = 41, .pieces = kNoNewsServer},
    {.variant = 42, .pieces = kNewsUnreachable},
    {.variant = 43, .pieces = kOpenAddress},
};

// The configuration wizards' messages (285 x 105) share one OK; so do the
// online network's (300 x 120) and HyperTerminal's (285 x 89).
constexpr int kWizardOkX = 115, kWizardOkY = 76;
// Both are centred for their box's width: (300 - 55) / 2 gives 122 in whole pixels here, and (285
// - 55) / 2 = 115 for kWizardOkX. A button 17 high at 90 ends at 107, which leaves 13 px below it
// in a box of 120.
constexpr int kNetworkOkX = 122, kNetworkOkY = 90;
// Only the height is shared, because these boxes have one, two or three buttons. In a width of
// 285, one button stands at 115; two with a gap of 7 are 117 wide and start at (285 - 117) / 2 =
// 84; three are 179 wide and start at (285 - 179) / 2 = 53.
constexpr int kTerminalY = 60;

// One row for each button, grouped by variant for reading only: the variant field decides which
// box a row belongs to, so "Settings..." may follow OK although it stands higher in its box. Just
// two actions occur, Close and None. None without greyed gives a button that looks live but does
// nothing, as with "Browse..."; "Apply" is greyed as well. Buttons of one box must not overlap, or
// a press would fit two rows: in variant 2, OK ends at 88 + 55 = 143 and Cancel starts at 148.
constexpr HostButton kButtons[] = {
    {.variant = 2,  .x = 88,  .y = 290, .w = kWide, .caption = "OK",               .action = HostAction::Close},
    {.variant = 2,  .x = 148, .y = 290, .w = kWide, .caption = "Cancel",           .action = HostAction::Close},
    {.variant = 2,  .x = 208, .y = 290, .w = kWide, .caption = "Apply",            .action = HostAction::None, .greyed = true},
    {.variant = 3,  .x = 168, .y = 96,  .w = 84,    .caption = "Check Now...",     .action = HostAction::None},
    {.variant = 3,  .x = 168, .y = 176, .w = 84,    .caption = "Backup Now...",    .action = HostAction::None},
    {.variant = 3,  .x = 168, .y = 256, .w = 84,    .caption = "Defragment Now...", .action = HostAction::None},
    {.variant = 3,  .x = 88,  .y = 290, .w = kWide, .caption = "OK",               .action = HostAction::Close},
    {.variant = 3,  .x = 148, .y = 290, .w = kWide, .caption = "Cancel",           .action = HostAction::Close},
    {.variant = 3,  .x = 208, .y = 290, .w = kWide, .caption = "Apply",            .action = HostAction::None, .greyed = true},
    {.variant = 4,  .x = 83,  .y = 218, .w = kWide, .caption = "Close",            .action = HostAction::Close},
    {.variant = 5,  .x = 58,  .y = 170, .w = kWide, .caption = "Close",            .action = HostAction::Close},
    {.variant = 6,  .x = 214, .y = 234, .w = kWide, .caption = "OK",               .action = HostAction::Close},
    {.variant = 6,  .x = 278, .y = 234, .w = kWide, .caption = "Cancel",           .action = HostAction::Close},
    {.variant = 10, .x = 84,  .y = kTerminalY, .w = kWide, .caption = "Yes",       .action = HostAction::Close},
    {.variant = 10, .x = 146, .y = kTerminalY, .w = kWide, .caption = "No",        .action = HostAction::Close},
    {.variant = 11, .x = 121, .y = 194, .w = kWide, .caption = "OK",               .action = HostAction::Close},
    {.variant = 11, .x = 182, .y = 194, .w = kWide, .caption = "Cancel",           .action = HostAction::Close},
    {.variant = 12, .x = 93,  .y = 194, .w = kWide, .caption = "OK",               .action = HostAction::Close},
    {.variant = 12, .x = 154, .y = 194, .w = kWide, .caption = "Cancel",           .action = HostAction::Close},
    {.variant = 13, .x = 138, .y = 240, .w = 100,   .caption = "Restore Defaults", .action = HostAction::None},
    {.variant = 13, .x = 73,  .y = 272, .w = kWide, .caption = "OK",               .action = HostAction::Close},
    {.variant = 13, .x = 134, .y = 272, .w = kWide, .caption = "Cancel",           .action = HostAction::Close},
    {.variant = 13, .x = 195, .y = 272, .w = kWide, .caption = "Apply",            .action = HostAction::None, .greyed = true},
    {.variant = 14, .x = 115, .y = kTerminalY, .w = kWide, .caption = "OK",        .action = HostAction::Close},
    {.variant = 15, .x = 53,  .y = kTerminalY, .w = kWide, .caption = "Yes",       .action = HostAction::Close},
    {.variant = 15, .x = 115, .y = kTerminalY, .w = kWide, .caption = "No",        .action = HostAction::Close},
    {.variant = 15, .x = 177, .y = kTerminalY, .w = kWide, .caption = "Cancel",    .action = HostAction::Close},
    {.variant = 24, .x = kWizardOkX, .y = kWizardOkY, .w = kWide, .caption = "OK", .action = HostAction::Close},
    {.variant = 25, .x = kWizardOkX, .y = kWizardOkY, .w = kWide, .caption = "OK", .action = HostAction::Close},
    {.variant = 26, .x = kWizardOkX, .y = kWizardOkY, .w = kWide, .caption = "OK", .action = HostAction::Close},
    {.variant = 27, .x = kWizardOkX, .y = kWizardOkY, .w = kWide, .caption = "OK", .action = HostAction::Close},
    {.variant = 28, .x = kWizardOkX, .y = kWizardOkY, .w = kWide, .caption = "OK", .action = HostAction::Close},
    {.variant = 29, .x = kWizardOkX, .y = kWizardOkY, .w = kWide, .caption = "OK", .action = HostAction::Close},
    {.variant = 30, .x = kWizardOkX, .y = kWizardOkY, .w = kWide, .caption = "OK", .action = HostAction::Close},
    {.variant = 31, .x = kWizardOkX, .y = kWizardOkY, .w = kWide, .caption = "OK", .action = HostAction::Close},
    {.variant = 32, .x = kWizardOkX, .y = kWizardOkY, .w = kWide, .caption = "OK", .action = HostAction::Close},
    {.variant = 33, .x = kWizardOkX, .y = kWizardOkY, .w = kWide, .caption = "OK", .action = HostAction::Close},
    {.variant = 36, .x = kNetworkOkX, .y = kNetworkOkY, .w = kWide, .caption = "OK", .action = HostAction::Close},
    {.variant = 37, .x = kNetworkOkX, .y = kNetworkOkY, .w = kWide, .caption = "OK", .action = HostAction::Close},
    {.variant = 38, .x = 124, .y = 194, .w = kWide, .caption = "OK",               .action = HostAction::Close},
    {.variant = 38, .x = 185, .y = 194, .w = kWide, .caption = "Cancel",           .action = HostAction::Close},
    {.variant = 38, .x = 150, .y = 108, .w = 88,    .caption = "Settings...",      .action = HostAction::None},
    {.variant = 39, .x = 91,  .y = kNetworkOkY, .w = kWide, .caption = "Yes",      .action = HostAction::Close},
    {.variant = 39, .x = 153, .y = kNetworkOkY, .w = kWide, .caption = "No",       .action = HostAction::Close},
    {.variant = 40, .x = kWizardOkX, .y = kWizardOkY, .w = kWide, .caption = "OK", .action = HostAction::Close},
    {.variant = 41, .x = kWizardOkX, .y = kWizardOkY, .w = kWide, .caption = "OK", .action = HostAction::Close},
    {.variant = 42, .x = kWizardOkX, .y = kWizardOkY, .w = kWide, .caption = "OK", .action = HostAction::Close},
    {.variant = 43, .x = 113, .y = 98,  .w = kWide, .caption = "OK",               .action = HostAction::Close},
    {.variant = 43, .x = 173, .y = 98,  .w = kWide, .caption = "Cancel",           .action = HostAction::Close},
    {.variant = 43, .x = 233, .y = 98,  .w = kWide, .caption = "Browse...",        .action = HostAction::None},
};
// clang-format on

}  // namespace

// The span refers to the table itself, which is constexpr at namespace scope and so lives as long
// as the program; callers may keep it and need not copy. Its length follows the array, so a new
// row needs no count changed.
std::span<const HostBody> other_host_bodies() { return kBodies; }
// Gives the rows of all variants together, so a caller has to compare each row's variant with the
// one being shown. Otherwise it would draw or test the buttons of other boxes.
std::span<const HostButton> other_host_buttons() { return kButtons; }

}  // namespace rd

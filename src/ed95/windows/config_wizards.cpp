// The configuration wizards of the Internet programs (window 34): the mail
// wizard on pages 0-5, the news wizard on 6-10 and NetMeeting's setup on
// 11-13, all in one frame: the group's picture on the left, the page's text
// and fields on the right, and "< Back", "Next >" or "Finish", and "Cancel"
// under an etched line. Back steps back inside the group, Next forward,
// Finish tells the program it is set up, and Cancel or the close box leave.
#include <array>
#include <span>
#include <string_view>

#include "core/game.h"
#include "core/state/window_lists.h"
#include "ed95/look/dialog_parts.h"
#include "ed95/shell/command_bank.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/windows/program_windows.h"

namespace rd {

namespace {

// Pages run from 0 to 13. The page table has this fixed size: an extra entry fails to compile, but
// a missing one would leave an empty span at the end and a page with no content.
constexpr int kPageCount = 14;

// One wizard's run of pages, both ends included. The finish hook is called without a test, so each
// group must set it, while cancel may stay null. The runs must stay inside the page table, because
// belonging to a group is the only check made before a page number is used as an index.
struct Group {
    int first, last;
    const char* picture;
    void (*finish)(Game& g);
    void (*cancel)(Game& g) = nullptr;  // what leaving the wizard early ends besides it
};

// clang-format off
constexpr Group kGroups[] = {
    {.first = 0,  .last = 5,  .picture = "J95imail1", .finish = mail_configured},
    {.first = 6,  .last = 10, .picture = "J95inews1", .finish = news_configured},
    {.first = 11, .last = 13, .picture = "J95nmeet1", .finish = netmeeting_configured, .cancel = netmeeting_setup_cancelled},
};
// clang-format on

const Group* group_of(double page) {
    // The page arrives as a double and is compared before any rounding. 4.5 falls in the mail
    // group, but 5.5 lies between last = 5 and first = 6 and matches no group.
    for (const Group& gr : kGroups)
        if (page >= gr.first && page <= gr.last) return &gr;
    return nullptr;
}

// The frame every page shares, from the window's corner.
constexpr int kPictureX = 9, kPictureY = 25, kPictureW = 93, kPictureH = 172;
// Back and Next touch, since 156 + 55 = 211. Next ends at 266, which leaves 6 pixels before Cancel
// at 272.
constexpr int kButtonsY = 210, kButtonW = 55;
constexpr int kBackX = 156, kNextX = 211, kCancelX = 272;
// The line's right end is measured back from the window's width, so it follows that width while
// the buttons keep fixed places. Page content has to end above y 202; the lowest piece, the last
// field of the NetMeeting details, ends at 174 + 25 = 199.
constexpr int kSeparatorX = 5, kSeparatorY = 202, kSeparatorFromRight = 7;
constexpr int kTextX = 106, kTextY = 27;
// A field of this width placed at x 172 ends at 330, the right edge that the other white fields of
// the mail and news pages keep too: 145 + 185 and 165 + 165.
constexpr int kField = 158, kFieldH = 16;

// The buttons' boxes, as drawn.
constexpr Rect button_box(int x) { return Rect::sized(x, kButtonsY, kButtonW, kDialogButtonHeight); }

// clang-format off
constexpr DialogPiece kMailWelcome[] = {
    {.kind = Piece::Text, .x = kTextX, .y = kTextY, .text =
        "Internet Mail needs some information before you"
        "#can send and receive e-mail."
        "##All of the information needed can be obtained"
        "#from your Internet service provider. If you do not"
        "#have something that this wizard asks for, contact"
        "#your Internet service provider."},
};

// In these texts "#" starts a new line, so "##" leaves an empty one. A label sits 4 pixels below
// the top of its field to line up with it, as with 69 against 65 here; move the two together.
constexpr DialogPiece kMailName[] = {
    {.kind = Piece::Text,       .x = kTextX, .y = kTextY, .text =
        "When you send e-mail, your name will appear in the"
        "#From field of the outgoing message. Please enter"
        "#the name you would like to appear."
        "##For example: John Smith"},
    {.kind = Piece::Text,       .x = kTextX, .y = 69,  .text = "Name:"},
    {.kind = Piece::WhiteField, .x = 172,    .y = 65,  .w = kField, .h = kFieldH},
    {.kind = Piece::Text,       .x = kTextX, .y = 91,  .text =
        "People on the Internet will send e-mail to you at"
        "#your e-mail address: an account name, an at sign"
        "#(@) and the domain of your mail server."
        "##For example: someone@microsoft.com"},
    {.kind = Piece::Text,       .x = kTextX, .y = 159, .text = "Email Address:"},
    {.kind = Piece::WhiteField, .x = 172,    .y = 155, .w = kField, .h = kFieldH},
};

// Here the labels stand above their fields instead of beside them, 12 pixels higher: 58 over 70
// and 148 over 160.
constexpr DialogPiece kMailServers[] = {
    {.kind = Piece::Text,       .x = kTextX, .y = kTextY, .text =
        "Please enter the name of the server that you"
        "#receive your incoming mail from (POP3), and the"
        "#one that you send your mail through (SMTP)."},
    {.kind = Piece::Text,       .x = 145,    .y = 58,  .text = "Incoming Mail (POP3) Server:"},
    {.kind = Piece::WhiteField, .x = 145,    .y = 70,  .w = 185, .h = kFieldH},
    {.kind = Piece::Text,       .x = kTextX, .y = 98,  .text =
        "Your Internet service provider can give you both"
        "#names. They are often the same server."},
    {.kind = Piece::Text,       .x = 145,    .y = 148, .text = "Outgoing Mail (SMTP) Server:"},
    {.kind = Piece::WhiteField, .x = 145,    .y = 160, .w = 185, .h = kFieldH},
};

// The fields are plain drawn boxes, and stepping on reads nothing from them.
constexpr DialogPiece kMailAccount[] = {
    {.kind = Piece::Text,       .x = kTextX, .y = kTextY, .text =
        "Please enter the account name that you use to log"
        "#on to your POP3 server."
        "##For example: someone"},
    {.kind = Piece::Text,       .x = kTextX, .y = 79,  .text = "Email Account:"},
    {.kind = Piece::WhiteField, .x = 172,    .y = 75,  .w = kField, .h = kFieldH},
    {.kind = Piece::Text,       .x = kTextX, .y = 101, .text =
        "Please enter the password for this account. If you"
        "#leave it empty, Internet Mail will ask for it each"
        "#time it checks for new mail."},
    {.kind = Piece::Text,       .x = kTextX, .y = 159, .text = "Password:"},
    {.kind = Piece::WhiteField, .x = 172,    .y = 155, .w = kField, .h = kFieldH},
};

// Pages 4 and 9 ask the same question of different servers.
constexpr std::array<DialogPiece, 12> connection_page(std::string_view question, std::string_view modem_row) {
    // The outer braces are for std::array and the inner ones for the array it wraps. The length 12
    // is written in the return type, so adding a piece means raising it too. The three choices are
    // fixed pictures, frame 1 on the first row and frame 0 on the others, and a press on them
    // changes nothing, because the press handler tests only the three buttons of the frame.
    return {{
        {.kind = Piece::Text,         .x = kTextX, .y = kTextY, .text = question},
        {.kind = Piece::Picture,      .x = 107,    .y = 74,  .text = "J95chkbox1", .frame = 1},
        {.kind = Piece::Text,         .x = 123,    .y = 75,  .text = "I use a LAN connection"},
        {.kind = Piece::Picture,      .x = 107,    .y = 93,  .text = "J95chkbox1", .frame = 0},
        {.kind = Piece::Text,         .x = 123,    .y = 94,  .text = "I connect manually"},
        {.kind = Piece::Picture,      .x = 107,    .y = 112, .text = "J95chkbox1", .frame = 0},
        {.kind = Piece::Text,         .x = 123,    .y = 113, .text = modem_row},
        {.kind = Piece::GreyedText,   .x = 106,    .y = 133, .text = "Use the following Dial-Up Networking connection:"},
        {.kind = Piece::GreyField,    .x = 107,    .y = 148, .w = 206, .h = kFieldH},
        {.kind = Piece::Picture,      .x = 299,    .y = 150, .text = "J95ddbutton1", .frame = 2},
        {.kind = Piece::GreyedButton, .x = 107,    .y = 170, .text = "Properties", .w = kButtonW},
        {.kind = Piece::GreyedButton, .x = 167,    .y = 170, .text = "Add...",     .w = kButtonW},
    }};
}

// The pieces keep views of these strings, which is sound because string literals live as long as
// the program. A text built at run time would have to outlive the page table.
constexpr auto kMailConnection = connection_page("Please select the type of connection you use to"
                                                 "#reach your POP3 and SMTP servers.",
                                                 "I use a modem to access my email");

constexpr DialogPiece kMailDone[] = {
    {.kind = Piece::Text, .x = kTextX, .y = kTextY, .text =
        "Congratulations! You are now ready to send and"
        "#receive e-mail with Internet Mail."
        "##If you need to change these settings later, click"
        "#the Mail menu, click Options, and then click the"
        "#Server tab."
        "##Click Finish to start reading your mail."},
};

constexpr DialogPiece kNewsWelcome[] = {
    {.kind = Piece::Text, .x = kTextX, .y = kTextY, .text =
        "Internet Mail needs some information before you"
        "#can read news."
        "##Newsgroups are discussion groups on the"
        "#Internet, each about one subject, where anyone"
        "#can post a message and read the replies."
        "##Apart from your name, all of the information"
        "#needed can be obtained from your Internet"
        "#service provider."},
};

constexpr DialogPiece kNewsName[] = {
    {.kind = Piece::Text,       .x = kTextX, .y = kTextY, .text =
        "When you post an article or send a message, your"
        "#name will appear on it. Please enter the name you"
        "#would like to use."},
    {.kind = Piece::Text,       .x = kTextX, .y = 79,  .text = "Name:"},
    {.kind = Piece::WhiteField, .x = 172,    .y = 75,  .w = kField, .h = kFieldH},
    {.kind = Piece::Text,       .x = kTextX, .y = 101, .text =
        "People can reply to your messages at your e-mail"
        "#address. Please enter the address at which you"
        "#would like them to reach you."},
    {.kind = Piece::Text,       .x = kTextX, .y = 159, .text = "Email Address:"},
    {.kind = Piece::WhiteField, .x = 172,    .y = 155, .w = kField, .h = kFieldH},
    {.kind = Piece::Text,       .x = 194,    .y = 175, .text = "(e.g. someone@microsoft.com)"},
};

// The three breaks in "Account:###Password:" carry the second label down to its field, 30 pixels
// below the first (126 to 156), so that text and the two grey fields must be moved together.
constexpr DialogPiece kNewsServer[] = {
    {.kind = Piece::Text,        .x = kTextX, .y = kTextY, .text =
        "Please enter the name of the news server that"
        "#your Internet service provider has given you."
        "#For example: news.microsoft.com"},
    {.kind = Piece::Text,        .x = kTextX, .y = 70,  .text = "News Server:"},
    {.kind = Piece::WhiteField,  .x = 165,    .y = 66,  .w = 165, .h = kFieldH},
    {.kind = Piece::Picture,     .x = 165,    .y = 84,  .text = "J95chkbox2", .frame = 0},
    {.kind = Piece::Text,        .x = 181,    .y = 85,  .text = "My news server requires me to logon"},
    {.kind = Piece::EtchedGroup, .x = 108,    .y = 104, .text = "Logon settings", .x2 = 330, .y2 = 196},
    {.kind = Piece::Picture,     .x = 117,    .y = 111, .text = "J95chkbox1", .frame = 3},
    {.kind = Piece::GreyedText,  .x = 133,    .y = 112, .text = "Logon using:"},
    {.kind = Piece::Text,        .x = 134,    .y = 129, .text = "Account:###Password:"},
    {.kind = Piece::GreyField,   .x = 181,    .y = 126, .w = 142, .h = kFieldH},
    {.kind = Piece::GreyField,   .x = 181,    .y = 156, .w = 142, .h = kFieldH},
    {.kind = Piece::Picture,     .x = 117,    .y = 178, .text = "J95chkbox1", .frame = 2},
    {.kind = Piece::GreyedText,  .x = 133,    .y = 179, .text = "Logon using secure password authentication"},
};

// Page 9, with the same layout as page 4; only the question and the modem row differ.
constexpr auto kNewsConnection = connection_page("Please select the type of connection you use to"
                                                 "#reach your news server.",
                                                 "I use a modem to access my newsgroups");

constexpr DialogPiece kNewsDone[] = {
    {.kind = Piece::Text, .x = kTextX, .y = kTextY, .text =
        "Congratulations! You are now ready to read news"
        "#with Internet News."
        "##If you need to change these settings later, click"
        "#the News menu, click Options, and then click the"
        "#Server tab. There you can also add other news"
        "#servers."},
};

constexpr DialogPiece kNetMeetingWelcome[] = {
    {.kind = Piece::Text, .x = kTextX, .y = kTextY, .text =
        "Welcome to Microsoft NetMeeting, for real-time"
        "#voice and data communication over the Internet"
        "#or your corporate intranet."
        "##With NetMeeting you can:"
        "##  - talk with other people"
        "#  - share applications and documents"
        "#  - work together in a shared program"
        "#  - send files"
        "#  - draw on a shared Whiteboard"
        "#  - send messages in Chat"},
};

// All six fields share this column and end at 177 + 147 = 324.
constexpr int kDetailsLabelX = 112, kDetailsFieldX = 177, kDetailsField = 147;
// The six labels are one text with an empty line between each pair, while the fields are separate
// pieces 20 pixels apart. They stay level only as long as two lines of text take 20 pixels, so a
// change of font or spacing has to touch both.
constexpr DialogPiece kNetMeetingDetails[] = {
    {.kind = Piece::Text,       .x = kTextX,         .y = kTextY, .text =
        "Others use this information to find you in a"
        "#directory. First name, last name and e-mail"
        "#address are required."},
    {.kind = Piece::Text,       .x = kDetailsLabelX, .y = 78, .text =
        "First name:##Last name:##E-mail address:##City/State:##Country:##Comments:"},
    {.kind = Piece::WhiteField, .x = kDetailsFieldX, .y = 74,  .w = kDetailsField, .h = kFieldH},
    {.kind = Piece::WhiteField, .x = kDetailsFieldX, .y = 94,  .w = kDetailsField, .h = kFieldH},
    {.kind = Piece::WhiteField, .x = kDetailsFieldX, .y = 114, .w = kDetailsField, .h = kFieldH},
    {.kind = Piece::WhiteField, .x = kDetailsFieldX, .y = 134, .w = kDetailsField, .h = kFieldH},
    {.kind = Piece::WhiteField, .x = kDetailsFieldX, .y = 154, .w = kDetailsField, .h = kFieldH},
    {.kind = Piece::WhiteField, .x = kDetailsFieldX, .y = 174, .w = kDetailsField, .h = 25},
};

// The server name is a fixed text laid inside the white field, 3 pixels in and 5 down from its
// corner, and is listed after the field. The Yes and No marks are fixed frames as well.
constexpr DialogPiece kNetMeetingServer[] = {
    {.kind = Piece::Text,       .x = kTextX, .y = kTextY, .text =
        "A User Location Server keeps a list of the people"
        "#who are running NetMeeting, so that others can"
        "#call them. Do you want your name published on"
        "#the server when NetMeeting starts?"},
    {.kind = Piece::Picture,    .x = 122,    .y = 108, .text = "J95chkbox1", .frame = 1},
    {.kind = Piece::Text,       .x = 138,    .y = 109, .text = "Yes"},
    {.kind = Piece::Picture,    .x = 155,    .y = 108, .text = "J95chkbox1", .frame = 0},
    {.kind = Piece::Text,       .x = 171,    .y = 109, .text = "No"},
    {.kind = Piece::Text,       .x = kTextX, .y = 135, .text = "Which server do you want to use?"},
    {.kind = Piece::WhiteField, .x = 107,    .y = 159, .w = 193, .h = kFieldH},
    {.kind = Piece::Text,       .x = 110,    .y = 164, .text = "uls.microsoft.com"},
};
// clang-format on

constexpr std::array<std::span<const DialogPiece>, kPageCount> kPages = {
    kMailWelcome, kMailName,   kMailServers,       kMailAccount,       kMailConnection,
    kMailDone,    kNewsWelcome, kNewsName,          kNewsServer,        kNewsConnection,
    kNewsDone,    kNetMeetingWelcome, kNetMeetingDetails, kNetMeetingServer,
};

int page_shown(const Game& g, int w) {
    const double p = g.MULTIP[w].num();
    return group_of(p) ? static_cast<int>(p) : -1;
}

// The frame goes on after the page: the buttons and the line under it.
void paint_frame(Game& g, int w, const Group& gr, int page) {
    const int x = g.W31PX[w], y = g.W31PY[w];
    // The picture is placed by screen position, so the window's corner is added here. The pieces
    // below are given relative to the window instead.
    g.cv.sprite_stretched(gr.picture, 0, x + kPictureX, y + kPictureY, kPictureW, kPictureH);
    // Both ends of a group change a button: page 6 greys "< Back", page 10 turns "Next >" into
    // "Finish", and pages 7 to 9 show both in their plain form. The press handler makes the same
    // comparisons with first and last, so the two must change together.
    const DialogPiece buttons[] = {
        {.kind = page == gr.first ? Piece::GreyedButton : Piece::Button, .x = kBackX, .y = kButtonsY,
         .text = "< Back", .w = kButtonW},
        {.kind = Piece::Button, .x = kNextX, .y = kButtonsY, .text = page == gr.last ? "Finish" : "Next >",
         .w = kButtonW},
        {.kind = Piece::Button, .x = kCancelX, .y = kButtonsY, .text = "Cancel", .w = kButtonW},
        {.kind = Piece::Separator, .x = kSeparatorX, .y = kSeparatorY,
         .x2 = g.W31SX[w] - kSeparatorFromRight},
    };
    paint_pieces(g, buttons);
}

// Tests the pointer against the box of the button whose left edge is x, relative to window w. It
// tells nothing about whether the button is greyed; the caller has to check that.
bool on_button(const Game& g, int w, int x) {
    const Rect b = button_box(x);
    return on_dialog_box(g, w, b.x1, b.y1, b.x2, b.y2);
}

// Closes the window first and then runs the group's cancel hook, if it has one; in the table only
// the NetMeeting group does. The group lives in a constant table, so the reference still holds
// once the window is closed.
void leave(Game& g, int w, const Group& gr) {
    J95PROGCLOSER(g, w, kClose);
    if (gr.cancel) gr.cancel(g);
}

}  // namespace

// Looks for window 34 among the listed programs before starting a setup. When it is there, the
// opener is called for it and the command is dropped, so asking for the news setup while the mail
// wizard is listed doesn't run the news command. Otherwise the command goes to the command bank.
void ask_for_setup(Game& g, int command) {
    constexpr int kWizard = 34;
    // The count is capped by the list's capacity, so a count above it can't read past the slots.
    // With a count of 0 nothing is searched and the command runs.
    for (int i = 0; i < g.JXProgactmax && i < kListCapacity; ++i)
        if (g.PROGACTIVITY[i] == kWizard) {
            J95PROGOPENER(g, kWizard);
            return;
        }
    J95MCBANK(g, command);
}

// Paints the window being drawn, g.window, from its stored page. A page outside the groups leaves
// the content empty, without even the buttons.
void paint_configuration_wizard(Game& g) {
    const int w = g.window;
    const int page = page_shown(g, w);
    if (page < 0) return;
    paint_pieces(g, kPages[static_cast<size_t>(page)]);
    // The lookup can't fail here, because page_shown returned a page that lies in a group.
    paint_frame(g, w, *group_of(page), page);
}

// Handles one press by testing Back, Next and Cancel in turn; a press elsewhere does nothing. The
// page number kept in MULTIP is the wizard's whole progress, so a step only stores a new number,
// and the next paint shows that page.
void press_configuration_wizard(Game& g, int w) {
    const int page = page_shown(g, w);
    if (page < 0) return;
    const Group& gr = *group_of(page);
    // The second test keeps Back inside its group: on page 6 it does nothing, where a plain step
    // back would land on page 5, the end of the mail wizard.
    if (on_button(g, w, kBackX) && page > gr.first) {
        g.MULTIP[w].set(static_cast<double>(page - 1));
    } else if (on_button(g, w, kNextX)) {
        // Only a page before the last steps on, so page 5 finishes the mail wizard and never runs
        // into page 6.
        if (page < gr.last) {
            g.MULTIP[w].set(static_cast<double>(page + 1));
        } else {
            // The wizard is closed before the finish hook runs, the same order as in leave.
            // Nothing after this point reads the window's page again.
            J95PROGCLOSER(g, w, kClose);
            gr.finish(g);
        }
    } else if (on_button(g, w, kCancelX)) {
        leave(g, w, gr);
    }
}

}  // namespace rd

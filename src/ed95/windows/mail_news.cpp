// Internet Mail (window 35) and Internet News (36), on the browser's toolbar
// band. Mail: MULTIP[35] 0 an empty inbox, 1 the welcome message listed, 2
// listed and selected, shown in the preview; MULTIP2[35] its read flag. News:
// MULTIP[36] 0 no news server, 1 a server set up, no messages. The live
// toolbar buttons light up under the pointer. Send and Receive with no mail
// account, or the newsgroup row with no news server, start the program's
// setup; the wizards' Finish moves the readers on.
#include <array>
#include <span>
#include <string_view>

#include "core/game.h"
#include "core/hit_test.h"
#include "family/classic/classic.h"
#include "family/classic/widgets.h"
#include "ed95/shell/command_bank.h"
#include "ed95/shell/lifecycle.h"
#include "ed95/windows/program_windows.h"
#include "ed95/windows/toolbar_band.h"

namespace rd {

namespace {

using namespace look95;

constexpr int kMail = 35, kNews = 36;
constexpr double kEmptyInbox = 0, kMessageListed = 1, kMessageSelected = 2;
constexpr double kNoServer = 0, kServerSetUp = 1;
constexpr double kUnread = 0, kRead = 1;

constexpr int kButtonsY = 36, kCaptionsY = 57;
constexpr int kHotY = 36, kHotW = 53, kHotH = 41;
// The pointer is over the button row when y + 30 < pointer y < y + 71.
constexpr int kHoverTop = 30, kHoverBottom = 71;

// One toolbar button of a reader: where it stands and lights up, its frames.
struct ReaderButton {
    int x;
    int column_lo, column_hi;  // the pointer's x strictly between them lights it
    std::string_view caption;
    int caption_x;
    int dead_frame, live_frame, hot_frame;
};

// clang-format off
constexpr std::array<ReaderButton, 6> kMailButtons = {{
    {.x = 28,  .column_lo = 17,  .column_hi = 70,  .caption = "   New#Message",      .caption_x = 26,  .dead_frame = 12, .live_frame = 12, .hot_frame = 13},
    {.x = 81,  .column_lo = 70,  .column_hi = 123, .caption = "Reply to# Author",    .caption_x = 81,  .dead_frame = 16, .live_frame = 14, .hot_frame = 15},
    {.x = 134, .column_lo = 123, .column_hi = 176, .caption = "Reply to All",        .caption_x = 127, .dead_frame = 19, .live_frame = 17, .hot_frame = 18},
    {.x = 188, .column_lo = 176, .column_hi = 229, .caption = "Forward",             .caption_x = 186, .dead_frame = 22, .live_frame = 20, .hot_frame = 21},
    {.x = 240, .column_lo = 229, .column_hi = 282, .caption = "Send and# Receive",   .caption_x = 236, .dead_frame = 23, .live_frame = 23, .hot_frame = 24},
    {.x = 293, .column_lo = 282, .column_hi = 335, .caption = "Delete",              .caption_x = 295, .dead_frame = 27, .live_frame = 25, .hot_frame = 26},
}};
// In an empty inbox only New Message and Send and Receive are live.
constexpr std::array<bool, 6> kLiveInEmptyInbox = {true, false, false, false, true, false};

constexpr std::array<ReaderButton, 6> kNewsButtons = {{
    {.x = 28,  .column_lo = 17,  .column_hi = 70,  .caption = "   New#Message",    .caption_x = 26,  .dead_frame = 28, .live_frame = 28, .hot_frame = 28},
    {.x = 81,  .column_lo = 70,  .column_hi = 123, .caption = "Reply to# Group",   .caption_x = 81,  .dead_frame = 29, .live_frame = 29, .hot_frame = 29},
    {.x = 134, .column_lo = 123, .column_hi = 176, .caption = "Reply to# Author",  .caption_x = 134, .dead_frame = 16, .live_frame = 16, .hot_frame = 16},
    {.x = 188, .column_lo = 176, .column_hi = 229, .caption = "Forward",           .caption_x = 186, .dead_frame = 22, .live_frame = 22, .hot_frame = 22},
    {.x = 240, .column_lo = 229, .column_hi = 282, .caption = "Newsgroup",         .caption_x = 234, .dead_frame = 30, .live_frame = 31, .hot_frame = 32},
    {.x = 293, .column_lo = 282, .column_hi = 335, .caption = "Connect",           .caption_x = 295, .dead_frame = 33, .live_frame = 33, .hot_frame = 33},
}};
// clang-format on
constexpr int kSendAndReceive = 4, kDelete = 5, kNewsgroup = 4;

bool news_button_live(const Game& g, size_t i) { return i == kNewsgroup && g.MULTIP[kNews].equals(kServerSetUp); }

bool mail_button_live(const Game& g, size_t i) {
    return g.MULTIP[kMail].equals(kEmptyInbox) ? kLiveInEmptyInbox[i] : true;
}

bool under_pointer(const Game& g, int w, const ReaderButton& b) {
    const int x = g.W31PX[w], y = g.W31PY[w];
    const int px = g.global._posX, py = g.global._posY;
    return y + kHoverTop < py && py < y + kHoverBottom && x + b.column_lo < px && px < x + b.column_hi;
}

// The buttons, the live one under the pointer lit with its outline.
template <class Live>
void paint_reader_buttons(Game& g, std::span<const ReaderButton> buttons, Live live) {
    const int w = g.window;
    std::array<BandButton, 6> drawn{};
    for (size_t i = 0; i < buttons.size(); ++i) {
        const ReaderButton& b = buttons[i];
        const bool on = live(g, i);
        const bool hot = on && under_pointer(g, w, b);
        if (hot) J95BTSEL(g, g.W31PX[w] + b.column_lo - 1, g.W31PY[w] + kHotY, kHotW, kHotH);
        drawn[i] = {.x = b.x,
                    .frame = hot ? b.hot_frame : on ? b.live_frame : b.dead_frame,
                    .caption = b.caption,
                    .caption_x = b.caption_x,
                    .live = on};
    }
    paint_band_buttons(g, kButtonsY, kCaptionsY, std::span(drawn).first(buttons.size()));
}

// The columns of a message list.
struct Column {
    int x, width;
    std::string_view title;
};
constexpr std::array<Column, 3> kMailColumns = {{{6, 101, "From"}, {107, 185, "Subject"}, {292, 114, "Received"}}};
constexpr std::array<Column, 3> kNewsColumns = {{{6, 171, "Subject"}, {177, 125, "From"}, {302, 104, "Sent"}}};
constexpr int kHeadersY = 112, kHeaderH = 15, kBlankHeaderX = 406;

// The message list and its headers, and the preview pane with its header band.
void paint_panes(Game& g, std::span<const Column> columns, std::string_view preview_header) {
    const int w = g.window;
    const int x = g.W31PX[w], y = g.W31PY[w], sx = g.W31SX[w], sy = g.W31SY[w];
    J95TXTAREA(g, x + 4, y + 110, sx - 8, 72, 1);
    for (const Column& c : columns) J95BT(g, x + c.x, y + kHeadersY, 1, c.width, kHeaderH, c.title, 4, 3, kBlack);
    J95BT(g, x + kBlankHeaderX, y + kHeadersY, 1, sx - 412, kHeaderH, "", 0, 0, kBlack);
    J95TXTAREA(g, x + 4, y + 184, sx - 8, sy - 202, 1);
    g.cv.rect_colour(x + 6, y + 186, x + sx - 6, y + 211, kLightGrey);
    g.cv.set_font("sans7b");
    g.cv.set_colour(kBlack);
    g.cv.text(x + 10, y + 189, preview_header);
}

void status(Game& g, int dx, std::string_view text) {
    const int w = g.window;
    g.cv.set_font(kLook95.body_font);
    g.cv.set_colour(kBlack);
    g.cv.text(g.W31PX[w] + dx, g.W31PY[w] + g.W31SY[w] - 16, text);
}

constexpr std::string_view kEmptyHeader = "From:         To:#Subject:";
constexpr std::string_view kWelcome = "Welcome to Microsoft Internet Mail and News";
constexpr int kRowTop = 127, kRowBottom = 143;
constexpr double kTintAlpha = 0.4;

// The welcome message's row: read or unread, selected or not.
void paint_message_row(Game& g, bool selected, bool read) {
    const int w = g.window;
    const int x = g.W31PX[w], y = g.W31PY[w];
    const int envelope = read ? 1 : 0;
    g.cv.sprite("J95imailread1", envelope, x + 9, y + kRowTop);
    if (selected) {
        g.cv.sprite_ext("J95imailread1", envelope, x + 9, y + kRowTop, 1, 1, 0, g.JXPColoricon, kTintAlpha);
        g.cv.rect_colour(x + 26, y + 132, x + 404, y + 142, g.JXPColoricon);
    }
    g.cv.set_font(read ? "sans7" : "sans7b");
    g.cv.set_colour(selected ? kWhite : kBlack);
    const std::string_view texts[] = {"Microsoft Int...", read ? "Welcome to Microsoft Internet Mail..."
                                                               : "Welcome to Microsoft Internet Mai....",
                                      "11/18/93 12:00AM"};
    constexpr int kTextDx[] = {27, 112, 297};
    // Each column's text ends at its column's edge: the bold of an unread
    // message is wider than the column.
    for (size_t i = 0; i < kMailColumns.size(); ++i) {
        const Column& c = kMailColumns[i];
        g.cv.push_clip({.x1 = x + c.x, .y1 = y + kRowTop, .x2 = x + c.x + c.width - 1, .y2 = y + kRowBottom});
        g.cv.text(x + kTextDx[i], y + 133, texts[i]);
        g.cv.pop_clip();
    }
}

void paint_welcome_preview(Game& g) {
    const int x = g.W31PX[g.window], y = g.W31PY[g.window];
    g.cv.set_font("sans8b");
    g.cv.set_colour(kBlack);
    g.cv.text(x + 110, y + 221, kWelcome);
    g.cv.set_font(kLook95.body_font);
    g.cv.text(x + 10, y + 260,
              "Thank you for choosing Microsoft Internet Mail and News, now with"
              "#HTML rich text: your messages can carry fonts, colours and pictures.");
}

bool on_box(const Game& g, int w, int x1, int y1, int x2, int y2) {
    return hit_drawn(g, g.W31PX[w] + x1, g.W31PY[w] + y1, g.W31PX[w] + x2, g.W31PY[w] + y2);
}

// The toolbar button a press hits, as the hover lights it; -1 for none.
template <class Live>
int button_pressed(const Game& g, int w, std::span<const ReaderButton> buttons, Live live) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const ReaderButton& b = buttons[i];
        if (live(g, i) && on_box(g, w, b.column_lo, kHoverTop + kWindowDrop, b.column_hi, kHoverBottom + kWindowDrop))
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void paint_internet_mail(Game& g) {
    const int w = g.window;
    const double state = g.MULTIP[w].num();
    const bool listed = state == kMessageListed || state == kMessageSelected;
    const bool read = g.MULTIP2[w].equals(kRead);
    paint_panes(g, kMailColumns,
                state == kMessageSelected ? "From:         Microsoft Internet Mail and News Team   To:   Android"
                                            "#Subject:     Welcome to Microsoft Internet Mail and News"
                                          : kEmptyHeader);
    paint_band_field(g, "Folders", 61, 411, 458);
    const int x = g.W31PX[w], y = g.W31PY[w];
    g.cv.sprite_stretched("J95window_baricon1", 51, x + 67, y + 89, 14, 11);
    g.cv.set_colour(kBlack);
    g.cv.text(x + 87, y + 90, "Inbox");
    paint_band_status(g, 304, 310, 413);
    paint_band_frame(g);
    paint_reader_buttons(g, kMailButtons, mail_button_live);
    if (listed) paint_message_row(g, state == kMessageSelected, read);
    if (state == kMessageSelected) paint_welcome_preview(g);
    status(g, 8, !listed ? "0 message(s)" : read ? "1 message(s)" : "1 message(s), 1 unread ");
}

void paint_internet_news(Game& g) {
    const int w = g.window;
    const bool set_up = g.MULTIP[w].equals(kServerSetUp);
    paint_panes(g, kNewsColumns, kEmptyHeader);
    paint_band_field(g, "Newsgroups", 77, 395, 458);
    g.cv.set_colour(kBlack);
    g.cv.text(g.W31PX[w] + 87, g.W31PY[w] + 90, "(No newsgroup)");
    paint_band_status(g, 284, 290, 393);
    paint_band_frame(g);
    paint_reader_buttons(g, kNewsButtons, news_button_live);
    status(g, 8, set_up ? "0 message(s)" : "Use the Messages / Options dialog to configure a news");
    status(g, 397, "Not Connected");
}

// The message row selects (and so reads) the message; a press elsewhere in
// the list leaves it unselected. Send and Receive with no account sets one up;
// Delete empties the inbox.
void press_internet_mail(Game& g, int w) {
    const double state = g.MULTIP[w].num();
    const int b = button_pressed(g, w, std::span<const ReaderButton>(kMailButtons), mail_button_live);
    if (b == kSendAndReceive && state == kEmptyInbox) {
        ask_for_setup(g, kCommandMailConfiguration);
    } else if (b == kDelete && state != kEmptyInbox) {
        g.MULTIP[w].set(kEmptyInbox);
        g.MULTIP2[w].set(kUnread);
    } else if (state != kEmptyInbox && on_box(g, w, 4, kRowTop, g.W31SX[w] - 4, kRowBottom)) {
        g.MULTIP[w].set(kMessageSelected);
        g.MULTIP2[w].set(kRead);
    } else if (state == kMessageSelected && on_box(g, w, 4, kHeadersY + kHeaderH, g.W31SX[w] - 4, 182)) {
        g.MULTIP[w].set(kMessageListed);
    }
}

// With no news server the newsgroup row sets one up; once there is one, the
// Newsgroup button opens the list of newsgroups.
void press_internet_news(Game& g, int w) {
    if (g.MULTIP[w].equals(kNoServer) && on_box(g, w, 77, 86, 472, 103)) {
        ask_for_setup(g, kCommandNewsConfiguration);
    } else if (button_pressed(g, w, std::span<const ReaderButton>(kNewsButtons), news_button_live) == kNewsgroup) {
        J95MCBANK(g, kCommandNewsgroups);
    }
}

// The welcome message waits, unread, in the inbox the wizard set up.
void mail_configured(Game& g) {
    g.MULTIP[kMail].set(kMessageListed);
    g.MULTIP2[kMail].set(kUnread);
    J95PROGOPENER(g, kMail);
}

void news_configured(Game& g) {
    g.MULTIP[kNews].set(kServerSetUp);
    J95PROGOPENER(g, kNews);
}

}  // namespace rd

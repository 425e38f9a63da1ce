/*
 * Paints the still contents of seven program windows from fills, sunken panes, scroll bars and
 * ready-made pictures. Each painter works on the window being painted, with positions counted from
 * its corner, and keeps no state of its own. Later calls cover earlier ones, so backgrounds come
 * first and grips, bars and captions after them. Where a position is derived from the width or
 * height, that part follows a resized window; the plain numbers stay where they are.
 */
#include "nt4/programs/documents.h"

#include "core/game.h"
#include "nt4/look/buttons.h"
#include "nt4/look/fields.h"
#include "nt4/look/look_nt4.h"
#include "nt4/programs/splash.h"
#include "nt4/programs/window_parts.h"

namespace rd {

namespace {

using namespace nt4_parts;
using look_nt4::kBlack;
using look_nt4::kDarkGrey;
using look_nt4::kWhite;

constexpr int kMenuLine = 40;
constexpr int kWhiteFill = 1, kGreyFill = 3;
constexpr int kWorkspace = 8553090;
constexpr int kContentBlue = 8519680;
constexpr int kFace = look95::kLook95.roles.face;
constexpr const char* kHelpHint = "For Help, press F1";

// The child windows of the ClipBook Viewer: 1 shown open, 0 as a bar.
constexpr int kClipBookWindow = 18;
constexpr int kChildOpen = 1;
constexpr const char* kChildBar = "JNT4clipboardbar1";

// Chat's typing field takes the focus by its index as a single part.
constexpr int kChatFieldIndex = 3, kWholeField = -1;

}  // namespace

void paint_chat_nt4(Game& g) {
    etched_line(g, kMenuLine);
    const int panes[2][2] = {{73, 156}, {233, 150}};  // top, height
    // The first pane ends at 73 + 156 = 229, which leaves a 4 px gap before the second at 233.
    for (const auto& p : panes) {
        sunken(g, 8, p[0], 584, p[1], kWhiteFill);
        g.cv.set_colour(kBlack);
        // This inner black frame stops at x 574, just short of the scroll bars that start at 575.
        g.cv.rect(left(g) + 9, top(g) + p[0] + 1, left(g) + 574, top(g) + p[0] + p[1] - 2, true);
    }
    vertical_bar(g, 575, 75, 153, 75, 212);
    vertical_bar(g, 575, 235, 147, 234, 366);
    fill(g, 3, 69, width(g) - 7, 70, kBlack);
    picture(g, "JNT4chat1", 0, 12, 46);
    JNT4INPUT(g, left(g) + 11, top(g) + 76, kChatFieldIndex, g.window, "", kWholeField);
    status_pane(g, 4, 390, 592, 17, true);
}

void paint_clipbook_nt4(Game& g) {
    const int w = width(g), h = height(g);
    etched_line(g, kMenuLine);
    // The workspace has to be filled before the child windows, which are drawn on top of it.
    fill(g, 4, 71, w - 4, h - 25, kWorkspace);
    grip(g, w - 17, h - 17);
    picture(g, "JNT4clipboard1", 0, 12, 46);
    // Any value other than 1 draws the child as a bar near the bottom instead.
    if (g.MULTIP2[kClipBookWindow].equals(kChildOpen)) picture(g, "JNT4clipboardw1", 0, 4, 71);
    else picture(g, kChildBar, 0, 4, 363);
    // Both children open at the same place, so with both open this one covers the first. Its bar
    // stands at x 164, beside the first one's at 4.
    if (g.MULTIP3[kClipBookWindow].equals(kChildOpen)) picture(g, "JNT4clipboardw2", 0, 4, 71);
    else picture(g, kChildBar, 2, 164, 363);
    status_pane(g, 4, 390, 81, 17, false);
    status_pane(g, 88, 390, 417, 17, false);
    fill(g, 3, h - 25, w - 4, h - 24, kBlack);
    fill(g, 3, 69, w - 4, 70, kBlack);
}

void paint_imaging_nt4(Game& g) {
    // While the splash reports that it is showing, nothing of the document is drawn.
    if (paint_splash_nt4(g, g.window)) return;
    const int w = width(g), h = height(g);
    etched_line(g, kMenuLine);
    // The pane ends at 72 + (h - 94) = h - 22, two pixels above the status row at h - 20.
    sunken(g, 4, 72, w - 8, h - 94, kWhiteFill);
    grip(g, w - 17, h - 17);
    picture(g, "JNT4imagingbar1", 0, 2, 44);
    status_pane(g, 4, h - 20, 498, 16, false);
    text(g, 7, h - 20, kHelpHint, kBlack);
}

void paint_notepad_nt4(Game& g) {
    const int w = width(g), h = height(g);
    sunken(g, 4, 42, w - 8, h - 45, kWhiteFill);
    vertical_bar(g, w - 22, 44, h - 49, 44, h - 37);
    horizontal_bar(g, 6, h - 21, w - 13, 6, w - 38);
    // Fills the square where the two bars meet: it shares its x with the vertical bar and its y
    // with the horizontal one.
    corner(g, w - 22, h - 21);
    grip(g, w - 18, h - 17);
}

void paint_packager_nt4(Game& g) {
    const int w = width(g), h = height(g);
    JNT4BT(g, left(g) + 100, top(g) + 44, 1, 93, 19, "Insert Icon...", kBlack, 0, g.window);
    // The splitter between the panes.
    fill(g, 195, 42, 201, 174, kBlack);
    // Covers the middle of the black strip with the face colour, so black remains only from 42 to
    // 67 and from 160 to 174.
    fill(g, 195, 67, 201, 160, kFace);
    // The pane headers: the appearance pane's, and the content pane's, chosen.
    fill(g, 6, 47, 91, 59, kWhite);
    text(g, 9, 46, "--Appearance--", kBlack, "msans6b");
    fill(g, 203, 47, 265, 59, kContentBlue);
    text(g, 206, 46, "--Content--", kWhite, "msans6b");
    text(g, 311, 45, "View:", kBlack);
    picture(g, "J95chkbox1", 1, 350, 47);
    text(g, 368, 45, "Description", kBlack);
    picture(g, "J95chkbox1", 2, 437, 47);
    // The white copy, one pixel right and down, must come before the grey one to show as its lit
    // edge; together they give the greyed-out look.
    text(g, 456, 46, "Picture", kWhite);
    text(g, 455, 45, "Picture", kDarkGrey);
    // The two panes, each with its scroll bars.
    sunken(g, 4, 66, 191, 109, kGreyFill);
    sunken(g, 201, 66, 296, 109, kGreyFill);
    vertical_bar(g, 177, 68, 89, 68, 141);
    vertical_bar(g, 479, 68, 89, 68, 141);
    horizontal_bar(g, 6, 157, 177, 6, 161);
    horizontal_bar(g, 203, 157, 282, 203, 463);
    corner(g, 177, 157);
    corner(g, w - 22, h - 22);
    grip(g, w - 18, h - 18);
}

void paint_telnet_nt4(Game& g) {
    fill(g, 4, 42, width(g) - 5, height(g) - 5, kWhite);
    // The block cursor shows only while this window is the active one.
    if (g.JXPWactive == g.window) fill(g, 4, 42, 12, 57, kBlack);
}

void paint_wordpad_nt4(Game& g) {
    if (paint_splash_nt4(g, g.window)) return;
    const int w = width(g), h = height(g);
    // The top is fixed at 125, below the toolbar and ruler pictures; the bottom comes to 125 + (h
    // - 147) = h - 22, above the status row.
    sunken(g, 4, 125, w - 8, h - 147, kWhiteFill);
    grip(g, w - 17, h - 17);
    picture(g, "JNT4wordpadt1", 0, 2, 44);
    picture(g, "JNT4wordpadr1", 0, 17, 104);
    etched_line(g, 41);
    etched_line(g, 101);
    status_pane(g, 518, h - 20, 27, 16, false);
    status_pane(g, 547, h - 20, 31, 16, false);
    text(g, 7, h - 20, kHelpHint, kBlack);
}

}  // namespace rd

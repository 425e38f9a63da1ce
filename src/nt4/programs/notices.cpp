/*
 * Draws three notices from constant tables through one shared painter, and closes two of them when
 * their OK is pressed. While its window is active, a notice sets the tab limit at each paint but
 * puts the focus on the first button only once, remembering this in a marker slot that the caller
 * picks. The press handlers test fixed boxes of their own, not the button tables, so a moved
 * button needs its box moved too.
 */
#include "nt4/programs/notices.h"

#include "core/game.h"
#include "core/hit_test.h"
#include "nt4/desktop/lifecycle.h"
#include "nt4/look/buttons.h"
#include "nt4/look/look_nt4.h"
#include "nt4/programs/window_parts.h"

namespace rd {

namespace {

using namespace nt4_parts;
using look_nt4::kBlack;

constexpr int kDialUp = 17, kVolume = 30, kMessageBox = 1;

// Position is from the window's corner; the height is the same for all of them, kButtonH.
struct Button {
    int x, y, w;
    const char* caption;
};
struct Notice {
    const char* icon;
    int icon_frame;
    const char* text;
    Button first, second;  // a second with no caption is not drawn
    int limit;             // tabLimit while active
};

// clang-format off
constexpr Notice kDialUpNotice = {
    .icon = "JNT4newicon1", .icon_frame = 10,
    .text = "Dial-Up Networking connects you to remote#networks using, for example, your modem or#ISDN adapter. "
            "Once connected, your network#applications work as if you were directly#connected to the remote "
            "network.##Dial-Up Networking provides Windows NT's#PPP and SLIP protocol support.##Dial-?Up "
            "Networking is currently uninstalled.#Press 'Install' to install and configure.",
    .first  = {.x = 153, .y = 214, .w = 75, .caption = "Install"},
    .second = {.x = 234, .y = 214, .w = 75, .caption = "Cancel"},
    .limit  = 1,
};
constexpr Notice kVolumeNotice = {
    .icon = "J95notice", .icon_frame = 7,
    .text = "There are no active mixer devices available. You may install or active#mixer devices from the "
            "Control Panel.##This application will now exit.",
    .first  = {.x = 228, .y = 102, .w = 41, .caption = "OK"},
    .second = {},
    .limit  = 0,
};
constexpr Notice kSoundDeviceNotice = {
    .icon = "J95notice", .icon_frame = 2,
    .text = "Sound Recorder cannot record or play back because a sound device is not#installed. To install a "
            "sound device, click 'Multimedia' in Control Panel.",
    .first  = {.x = 227, .y = 82, .w = 42, .caption = "OK"},
    .second = {},
    .limit  = 1,
};

// The OK boxes as pressed, from the window's corner (Volume Control's begins
// a pixel left of its button).
constexpr Rect kVolumeOkPress = {.x1 = 227, .y1 = 102, .x2 = 269, .y2 = 125};
// Matches the button exactly: 227 + 42 = 269 across and 82 + 23 = 105 down.
constexpr Rect kSoundDeviceOkPress = {.x1 = 227, .y1 = 82, .x2 = 269, .y2 = 105};
// clang-format on
constexpr int kButtonH = 23;

// Each notice's marker that its first focus is set, and the value it holds
// then. The Sound Recorder box keeps its in MULTIP[0], which closing the box
// leaves alone.
constexpr double kDialUpMarked = 1, kVolumeMarked = 79, kSoundDeviceMarked = 71;

void paint_notice(Game& g, const Notice& n, Value& marker, double marked) {
    if (g.JXPWactive == g.window) {
        g.tabLimit = n.limit;
        // The marker keeps later paints from pulling the focus back after the user has tabbed on.
        // Until _bios_time reaches 1 nothing is marked, so the set-up is tried again at the next
        // paint.
        if (!marker.equals(marked) && g.global._bios_time >= 1) {
            g.tabIndex = 0;
            g.tabChoise = 0;
            marker.set(marked);
        }
    }
    picture(g, n.icon, n.icon_frame, 13, 33);
    text(g, 64, 32, n.text, kBlack);
    int index = 0;
    for (const Button* b : {&n.first, &n.second}) {
        // An empty second button has a null caption; skipping it here also keeps it from using up
        // a tab index.
        if (b->caption == nullptr) continue;
        // Indices follow drawing order, so Install gets 0 and Cancel 1.
        JNT4BT(g, left(g) + b->x, top(g) + b->y, 1, b->w, kButtonH, b->caption, kBlack, index++, g.window);
    }
}

// Takes the window number explicitly, since the press handlers name their window instead of using
// g.window.
bool on(const Game& g, int w, const Rect& box) { return hit_drawn(g, box.moved(g.W31PX[w], g.W31PY[w])); }

}  // namespace

void paint_dial_up_notice_nt4(Game& g) { paint_notice(g, kDialUpNotice, g.MULTIP3[kDialUp], kDialUpMarked); }

void paint_volume_notice_nt4(Game& g) { paint_notice(g, kVolumeNotice, g.MULTIP2[kVolume], kVolumeMarked); }

void paint_sound_device_box_nt4(Game& g) {
    // Window 1 holds different boxes by variant, so this one is drawn only while MULTIP[1] says
    // 38.
    if (g.MULTIP[kMessageBox].equals(kSoundDeviceBoxNt4))
        paint_notice(g, kSoundDeviceNotice, g.MULTIP[0], kSoundDeviceMarked);
}

void press_volume_notice_nt4(Game& g) {
    if (on(g, kVolume, kVolumeOkPress)) JNT4PROGCLOSER(g, kVolume, kClose);
}

void press_sound_device_box_nt4(Game& g) {
    // The variant is tested first, or a press at the same spot in another box of window 1 would
    // close that box.
    if (g.MULTIP[kMessageBox].equals(kSoundDeviceBoxNt4) && on(g, kMessageBox, kSoundDeviceOkPress))
        JNT4PROGCLOSER(g, kMessageBox, kClose);
}

}  // namespace rd

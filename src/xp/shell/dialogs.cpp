/*
 * Draws the XP dialogs from one table of parts, where a row gives a window, a range of variants, a
 * kind and a box in the window's own coordinates. draw_dialog_xp walks the current window's rows
 * in table order, keeps those whose range holds the window's MULTIP value, and hands them to
 * draw_part with the box moved to the window's place. The press handlers that look parts up by
 * caption or kind read the same rows, so moving a box in the table moves its hit area with it.
 * Solitaire's options are shown from their pending JXPSOLTMP values, or from the settled ones
 * where nothing is pending.
 */
#include "xp/shell/dialogs.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "assets/xp/large_icons.h"
#include "core/game.h"
#include "core/text_helpers.h"
#include "look/pieces.h"
#include "xp/look/fields.h"
#include "xp/look/look_xp.h"
#include "xp/look/push_button.h"
#include "xp/look/wordmark.h"
#include "xp/shell/descriptor.h"
#include "xp/shell/window_rows.h"

namespace rd {

namespace {

using K = DialogPartKindXp;
using namespace xp_icons;

// clang-format off
constexpr DialogPartXp kParts[] = {
    // About box.
    {.w = 8 , .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Wordmark,       .box = { 16,  30,   0,   0}},
    {.w = 8 , .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Rule,           .box = { 10,  88, 307,  88}},
    {.w = 8 , .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Picture,        .box = { 14, 100,   0,   0}, .value = kComputer},
    {.w = 8 , .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Text,           .box = { 56, 100, 307, 150}, .text = "Microsoft \xC2\xAE Windows#Version 5.1 (Build 2600.xpsp_sp2_rtm.040803-2158#: Service Pack 2)#Copyright \xC2\xA9 1985-2001 Microsoft Corporation"},
    {.w = 8 , .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Text,           .box = { 56, 160, 307, 184}, .text = "This product is licensed under the terms of the End#User License Agreement to:"},
    {.w = 8 , .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::UserName,       .box = { 66, 190, 307, 202}},
    {.w = 8 , .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Rule,           .box = { 56, 208, 307, 208}},
    {.w = 8 , .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Text,           .box = { 56, 216, 307, 228}, .text = "Physical memory available to Windows:   261,616 KB"},
    {.w = 8 , .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Button,         .box = {252, 241, 307, 258}, .text = "OK"},
    // System Properties: the back row of tabs, then the front row with the selected tab.
    {.w = 10, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Page,           .box = {  6,  55, 308, 309}},
    {.w = 10, .from =             0, .to =             3, .kind = K::Tab,            .box = {  8,  24, 113,  40}, .text = "System Restore", .value = 4},
    {.w = 10, .from =             0, .to =             3, .kind = K::Tab,            .box = {114,  24, 229,  40}, .text = "Automatic Updates", .value = 5},
    {.w = 10, .from =             0, .to =             3, .kind = K::Tab,            .box = {230,  24, 306,  40}, .text = "Remote", .value = 6},
    {.w = 10, .from =             4, .to =             6, .kind = K::Tab,            .box = {  7,  24,  74,  40}, .text = "General", .value = 0},
    {.w = 10, .from =             4, .to =             6, .kind = K::Tab,            .box = { 72,  24, 164,  40}, .text = "Computer Name", .value = 1},
    {.w = 10, .from =             4, .to =             6, .kind = K::Tab,            .box = {164,  24, 234,  40}, .text = "Hardware", .value = 2},
    {.w = 10, .from =             4, .to =             6, .kind = K::Tab,            .box = {235,  24, 307,  40}, .text = "Advanced", .value = 3},
    {.w = 10, .from =             0, .to =             3, .kind = K::Tab,            .box = {  7,  39,  74,  55}, .text = "General", .value = 0},
    {.w = 10, .from =             0, .to =             3, .kind = K::Tab,            .box = { 72,  39, 164,  55}, .text = "Computer Name", .value = 1},
    {.w = 10, .from =             0, .to =             3, .kind = K::Tab,            .box = {164,  39, 234,  55}, .text = "Hardware", .value = 2},
    {.w = 10, .from =             0, .to =             3, .kind = K::Tab,            .box = {235,  39, 307,  55}, .text = "Advanced", .value = 3},
    {.w = 10, .from =             4, .to =             6, .kind = K::Tab,            .box = {  8,  39, 113,  55}, .text = "System Restore", .value = 4},
    {.w = 10, .from =             4, .to =             6, .kind = K::Tab,            .box = {114,  39, 229,  55}, .text = "Automatic Updates", .value = 5},
    {.w = 10, .from =             4, .to =             6, .kind = K::Tab,            .box = {230,  39, 306,  55}, .text = "Remote", .value = 6},
    {.w = 10, .from =             0, .to =             0, .kind = K::Picture,        .box = { 24,  80,   0,   0}, .value = kComputer},
    {.w = 10, .from =             0, .to =             0, .kind = K::Text,           .box = {150,  70, 300, 290}, .text = "System:#      Microsoft Windows XP#      Professional#      Version 2002#      Service Pack 2##Registered to:#      Owner##Computer:#      Intel(R) Pentium(R) 4 CPU#      1.80GHz#      256 MB of RAM"},
    {.w = 10, .from =             1, .to =             1, .kind = K::Text,           .box = { 20,  70, 300,  96}, .text = "Windows uses the following information to identify#your computer on the network."},
    {.w = 10, .from =             1, .to =             1, .kind = K::Text,           .box = { 20, 110, 300, 160}, .text = "Computer description:##Full computer name:       home-pc.##Workgroup:                     MSHOME"},
    {.w = 10, .from =             2, .to =             2, .kind = K::Group,          .box = { 14,  66, 300, 140}, .text = "Device Manager"},
    {.w = 10, .from =             2, .to =             2, .kind = K::Text,           .box = { 24,  84, 290, 130}, .text = "The Device Manager lists all the hardware#devices installed on your computer. Use the#Device Manager to change the properties of#any device."},
    {.w = 10, .from =             3, .to =             3, .kind = K::Text,           .box = { 20,  70, 300,  96}, .text = "You must be logged on as an Administrator to make#most of these changes."},
    {.w = 10, .from =             3, .to =             3, .kind = K::Group,          .box = { 14, 104, 300, 170}, .text = "Performance"},
    {.w = 10, .from =             3, .to =             3, .kind = K::Text,           .box = { 24, 122, 290, 160}, .text = "Visual effects, processor scheduling, memory#usage, and virtual memory"},
    {.w = 10, .from =             4, .to =             4, .kind = K::Text,           .box = { 20,  70, 300, 110}, .text = "System Restore can track and reverse harmful#changes to your computer."},
    {.w = 10, .from =             4, .to =             4, .kind = K::Choice,         .box = { 20, 120, 300, 133}, .text = "Turn off System Restore", .value = 0},
    {.w = 10, .from =             5, .to =             5, .kind = K::Bold,           .box = { 20,  70, 300,  82}, .text = "Help protect your PC"},
    {.w = 10, .from =             5, .to =             5, .kind = K::Text,           .box = { 20,  88, 300, 130}, .text = "Windows can regularly check for important updates#and install them for you."},
    {.w = 10, .from =             5, .to =             5, .kind = K::Choice,         .box = { 20, 140, 300, 153}, .text = "Automatic (recommended)", .value = 1},
    {.w = 10, .from =             6, .to =             6, .kind = K::Text,           .box = { 20,  70, 300,  96}, .text = "Select the ways that this computer can be used#from another location."},
    {.w = 10, .from =             6, .to =             6, .kind = K::Group,          .box = { 14, 104, 300, 150}, .text = "Remote Assistance"},
    {.w = 10, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Button,         .box = {132, 316, 187, 333}, .text = "OK"},
    {.w = 10, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Button,         .box = {192, 316, 247, 333}, .text = "Cancel"},
    {.w = 10, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Idle,           .box = {252, 316, 307, 333}, .text = "Apply"},
    // The shared dialog: the Messenger sign-in.
    {.w = 14, .from =             0, .to =             0, .kind = K::Picture,        .box = { 14,  34,   0,   0}, .value = kFriends},
    {.w = 14, .from =             0, .to =             0, .kind = K::Text,           .box = { 52,  36, 320,  76}, .text = "Please sign in with your .NET Passport to see#your online contacts, have online#conversations, and receive alerts."},
    {.w = 14, .from =             0, .to =             0, .kind = K::Text,           .box = { 10,  94,  84, 106}, .text = "E-mail address:"},
    {.w = 14, .from =             0, .to =             0, .kind = K::SignInName,     .box = { 84,  91, 222, 107}},
    {.w = 14, .from =             0, .to =             0, .kind = K::Text,           .box = { 10, 114,  84, 126}, .text = "Password:"},
    {.w = 14, .from =             0, .to =             0, .kind = K::SignInPassword, .box = { 84, 111, 222, 127}},
    {.w = 14, .from =             0, .to =             0, .kind = K::Button,         .box = {103, 150, 158, 167}, .text = "OK"},
    {.w = 14, .from =             0, .to =             0, .kind = K::Button,         .box = {167, 150, 222, 167}, .text = "Cancel"},
    {.w = 14, .from =             1, .to =             1, .kind = K::Picture,        .box = { 14,  34,   0,   0}, .value = kInformation},
    {.w = 14, .from =             1, .to =             1, .kind = K::Text,           .box = { 52,  38, 320,  64}, .text = "You are not signed in. Do you want to sign in#to Windows Messenger now?"},
    {.w = 14, .from =             1, .to =             1, .kind = K::Button,         .box = {116,  73, 171,  90}, .text = "Sign In"},
    {.w = 14, .from =             1, .to =             1, .kind = K::Button,         .box = {177,  73, 232,  90}, .text = "Cancel"},
    {.w = 14, .from =             2, .to =             2, .kind = K::Picture,        .box = { 14,  34,   0,   0}, .value = kFriends},
    {.w = 14, .from =             2, .to =             2, .kind = K::Bold,           .box = { 52,  36, 320,  48}, .text = "Windows Messenger"},
    {.w = 14, .from =             2, .to =             2, .kind = K::Text,           .box = { 52,  52, 320, 110}, .text = "Version 4.7 (4.7.3001)##Copyright \xC2\xA9 2001-2004 Microsoft Corporation.#All rights reserved."},
    {.w = 14, .from =             3, .to =             3, .kind = K::Picture,        .box = { 14,  34,   0,   0}, .value = kInformation},
    {.w = 14, .from =             3, .to =             3, .kind = K::Text,           .box = { 52,  38, 320,  64}, .text = "Please wait while Windows configures#Windows Media Player..."},
    // Internet Properties: one variant for each tab's page.
    {.w = 14, .from =             4, .to =            10, .kind = K::Page,           .box = {  6,  40, 318, 309}},
    {.w = 14, .from =             4, .to =            10, .kind = K::Tab,            .box = {  6,  24,  47,  40}, .text = "General", .value = 4},
    {.w = 14, .from =             4, .to =            10, .kind = K::Tab,            .box = { 47,  24,  89,  40}, .text = "Security", .value = 5},
    {.w = 14, .from =             4, .to =            10, .kind = K::Tab,            .box = { 89,  24, 128,  40}, .text = "Privacy", .value = 6},
    {.w = 14, .from =             4, .to =            10, .kind = K::Tab,            .box = {128,  24, 169,  40}, .text = "Content", .value = 7},
    {.w = 14, .from =             4, .to =            10, .kind = K::Tab,            .box = {169,  24, 226,  40}, .text = "Connections", .value = 8},
    {.w = 14, .from =             4, .to =            10, .kind = K::Tab,            .box = {226,  24, 274,  40}, .text = "Programs", .value = 9},
    {.w = 14, .from =             4, .to =            10, .kind = K::Tab,            .box = {274,  24, 320,  40}, .text = "Advanced", .value = 10},
    {.w = 14, .from =             4, .to =             4, .kind = K::Bold,           .box = { 16,  50, 300,  62}, .text = "Home page"},
    {.w = 14, .from =             4, .to =             4, .kind = K::Text,           .box = { 50,  68, 310,  80}, .text = "You can change which page to use for your home page."},
    {.w = 14, .from =             4, .to =             4, .kind = K::Text,           .box = { 50,  89,  94, 101}, .text = "Address:"},
    {.w = 14, .from =             4, .to =             4, .kind = K::Field,          .box = { 94,  86, 308, 102}, .text = "http://www.msn.com/"},
    {.w = 14, .from =             4, .to =             4, .kind = K::Bold,           .box = { 16, 118, 300, 130}, .text = "Temporary Internet files"},
    {.w = 14, .from =             4, .to =             4, .kind = K::Text,           .box = { 50, 136, 310, 162}, .text = "Pages you view on the Internet are stored in a special#folder for quick viewing later."},
    {.w = 14, .from =             4, .to =             4, .kind = K::Bold,           .box = { 16, 180, 300, 192}, .text = "History"},
    {.w = 14, .from =             4, .to =             4, .kind = K::Text,           .box = { 50, 198, 310, 224}, .text = "The History folder contains links to pages you've#visited, for quick access to recently viewed pages."},
    {.w = 14, .from =             5, .to =             5, .kind = K::Text,           .box = { 16,  50, 310,  62}, .text = "Select a Web content zone to specify its security settings."},
    {.w = 14, .from =             5, .to =             5, .kind = K::Picture,        .box = { 30,  72,   0,   0}, .value = kNetworkPlaces},
    {.w = 14, .from =             5, .to =             5, .kind = K::Text,           .box = { 16, 120, 310, 160}, .text = "Internet#This zone contains all Web sites you#haven't placed in other zones"},
    {.w = 14, .from =             6, .to =             6, .kind = K::Bold,           .box = { 16,  50, 300,  62}, .text = "Settings"},
    {.w = 14, .from =             6, .to =             6, .kind = K::Text,           .box = { 30,  68, 310, 110}, .text = "Move the slider to select a privacy setting for the#Internet zone.##Medium"},
    {.w = 14, .from =             7, .to =             7, .kind = K::Bold,           .box = { 16,  50, 300,  62}, .text = "Content Advisor"},
    {.w = 14, .from =             7, .to =             7, .kind = K::Text,           .box = { 30,  68, 310,  96}, .text = "Ratings help you control the Internet content that#can be viewed on this computer."},
    {.w = 14, .from =             8, .to =             8, .kind = K::Text,           .box = { 16,  50, 310,  76}, .text = "To set up an Internet connection, click#Setup."},
    {.w = 14, .from =             8, .to =             8, .kind = K::Idle,           .box = {240,  50, 310,  67}, .text = "Setup..."},
    {.w = 14, .from =             9, .to =             9, .kind = K::Bold,           .box = { 16,  50, 300,  62}, .text = "Internet programs"},
    {.w = 14, .from =             9, .to =             9, .kind = K::Text,           .box = { 30,  68, 310,  96}, .text = "You can specify which program Windows automatically#uses for each Internet service."},
    {.w = 14, .from =            10, .to =            10, .kind = K::Text,           .box = { 16,  50, 310,  62}, .text = "Settings:"},
    {.w = 14, .from =            10, .to =            10, .kind = K::Field,          .box = { 16,  66, 308, 290}, .text = "Accessibility#Browsing#HTTP 1.1 settings#Microsoft VM#Multimedia#Printing#Search from the Address bar#Security"},
    {.w = 14, .from =             4, .to =            10, .kind = K::Button,         .box = {139, 316, 194, 333}, .text = "OK"},
    {.w = 14, .from =             4, .to =            10, .kind = K::Button,         .box = {199, 316, 254, 333}, .text = "Cancel"},
    {.w = 14, .from =             4, .to =            10, .kind = K::Idle,           .box = {259, 316, 314, 333}, .text = "Apply"},
    // Select Card Back.
    {.w = 14, .from =            11, .to =            11, .kind = K::CardBack,       .box = { 14,  36,  53, 104}, .value = 3},
    {.w = 14, .from =            11, .to =            11, .kind = K::CardBack,       .box = { 56,  36,  95, 104}, .value = 4},
    {.w = 14, .from =            11, .to =            11, .kind = K::CardBack,       .box = { 98,  36, 137, 104}, .value = 5},
    {.w = 14, .from =            11, .to =            11, .kind = K::CardBack,       .box = {140,  36, 179, 104}, .value = 6},
    {.w = 14, .from =            11, .to =            11, .kind = K::CardBack,       .box = {182,  36, 221, 104}, .value = 7},
    {.w = 14, .from =            11, .to =            11, .kind = K::CardBack,       .box = {224,  36, 263, 104}, .value = 8},
    {.w = 14, .from =            11, .to =            11, .kind = K::CardBack,       .box = { 14, 107,  53, 175}, .value = 9},
    {.w = 14, .from =            11, .to =            11, .kind = K::CardBack,       .box = { 56, 107,  95, 175}, .value = 10},
    {.w = 14, .from =            11, .to =            11, .kind = K::CardBack,       .box = { 98, 107, 137, 175}, .value = 11},
    {.w = 14, .from =            11, .to =            11, .kind = K::CardBack,       .box = {140, 107, 179, 175}, .value = 12},
    {.w = 14, .from =            11, .to =            11, .kind = K::CardBack,       .box = {182, 107, 221, 175}, .value = 13},
    {.w = 14, .from =            11, .to =            11, .kind = K::CardBack,       .box = {224, 107, 263, 175}, .value = 14},
    {.w = 14, .from =            11, .to =            11, .kind = K::Button,         .box = { 69, 184, 124, 201}, .text = "OK"},
    {.w = 14, .from =            11, .to =            11, .kind = K::Button,         .box = {144, 184, 199, 201}, .text = "Cancel"},
    // Options.
    {.w = 14, .from =            12, .to =            12, .kind = K::Group,          .box = {  6,  26, 100,  78}, .text = "Draw"},
    {.w = 14, .from =            12, .to =            12, .kind = K::DrawMode,       .box = { 12,  38,  93,  50}, .text = "Draw one", .value = 1},
    {.w = 14, .from =            12, .to =            12, .kind = K::DrawMode,       .box = { 12,  57,  93,  69}, .text = "Draw three", .value = 0},
    {.w = 14, .from =            12, .to =            12, .kind = K::Group,          .box = {105,  26, 190,  96}, .text = "Scoring"},
    {.w = 14, .from =            12, .to =            12, .kind = K::Scoring,        .box = {111,  38, 181,  50}, .text = "Standard", .value = 1},
    {.w = 14, .from =            12, .to =            12, .kind = K::Scoring,        .box = {111,  57, 181,  69}, .text = "Vegas", .value = 2},
    {.w = 14, .from =            12, .to =            12, .kind = K::Scoring,        .box = {111,  76, 181,  88}, .text = "None", .value = 0},
    {.w = 14, .from =            12, .to =            12, .kind = K::Timed,          .box = { 12,  89,  93, 101}, .text = "Timed game"},
    {.w = 14, .from =            12, .to =            12, .kind = K::StatusBar,      .box = { 12, 108,  93, 120}, .text = "Display status bar"},
    {.w = 14, .from =            12, .to =            12, .kind = K::Outline,        .box = { 12, 127,  93, 139}, .text = "Outline dragging"},
    {.w = 14, .from =            12, .to =            12, .kind = K::Cumulative,     .box = {111, 108, 181, 128}, .text = "Cumulative#Score"},
    {.w = 14, .from =            12, .to =            12, .kind = K::Button,         .box = { 43, 153,  98, 170}, .text = "OK"},
    {.w = 14, .from =            12, .to =            12, .kind = K::Button,         .box = {103, 153, 158, 170}, .text = "Cancel"},
    // Insert disk, for the floppy and for the CD drive.
    {.w = 14, .from =            13, .to =            14, .kind = K::Picture,        .box = { 14,  34,   0,   0}, .value = kInformation},
    {.w = 14, .from =            13, .to =            13, .kind = K::Text,           .box = { 56,  44, 320,  56}, .text = "Please insert a disk into drive A:."},
    {.w = 14, .from =            14, .to =            14, .kind = K::Text,           .box = { 56,  44, 320,  56}, .text = "Please insert a disk into drive D:."},
    {.w = 14, .from =            13, .to =            14, .kind = K::Button,         .box = {194,  79, 249,  96}, .text = "OK"},
    // Run.
    {.w = 18, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Picture,        .box = { 12,  32,   0,   0}, .value = kRun},
    {.w = 18, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Text,           .box = { 52,  32, 266,  70}, .text = "Type the name of a program, folder,#document, or Internet resource, and#Windows will open it for you."},
    {.w = 18, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Text,           .box = { 12,  80,  48,  92}, .text = "Open:"},
    {.w = 18, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::RunText,        .box = { 48,  76, 262,  92}},
    {.w = 18, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Button,         .box = { 81, 108, 136, 125}, .text = "OK"},
    {.w = 18, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Button,         .box = {142, 108, 197, 125}, .text = "Cancel"},
    {.w = 18, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Idle,           .box = {203, 108, 258, 125}, .text = "Browse..."},
    // Local Disk (C:) Properties.
    {.w = 23, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Page,           .box = {  6,  40, 271, 309}},
    {.w = 23, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Tab,            .box = {  7,  24,  52,  40}, .text = "General", .value = 0},
    {.w = 23, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Tab,            .box = { 53,  24,  88,  40}, .text = "Tools", .value = 1},
    {.w = 23, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Tab,            .box = { 89,  24, 142,  40}, .text = "Hardware", .value = 2},
    {.w = 23, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Tab,            .box = {143,  24, 189,  40}, .text = "Sharing", .value = 3},
    {.w = 23, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Tab,            .box = {190,  24, 226,  40}, .text = "Quota", .value = 4},
    {.w = 23, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Picture,        .box = { 16,  48,   0,   0}, .value = kHardDisk},
    {.w = 23, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Field,          .box = { 60,  54, 262,  70}},
    {.w = 23, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Rule,           .box = { 14,  86, 264,  86}},
    {.w = 23, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Text,           .box = { 16,  94, 264, 120}, .text = "Type:               Local Disk#File system:      NTFS"},
    {.w = 23, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Rule,           .box = { 14, 126, 264, 126}},
    {.w = 23, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Text,           .box = { 16, 134, 264, 174}, .text = "Used space:      1,953,112,064 bytes      1.81 GB#Free space:       6,616,203,264 bytes      6.16 GB##Capacity:          8,569,315,328 bytes      7.98 GB"},
    {.w = 23, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Picture,        .box = {120, 196,   0,   0}, .value = kHardDisk},
    {.w = 23, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Text,           .box = {124, 236, 264, 248}, .text = "Drive C"},
    {.w = 23, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Idle,           .box = {100, 316, 155, 333}, .text = "OK"},
    {.w = 23, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Idle,           .box = {158, 316, 213, 333}, .text = "Cancel"},
    {.w = 23, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Idle,           .box = {216, 316, 271, 333}, .text = "Apply"},
    // The Windows XP Tour.
    {.w = 27, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Banner,         .box = {  4,  22, 377,  80}, .text = "Windows XP Tour"},
    {.w = 27, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Text,           .box = { 20,  96, 370, 108}, .text = "Select the tour you want to take:"},
    {.w = 27, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Choice,         .box = { 30, 120, 370, 146}, .text = "Play the animated tour that features music, text,#animation, and voice narration.", .value = 1},
    {.w = 27, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Choice,         .box = { 30, 160, 370, 186}, .text = "Play the non-animated tour that features text and#images only.", .value = 0},
    {.w = 27, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Idle,           .box = {250, 270, 305, 287}, .text = "Next >"},
    {.w = 27, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Idle,           .box = {312, 270, 367, 287}, .text = "Cancel"},
    // The Run-error box.
    {.w = 32, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Picture,        .box = { 12,  30,   0,   0}, .value = kStop},
    {.w = 32, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::RunError,       .box = { 54,  32, 287,  74}},
    {.w = 32, .from = kAnyVariantXp, .to = kAnyVariantXp, .kind = K::Button,         .box = {121,  77, 176,  94}, .text = "OK"},
};
// clang-format on

constexpr int kPageFace   = make_colour(252, 252, 254);
// Outlines the page and its tabs alike, so they read as one sheet.
constexpr int kPageEdge   = make_colour(145, 155, 156);
// The face of the tabs that are not selected, a little darker than the page; the selected tab
// takes the page's own face and so seems joined to it.
constexpr int kTabFace    = make_colour(244, 243, 238);
constexpr int kTabLit     = make_colour(255, 200, 60);   // the selected tab's top edge
constexpr int kGroupEdge  = make_colour(208, 208, 191);
constexpr int kGroupText  = make_colour(0, 70, 213);
constexpr int kBannerBlue = make_colour(0, 60, 180);
constexpr int kOptionGap  = 17;                          // from an option's circle to its label
// Leaves room between a card's box and its picture for the selection frame: the frame takes the
// outer two pixels and the third stays free.
constexpr int kCardInset  = 3;
// Used to centre captions in buttons, tabs and the banner, and to tell a one-line field from a
// list.
constexpr int kLineH      = 10;                          // a line of the dialogs' small text

// Below zero means no choice is pending. Zero has to count as a choice, since it stands for Draw
// three in the draw mode and for None in the scoring.
bool unset(int pending) { return pending < 0; }
// The pending choice goes before the settled one: with 0 pending and 1 settled, Draw three is the
// one shown as chosen. With -1 pending it would be Draw one.
int draw_mode(const Game& g) { return unset(g.JXPSOLTMPDCKMO) ? g.JXPSOLDCKMO : g.JXPSOLTMPDCKMO; }
// One number holds the whole scoring choice: 0 None, 1 Standard, 2 Vegas and 3 the Cumulative
// Score box.
int scoring(const Game& g) { return unset(g.JXPSOLTMPSCOREMO) ? g.JXPSOLSCOREMO : g.JXPSOLTMPSCOREMO; }
// This and the two settings below are drawn as ticked at exactly 1; any other number leaves the
// box clear.
int timed(const Game& g) { return unset(g.JXPSOLTMPTIMEMO) ? g.JXPSOLTIMEMO : g.JXPSOLTMPTIMEMO; }
int status_bar(const Game& g) { return unset(g.JXPSOLTMPSTATUSB) ? g.JXPSOLSTATUSB : g.JXPSOLTMPSTATUSB; }
int outline(const Game& g) { return unset(g.JXPSOLTMPOUTDRAG) ? g.JXPSOLOUTDRAG : g.JXPSOLTMPOUTDRAG; }
// Here zero counts as nothing pending too, unlike in the settings above. That costs no choice, as
// the backs offered in the table are numbered 3 to 14.
int card_back(const Game& g) { return g.JXPSOLTMPBCK > 0 ? g.JXPSOLTMPBCK : g.JXPSOLBCK; }
// The scoring value that ticks the Cumulative Score box. It shares the number with the three
// scoring options, so the box is not a flag of its own and changing one changes the other.
constexpr int kCumulative = 3;

// One star for each character typed: the password itself is never shown.
std::string stars(const std::string& s) {
    // Counts characters, not bytes: in UTF-8 every byte of a character after its first has the
    // form 10xxxxxx, and those are left out. An e with an acute accent is the two bytes C3 A9 and
    // gives one star.
    const auto chars = std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    // An empty password gives an empty string, so the field stays blank.
    return std::string(static_cast<size_t>(chars), '*');
}

// Sets font and alignment itself, so a caller need not care what the part before it left on the
// canvas. The font stays set afterwards, which matters to a caller that measures text next: it
// should set its own font first.
void text(Game& g, int x, int y, std::string_view s, const char* font = "sans7", int colour = look_xp::kBlack) {
    g.cv.set_font(font);
    g.cv.set_halign(HAlign::Left);
    g.cv.text_colour(x, y, s, colour);
}

void push_button(Game& g, const Rect& b, const char* caption, bool enabled) {
    // The font comes before the measuring below, because text_width works with the font then set
    // on the canvas.
    g.cv.set_font("sans7");
    g.cv.set_halign(HAlign::Left);
    // Offsets from the button's own corner, not window or screen positions. A caption 21 wide in a
    // button 55 by 17 gets dx = 34 / 2 = 17 and dy = 7 / 2 - 1 = 2, both rounded down. A caption
    // wider than its button gives a negative dx and starts left of the button.
    const int dx = (b.w() - g.cv.text_width(caption)) / 2, dy = (b.h() - kLineH) / 2 - 1;
    // The enabled flag goes over as 1 or 0 and is the whole difference between a Button part and
    // an Idle part here.
    JXPBT(g, b.x1, b.y1, enabled ? 1 : 0, b.w(), b.h(), caption, dx, dy, look_xp::kBlack);
}

// Fill, outline and lit edge go down in this order, each over the one before; with the fill last,
// the other two would vanish. The caption comes on top of all three.
void tab(Game& g, const Rect& b, const char* caption, bool selected) {
    // The drawn corners count as part of the rectangle, so the far ones are x2 - 1 and y2 - 1. Two
    // tabs where one ends at the x the next starts at, such as 47 in Internet Properties, thus
    // stand side by side without sharing a column.
    g.cv.rect_colour(b.x1, b.y1, b.x2 - 1, b.y2 - 1, selected ? kPageFace : kTabFace);
    g.cv.rect_colour(b.x1, b.y1, b.x2 - 1, b.y2 - 1, kPageEdge, true);
    // Three rows of pixels, y1 to y1 + 2, painted over the outline's top edge.
    if (selected) g.cv.rect_colour(b.x1, b.y1, b.x2 - 1, b.y1 + 2, kTabLit);
    g.cv.set_font("sans7");
    const int dx = (b.w() - g.cv.text_width(caption)) / 2;
    // The same vertical centring as in push_button: a tab 16 high puts its caption 6 / 2 - 1 = 2
    // below its top edge.
    text(g, b.x1 + dx, b.y1 + (b.h() - kLineH) / 2 - 1, caption);
}

// A field shows one line in the middle of its height, a taller one a list from its top.
void field(Game& g, const Rect& b, std::string_view s) {
    // Up to 20 high counts as one line: the home page address, 16 high, goes this way, and the
    // list of Advanced settings, 224 high, takes the other.
    if (b.h() <= 2 * kLineH) {
        g.cv.set_font("sans7");
        // The last argument tells whether the field has the typing. The Run and sign-in fields
        // work it out; the fields drawn here show fixed text and pass false.
        xp_text_field(g, b, s, false);
        return;
    }
    // The empty field goes down first and the list is laid over it, 3 pixels in from the top left
    // corner. The other order would cover the list.
    xp_text_field(g, b, "", false);
    text(g, b.x1 + 3, b.y1 + 3, s);
}

// Draws a frame with its caption set into the top edge. The edge is drawn whole, then a patch in
// the colour of the surroundings wipes a gap for the caption, so face must be the colour the frame
// stands on or the patch shows.
void group(Game& g, const Rect& b, const char* caption, int face) {
    g.cv.rect_colour(b.x1, b.y1, b.x2 - 1, b.y2 - 1, kGroupEdge, true);
    g.cv.set_font("sans7");
    // Measured in the font the caption is drawn in below, as the patch has to fit it.
    const int tx = b.x1 + 6, tw = g.cv.text_width(caption);
    // Reaches 2 left of the caption and 1 past its right end: for a frame at x 14 and a caption 40
    // wide, tx is 20 and the patch runs from 18 to 61.
    g.cv.rect_colour(tx - 2, b.y1 - 5, tx + tw + 1, b.y1 + 5, face);
    // Starts 6 above the edge, so that a line of text about 10 high has the edge running through
    // its middle.
    text(g, tx, b.y1 - 6, caption, "sans7", kGroupText);
}

// For Draw one, whose box starts at 12, 38, the label goes to 29, 39. Options and check boxes
// share this, so their labels line up in a column.
void labelled(Game& g, const Rect& b, const char* caption) { text(g, b.x1 + kOptionGap, b.y1 + 1, caption); }

// The mark goes in the box's top left corner with the label beside it. The caller decides whether
// it is chosen, so this works for settings and for fixed pictures of a choice.
void option(Game& g, const Rect& b, const char* caption, bool chosen) {
    xp_option_button(g, b.x1, b.y1, chosen);
    labelled(g, b, caption);
}

void check(Game& g, const Rect& b, const char* caption, bool ticked) {
    xp_check_box(g, b.x1, b.y1, ticked);
    labelled(g, b, caption);
}

// The number back serves twice: as the frame of the card sheet to draw and as the value compared
// with the chosen back. A row of the table therefore needs the right frame number and nothing
// else.
void card(Game& g, const Rect& b, int back) {
    // The picture is scaled to the box less 3 on every side, so a box of 39 by 68 shows a card of
    // 33 by 62.
    g.cv.sprite_stretched("J95solcardset1", back, b.x1 + kCardInset, b.y1 + kCardInset, b.w() - 2 * kCardInset, b.h() - 2 * kCardInset);
    // Two outlines, one inside the other, make a frame two pixels thick around the chosen back.
    // They lie in the margin the inset leaves and cover none of the picture.
    if (card_back(g) == back) {
        g.cv.rect_colour(b.x1, b.y1, b.x2 - 1, b.y2 - 1, kSelectionBlue, true);
        g.cv.rect_colour(b.x1 + 1, b.y1 + 1, b.x2 - 2, b.y2 - 2, kSelectionBlue, true);
    }
}

// Whether w shows a tab page now: its groups' captions stand on the page's face.
bool on_page(const Game& g, int w) {
    // System Properties shows its page in any variant, so its groups take the page's colour. The
    // card game's Options, variant 12 of the shared dialog, has no page, and its groups stand on
    // the plain dialog face.
    const std::span<const DialogPartXp> parts = dialog_parts_xp(w);
    return std::any_of(parts.begin(), parts.end(),
                       [&g](const DialogPartXp& p) { return p.kind == K::Page && dialog_part_shown_xp(g, p); });
}

// Draws one part. The box b is already moved to the window's place, so drawing has to use b and
// not p.box, which is still in the window's coordinates. The switch has no default: a new kind
// needs a case of its own or it draws nothing.
void draw_part(Game& g, const DialogPartXp& p, const Rect& b) {
    const int w = p.w;
    switch (p.kind) {
        case K::Button: push_button(g, b, p.text, true); break;
        // Looks like a button but takes no press from on_button, which searches for the Button
        // kind alone.
        case K::Idle: push_button(g, b, p.text, false); break;
        // A tab's value is the MULTIP value that shows its page. In Internet Properties the pages
        // are variants of the shared dialog, so the tabs carry 4 to 10 and not 0 to 6. In System
        // Properties the two rows of tabs change places: at values 4 to 6 the row of System
        // Restore comes to the front, so the selected tab touches the page.
        case K::Tab: tab(g, b, p.text, g.MULTIP[w].equals(p.value)); break;
        case K::Page:
            // The fill covers whatever lies beneath, so a window's Page row has to come before its
            // tabs, texts and fields in the table.
            g.cv.rect_colour(b.x1, b.y1, b.x2 - 1, b.y2 - 1, kPageFace);
            g.cv.rect_colour(b.x1, b.y1, b.x2 - 1, b.y2 - 1, kPageEdge, true);
            break;
        case K::Group: group(g, b, p.text, on_page(g, w) ? kPageFace : look_xp::kFace); break;
        // Takes y1 for both ends, so a rule is level whatever the row gives as y2.
        case K::Rule: etched_line(g.cv, look_xp::kDesktopLook, b.x1, b.y1, b.x2, b.y1); break;
        case K::Banner:
            g.cv.rect_colour(b.x1, b.y1, b.x2 - 1, b.y2 - 1, kBannerBlue);
            // White on the blue just laid down, 16 in from the left. The tour's banner is 58 high,
            // which puts the text 24 below its top.
            text(g, b.x1 + 16, b.y1 + (b.h() - kLineH) / 2, p.text, "sans8b", look_xp::kWhite);
            break;
        case K::RunText:
            g.cv.set_font("sans7");
            // Shows the Run text as it stands at this drawing, and passes true as the last
            // argument while this window is the active one.
            xp_text_field(g, b, g.MULTIP[kRunBoxXp].str(), g.JXPWactive == w);
            break;
        case K::SignInName:
            g.cv.set_font("sans7");
            // The name is kept under Messenger's number, not the dialog's. The typing is here when
            // the dialog is active and MULTIP3 of Messenger is 0; at 1 it is in the password
            // field, and at the signed-in value 2 in neither.
            xp_text_field(g, b, g.MULTIP[kMessengerXp].str(), g.JXPWactive == w && g.MULTIP3[kMessengerXp].equals(0));
            break;
        case K::SignInPassword:
            g.cv.set_font("sans7");
            // The password is turned into stars before it reaches the field, so the drawing code
            // below this point gets its length and not its letters.
            xp_text_field(g, b, stars(g.MULTIP2[kMessengerXp].str()), g.JXPWactive == w && g.MULTIP3[kMessengerXp].equals(1));
            break;
        case K::Field: field(g, b, p.text); break;
        // The row's value is compared with the shown setting, so one of the two options is filled
        // at 0 and the other at 1. The scoring options work the same way.
        case K::DrawMode: option(g, b, p.text, draw_mode(g) == p.value); break;
        case K::Scoring: option(g, b, p.text, scoring(g) == p.value); break;
        case K::Timed: check(g, b, p.text, timed(g) == 1); break;
        case K::StatusBar: check(g, b, p.text, status_bar(g) == 1); break;
        case K::Outline: check(g, b, p.text, outline(g) == 1); break;
        // Reads the scoring number, not a flag of its own, so choosing another scoring clears this
        // tick.
        case K::Cumulative: check(g, b, p.text, scoring(g) == kCumulative); break;
        case K::CardBack: card(g, b, p.value); break;
        // Here the value is the state to draw and is compared with nothing in the game: the tour's
        // first option is filled and its second is empty at each drawing.
        case K::Choice: option(g, b, p.text, p.value == 1); break;
        // Uses the box's top left corner alone. The far corner neither wraps nor clips, so a text
        // too long for its box runs on past it, and line breaks have to be put into the string as
        // #.
        case K::Text: text(g, b.x1, b.y1, p.text); break;
        case K::Bold: text(g, b.x1, b.y1, p.text, "sans7b"); break;
        case K::UserName: text(g, b.x1, b.y1, g.global._username); break;
        // The box's width, 287 - 54 = 233, is the room the message's first line has to fit. The
        // message is a temporary string that lives until this call ends, long enough for drawing
        // it but not for keeping a view of it.
        case K::RunError: text(g, b.x1, b.y1, run_error_message_xp(g, b.x2 - b.x1)); break;
        // The value is the frame of the icon sheet. Picture rows have a width and height of zero,
        // as the corner is all that is used.
        case K::Picture: g.cv.sprite("JXPfoldericon1", p.value, b.x1, b.y1); break;
        case K::Wordmark: draw_xp_wordmark(g, b.x1, b.y1); break;
    }
}

}  // namespace

// Builds the message from the Run text at each call and cuts the typed name so that the first line
// fits room pixels. Called for drawing, it changes the canvas font as a side effect.
std::string run_error_message_xp(Game& g, int room) {
    // The two pieces that share the first line with the name. They are apart from the rest because
    // they take up room on that line, so cut_to_fit is given both of them along with the name.
    constexpr std::string_view kBefore = "Windows cannot find '", kAfter = "'. Make sure you";
    // Begins with #, so it starts on the second line, and its breaks are fixed: the length of the
    // name does not shift them. A change to the wording needs the breaks set anew by hand.
    constexpr std::string_view kRest =
        "#typed the name correctly, and then try again. To#search for a file, click the Start button, and then#click "
        "Search.";
    // Read from the Run box's own entry, so that entry has to keep its text after the box has
    // closed.
    const std::string name = g.MULTIP[kRunBoxXp].str();
    // Set before cut_to_fit, which gets the canvas to measure with, and the same font that draws
    // the message. Measured in another font, the cut could fall too early or too late.
    g.cv.set_font("sans7");
    // The views are turned into strings because a string and a string_view do not join with +. A
    // name abc that fits gives Windows cannot find 'abc'. Make sure you, and the rest follows from
    // the next line on.
    return std::string(kBefore) + cut_to_fit(g.cv, name, room, kBefore, kAfter) + std::string(kAfter) +
           std::string(kRest);
}

// The span points into the constant table and copies nothing, so it stays valid for the whole run.
// As a span is one unbroken stretch, all rows of a window must stand together in the table, and
// their order there is the order of drawing.
std::span<const DialogPartXp> dialog_parts_xp(int w) { return window_rows<DialogPartXp>(kParts, w); }

// Drawing and pressing both ask here, so a part that is not drawn cannot be pressed through
// on_part either. For kAnyVariantXp the from field decides alone and to is not looked at.
bool dialog_part_shown_xp(const Game& g, const DialogPartXp& part) {
    if (part.from == kAnyVariantXp) return true;
    // Reached just for rows with a variant range. The Run box keeps its typed text in MULTIP, so
    // its rows use kAnyVariantXp and that text is not asked for a number.
    const double v = g.MULTIP[part.w].num();
    // Both ends belong to the range: the tabs of Internet Properties, 4 to 10, show at 4 and at 10
    // but not at 11.
    return v >= part.from && v <= part.to;
}

// Draws the window that g.window names, so the caller has to set it first. A window's frame and
// face must be down before this, as the parts are laid over them.
void draw_dialog_xp(Game& g) {
    const int w = g.window;
    // The table's box stays as it is and a moved copy is drawn: with the About box at 100, 50 its
    // OK button, at 252, 241 in the table, appears at 352, 291. The variant is tested row by row,
    // so just the parts of the present one are drawn.
    for (const DialogPartXp& p : dialog_parts_xp(w))
        if (dialog_part_shown_xp(g, p)) draw_part(g, p, p.box.moved(g.W31PX[w], g.W31PY[w]));
}

}  // namespace rd

// The NT 4.0 small icons (16 x 16) of title bars and the optional components:
// JNT4minicon1. NT 4.0 shares most of its program pictures with 95, so most
// frames are a 95 small icon drawn as it stands; the programs 95 does not
// have (the clock, the clipboard viewer, pinball, the sound schemes, volume
// and the sound recorder) have pictures of their own here. Frames that no
// window or component names show a plain program window.
#include <array>
#include <string_view>

#include "assets/classic/icon_palette.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;

constexpr int kIconSize = 16;
constexpr const char* kIcons95 = "J95window_baricon1";

// clang-format off
constexpr std::string_view kClock[] = {
    "................",
    ".....KKKKKK.....",
    "...KKWWWWWWKK...",
    "..KWWWWKWWWWWK..",
    "..KWWWWKWWWWWK..",
    ".KWWWWWKWWWWWWK.",
    ".KWWWWWKWWWWWWK.",
    ".KKWWWWKKKKWWKK.",
    ".KWWWWWWWWWWWWK.",
    ".KWWWWWWWWWWWWK.",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "...KKWWWWWWKK...",
    ".....KKKKKK.....",
    "....KGGGGGGK....",
    "...KKKKKKKKKK...",
};
constexpr std::string_view kClipboard[] = {
    "......KKKK......",
    "..KKKKGLLGKKKK..",
    ".KNNNKKKKKKNNNK.",
    ".KNWWWWWWWWWWNK.",
    ".KNWKKKKKKKWWNK.",
    ".KNWWWWWWWWWWNK.",
    ".KNWKKKKKKWWWNK.",
    ".KNWWWWWWWWWWNK.",
    ".KNWKKKKKKKKWNK.",
    ".KNWWWWWWWWWWNK.",
    ".KNWKKKKKWWWWNK.",
    ".KNWWWWWWWWWWNK.",
    ".KNWWWWWWWWWWNK.",
    ".KNNNNNNNNNNNNK.",
    ".KKKKKKKKKKKKKK.",
    "................",
};
constexpr std::string_view kAdapter[] = {
    "................",
    "................",
    "..............GG",
    ".KKKKKKKKKKKKKGG",
    ".KeeeeeeeeeeeKGG",
    ".KeKKKKeeeGeeKGG",
    ".KeKKKKeeGGGeKGG",
    ".KeKKKKeeeGeeKGG",
    ".KeeeeeeeeeeeKGG",
    ".KeeeeeeeeeeeKGG",
    ".KKKKKKKKKKKKKGG",
    "..YKYKYKYKYK..GG",
    "..............GG",
    "................",
    "................",
    "................",
};
constexpr std::string_view kProtocol[] = {
    "................",
    "..KKKK..........",
    ".KGGGGK.........",
    ".KGWWGK.........",
    ".KGWWGK.........",
    ".KGGGGK.........",
    "..KKKK..........",
    "...KK...........",
    "...KK...........",
    "...KKKKKKKK.....",
    "..........KK....",
    ".........KGGK...",
    "........KGWWGK..",
    "........KGWWGK..",
    ".........KGGK...",
    "..........KK....",
};
constexpr std::string_view kPinball[] = {
    "................",
    "....KKKKKKKK....",
    "...KbbbbbbbbK...",
    "..KbbYbbbbRbbK..",
    "..KbbbbKKbbbbK..",
    "..KbbbKWWKbbbK..",
    "..KbbKWWLGKbbK..",
    "..KbbKWLLGKbbK..",
    "..KbbbKGGKbbbK..",
    "..KbRbbKKbbbbK..",
    "..KbbbbbbbbYbK..",
    "..KbKKbbbbKKbK..",
    "..KbbbKKKKbbbK..",
    "...KbbbbbbbbK...",
    "....KKKKKKKK....",
    "................",
};
constexpr std::string_view kSpeaker[] = {
    "................",
    "........KK......",
    ".......KLK......",
    "......KLLK...K..",
    ".....KLLLK....K.",
    ".KKKKLLLLK.K..K.",
    ".KWLKLLLLK..K.K.",
    ".KWLKLLLLK..K.K.",
    ".KWLKLLLLK..K.K.",
    ".KWLKLLLLK..K.K.",
    ".KKKKLLLLK.K..K.",
    ".....KLLLK....K.",
    "......KLLK...K..",
    ".......KLK......",
    "........KK......",
    "................",
};
constexpr std::string_view kVolume[] = {
    "................",
    "....KK..........",
    "...KLK.....K....",
    ".KKLLK....KGK...",
    ".KWLLK....KGK...",
    ".KWLLK....KGK...",
    ".KKLLK...KKKKK..",
    "...KLK...KLLLK..",
    "....KK...KKKKK..",
    "..........KGK...",
    "..........KGK...",
    ".KKKKKKKK.KGK...",
    ".KGGGGGGK.KGK...",
    ".KKKKKKKK.KGK...",
    "...........K....",
    "................",
};
constexpr std::string_view kMicrophone[] = {
    "................",
    "......KKKK......",
    ".....KGLLGK.....",
    ".....KLKKLK.....",
    ".....KGLLGK.....",
    ".....KLKKLK.....",
    ".....KGLLGK.....",
    "...K.KLLLLK.K...",
    "...K..KKKK..K...",
    "....K......K....",
    ".....KKKKKK.....",
    ".......KK.......",
    ".......KK.......",
    ".....KKKKKK.....",
    "....KGGGGGGK....",
    "....KKKKKKKK....",
};
// clang-format on

// A frame is a 95 small icon (from95) or a picture of its own.
struct MiniIcon {
    int from95 = -1;
    Rows own = {};
};

// The 95 icons the frames borrow (J95window_baricon1).
// clang-format off
constexpr int kComputer95 = 0, kDocument95 = 13, kPicture95 = 8, kCalculator95 = 9, kPhone95 = 11,
              kTerminal95 = 15, kNetMeeting95 = 17, kMail95 = 19, kProgramGroup95 = 21, kNotepad95 = 23,
              kProgram95 = 24, kPaint95 = 25, kWordPad95 = 26, kFreeCell95 = 27, kMines95 = 29,
              kSolitaire95 = 30, kCdPlayer95 = 33, kMediaPlayer95 = 34, kFind95 = 40, kAccessibility95 = 45,
              kFontViewer95 = 52, kPackager95 = 54, kHelp95 = 65;
// clang-format on

constexpr int kMiniIconCount = 73;

constexpr std::array<MiniIcon, kMiniIconCount> mini_icons() {
    std::array<MiniIcon, kMiniIconCount> icons{};
    for (MiniIcon& icon : icons) icon.from95 = kProgram95;
    // The components page's rows.
    icons[0] = {.from95 = kAccessibility95};   // Accessibility Options
    icons[1] = {.from95 = kProgramGroup95};    // Accessories
    icons[2] = {.from95 = kNetMeeting95};      // Communications; Chat
    icons[3] = {.from95 = kSolitaire95};       // Games; Solitaire
    icons[4] = {.from95 = kCdPlayer95};        // Multimedia
    icons[5] = {.from95 = kMail95};            // Windows Messaging and its mail
    // The components, and the windows that share their pictures.
    icons[6] = {.from95 = kCalculator95};      // Calculator
    icons[7] = {.from95 = kFontViewer95};      // Character Map
    icons[8] = {.own = kClipboard};            // Clipboard Viewer, ClipBook Viewer
    icons[9] = {.own = kClock};                // Clock
    icons[10] = {.from95 = kPaint95};          // Desktop Wallpaper; the Paint window
    icons[11] = {.from95 = kDocument95};       // Document Templates
    icons[12] = {.from95 = kPicture95};        // Imaging
    icons[13] = {.from95 = kAccessibility95};  // Mouse Pointers
    icons[14] = {.from95 = kPackager95};       // Object Packager
    icons[15] = {.from95 = kPaint95};          // Paint
    icons[16] = {.from95 = kFind95};           // Quick View
    icons[17] = {.from95 = kComputer95};       // Screen Savers
    icons[18] = {.from95 = kWordPad95};        // WordPad
    icons[19] = {.from95 = kNetMeeting95};     // Chat
    icons[20] = {.from95 = kTerminal95};       // HyperTerminal
    icons[21] = {.from95 = kPhone95};          // Phone Dialer
    icons[22] = {.from95 = kFreeCell95};       // FreeCell; the card-game windows
    icons[23] = {.from95 = kMines95};          // Minesweeper
    icons[24] = {.own = kPinball};             // Pinball
    icons[25] = {.from95 = kCdPlayer95};       // CD Player
    icons[26] = {.own = kSpeaker};             // the sound schemes and sample sounds
    icons[27] = {.from95 = kMediaPlayer95};    // Media Player
    icons[28] = {.own = kSpeaker};
    icons[29] = {.own = kSpeaker};
    icons[30] = {.own = kSpeaker};
    icons[31] = {.own = kMicrophone};          // Sound Recorder
    icons[32] = {.own = kSpeaker};
    icons[33] = {.own = kVolume};              // Volume Control
    icons[34] = {.own = kAdapter};             // the setup's network adapter
    icons[35] = {.own = kProtocol};            //   and its network protocols
    // Windows only.
    icons[36] = {.from95 = kHelp95};           // the setup help
    icons[37] = {.own = kClock};               // the Clock window, the DHCP dialog
    icons[38] = {.from95 = kHelp95};           // NT Help
    icons[46] = {.from95 = kTerminal95};       // Telnet
    icons[71] = {.from95 = kNotepad95};        // Notepad
    icons[72] = {.from95 = kWordPad95};        // WordPad
    return icons;
}

constexpr std::array<MiniIcon, kMiniIconCount> kMiniIcons = mini_icons();

void paint_mini_icon(Canvas& c, int frame) {
    const MiniIcon& icon = kMiniIcons[static_cast<size_t>(frame)];
    if (!icon.own.empty()) picture(c, 0, 0, icon.own, kIcon95Inks);
    else c.sprite(kIcons95, icon.from95, 0, 0);
}

}  // namespace

void register_nt4_small_icon_sprites(SpriteBank& bank) {
    bank.add({.name = "JNT4minicon1", .frames = kMiniIconCount, .w = kIconSize, .h = kIconSize, .paint = paint_mini_icon});
}

}  // namespace rd

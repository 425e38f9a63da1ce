// The classic large icons (32 x 32) of folder windows, the Control Panel and
// the dialogs: J95newicon1, one frame per thing shown, which 95 draws and NT
// 4.0's Run box and desktop pictures borrow. Pictures are built from the base
// pieces of large_icon_art.h with a mark over them that tells them apart.
#include <array>
#include <string_view>

#include "assets/classic/large_icon_art.h"
#include "assets/families.h"

namespace rd {

namespace {

using namespace art;
using namespace art::large;

// clang-format off
// ---- Marks, in the icon letters -------------------------------------------
constexpr std::string_view kStar[] = {
    "...Y...",
    "Y..Y..Y",
    ".YYYYY.",
    "YYYWYYY",
    ".YYYYY.",
    "Y..Y..Y",
    "...Y...",
};
// At (10, 13) these 12 x 11 letters stay within the folder's front, which spans rows 9 to 28.
constexpr std::string_view kSliders[] = {
    "KKKKKKKKKKKK",
    "KLLLLLLLLLLK",
    "KLGLLLGLLLGK",
    "KLGLLKKKLLGK",
    "KKKKLKRKLLGK",
    "KRRKLKKKLLGK",
    "KKKKLLGLKKKK",
    "KLGLLLGLKBBK",
    "KLGLLLGLKKKK",
    "KLLLLLLLLLLK",
    "KKKKKKKKKKKK",
};
// Drawn at double size from (2, 5), the 14 x 11 letters cover columns 2-29 and rows 5-26. The dots
// let the white disc behind show through.
constexpr std::string_view kWheelchair[] = {
    "......KK......",
    "......KK......",
    ".......K......",
    ".....KKKKKK...",
    ".......K......",
    "...KK..KKKK...",
    "..K..K....K...",
    ".K....K...KK..",
    ".K....K....KK.",
    "..K..K........",
    "...KK.........",
};
constexpr std::string_view kCard[] = {
    "KKKKKKKKKKKKKK",
    "KeeeeeeeeeeeeK",
    "KeYeYeYeYeeeeK",
    "KeeeeeeeeeKKeK",
    "KeKKKKKKeeKKeK",
    "KeKKKKKKeeeeeK",
    "KeeeeeeeeeeeeK",
    "KKKKKKKKKKKKKK",
    "..YKYKYKYKYK..",
};
constexpr std::string_view kClockFace[] = {
    "....KKKKK....",
    "..KKWWWWWKK..",
    ".KWWWWKWWWWK.",
    ".KWWWWKWWWWK.",
    "KWWWWWKWWWWWK",
    "KWKWWWKWWWKWK",
    "KWWWWWKKKKWWK",
    "KWWWWWWWWWWWK",
    "KWWWWWWWWWWWK",
    ".KWWWWWWWWWK.",
    ".KWWWWKWWWWK.",
    "..KKWWWWWKK..",
    "....KKKKK....",
};
constexpr std::string_view kLetterA[] = {
    "....KK....",
    "...KKKK...",
    "...K.KK...",
    "..KK..KK..",
    "..KKKKKK..",
    ".KK....KK.",
    "KKKK..KKKK",
};
constexpr std::string_view kTrueType[] = {
    "GGGGGG.......",
    "..GG.........",
    "..GG.KKKKKKK.",
    "..GG.K..K..K.",
    "..GG....K....",
    "........K....",
    ".......KKK...",
};
constexpr std::string_view kJoystick[] = {
    ".....RRR......",
    "....RRRRR.....",
    "....RRRRR.....",
    ".....RRR......",
    "......K.......",
    "......K.......",
    "......K.......",
    "...KKKKKKKK...",
    "..KLLLLLLLRK..",
    ".KLLLLLLLLLLK.",
    ".KGGGGGGGGGGK.",
    ".KKKKKKKKKKKK.",
};
// 26 letters wide and drawn at single size from column 3, so it ends at column 28; doubling it
// would not fit the 32-pixel square.
constexpr std::string_view kKeyboard[] = {
    "KKKKKKKKKKKKKKKKKKKKKKKKKK",
    "KLLLLLLLLLLLLLLLLLLLLLLLLK",
    "KLWGWGWGWGWGWGWGWGWGWGLEEK",
    "KLGGGGGGGGGGGGGGGGGGGGLLLK",
    "KLWGWGWGWGWGWGWGWGWGWGLWGK",
    "KLGGGGGGGGGGGGGGGGGGGGLGGK",
    "KLWGWGWWWWWWWWWWWGWGWGLWGK",
    "KLGGGGGGGGGGGGGGGGGGGGLGGK",
    "KLLLLLLLLLLLLLLLLLLLLLLLLK",
    "KKKKKKKKKKKKKKKKKKKKKKKKKK",
};
constexpr std::string_view kModem[] = {
    "..KKKKKKKKKKKKKKKKKKKKK.",
    ".KLLLLLLLLLLLLLLLLLLLLLK",
    "KWWWWWWWWWWWWWWWWWWWWWLK",
    "KLLLLLLLLLLLLLLLLLLLLLGK",
    "KLRLELELELELLLLLLGGGLLGK",
    "KLLLLLLLLLLLLLLLLLLLLLGK",
    "KGGGGGGGGGGGGGGGGGGGGGGK",
    "KKKKKKKKKKKKKKKKKKKKKKKK",
};
// Sixteen rows doubled from row 0 fill the icon's full height, so another row would fall outside
// the square.
constexpr std::string_view kMouse[] = {
    "......KK.....",
    ".....K.......",
    ".....K.......",
    "......K......",
    "..KKKKKKKKK..",
    ".KLLLLKWLLLK.",
    "KWLLLLKLLLLGK",
    "KWLLLLKLLLLGK",
    "KKKKKKKKKKKKK",
    "KWLLLLLLLLLGK",
    "KWLLLLLLLLLGK",
    "KWLLLLLLLLLGK",
    "KWLLLLLLLLLGK",
    ".KLLLLLLLLGK.",
    "..KGGGGGGGK..",
    "...KKKKKKK...",
};
// The dots in the middle are a real hole: whatever was painted before the disc shows there, such
// as part of the box's yellow lid in add_remove_programs. Three icons share this picture.
constexpr std::string_view kCompactDisc[] = {
    "....KKKKK....",
    "..KKCWWWLKK..",
    ".KWCCWWWLLLK.",
    ".KWWCCWLLLLK.",
    "KWWWWKKKLLLMK",
    "KWWWK...KLMMK",
    "KLLLK...KMMYK",
    "KLLLK...KYYYK",
    "KLLLLKKKYYYYK",
    ".KLLLLLYYYYK.",
    ".KLLLLLYYYWK.",
    "..KKLLLLWKK..",
    "....KKKKK....",
};
constexpr std::string_view kKeys[] = {
    "..KKKK.........",
    ".KYYYYK........",
    "KYYKKYYK.......",
    "KYK..KYKKKKKKKK",
    "KYYKKYYYYYYYYYK",
    ".KYYYYKKKKKYKYK",
    "..KKKK.....K.K.",
};
// Doubled from (2, 4), it takes columns 2-21 and rows 4-27, which leaves column 22 onward for the
// plug beside it.
constexpr std::string_view kBattery[] = {
    "...KKKK...",
    "KKKKKKKKKK",
    "KEEEEEEEEK",
    "KEEEEEEEEK",
    "KeeeeeeeeK",
    "KEEKKKKEEK",
    "KEEEKKEEEK",
    "KEEEKKEEEK",
    "KeeeeeeeeK",
    "KEEEEEEEEK",
    "KEEEEEEEEK",
    "KKKKKKKKKK",
};
constexpr std::string_view kPlug[] = {
    "..K..K..",
    "..K..K..",
    ".KKKKKK.",
    ".KLLLLK.",
    ".KLLLLK.",
    "..KLLK..",
    "...KK...",
    "...KK...",
    "...KK...",
};
constexpr std::string_view kFlag[] = {
    "KRRRRKEEEE",
    "KRRRRKEEEE",
    "KRRRRKEEEE",
    "KKKKKKKKKK",
    "KBBBBKYYYY",
    "KBBBBKYYYY",
    "KBBBBKYYYY",
    "K.........",
    "K.........",
};
constexpr std::string_view kBlocks[] = {
    "BBRRBBEEBBRR",
    "BBRRBBEEBBRR",
    "EEBBRRBBEEBB",
    "EEBBRRBBEEBB",
};
constexpr std::string_view kRunArrow[] = {
    "......K....",
    "......KK...",
    "KKKKKKKYK..",
    "KYYYYYYYYK.",
    "KYYYYYYYYYK",
    "KYYYYYYYYK.",
    "KKKKKKKYK..",
    "......KK...",
    "......K....",
};
constexpr std::string_view kWindowsFlag[] = {
    "KKKKKKKKKK",
    "KRRRRKEEEK",
    "KRRRRKEEEK",
    "KRRRRKEEEK",
    "KKKKKKKKKK",
    "KBBBBKYYYK",
    "KBBBBKYYYK",
    "KBBBBKYYYK",
    "KKKKKKKKKK",
};
// Used at two sizes: single in mci_mail and doubled in inbox, where it becomes 28 x 16. A change
// here shows in both, and a larger picture has to fit both places.
constexpr std::string_view kEnvelope[] = {
    "KKKKKKKKKKKKKK",
    "KKWWWWWWWWWWKK",
    "KWKWWWWWWWWKWK",
    "KWWKWWWWWWKWWK",
    "KWWWKWWWWKWWWK",
    "KWWWWKKKKWWWWK",
    "KWWWWWWWWWWWWK",
    "KKKKKKKKKKKKKK",
};
constexpr std::string_view kMci[] = {
    "K...K.KKKK.KKKK",
    "KK.KK.K.....KK.",
    "K.K.K.K.....KK.",
    "K...K.K.....KK.",
    "K...K.KKKK.KKKK",
};
constexpr std::string_view kAolTriangle[] = {
    "......BB......",
    ".....BBBB.....",
    ".....BWWB.....",
    "....BBWWBB....",
    "....BBBBBB....",
    "...BBBBBBBB...",
    "...BBWWWWBB...",
    "..BBWWWWWWBB..",
    "..BBBBBBBBBB..",
    ".BBBBBBBBBBBB.",
    "BBBBBBBBBBBBBB",
};
// Shared by the connection icon at single size and by the compuserve icon at double size, where 14
// x 12 letters become 28 x 24 pixels.
constexpr std::string_view kCompuServe[] = {
    "..KKKKKKKKKK..",
    ".KBBBBBBBBBBK.",
    "KBBBWWWWWBBBBK",
    "KBBWWBBBBBBBBK",
    "KBBWBBBBBBBBBK",
    "KBBWBBYYYYBBBK",
    "KBBWBBYBBBBBBK",
    "KBBWWBYYYYBBBK",
    "KBBBWWWWWBYBBK",
    "KBBBBBBYYYYBBK",
    ".KBBBBBBBBBBK.",
    "..KKKKKKKKKK..",
};
constexpr std::string_view kWow[] = {
    "K...K.KKK.K...K",
    "K...K.K.K.K...K",
    "K.K.K.K.K.K.K.K",
    "KK.KK.K.K.KK.KK",
    "K...K.KKK.K...K",
};
constexpr std::string_view kFax[] = {
    "......KKKKKKKKKK......",
    "......KWWWWWWWWK......",
    "......KWGGGGGGWK......",
    "......KWWWWWWWWK......",
    "KKKKKKKKKKKKKKKKKKKKKK",
    "KLLLLLLLLLLLLLLLLLLLLK",
    "KLKKKKKKLLLLLLLLGLGLGK",
    "KLKDDDDDKLLLLLLLLLLLLK",
    "KLKDDDDDKLLLLLLLGLGLGK",
    "KLKKKKKKLLLLLLLLLLLLLK",
    "KLLLLLLLLLLLLLLLGLGLGK",
    "KGGGGGGGGGGGGGGGGGGGGK",
    "KKKKKKKKKKKKKKKKKKKKKK",
};
constexpr std::string_view kPalette[] = {
    "....KKKKKKKK....",
    "..KKWWWWWWWWKK..",
    ".KWWRRWWWWBBWWK.",
    "KWWWRRWWWWBBWWWK",
    "KWYYWWWWWWWWEEWK",
    "KWYYWWWKKWWWEEWK",
    "KWWWWWKWWKWWWWWK",
    ".KWWWWWKKWWMMWK.",
    "..KWWWWWWWWMMWK.",
    "...KKWWWWWWWWK..",
    ".....KKKKKKKK...",
};
constexpr std::string_view kBrush[] = {
    "..........KK",
    ".........KNK",
    "........KNK.",
    ".......KNK..",
    "......KNK...",
    ".....KLK....",
    "....KLLK....",
    "...KBBK.....",
    "..KBBBK.....",
    ".KBBBK......",
    "KBBK........",
    "KKK.........",
};
constexpr std::string_view kPen[] = {
    "..........KK",
    ".........KRK",
    "........KRRK",
    ".......KRRK.",
    "......KRRK..",
    ".....KRRK...",
    "....KRRK....",
    "...KYYK.....",
    "..KYYK......",
    "..KKK.......",
    ".KK.........",
};
// Hides the smaller arrow of the same name that controls.cpp draws. Names from a using-directive
// are looked up as if they stood in rd, so this one, in the nearer unnamed namespace, is found
// first. Without it, setup_program and installer would pick up the other arrow.
constexpr std::string_view kDownArrow[] = {
    "..KKKKK..",
    "..KEEEK..",
    "..KEEEK..",
    "..KEEEK..",
    "KKKEEEKKK",
    ".KEEEEEK.",
    "..KEEEK..",
    "...KEK...",
    "....K....",
};
constexpr std::string_view kSpeechLeft[] = {
    ".KKKKKKKKK.",
    "KWWWWWWWWWK",
    "KWKKKKKKWWK",
    "KWWWWWWWWWK",
    "KWKKKKKWWWK",
    "KWWWWWWWWWK",
    ".KKWKKKKKK.",
    "..KK.......",
    "..K........",
};
constexpr std::string_view kSpeechRight[] = {
    ".KKKKKKKKK.",
    "KYYYYYYYYYK",
    "KYKKKKKKYYK",
    "KYYYYYYYYYK",
    "KYYKKKKKKYK",
    "KYYYYYYYYYK",
    ".KKKKKKYKK.",
    ".......KK..",
    "........K..",
};
constexpr std::string_view kPeople[] = {
    "..KKK....KKK..",
    ".KSSSK..KSSSK.",
    ".KSSSK..KSSSK.",
    "..KKK....KKK..",
    ".KRRRK..KBBBK.",
    "KRRRRRKKBBBBBK",
    "KRRRRRKKBBBBBK",
    "KKKKKKKKKKKKKK",
};
constexpr std::string_view kGear[] = {
    "....KK....",
    ".KK.KK.KK.",
    ".KKKGGKKK.",
    "..KGGGGK..",
    "KKGGWWGGKK",
    "KKGGWWGGKK",
    "..KGGGGK..",
    ".KKKGGKKK.",
    ".KK.KK.KK.",
    "....KK....",
};
constexpr std::string_view kScribble[] = {
    "RRR...............",
    "...RR.......BBBB..",
    ".....R.........B..",
    "......R........B..",
    ".......RR......B..",
    ".........R........",
    "..........RRR.....",
    "..EEEEEE..........",
    "..E....E..........",
    "..EEEEEE..........",
};
constexpr std::string_view kLandscape[] = {
    "KKKKKKKKKKKKK",
    "KCCCCCCCCYYCK",
    "KCCCCCCCCYYCK",
    "KCCCCCCCCCCCK",
    "KCCCeCCCCCCCK",
    "KCCeeeCCCeCCK",
    "KCeeeeeCeeeCK",
    "KeeeeeeeeeeeK",
    "KKKKKKKKKKKKK",
};
// Fourteen letters each way, doubled from (2, 2), leave an even two-pixel margin round the icon.
// kStartMenu has the same size and place.
constexpr std::string_view kFilmReel[] = {
    "....KKKKKK....",
    "..KKGGGGGGKK..",
    ".KGGKKGGKKGGK.",
    ".KGKWWKKWWKGK.",
    "KGGKWWKKWWKGGK",
    "KGGGKKGGKKGGGK",
    "KGKKGGKKGGKKGK",
    "KGKWWKKKKWWKGK",
    "KGKWWKGGKWWKGK",
    "KGGKKGGGGKKGGK",
    ".KGGGKWWKGGGK.",
    ".KGGGKWWKGGGK.",
    "..KKGGKKGGKK..",
    "....KKKKKK....",
};
// The upper nine rows are the open menu with its dark blue side strip, and the last five are the
// taskbar, whose first row is the white lit edge.
constexpr std::string_view kStartMenu[] = {
    "KKKKKKKKKKKKKK",
    "KbLLLLLLLLLLLK",
    "KbLKKKKKKLLLLK",
    "KbLLLLLLLLLLLK",
    "KbLKKKKKLLLLLK",
    "KbLLLLLLLLLLLK",
    "KbLKKKKKKKLLLK",
    "KbLLLLLLLLLLLK",
    "KKKKKKKKKKKKKK",
    "WWWWWWWWWWWWWW",
    "KKKKKLLLLLLLLL",
    "KREKKLLLLLLLLL",
    "KBYKKLLLLLLLLL",
    "KKKKKLLLLLLLLL",
};
// Seven letters each way, drawn at (12, 5), fit the computer's screen, whose inside is columns
// 9-22 and rows 5-12. It has no outline and relies on the navy screen for contrast.
constexpr std::string_view kMoon[] = {
    "...YYY.",
    ".YYY...",
    "YYY....",
    "YYY....",
    "YYY....",
    ".YYY...",
    "...YYY.",
};
constexpr std::string_view kTray[] = {
    "KKKKKKKKKKKKKKKKKKKKKKKKKK",
    "KLLLLLLLLLLLLLLLLLLLLLLLLK",
    "KLWWWWWWWWWWWWWWWWWWWWWWGK",
    "KLWLLLLLLLLLLLLLLLLLLLLWGK",
    "KLWLLLLLLKKKKKKKKLLLLLLWGK",
    "KLWLLLLLLLLLLLLLLLLLLLLWGK",
    "KLGGGGGGGGGGGGGGGGGGGGGGGK",
    "KKKKKKKKKKKKKKKKKKKKKKKKKK",
};
// The wand runs down to the right from its sparks, so that at (1, 1) its lower end reaches over
// the globe of internet_wizard.
constexpr std::string_view kWand[] = {
    "Y.Y.......",
    ".Y........",
    "Y.YK......",
    "...KK.....",
    "....KK....",
    ".....KK...",
    "......KK..",
    ".......KK.",
    "........KK",
};
// clang-format on

// ---- Pieces -----------------------------------------------------------------

// A drive seen from the front at the bottom of the square.
void drive_front(Canvas& c) { drive_body(c, 17); }

// The disk is 12 pixels square. The shutter's dark opening goes over the light shutter, so the
// order of the two boxes matters.
void floppy_disk(Canvas& c, int x, int y) {
    outlined(c, x, y, 12, 12, kDark);
    box(c, x + 3, y + 1, 6, 4, kLight);
    box(c, x + 6, y + 2, 2, 2, kDark);
    box(c, x + 2, y + 7, 8, 4, kWhite);
}

// A white disc with blue bands cut to its outline. The black disc is one pixel larger than the
// white one and remains as a rim.
void stripes(Canvas& c, double cx, double cy, double r) {
    disc(c, cx, cy, r + 1, kBlack);
    disc(c, cx, cy, r, kWhite);
    c.set_colour(kBlue);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy > r * r) continue;
            // The cast comes before the division, so bands are three whole rows each. Inside the
            // disc dy + r is not negative, and truncation therefore rounds down. With r = 13 and
            // cy = 16, rows 3-5 are band 0 and rows 6-8 are band 1.
            const int band = static_cast<int>(dy + r) / 3;
            // Even bands are blue and odd ones stay white. The blue starts further in by 0, 2 or 4
            // pixels: band 0 by 0, band 2 by 4, band 4 by 2, then the pattern repeats, which makes
            // the left ends uneven.
            if (band % 2 == 0 && dx > -r + (band % 3) * 2) c.pixel(x, y);
        }
}

void msn_ring(Canvas& c, double cx, double cy, double r) {
    disc(c, cx, cy, r + 1, kBlack);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy > r * r) continue;
            // Rows grow downwards, so dy < 0 is the upper half: red is upper right, green lower
            // right, blue lower left and yellow upper left.
            c.set_colour(dx >= 0 ? (dy < 0 ? kRed : kGreen) : (dy >= 0 ? kBlue : kYellow));
            c.pixel(x, y);
        }
    disc(c, cx, cy, r * 0.5 + 1, kBlack);
    disc(c, cx, cy, r * 0.5, kWhite);
}

// ---- One painter per frame --------------------------------------------------

void floppy_drive(Canvas& c) {
    // The drive starts at row 17 and the disk above it ends at row 15, which leaves one clear row
    // between them.
    drive_front(c);
    box(c, 8, 21, 16, 2, kBlack);  // the slot
    floppy_disk(c, 10, 4);
}
// Also the base of scandisk and defragmenter, which draw their marks over it. Its case sits at row
// 12, five rows higher than drive_front's, so moving it shifts all three icons.
void hard_disk(Canvas& c) {
    drive_body(c, 12);
    box(c, 23, 19, 3, 1, kGreen);  // the lamp
    box(c, 6, 16, 12, 1, kGrey);
}
void cd_drive(Canvas& c) {
    drive_front(c);
    box(c, 6, 21, 14, 2, kDark);  // the tray
    box(c, 23, 22, 3, 1, kGreen);
    mark(c, 9, 2, kCompactDisc);
}
void control_panel_folder(Canvas& c) {
    folder(c);
    mark(c, 10, 13, kSliders);
}
void printers_folder(Canvas& c) {
    folder(c);
    // The folder must come first: the printer stands in front of it and covers much of its body.
    printer(c, 8, 10);
}
void add_printer(Canvas& c) {
    printer(c, 3, 10);
    mark(c, 22, 2, kStar);
}
void accessibility(Canvas& c) {
    // Two discs with radii 14 and 13 leave a one-pixel black ring round the white.
    disc(c, 16, 16, 14, kBlack);
    disc(c, 16, 16, 13, kWhite);
    scaled_picture(c, 2, 5, kWheelchair, 2);
}
void add_hardware(Canvas& c) {
    computer(c, kTeal);
    mark(c, 17, 9, kCard);
}
void add_remove_programs(Canvas& c) {
    setup_box(c);
    // The disc goes on last because it lies over the box's upper left corner.
    mark(c, 0, 0, kCompactDisc);
}
void date_time(Canvas& c) {
    outlined(c, 3, 5, 20, 22, kWhite);  // a calendar
    box(c, 4, 6, 18, 5, kRed);
    // The days are 2-pixel dashes, 4 columns and 3 rows apart: columns start at 5, 9, 13, 17 and
    // 21, rows at 13, 16, 19 and 22. The clock is drawn afterwards and covers part of the lower
    // right ones.
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 5; ++k) box(c, 5 + 4 * k, 13 + 3 * r, 2, 1, kBlack);
    mark(c, 17, 15, kClockFace);
}
void display(Canvas& c) {
    monitor(c, 3, 2, 26, 22, kTeal);
    // The monitor's screen is 3 pixels in from its case plus an outline, so its inside starts at
    // (7, 6). The window sits flush in that corner; moving or resizing the monitor means moving
    // these boxes too.
    box(c, 7, 6, 9, 5, kNavy);  // a window on the screen
    box(c, 7, 6, 9, 1, kBlue);
    box(c, 18, 13, 6, 5, kYellow);
}
void fonts_folder(Canvas& c) {
    folder(c);
    mark(c, 7, 14, kTrueType);
    // The two pictures share columns 18 and 19, but where one has ink there the other has dots, so
    // neither cuts into the other.
    mark(c, 18, 16, kLetterA);
}
void internet_globe(Canvas& c) { globe(c, 16, 16, 13); }
void joystick(Canvas& c) { scaled_picture(c, 2, 4, kJoystick, 2); }
void keyboard(Canvas& c) { mark(c, 3, 12, kKeyboard); }
void modems(Canvas& c) {
    mark(c, 4, 19, kModem);
    telephone(c, 8, 4);
}
void mouse(Canvas& c) { scaled_picture(c, 3, 0, kMouse, 2); }
void multimedia(Canvas& c) {
    speaker(c, 2, 8);
    mark(c, 16, 10, kCompactDisc);
}
// Each monitor is 12 wide, the same as its foot. With h = 10 and 4 rows of stand, the upper pair
// ends at row 15 and the lower one, starting at 17, ends at row 30.
void network(Canvas& c) {
    monitor(c, 2, 2, 12, 10, kTeal);
    monitor(c, 18, 2, 12, 10, kTeal);
    monitor(c, 10, 17, 12, 10, kTeal);
    // Row 15 is the bottom edge of the upper monitors' feet, so the cable touches both. The
    // upright in column 16 then runs down to row 16, right above the lower monitor.
    box(c, 8, 15, 16, 1, kBlack);  // the cable between them
    box(c, 8, 15, 1, 1, kBlack);
    box(c, 16, 14, 1, 3, kBlack);
}
void passwords(Canvas& c) { scaled_picture(c, 1, 9, kKeys, 2); }
void power(Canvas& c) {
    scaled_picture(c, 2, 4, kBattery, 2);
    mark(c, 22, 12, kPlug);
}
void regional_settings(Canvas& c) {
    globe(c, 14, 16, 12);
    mark(c, 20, 2, kFlag);
}
// The speaker's cone ends at column 18, so the strokes from column 22 stand clear of it. The outer
// two slant away from the middle one.
void sounds(Canvas& c) {
    speaker(c, 8, 8);
    c.set_colour(kBlack);  // the sound it gives
    c.line(22, 10, 24, 8);
    c.line(22, 16, 26, 16);
    c.line(22, 22, 24, 24);
}
void system_computer(Canvas& c) { computer(c, kTeal); }
void scandisk(Canvas& c) {
    hard_disk(c);
    // The lens lies mostly above the drive, and its handle crosses the drive's top, so the drive
    // has to be painted first.
    magnifier(c, 14, 2);
}
void defragmenter(Canvas& c) {
    hard_disk(c);
    mark(c, 10, 3, kBlocks);
}
// Twelve frames of kLargeIcons use this plain page, so a mark added here would appear in all of
// them.
void document(Canvas& c) { page(c); }
void closed_folder(Canvas& c) { folder(c); }
void program(Canvas& c) { program_window(c); }
// Also the base of wordpad and find. The six lines fall on rows 10, 13, 16, 19, 22 and 25, and the
// third and sixth are 9 pixels long instead of 13.
void text_document(Canvas& c) {
    page(c);
    text_lines(c, 9, 10, 6, 13);
}
void unknown_file(Canvas& c) {
    page(c);
    mark(c, 11, 13, kWindowsFlag);
}
void run_program(Canvas& c) {
    program_window(c);
    mark(c, 9, 14, kRunArrow);
}
void att_mail(Canvas& c) {
    stripes(c, 12, 12, 10);
    // The phone stands at (14, 20) in five icons that show a connection, filling columns 14-29 and
    // rows 20-29. It is painted last in each of them, so it stays in front.
    telephone(c, 14, 20);
}
void compuserve_connection(Canvas& c) {
    mark(c, 2, 2, kCompuServe);
    telephone(c, 14, 20);
}
void hyperterminal(Canvas& c) {
    // The screen's inside begins at (6, 6), where the first line of green text starts. The phone
    // later covers part of the monitor's foot.
    monitor(c, 2, 2, 20, 16, kBlack);
    box(c, 6, 6, 6, 1, kGreen);
    box(c, 6, 8, 9, 1, kGreen);
    telephone(c, 14, 20);
}
void mci_mail(Canvas& c) {
    mark(c, 2, 4, kMci);
    mark(c, 4, 12, kEnvelope);
    telephone(c, 14, 20);
}
void printer_picture(Canvas& c) { printer(c, 5, 8); }
void shut_down(Canvas& c) {
    // The navy screen replaces the usual teal so that the moon stands out.
    computer(c, kNavy);
    mark(c, 12, 5, kMoon);
}
// desktop_icons.cpp has its own inbox and microsoft_network with other pictures. Both files keep
// theirs in an unnamed namespace, so the names do not clash when the program is linked.
void inbox(Canvas& c) {
    scaled_picture(c, 2, 2, kEnvelope, 2);
    mark(c, 3, 22, kTray);
}
void microsoft_network(Canvas& c) { msn_ring(c, 16, 16, 13); }
void aol(Canvas& c) {
    disc(c, 16, 16, 14, kBlack);
    disc(c, 16, 16, 13, kYellow);
    scaled_picture(c, 2, 5, kAolTriangle, 2);
}
void att_worldnet(Canvas& c) { stripes(c, 16, 16, 13); }
void compuserve(Canvas& c) { scaled_picture(c, 2, 4, kCompuServe, 2); }
void wow(Canvas& c) {
    // Radii 14 and 11 leave a red ring three pixels wide.
    disc(c, 16, 16, 14, kRed);
    disc(c, 16, 16, 11, kYellow);
    mark(c, 9, 14, kWow);
}
void fax(Canvas& c) {
    mark(c, 5, 14, kFax);
    telephone(c, 12, 2);
}
void paint_program(Canvas& c) {
    mark(c, 2, 10, kPalette);
    // The brush comes after the palette because its tip touches the palette's right edge in column
    // 17.
    mark(c, 17, 4, kBrush);
}
void wordpad(Canvas& c) {
    text_document(c);
    mark(c, 17, 14, kPen);
}
void setup_program(Canvas& c) {
    setup_box(c);
    mark(c, 22, 0, kDownArrow);
}
void installer(Canvas& c) {
    program_window(c);
    // The disk covers columns and rows 16-27, over the window's lower right corner, while the
    // arrow ends at column 14, so the two stay apart.
    floppy_disk(c, 16, 16);
    mark(c, 6, 13, kDownArrow);
}
void setup_computer(Canvas& c) {
    computer(c, kTeal);
    // The disk stands in front of the monitor and the system unit, and hides most of the drive
    // slot on row 26.
    floppy_disk(c, 18, 16);
}
void msn_signup(Canvas& c) {
    msn_ring(c, 13, 13, 10);
    mark(c, 18, 18, kPen);
}
void connection_program(Canvas& c) {
    program_window(c);
    // With its rim this globe has radius 6 and covers columns 6-17, so the phone painted next
    // hides its lower right part.
    globe(c, 12, 19, 5);
    telephone(c, 14, 20);
}
void internet_wizard(Canvas& c) {
    globe(c, 18, 18, 11);
    mark(c, 1, 1, kWand);
}
void chat(Canvas& c) {
    // Doubled, the left bubble covers columns 0-21 and rows 0-17. The right one starts at (18,
    // 17), where the left picture's last row has only dots, so the bubbles meet without
    // overlapping.
    scaled_picture(c, 0, 0, kSpeechLeft, 2);
    mark(c, 18, 17, kSpeechRight);
}
void netmeeting(Canvas& c) {
    globe(c, 16, 12, 10);
    // The globe's rim ends at row 22, where the heads begin, so the people are drawn after it.
    mark(c, 9, 22, kPeople);
}
void settings_file(Canvas& c) {
    page(c);
    mark(c, 11, 13, kGear);
}
void whiteboard(Canvas& c) {
    outlined(c, 2, 3, 28, 18, kWhite);  // the board on its easel
    box(c, 3, 21, 26, 1, kGrey);
    mark(c, 6, 6, kScribble);
    c.set_colour(kBlack);
    // The legs start at row 22, just under the ledge on row 21, and the outer two spread by five
    // columns on the way down.
    c.line(15, 22, 15, 30);
    c.line(10, 22, 5, 30);
    c.line(20, 22, 25, 30);
}
void bitmap_picture(Canvas& c) {
    page(c);
    mark(c, 9, 13, kLandscape);
}
void web_page(Canvas& c) {
    page(c);
    globe(c, 15, 18, 6);
}
void activemovie(Canvas& c) {
    scaled_picture(c, 2, 2, kFilmReel, 2);
}
void find(Canvas& c) {
    text_document(c);
    // The lens goes over the finished text page and hides the ends of some lines.
    magnifier(c, 14, 14);
}
void taskbar_settings(Canvas& c) { scaled_picture(c, 2, 2, kStartMenu, 2); }

using IconPainter = void (*)(Canvas& c);

// The position in this table is the frame number, so reordering or inserting entries changes the
// picture that a given frame shows; new icons belong at the end. Keep the 73 in step with the
// list: too many entries fail to compile, while too few leave null pointers at the end that
// paint_large_icon would call.
constexpr std::array<IconPainter, 73> kLargeIcons = {
    floppy_drive,           //  0 3 1/2 Floppy (A:)
    hard_disk,              //  1 (C:)
    cd_drive,               //  2 (D:)
    control_panel_folder,   //  3 Control Panel
    printers_folder,        //  4 Printers
    add_printer,            //  5 Add Printer
    accessibility,          //  6 Accessibility Options
    add_hardware,           //  7 Add New Hardware
    add_remove_programs,    //  8 Add/Remove Programs
    date_time,              //  9 Date/Time
    display,                // 10 Display
    fonts_folder,           // 11 Fonts
    internet_globe,         // 12 Internet, Internet Explorer
    joystick,               // 13 Joystick
    keyboard,               // 14 Keyboard
    modems,                 // 15 Modems
    mouse,                  // 16 Mouse
    multimedia,             // 17 Multimedia
    network,                // 18 Network
    passwords,              // 19 Passwords
    power,                  // 20 Power
    regional_settings,      // 21 Regional Settings
    sounds,                 // 22 Sounds
    system_computer,        // 23 System
    scandisk,               // 24 ScanDisk
    defragmenter,           // 25 Disk Defragmenter
    document,               // 26 document
    closed_folder,          // 27 folder
    program,                // 28 program
    text_document,          // 29 text document
    unknown_file,           // 30 file of no known type
    run_program,            // 31 Run
    att_mail,               // 32 AT & T Mail connection
    compuserve_connection,  // 33 CompuServe connection
    hyperterminal,          // 34 HyperTerminal
    mci_mail,               // 35 MCI Mail connection
    printer_picture,        // 36 printer
    document,               // 37 document
    document,               // 38 document
    document,               // 39 document
    document,               // 40 document
    shut_down,              // 41 Shut Down Windows
    document,               // 42 document
    inbox,                  // 43 Windows Messaging, Microsoft Mail
    document,               // 44 document
    microsoft_network,      // 45 The Microsoft Network
    aol,                    // 46 AOL
    att_worldnet,           // 47 AT&T WorldNet
    compuserve,             // 48 CompuServe
    wow,                    // 49 WOW! from CompuServe
    fax,                    // 50 Microsoft Fax
    document,               // 51 document
    document,               // 52 document
    document,               // 53 document
    document,               // 54 document
    paint_program,          // 55 Paint
    wordpad,                // 56 WordPad
    setup_program,          // 57 setup program
    installer,              // 58 installer
    setup_computer,         // 59 setup for this computer
    msn_signup,             // 60 The Microsoft Network sign-up
    connection_program,     // 61 connection program
    internet_wizard,        // 62 Internet setup wizard
    chat,                   // 63 Chat
    netmeeting,             // 64 NetMeeting
    settings_file,          // 65 settings file
    whiteboard,             // 66 Whiteboard
    bitmap_picture,         // 67 bitmap picture
    web_page,               // 68 web page
    activemovie,            // 69 ActiveMovie
    find,                   // 70 Find
    taskbar_settings,       // 71 Taskbar and Start menu
    document,               // 72 Documents menu
};

// The index is not checked, so frame must lie from 0 to 72, the range that the registration below
// announces.
void paint_large_icon(Canvas& c, int frame) { kLargeIcons[static_cast<size_t>(frame)](c); }

}  // namespace

// The frame count is taken from the table, so adding an icon there extends the sprite without a
// change here.
void register_classic_large_icon_sprites(SpriteBank& bank) {
    bank.add({.name = "J95newicon1",
              .frames = static_cast<int>(kLargeIcons.size()),
              .w = kSize,
              .h = kSize,
              .paint = paint_large_icon});
}

}  // namespace rd

/*
 * Holds the hardware names in fixed tables and serves them through one index range per list, so
 * callers loop from hardware_first to hardware_last and ask JNT4hardware for each name. Three
 * lists count from 0 and the layouts from 1; the offset is taken off only when a table is read.
 * The layouts have a painter of their own, which scrolls to keep the chosen row in view and leaves
 * its texts in g.J2TXT and g.J2selected.
 */
#include "family/classic/text_setup/hardware_lists.h"

#include <array>
#include <span>
#include <string>

#include "core/game.h"

namespace rd {

namespace {

constexpr std::string_view kComputers[] = {
    "AST Manhattan SMP",
    "Compaq SystemPro Multiprocessor or 100% compatible",
    "Corollary C-bus Architecture",
    "Corollary C-bus Micro Channel-based PC",
    "MPS Uniprocessor PC",
    "MPS Multiprocessor PC",
    "MPS Multiprocessor Micro Channel PC",
    "NCR System 3000 Model 3360/3450/3550",
    "Olivetti LSX5030/40",
    "Standard PC",
    "Standard PC with C-Step i486",
    "Wyse Series 7000i Model 740MP/760MP",
};

constexpr std::string_view kDisplays[] = {
    "Standard VGA (640x480, 16 colors)",
    "Auto Detect",
};

constexpr std::string_view kPointers[] = {
    "Microsoft Mouse Port Mouse (includes BallPoint)",
    "Logitech Mouse Port Mouse",
    "Microsoft InPort Bus Mouse",
    "Microsoft Serial Mouse",
    "Microsoft BallPoint Serial Mouse",
    "Logitech Serial Mouse",
    "Microsoft (Green Buttons) or Logitech Bus Mouse",
    "No Mouse or Other Pointing Device",
};

// Entries 1 to 62; the names as the setup spelt them.
constexpr std::string_view kLayouts[] = {
    "Albanian", "Belarusian", "Belgian Dutch", "Belgian French", "Brazilian (ABNT)",
    "Bulgarian", "Bulgarian Latin", "Canadian English (Multilingual)", "Canadian French",
    "Canadian French (Multilingual)", "Croatian", "Czech", "Czech (QWERTY)", "Danish",
    "Dutch", "Estonian", "Finnish", "French", "German", "German (IBM)", "Greek",
    "Greek Latin", "Greek (220)", "Greek (220) Latin", "Greek (319)", "Greek (319) Latin",
    "Hungarian", "Hungarian 101-key", "Icelandic", "Irish", "Italian", "Italian (142)",
    "Latin American", "Latvian", "Latvian (QWERTY)", "Lithuanian", "Norwegian",
    "Polish (Programmers)", "Polish (214)", "Portuguese", "Romanian", "Russian",
    "Russian (Typewriter)", "Serbian Cyrillic", "Serbian Latin", "Slovak", "Slovak (QWERTY)",
    "Slovenian", "Spanish", "Spanish variation", "Swedish", "Swiss French", "Swiss German",
    "Turkish F", "Turkish Q", "Ukranian", "United Kingdom", "US", "US-Dvorak",
    "US-Dvorak for left hand", "US-Dvorak for right hand", "US-International",
};
// JNT4kdist counts to kKeyboardLayouts and indexes this table by it, so the two must change
// together.
static_assert(std::size(kLayouts) == kKeyboardLayouts);

// The order is that of kHardwareComputer to kHardwareLayout, 0 to 3, since the list number is the
// index.
constexpr std::array<std::span<const std::string_view>, 4> kLists = {kComputers, kDisplays, kPointers, kLayouts};

// clang-format off
constexpr int kBarX           = 19;
constexpr int kBarW           = 761;
constexpr int kBarH           = 13;
constexpr int kBarDy          = 4;
constexpr int kRowGrey        = 13882323;
constexpr int kChosenBlue     = 11141120;
// clang-format on

}  // namespace

int hardware_first(int list) { return list == kHardwareLayout ? 1 : 0; }

// An unknown list ends at -1, below its first index 0, so a loop over it runs no times and a
// lookup in it finds nothing. The layouts end at 1 + 62 - 1 = 62.
int hardware_last(int list) {
    if (list < 0 || list >= static_cast<int>(kLists.size())) return -1;
    return hardware_first(list) + static_cast<int>(kLists[static_cast<size_t>(list)].size()) - 1;
}

std::string_view JNT4hardware(int index, int list) {
    if (index < hardware_first(list) || index > hardware_last(list)) return "";
    return kLists[static_cast<size_t>(list)][static_cast<size_t>(index - hardware_first(list))];
}

// Keeps the window at the top up to row 18, then puts the chosen row last: 58 gives 58 - 17 = 41,
// so 41 to 58 show. The highest entry, 62, gives 45, so the window ends with the table.
int first_layout_shown(int selected) { return selected >= kLayoutRowsShown ? selected - (kLayoutRowsShown - 1) : 1; }

void JNT4kdist(Game& g, int list, int x, int y, int selected) {
    if (list != 0) return;
    for (int i = 1; i <= kKeyboardLayouts; ++i) g.J2TXT[i] = std::string(kLayouts[static_cast<size_t>(i - 1)]);
    const int first = first_layout_shown(selected);
    for (int row = first; row < first + kLayoutRowsShown; ++row) {
        const int ry = y + (row - first) * kLayoutRowH;
        if (row == selected) {
            // The bar starts at the fixed kBarX whatever x is, and is drawn first so that the name
            // lies on top.
            g.cv.sprite_stretched("xpselpart1", 0, kBarX, ry + kBarDy, kBarW, kBarH);
            g.cv.text_colour(x, ry, g.J2TXT[row], kChosenBlue);
            g.J2selected = g.J2TXT[row];
        } else {
            g.cv.text_colour(x, ry, g.J2TXT[row], kRowGrey);
        }
    }
}

}  // namespace rd

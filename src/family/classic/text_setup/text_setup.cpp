// The moves of the text-mode setup: what each key does on each screen, the
// pointer on the status line's keys and on the rows of the lists, and what the
// screens leave for the graphical setup (drive, directory, partition size).
#include "family/classic/text_setup/text_setup.h"

#include <algorithm>

#include "core/fixed_screen.h"
#include "core/game.h"
#include "family/classic/text_setup/hardware_lists.h"

namespace rd {

namespace {

// The component each row of the hardware screen changes (the keyboard, row 2,
// cannot be changed here).
constexpr int kRowLists[] = {kHardwareComputer, kHardwareDisplay, -1, kHardwareLayout, kHardwarePointer};
constexpr int kDefaultChoice[] = {9, 1, 0, kLayoutUs};  // Standard PC, Auto Detect, the port mouse, US
constexpr std::string_view kDefaultDirectory = "WINNT";

int list_of_row(int row) { return kRowLists[std::clamp(row, 0, 4)]; }

void move_highlight(Game& g, int by) {
    switch (g.multipurposes) {
        case kTextLicence:
            g.multipurposes3 = std::clamp(g.multipurposes3 + by, 0, licence_pages(g) - 1);
            return;
        case kTextHardwareList: {
            const int list = list_of_row(g.multipurposes3);
            g.multipurposes2 = std::clamp(g.multipurposes2 + by, hardware_first(list), hardware_last(list));
            return;
        }
        default:
            if (const int rows = text_setup_choice_rows(g); rows > 0) g.multipurposes2 = std::clamp(g.multipurposes2 + by, 0, rows - 1);
    }
}

void enter(Game& g) {
    switch (g.multipurposes) {
        case kTextWelcome: go_to_text_screen(g, text_setup_data(g).after_welcome); break;
        case kTextStorageIntro: go_to_text_screen(g, kTextStorageDetect); break;
        case kTextStorageFound: go_to_text_screen(g, kTextLicence); break;
        case kTextLicence:
            if (g.multipurposes3 == licence_pages(g) - 1) go_to_text_screen(g, text_setup_data(g).after_licence);
            break;
        case kTextHardware: {
            if (g.multipurposes2 == kHardwareRows - 1) {
                go_to_text_screen(g, kTextPartition);
                break;
            }
            const int list = list_of_row(g.multipurposes2);
            if (list < 0) break;
            const int row = g.multipurposes2;
            go_to_text_screen(g, kTextHardwareList);
            g.multipurposes3 = row;
            g.multipurposes2 = g.hardware_choice[list];
            break;
        }
        case kTextHardwareList: {
            const int row = g.multipurposes3;
            g.hardware_choice[list_of_row(row)] = g.multipurposes2;
            go_to_text_screen(g, kTextHardware);
            g.multipurposes2 = row;
            break;
        }
        case kTextPartition: {
            const int choice = g.multipurposes2;
            g.JNT4hddlet = std::string(partition_letter(choice));
            g.JNT4hddps = std::string(partition_size(choice));
            go_to_text_screen(g, kTextFormatChoice);
            break;
        }
        case kTextFormatChoice: go_to_text_screen(g, kTextFormatting); break;
        case kTextDirectory: go_to_text_screen(g, kTextExamineAsk); break;
        case kTextExamineAsk: go_to_text_screen(g, kTextExamining); break;
        case kTextRestart: go_to_step(g, 1); break;
        default: break;
    }
}

void escape(Game& g) {
    switch (g.multipurposes) {
        case kTextHardwareList: {
            const int row = g.multipurposes3;
            go_to_text_screen(g, kTextHardware);
            g.multipurposes2 = row;
            break;
        }
        case kTextFormatChoice: go_to_text_screen(g, kTextPartition); break;
        case kTextExamineAsk: go_to_text_screen(g, kTextCopying); break;
        default: break;
    }
}

// The hit place of something drawn at place: the pointer's tip lies below the
// raw pointer, so the box is that far above the drawing.
bool under_pointer(const Game& g, const Rect& place) {
    return place.moved(0, -kRawControlDrop).holds_strictly(g.global._posX, g.global._posY);
}

// The entry row i of the list on the screen stands for.
int entry_of_row(const Game& g, int i) {
    if (g.multipurposes == kTextHardwareList && list_of_row(g.multipurposes3) == kHardwareLayout)
        return first_layout_shown(g.multipurposes2) + i;
    return i;
}

}  // namespace

void go_to_text_screen(Game& g, int screen) {
    g.multipurposes = screen;
    g.multipurposes2 = 0;
    g.multipurposes3 = 0;
    g.global._bios_time = 0;
}

void start_text_setup(Game& g) {
    go_to_text_screen(g, kTextLoading);
    for (int list = 0; list < 4; ++list) g.hardware_choice[list] = kDefaultChoice[list];
    g.JNT4hddlet = "C";
    g.JNT4hddDir = std::string(kDefaultDirectory);
    g.JNT4hddps = "1028";
}

void text_setup_key(Game& g, TextKey key) {
    if (!text_setup_showing(g)) return;
    switch (key) {
        case TextKey::Enter: enter(g); break;
        case TextKey::Escape: escape(g); break;
        case TextKey::Next: move_highlight(g, 1); break;
        case TextKey::Previous: move_highlight(g, -1); break;
        case TextKey::None: break;
    }
}

void text_setup_click(Game& g) {
    if (!text_setup_showing(g)) return;
    const auto legends = text_setup_legends(g);
    for (int i = 0; i < static_cast<int>(legends.size()); ++i) {
        if (legends[static_cast<size_t>(i)].caption.empty() || !under_pointer(g, text_setup_legend_place(legends, i))) continue;
        text_setup_key(g, legends[static_cast<size_t>(i)].key);
        return;
    }
    for (int i = 0; i < text_setup_choice_rows(g); ++i) {
        if (!under_pointer(g, text_setup_choice_place(g, i))) continue;
        const int entry = entry_of_row(g, i);
        // A press on the highlighted row takes it, as Enter does.
        if (entry == g.multipurposes2) enter(g);
        else g.multipurposes2 = entry;
        return;
    }
}

}  // namespace rd

// The machinery of every edition's window descriptor table: the row type, the
// lookup by window number (or variant), applying a row to the
// WindowDescriptor, and copying its caption-button codes to the window table.
// Each edition keeps its own rows and the windows whose look follows their
// sub-state.
#pragma once
#include <span>
#include <string_view>

namespace rd {

struct Game;

// A row of a table; a field left at its default keeps the value the call
// reset it to (no title change, no icon, close shown, no other button, no
// taskbar slot).
struct DescriptorRow {
    int w;                      // window number, or the variant in a variant table
    const char* title = nullptr;
    int icon = -1;
    int close = 1;
    int min = 0;
    int max = 0;
    int help = 0;
    int taskbar = 0;
};

// Every call starts here: the outputs but the title back to their reset values.
void reset_descriptor(Game& g);

// The row keyed `key`, null when none is (a key with a fraction matches none).
const DescriptorRow* find_descriptor_row(std::span<const DescriptorRow> rows, double key);

// Writes a row into the WindowDescriptor; a row without a title keeps the previous one.
void apply_descriptor_row(Game& g, const DescriptorRow& r);

// Copies the four button codes into W31BTC[w], W31BTMI[w], W31BTMA[w] and
// W31BTAY[w]; a number outside the window table copies nothing.
void copy_caption_buttons(Game& g, int w);

// Keeps a child dialog's kind, top left corner, size and title in the
// winchild values, where its contents read them.
void keep_child_dialog(Game& g, int kind, int x, int y, int w, int h, std::string_view title);

}  // namespace rd

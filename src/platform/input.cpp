/*
 * Builds input events and maps keys to names and back. The factories return plain values and one
 * table serves both name lookups, so a row added there works in both directions.
 */
#include "platform/input.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace rd {

namespace {

struct KeyNameRow {
    Key key;
    const char* name;
};

// clang-format off
constexpr KeyNameRow kKeyNames[] = {
    {.key = Key::Enter,      .name = "enter"},
    {.key = Key::Escape,     .name = "escape"},
    {.key = Key::Space,      .name = "space"},
    {.key = Key::Next,       .name = "next"},
    {.key = Key::Previous,   .name = "previous"},
    {.key = Key::Tab,        .name = "tab"},
    {.key = Key::Backspace,  .name = "backspace"},
    {.key = Key::CtrlAltDel, .name = "ctrl-alt-del"},
};
// clang-format on

bool same_letters(std::string_view a, std::string_view b) {
    // The size test must come first, since std::equal reads as many characters from b as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char can hold, hence the
               // casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

InputEvent pointer_event(InputKind kind, int x, int y, Button b) {
    return {.kind = kind, .button = b, .x = x, .y = y};
}

InputEvent key_event(Key k) { return {.kind = InputKind::Key, .key = k}; }

InputEvent text_event(std::string utf8) { return {.kind = InputKind::Text, .text = std::move(utf8)}; }

const char* key_name(Key k) {
    for (const auto& row : kKeyNames)
        if (row.key == k) return row.name;
    return "";
}

// Ignores case, so "Enter" gives Key::Enter; out is left untouched when no row matches.
bool key_from_name(const std::string& name, Key& out) {
    for (const auto& row : kKeyNames)
        if (same_letters(name, row.name)) {
            out = row.key;
            return true;
        }
    return false;
}

}  // namespace rd

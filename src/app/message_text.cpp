#include "app/message_text.h"

#include "platform/utf8.h"

namespace rd {

namespace {

void append_escaped(std::string& out, std::string_view bytes) {
    constexpr char kHex[] = "0123456789abcdef";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
    }
}

struct CodePointRange {
    char32_t first, last;
};

// What a terminal acts on rather than shows: the C0 and C1 controls, and the
// format characters that reorder or hide text (the direction marks, embeddings,
// overrides and isolates, the zero-width characters and the byte-order mark).
constexpr CodePointRange kEscapedRanges[] = {
    {0x00, 0x1F},     {0x7F, 0x9F},     {0x061C, 0x061C}, {0x200B, 0x200F},
    {0x202A, 0x202E}, {0x2060, 0x206F}, {0xFEFF, 0xFEFF},
};

bool is_escaped(char32_t cp) {
    for (const CodePointRange& r : kEscapedRanges)
        if (cp >= r.first && cp <= r.last) return true;
    return false;
}

// The text escaped, cut after `limit` characters.
std::string escaped(std::string_view word, size_t limit) {
    std::string out;
    size_t shown = 0, i = 0;
    while (i < word.size()) {
        if (shown == limit) return out + "...";
        const size_t start = i;
        const char32_t cp = next_code_point(word, i);
        const std::string_view bytes = word.substr(start, i - start);
        if (cp == kMalformedUtf8 || is_escaped(cp)) append_escaped(out, bytes);
        else out += bytes;
        ++shown;
    }
    return out;
}

}  // namespace

std::string message_word(std::string_view word) { return escaped(word, kMessageWordLimit); }

std::string message_file_name(std::string_view name) { return escaped(name, name.size()); }

}  // namespace rd

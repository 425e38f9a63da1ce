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

bool is_control(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// The text escaped, cut after `limit` characters.
std::string escaped(std::string_view word, size_t limit) {
    std::string out;
    size_t shown = 0, i = 0;
    while (i < word.size()) {
        if (shown == limit) return out + "...";
        const size_t start = i;
        const char32_t cp = next_code_point(word, i);
        const std::string_view bytes = word.substr(start, i - start);
        if (cp == kMalformedUtf8 || is_control(cp)) append_escaped(out, bytes);
        else out += bytes;
        ++shown;
    }
    return out;
}

}  // namespace

std::string message_word(std::string_view word) { return escaped(word, kMessageWordLimit); }

std::string message_file_name(std::string_view name) { return escaped(name, name.size()); }

}  // namespace rd

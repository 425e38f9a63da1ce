// Reading UTF-8 one character at a time, and writing one. The text painter, the typed fields
// and the script reader share this one decoder, so they agree on what a
// malformed byte is.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace rd {

// What next_code_point gives for a byte that starts no well-formed sequence.
inline constexpr char32_t kMalformedUtf8 = 0xFFFFFFFF;

// The character of s at i, with i moved past it. A byte that starts no
// well-formed sequence (cut short, overlong, a surrogate, beyond U+10FFFF)
// gives kMalformedUtf8 and i moves past that byte alone.
constexpr char32_t next_code_point(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    size_t extra = 0;
    char32_t cp = 0, min = 0;
    if ((b0 & 0xE0) == 0xC0) extra = 1, cp = b0 & 0x1F, min = 0x80;
    else if ((b0 & 0xF0) == 0xE0) extra = 2, cp = b0 & 0x0F, min = 0x800;
    else if ((b0 & 0xF8) == 0xF0) extra = 3, cp = b0 & 0x07, min = 0x10000;
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return kMalformedUtf8;
    }
    for (size_t k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kMalformedUtf8;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kMalformedUtf8;
    }
    i += extra + 1;
    return cp;
}

// Appends the UTF-8 form of a character (U+0000 to U+10FFFF, no surrogate).
inline void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace rd

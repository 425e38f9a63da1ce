/*
 * Reads a password one code point at a time, gathers which kinds of character it has met, and
 * leaves the verdict in J19passchk for the caller to read.
 */
#include "server/password_rule.h"

#include "core/game.h"
#include "core/typed_fields.h"
#include "platform/utf8.h"

namespace rd {

namespace {

constexpr int kShortestPassword = 7;

bool upper_letter(char32_t c) { return c >= 'A' && c <= 'Z'; }
bool lower_letter(char32_t c) { return c >= 'a' && c <= 'z'; }

}  // namespace

void J19strchk(Game& g, std::string_view text) {
    bool upper = false, lower = false, other = false;
    for (size_t i = 0; i < text.size();) {
        // Moves i past the character it reads, so the loop has no step of its own.
        const char32_t c = next_code_point(text, i);
        upper = upper || upper_letter(c);
        lower = lower || lower_letter(c);
        // Digits, spaces and accented letters all count here: "Abcdef1" passes with exactly seven
        // characters, "Abcdefg" fails.
        other = other || !(upper_letter(c) || lower_letter(c));
    }
    // A typed "#" is held as "\#": one character, as the field counts it.
    g.J19passchk = upper && lower && other && typed_length(text) >= kShortestPassword ? 1 : 0;
}

}  // namespace rd

/*
 * Finds the variable behind the focused field and edits it for typed characters, Backspace and
 * Enter. Each edit looks the field up afresh through the edition's rows, reads its text into a
 * copy, changes the copy and writes it back. Lengths are counted in typed characters, not bytes,
 * so the limits hold for escaped and multi-byte characters alike.
 */
#include "core/typed_fields.h"

#include <utility>

#include "core/console.h"
#include "core/editions.h"
#include "core/game.h"
#include "platform/utf8.h"

namespace rd {

namespace {

// Every condition the row sets must hold; its own when test runs last, after the cheaper
// comparisons.
bool row_matches(const Game& g, const TypedFieldRow& r) {
    if (r.level != kAnyState && g.global.level != r.level) return false;
    if (r.step != kAnyState && g.global._fileloader != r.step) return false;
    if (r.window != kAnyState && g.JXPWactive != r.window) return false;
    if (r.focus != kAnyState && g.tabIndex != r.focus) return false;
    return !r.when || r.when(g);
}

// What a field keeps of a character, "" when nothing: a character no face of
// the game draws is refused, so what is kept is what shows.
std::string kept_form(Game& g, char32_t cp, bool digits_only) {
    if (digits_only) return cp >= '0' && cp <= '9' ? std::string(1, static_cast<char>(cp)) : std::string();
    // Two bytes are stored but typed_length counts them as one character.
    if (cp == '#') return "\\#";
    if (cp == kMalformedUtf8 || !g.fonts.draws(cp)) return {};
    std::string kept;
    append_utf8(kept, cp);
    return kept;
}

// The field's text; a sub-state entry that still holds a number (a fresh 0) reads as "".
std::string read_field(const TypedField& f) { return f.text ? *f.text : f.value->str(); }

void write_field(const TypedField& f, std::string s) {
    if (f.text)
        *f.text = std::move(s);
    else
        f.value->set(std::move(s));
}

}  // namespace

int typed_length(std::string_view text) {
    int n = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '#') {
            i += 2;
        } else {
            next_code_point(text, i);
        }
        ++n;
    }
    return n;
}

std::string password_stars(std::string_view clear) {
    return std::string(static_cast<size_t>(typed_length(clear)), '*');
}

// Row order matters where several rows match, as the first wins. A row's target is called only
// after its match, and the result points into live state rather than holding a copy.
TypedField focused_field(Game& g) {
    if (!g.edition) return {};
    for (const TypedFieldRow& r : g.edition->typed_fields) {
        if (!row_matches(g, r)) continue;
        const FieldTarget ref = r.target(g);
        return {.text = ref.text, .value = ref.value, .max_chars = r.max_chars, .digits_only = r.digits_only, .enter = r.enter};
    }
    return {};
}

void type_text(Game& g, std::string_view utf8) {
    const TypedField f = focused_field(g);
    if (!f.found()) return;
    std::string s = read_field(f);
    int length = typed_length(s);
    // The limit is tested before each character, so a long paste is cut at max_chars, and a field
    // already at its limit takes nothing.
    for (size_t i = 0; i < utf8.size() && length < f.max_chars;) {
        const char32_t cp = next_code_point(utf8, i);
        const std::string kept = kept_form(g, cp, f.digits_only);
        // A refused character uses up none of the limit, and the ones after it are still tried.
        if (kept.empty()) continue;
        s += kept;
        ++length;
    }
    write_field(f, std::move(s));
}

void type_backspace(Game& g) {
    const TypedField f = focused_field(g);
    if (!f.found()) return;
    std::string s = read_field(f);
    if (s.empty()) return;
    size_t end = s.size() - 1;
    // Removes the escape as one character: "a\#" has 3 bytes, end becomes 1 and "a" is left.
    if (s.ends_with("\\#")) {
        end = s.size() - 2;
    } else {
        // Back over the continuation bytes of the last character.
        while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    }
    s.resize(end);
    write_field(f, std::move(s));
}

bool type_enter(Game& g) {
    const TypedField f = focused_field(g);
    if (!f.found()) return false;
    switch (f.enter) {
        case EnterAction::RunConsole: chkcmd(g); return true;
        case EnterAction::LineBreak: {
            std::string s = read_field(f);
            // The bare "#" is a line break, unlike the "\#" that typing the character stores, and
            // counts toward the limit. In a full document nothing is added, yet Enter still counts
            // as taken.
            if (typed_length(s) < f.max_chars) write_field(f, s + '#');
            return true;
        }
        case EnterAction::None: break;
    }
    return false;
}

}  // namespace rd

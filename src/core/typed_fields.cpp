#include "core/typed_fields.h"

#include <climits>
#include <utility>

#include "core/console.h"
#include "core/editions.h"
#include "core/game.h"
#include "platform/utf8.h"

namespace rd {

namespace {

constexpr int kAny = INT_MIN;

struct FieldRef {
    std::string* text = nullptr;
    Value* value = nullptr;
};

// One field: the edition, the screen (level, step, the window that must be
// active, the focus index that must be tabIndex, a further condition) and the
// variable with its limit.
struct FieldRow {
    std::string_view edition;
    int level = kAny;
    int step = kAny;
    int window = kAny;
    int focus = kAny;
    bool (*when)(const Game&) = nullptr;
    FieldRef (*target)(Game&) = nullptr;
    int max_chars = 0;
    bool digits_only = false;
    EnterAction enter = EnterAction::None;
};

FieldRef text_of(std::string& s) { return {.text = &s, .value = nullptr}; }
FieldRef value_of(Value& v) { return {.text = nullptr, .value = &v}; }

// Limits: about what each box shows in its font.
constexpr int kNameChars = 40;
constexpr int kShortChars = 24;
constexpr int kOctetChars = 3;
constexpr int kDirChars = 36;
constexpr int kRunChars = 40;
constexpr int kConsoleChars = 80;
constexpr int kDocumentChars = 4000;

// clang-format off
constexpr FieldRow kFieldRows[] = {
    // NT 4.0 setup (window 0), its TCP/IP Properties box (window 1) and web-server dialog (window 3)
    {.edition = "nt4", .level = 7, .step = 5, .window = 0, .focus = 0, .target = [](Game& g) { return text_of(g.global._username); }, .max_chars = kNameChars},
    {.edition = "nt4", .level = 7, .step = 5, .window = 0, .focus = 1, .target = [](Game& g) { return text_of(g.global._usercompany); }, .max_chars = kNameChars},
    {.edition = "nt4", .level = 7, .step = 8, .window = 0, .focus = 0, .target = [](Game& g) { return text_of(g.global._userpc); }, .max_chars = kShortChars},
    {.edition = "nt4", .level = 7, .step = 10, .window = 0, .focus = 0, .target = [](Game& g) { return text_of(g.global._userpass); }, .max_chars = kShortChars},
    {.edition = "nt4", .level = 7, .step = 10, .window = 0, .focus = 1, .target = [](Game& g) { return text_of(g.global._userpass2); }, .max_chars = kShortChars},
    {.edition = "nt4", .level = 7, .step = 22, .window = 1,
     .when = [](const Game& g) { return g.MULTIP[1].equals(37) && g.JNT4vip2 == 0 && g.multipurposes == 0 && g.tabIndex >= 3 && g.tabIndex <= 5 && g.multipurposes2 >= 0 && g.multipurposes2 <= 3; },
     .target = [](Game& g) { return text_of(g.JNT4IP[4 * (g.tabIndex - 3) + g.multipurposes2]); }, .max_chars = kOctetChars, .digits_only = true},
    {.edition = "nt4", .level = 7, .step = 25, .window = 0, .focus = 1, .when = [](const Game& g) { return g.JNT4DType == 0; }, .target = [](Game& g) { return text_of(g.global._userdomain); }, .max_chars = kShortChars},
    {.edition = "nt4", .level = 7, .step = 25, .window = 0, .focus = 1, .when = [](const Game& g) { return g.JNT4DType == 1; }, .target = [](Game& g) { return text_of(g.global._userdomain); }, .max_chars = kShortChars},
    {.edition = "nt4", .level = 7, .step = 25, .window = 0, .focus = 2, .when = [](const Game& g) { return g.JNT4DType == 1; }, .target = [](Game& g) { return text_of(g.JNT4backupadmin); }, .max_chars = kShortChars},
    {.edition = "nt4", .level = 7, .step = 25, .window = 0, .focus = 3, .when = [](const Game& g) { return g.JNT4DType == 1; }, .target = [](Game& g) { return text_of(g.JNT4backuppass); }, .max_chars = kShortChars},
    {.edition = "nt4", .level = 7, .step = 25, .window = 0, .focus = 1, .when = [](const Game& g) { return g.JNT4DType == 2 && g.multipurposes2 == 0; }, .target = [](Game& g) { return text_of(g.JNT4workgroup); }, .max_chars = kShortChars},
    {.edition = "nt4", .level = 7, .step = 25, .window = 0, .focus = 2, .when = [](const Game& g) { return g.JNT4DType == 2 && g.multipurposes2 == 1; }, .target = [](Game& g) { return text_of(g.global._userdomain); }, .max_chars = kShortChars},
    {.edition = "nt4", .level = 7, .step = 30, .window = 3, .focus = 0, .when = [](const Game& g) { return g.multipurposes == 2 && g.MULTIP[0].equals(0); }, .target = [](Game& g) { return text_of(g.JNT4UDir); }, .max_chars = kDirChars},
    {.edition = "nt4", .level = 7, .step = 30, .window = 3, .focus = 2, .when = [](const Game& g) { return g.multipurposes == 2 && g.MULTIP[0].equals(0); }, .target = [](Game& g) { return text_of(g.JNT4FDir); }, .max_chars = kDirChars},
    {.edition = "nt4", .level = 7, .step = 30, .window = 3, .focus = 4, .when = [](const Game& g) { return g.multipurposes == 2 && g.MULTIP[0].equals(0); }, .target = [](Game& g) { return text_of(g.JNT4GDir); }, .max_chars = kDirChars},
    // NT 4.0 logon form (window 4, once Ctrl+Alt+Delete has shown it) and Run box (window 10)
    {.edition = "nt4", .level = 10, .step = 1, .window = 4, .focus = 0, .when = [](const Game& g) { return g.MULTIP[4].equals(1); }, .target = [](Game& g) { return text_of(g.JNT4admin); }, .max_chars = kShortChars},
    {.edition = "nt4", .level = 10, .step = 1, .window = 4, .focus = 1, .when = [](const Game& g) { return g.MULTIP[4].equals(1); }, .target = [](Game& g) { return text_of(g.passinput); }, .max_chars = kShortChars},
    {.edition = "nt4", .level = 10, .window = 10, .focus = 0, .target = [](Game& g) { return text_of(g.JNT4run); }, .max_chars = kRunChars},
    // 95 setup name page and MS-DOS Prompt (window 15)
    {.edition = "95", .level = 4, .step = 9, .target = [](Game& g) { return text_of(g.global._username); }, .max_chars = kNameChars},
    {.edition = "95", .window = 15, .when = [](const Game& g) { return g.W31MZ[15] == 0; }, .target = [](Game& g) { return text_of(g.dost); }, .max_chars = kConsoleChars, .enter = EnterAction::RunConsole},
    // XP setup name page, welcome accounts page, Run box (window 18), sign-in dialog (window 14 variant 0)
    {.edition = "xp", .level = 7, .step = 5, .target = [](Game& g) { return text_of(g.global._username); }, .max_chars = kNameChars},
    {.edition = "xp", .level = 9, .step = 6, .when = [](const Game& g) { return g.global._writingin >= 0 && g.global._writingin <= 4; }, .target = [](Game& g) { return text_of(g.userxp[g.global._writingin]); }, .max_chars = kShortChars},
    {.edition = "xp", .window = 18, .target = [](Game& g) { return value_of(g.MULTIP[18]); }, .max_chars = kRunChars},
    {.edition = "xp", .window = 14, .when = [](const Game& g) { return g.MULTIP[14].equals(0) && g.MULTIP3[13].equals(0); }, .target = [](Game& g) { return value_of(g.MULTIP[13]); }, .max_chars = kShortChars},
    {.edition = "xp", .window = 14, .when = [](const Game& g) { return g.MULTIP[14].equals(0) && g.MULTIP3[13].equals(1); }, .target = [](Game& g) { return value_of(g.MULTIP2[13]); }, .max_chars = kShortChars},
    // Vista first run: name page (field 0 the name, field 1 its password), computer name page; Run box (window 6)
    {.edition = "vista", .level = 9, .step = 2, .when = [](const Game& g) { return g.global._writingin == 0; }, .target = [](Game& g) { return text_of(g.global._username); }, .max_chars = kShortChars},
    {.edition = "vista", .level = 9, .step = 2, .when = [](const Game& g) { return g.global._writingin == 1; }, .target = [](Game& g) { return text_of(g.global._userpass); }, .max_chars = kShortChars},
    {.edition = "vista", .level = 9, .step = 3, .target = [](Game& g) { return text_of(g.global._userpc); }, .max_chars = kShortChars},
    {.edition = "vista", .window = 6, .target = [](Game& g) { return value_of(g.MULTIP[6]); }, .max_chars = kRunChars},
    // 2000 setup name page (no error box over it)
    {.edition = "2000", .step = 6, .when = [](const Game& g) { return g.global._writingin == 0 && g.multipurposes == 0; }, .target = [](Game& g) { return text_of(g.global._username); }, .max_chars = kNameChars},
    // server Remote Desktop Connection (window 6)
    {.edition = "server", .window = 6, .target = [](Game& g) { return value_of(g.MULTIP[6]); }, .max_chars = kRunChars},
    // 3.1 Notepad (window 12) and Write (window 18), while no modal box is up
    {.edition = "31", .when = [](const Game& g) { return g.J31winac == 12 && g.W31MZ[12] == 0 && g.J31mactive == 0; }, .target = [](Game& g) { return text_of(g.J31NTP); }, .max_chars = kDocumentChars, .enter = EnterAction::LineBreak},
    {.edition = "31", .when = [](const Game& g) { return g.J31winac == 18 && g.W31MZ[18] == 0 && g.J31mactive == 0; }, .target = [](Game& g) { return text_of(g.J31WRT); }, .max_chars = kDocumentChars, .enter = EnterAction::LineBreak},
};
// clang-format on

bool row_matches(const Game& g, const FieldRow& r) {
    if (r.edition != g.edition->name) return false;
    if (r.level != kAny && g.global.level != r.level) return false;
    if (r.step != kAny && g.global._fileloader != r.step) return false;
    if (r.window != kAny && g.JXPWactive != r.window) return false;
    if (r.focus != kAny && g.tabIndex != r.focus) return false;
    return !r.when || r.when(g);
}

// What a field keeps of a character, "" when nothing.
std::string kept_form(char32_t cp, bool digits_only) {
    if (digits_only) return cp >= '0' && cp <= '9' ? std::string(1, static_cast<char>(cp)) : std::string();
    if (cp == '#') return "\\#";
    if (cp >= 0x20 && cp <= 0x7E) return std::string(1, static_cast<char>(cp));
    if (cp >= 0xA0 && cp <= 0xFF)
        return {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
    return {};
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

TypedField focused_field(Game& g) {
    if (!g.edition) return {};
    for (const FieldRow& r : kFieldRows) {
        if (!row_matches(g, r)) continue;
        const FieldRef ref = r.target(g);
        return {.text = ref.text, .value = ref.value, .max_chars = r.max_chars, .digits_only = r.digits_only, .enter = r.enter};
    }
    return {};
}

void type_text(Game& g, std::string_view utf8) {
    const TypedField f = focused_field(g);
    if (!f.found()) return;
    std::string s = read_field(f);
    int length = typed_length(s);
    for (size_t i = 0; i < utf8.size() && length < f.max_chars;) {
        const char32_t cp = next_code_point(utf8, i);
        const std::string kept = kept_form(cp, f.digits_only);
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
            if (typed_length(s) < f.max_chars) write_field(f, s + '#');
            return true;
        }
        case EnterAction::None: break;
    }
    return false;
}

}  // namespace rd

// Typed text: which variable the focused field of the current screen is, and
// how characters, Backspace and Enter change it. The painters show the
// variable; only the focused field changes, and with no focused field a typed
// character is dropped.
//
// What a field holds: printable characters that some face of the game draws
// (the period faces, or the stand-in face for what they lack), each kept as
// UTF-8; a typed "#" is kept as "\#" so that it shows as itself and does not
// break the line. A field keeps at most its limit of
// characters, about what its box shows.
#pragma once
#include <climits>
#include <string>
#include <string_view>

namespace rd {

struct Game;
class Value;

enum class EnterAction { None, RunConsole, LineBreak };

struct TypedField {
    std::string* text = nullptr;  // the variable, or
    Value* value = nullptr;       // a sub-state entry that holds the text
    int max_chars = 0;
    bool digits_only = false;
    EnterAction enter = EnterAction::None;
    bool found() const { return text || value; }
};

// One field of an edition, in its roles: the screen it shows on (level, step,
// the window that must be active, the focus index that must be tabIndex, a
// further condition; kAnyState where any will do) and its variable with its
// limit. The first row of the running edition that matches is the focused field.
inline constexpr int kAnyState = INT_MIN;

struct FieldTarget {
    std::string* text = nullptr;
    Value* value = nullptr;
};
constexpr FieldTarget text_field(std::string& s) { return {.text = &s, .value = nullptr}; }
constexpr FieldTarget value_field(Value& v) { return {.text = nullptr, .value = &v}; }

struct TypedFieldRow {
    int level = kAnyState;
    int step = kAnyState;
    int window = kAnyState;
    int focus = kAnyState;
    bool (*when)(const Game&) = nullptr;
    FieldTarget (*target)(Game&) = nullptr;
    int max_chars = 0;
    bool digits_only = false;
    EnterAction enter = EnterAction::None;
};

// Limits of the editions' fields: about what each box shows in its font.
inline constexpr int kNameChars = 40;
inline constexpr int kShortChars = 24;
inline constexpr int kOctetChars = 3;
inline constexpr int kDirChars = 36;
inline constexpr int kRunChars = 40;
inline constexpr int kConsoleChars = 80;
inline constexpr int kDocumentChars = 4000;

// The focused field of the running edition's current screen; found() is false
// when none is.
TypedField focused_field(Game& g);

// Appends the acceptable characters of utf8 (any bytes) to the focused field.
void type_text(Game& g, std::string_view utf8);
// Deletes the focused field's last character.
void type_backspace(Game& g);
// What Enter does to the focused field: runs the console line, or adds a line
// break to a document. Returns whether the field took it.
bool type_enter(Game& g);

// Characters as the game counts them ("\#" is one).
int typed_length(std::string_view text);

// What a password field shows: one "*" for every character of clear.
std::string password_stars(std::string_view clear);

}  // namespace rd

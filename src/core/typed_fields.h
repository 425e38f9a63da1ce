// Typed text: which variable the focused field of the current screen is, and
// how characters, Backspace and Enter change it. The painters show the
// variable; only the focused field changes, and with no focused field a typed
// character is dropped.
//
// What a field holds: printable characters of Latin-1 (the period fonts show
// no more), each kept as UTF-8; a typed "#" is kept as "\#" so that it shows as
// itself and does not break the line. A field keeps at most its limit of
// characters, about what its box shows.
#pragma once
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

}  // namespace rd

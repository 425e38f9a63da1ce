/*
 * Turns script text into ScriptCommands. parse_script_in_pieces cuts the text into lines, skips
 * those with no word before a "#", and has parse_command check and fill one command for each of
 * the rest; full pieces go to the taker as they come. parse_script is the same walk with a taker
 * that collects everything. Errors travel as message strings, where an empty one means success,
 * and get their line number in parse_script_in_pieces.
 */
#include "app/script.h"

#include <charconv>
#include <cctype>
#include "app/message_text.h"
#include "core/editions.h"
#include "platform/utf8.h"

namespace rd {

namespace {

constexpr int kMaxWait = 100'000'000;
constexpr int kMaxCoordinate = 100'000;

struct OpName {
    const char* word;
    ScriptOp op;
};

// clang-format off
constexpr OpName kOps[] = {
    {.word = "wait",    .op = ScriptOp::Wait},
    {.word = "move",    .op = ScriptOp::Move},
    {.word = "glide",   .op = ScriptOp::Glide},
    {.word = "press",   .op = ScriptOp::Press},
    {.word = "down",    .op = ScriptOp::Down},
    {.word = "up",      .op = ScriptOp::Up},
    {.word = "key",     .op = ScriptOp::Key},
    {.word = "type",    .op = ScriptOp::Type},
    {.word = "shot",    .op = ScriptOp::Shot},
    {.word = "print",   .op = ScriptOp::Print},
    {.word = "install", .op = ScriptOp::Install},
    {.word = "boot",    .op = ScriptOp::Boot},
};
// clang-format on

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// The words are views into s, so they last no longer than the text behind it.
std::vector<std::string_view> words_of(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_blank(s[i])) ++i;
        const size_t start = i;
        while (i < s.size() && !is_blank(s[i])) ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// The whole word must be the number: "12x" stops early and fails, as do "+5", an empty word and a
// value too big for int. On failure out keeps its old value.
bool parse_int(std::string_view s, int lo, int hi, int& out) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// next_code_point moves i past what it read, which is what advances this loop.
bool is_valid_utf8(std::string_view s) {
    for (size_t i = 0; i < s.size();)
        if (next_code_point(s, i) == kMalformedUtf8) return false;
    return true;
}

bool parse_key(std::string_view word, Key& out) {
    // Scripts spell the combination as one word; the input layer's own name works too.
    constexpr std::string_view kCombined = "ctrlaltdel";
    // Equal lengths are checked first, so the index below fits both strings. Letter case does not
    // matter: "CtrlAltDel" matches too.
    if (word.size() == kCombined.size()) {
        bool same = true;
        for (size_t i = 0; i < word.size(); ++i)
            same = same && std::tolower(static_cast<unsigned char>(word[i])) == kCombined[i];
        if (same) {
            out = Key::CtrlAltDel;
            return true;
        }
    }
    return key_from_name(std::string(word), out);
}

bool is_edition_name(std::string_view word) {
    return edition_index(edition_catalogue(), word) >= 0;
}

std::string edition_name_list() {
    std::string list;
    for (const EditionSlot& e : edition_catalogue()) list += (list.empty() ? "" : ", ") + std::string(e.name);
    return list;
}

// Parses one line that has a command word; returns an error message, empty when fine.
std::string parse_command(std::string_view raw, ScriptCommand& cmd) {
    // This cut suits every command but type, which goes back to raw for its text.
    const size_t hash = raw.find('#');
    const std::string_view body = trim(hash == std::string_view::npos ? raw : raw.substr(0, hash));
    const auto words = words_of(body);
    // front() needs at least one word. The caller makes sure of it by applying the same "#" cut
    // and skipping lines left without words.
    const std::string_view word = words.front();
    const OpName* found = nullptr;
    for (const auto& o : kOps)
        if (word == o.word) found = &o;
    if (!found) return "unknown command '" + message_word(word) + "'";
    cmd.op = found->op;
    const size_t args = words.size() - 1;
    // Each case calls this before it indexes words, since it is what guarantees that words[1] to
    // words[n] exist.
    const auto expect = [&](size_t n, const char* usage) -> std::string {
        return args == n ? "" : std::string("expected '") + usage + "'";
    };
    // Reads words[1] and words[2] unchecked, so the argument count must have been settled before.
    const auto xy = [&](const char* usage) -> std::string {
        if (!parse_int(words[1], -kMaxCoordinate, kMaxCoordinate, cmd.x) ||
            !parse_int(words[2], -kMaxCoordinate, kMaxCoordinate, cmd.y))
            return std::string("expected '") + usage + "' with whole-number coordinates";
        return "";
    };

    switch (cmd.op) {
        case ScriptOp::Wait:
            if (auto e = expect(1, "wait FRAMES"); !e.empty()) return e;
            if (!parse_int(words[1], 0, kMaxWait, cmd.frames))
                return "wait needs a whole number of frames from 0 to " + std::to_string(kMaxWait);
            return "";
        case ScriptOp::Move:
            if (auto e = expect(2, "move X Y"); !e.empty()) return e;
            return xy("move X Y");
        case ScriptOp::Glide: {
            constexpr const char* kUsage = "glide X1 Y1 X2 Y2 FRAMES";
            if (auto e = expect(5, kUsage); !e.empty()) return e;
            if (auto e = xy(kUsage); !e.empty()) return e;
            if (!parse_int(words[3], -kMaxCoordinate, kMaxCoordinate, cmd.to_x) ||
                !parse_int(words[4], -kMaxCoordinate, kMaxCoordinate, cmd.to_y))
                return std::string("expected '") + kUsage + "' with whole-number coordinates";
            // Unlike wait, a glide cannot take 0 frames: it needs at least one step to put the
            // pointer somewhere.
            if (!parse_int(words[5], 1, kMaxWait, cmd.frames))
                return "glide needs a whole number of frames from 1 to " + std::to_string(kMaxWait);
            return "";
        }
        case ScriptOp::Down:
            if (auto e = expect(2, "down X Y"); !e.empty()) return e;
            return xy("down X Y");
        case ScriptOp::Press:
            // A third argument is accepted only as "right"; "press 10 20 left" gets the usage
            // message.
            if (args == 3 && words[3] == "right") cmd.right = true;
            else if (args != 2) return "expected 'press X Y' or 'press X Y right'";
            return xy("press X Y");
        case ScriptOp::Up:
            return expect(0, "up");
        case ScriptOp::Key:
            if (auto e = expect(1, "key NAME"); !e.empty()) return e;
            if (!parse_key(words[1], cmd.key))
                return "unknown key '" + message_word(words[1]) +
                       "' (Enter, Escape, Space, Tab, Next, Previous, Backspace, CtrlAltDel)";
            return "";
        case ScriptOp::Type: {
            // Everything after "type " is typed as it stands, "#" and spaces included.
            std::string_view rest = raw;
            while (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
            while (!rest.empty() && is_blank(rest.front())) rest.remove_prefix(1);
            // After the leading blanks raw begins with the command word, so cutting its length
            // leaves the separator and the text. Just one separator is removed below: "type  a"
            // with two spaces types " a", and trailing spaces stay. "type#a" fails because no
            // blank follows the word, and "type " because nothing follows the blank.
            rest.remove_prefix(word.size());
            if (rest.empty() || !is_blank(rest.front()) || rest.size() < 2)
                return "expected 'type TEXT'";
            rest.remove_prefix(1);
            if (!is_valid_utf8(rest)) return "type text is not valid UTF-8";
            cmd.text = std::string(rest);
            return "";
        }
        case ScriptOp::Shot:
            if (auto e = expect(1, "shot FILE.png"); !e.empty()) return e;
            if (!is_png_name(words[1])) return "shot needs a file name ending in .png";
            cmd.text = std::string(words[1]);
            return "";
        case ScriptOp::Print: {
            // Taken from body and not from words, so that "print a, b" with a blank after the
            // comma stays one list. The split here only validates; names() splits the stored text
            // again when it is needed.
            const std::string_view list = trim(body.substr(word.size()));
            std::vector<std::string> names;
            if (list.empty() || !split_names(list, names)) return "expected 'print NAME[,NAME...]'";
            cmd.text = std::string(list);
            return "";
        }
        case ScriptOp::Install:
        case ScriptOp::Boot:
            if (auto e = expect(1, cmd.op == ScriptOp::Install ? "install EDITION" : "boot EDITION");
                !e.empty())
                return e;
            cmd.text = std::string(words[1]);
            if (!is_edition_name(cmd.text))
                return "unknown edition '" + message_word(cmd.text) + "' (" + edition_name_list() + ")";
            return "";
    }
    return "unknown command";
}

}  // namespace

// The result of split_names can be ignored for a parsed command, because parse_command has already
// refused a list that does not split. Other commands give an empty vector.
std::vector<std::string> ScriptCommand::names() const {
    std::vector<std::string> out;
    if (op == ScriptOp::Print) split_names(text, out);
    return out;
}

// On false, out may still hold the names found before the bad one. An empty list is false as well,
// being one empty name.
bool split_names(std::string_view list, std::vector<std::string>& out) {
    out.clear();
    // A comma inside brackets belongs to the name: "JXPSOLF[1,2]" is one.
    int depth = 0;
    size_t start = 0;
    // The index runs one past the end, where a made-up comma closes the last name. In "W[1,2],ops"
    // the comma at 3 is at depth 1 and skipped, the one at 6 ends "W[1,2]", and i = 10 ends "ops".
    // That final comma counts at any depth, so an unclosed bracket swallows the commas after it
    // but does not lose the name.
    for (size_t i = 0; i <= list.size(); ++i) {
        const char c = i < list.size() ? list[i] : ',';
        if (c == '[') ++depth;
        if (c == ']' && depth > 0) --depth;
        if (c != ',' || (depth > 0 && i < list.size())) continue;
        const std::string_view name = trim(list.substr(start, i - start));
        // A blank inside a name is refused, so "a b" is an error and not two names.
        if (name.empty() || words_of(name).size() != 1) return false;
        out.emplace_back(name);
        start = i + 1;
    }
    return true;
}

bool is_png_name(std::string_view file) {
    constexpr std::string_view kExt = ".png";
    // A bare ".png" is no file name: something must stand before the extension.
    if (file.size() <= kExt.size()) return false;
    const std::string_view ext = file.substr(file.size() - kExt.size());
    for (size_t i = 0; i < kExt.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(ext[i])) != kExt[i]) return false;
    return true;
}

std::optional<ScriptError> parse_script_in_pieces(std::string_view text, const ScriptPieceTaker& take) {
    // A byte-order mark, as some editors write at the start of UTF-8, is no command.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<ScriptCommand> piece;
    int line_no = 0;
    size_t pos = 0;
    // A line without a newline sets pos to size + 1, which ends the loop. Text that ends in a
    // newline gives one more, empty line, which is skipped below.
    while (pos <= text.size()) {
        const size_t nl = text.find('\n', pos);
        const std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        ++line_no;
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;

        const size_t hash = line.find('#');
        const auto first_words = words_of(hash == std::string_view::npos ? line : line.substr(0, hash));
        if (first_words.empty()) continue;

        ScriptCommand cmd;
        // Skipped lines are counted too, so the number matches what an editor shows.
        cmd.line = line_no;
        if (std::string message = parse_command(line, cmd); !message.empty())
            return ScriptError{.line = line_no, .message = std::move(message)};
        piece.push_back(std::move(cmd));
        if (piece.size() == kScriptPieceLines) {
            // A stop by the taker returns the same nullopt as reaching the end, so a caller that
            // must tell them apart has to remember it.
            if (!take(piece)) return std::nullopt;
            // The vector is reused for the next piece, so a taker must copy whatever it wants to
            // keep.
            piece.clear();
        }
    }
    // The last, shorter piece; nothing is left to stop, so the answer is not looked at.
    if (!piece.empty()) take(piece);
    return std::nullopt;
}

ParsedScript parse_script(std::string_view text) {
    ParsedScript out;
    out.error = parse_script_in_pieces(text, [&](const std::vector<ScriptCommand>& piece) {
        out.commands.insert(out.commands.end(), piece.begin(), piece.end());
        return true;
    });
    // Pieces before the bad line have already been collected and must go, to keep the promise that
    // commands is empty on an error.
    if (out.error) out.commands.clear();
    return out;
}

}  // namespace rd

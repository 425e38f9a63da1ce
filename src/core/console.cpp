/*
 * Keeps the prompt's screen as one string, global.dosp, in which a bare "#" breaks the line and
 * "\#" is a literal "#". chkcmd unescapes the typed field, splits off the command word, runs it
 * against the fixed drive table and appends the line, its output and the next prompt, escaped
 * again. Between calls the working directory lives only in the prompt text, global.doscd.
 * compose_console trims a history with too many breaks by a few characters a call, so it shrinks
 * over several frames. It decides by the break count, which is why chkcmd and JXPCMDTXT recount
 * after changing the history.
 */
#include "core/console.h"
#include <algorithm>
#include <array>
#include <optional>
#include <vector>
#include "core/console_drive.h"
#include "core/game.h"
#include "core/text_helpers.h"

namespace rd {

namespace {

// The prompt's answer to a drive letter that is not there.
constexpr const char* kInvalidDrive = "Invalid drive";

using Lines = std::vector<std::string>;

// The one directory path that ends in a backslash, which is why join_path and parent_of treat it
// apart.
constexpr std::string_view kRoot = "C:\\";

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// 1234567 -> "1,234,567"
std::string grouped(long n) {
    std::string digits = std::to_string(n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three; the test on i
        // keeps one from leading a number such as 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string pad_left(std::string s, size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

std::string pad_right(std::string s, size_t width) {
    return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

// ---- the simulated drive ----------------------------------------------------

std::string full_name(const DriveEntry& e) {
    return e.ext.empty() ? std::string(e.name) : std::string(e.name) + "." + std::string(e.ext);
}

// The root brings its own backslash: "C:\" and "WINDOWS" give "C:\WINDOWS", and adding "COMMAND"
// to that needs a separator. Lookups compare whole strings, so a doubled backslash would match no
// entry.
std::string join_path(std::string_view dir, std::string_view name) {
    return dir == kRoot ? std::string(dir) + std::string(name) : std::string(dir) + "\\" + std::string(name);
}

// The root has no entry in the table and is answered first. Directories are compared by name
// alone, so one given an extension would not be found under its full name. The comparison is
// case-sensitive and relies on callers passing upper case.
bool is_directory(std::string_view path) {
    if (path == kRoot) return true;
    return std::any_of(drive_entries().begin(), drive_entries().end(), [&](const DriveEntry& e) {
        return e.is_dir && join_path(e.dir, e.name) == path;
    });
}

const DriveEntry* find_file(std::string_view path) {
    for (const auto& e : drive_entries()) {
        if (!e.is_dir && join_path(e.dir, full_name(e)) == path) return &e;
    }
    return nullptr;
}

long file_size(const DriveEntry& e) {
    // An entry with text ignores its size field and is measured, so the listing follows an edit of
    // the text. CONFIG.SYS has 56 characters, 3 of them line feeds, and each of those counts
    // twice: 59 bytes.
    if (e.text.empty()) return e.size;
    // Text files are stored with DOS line ends.
    return static_cast<long>(e.text.size() + std::count(e.text.begin(), e.text.end(), '\n'));
}

std::string parent_of(std::string_view path) {
    if (path == kRoot) return std::string(kRoot);
    const size_t cut = path.rfind('\\');
    // In "C:\WINDOWS" the last backslash is at index 2, and cutting there would leave "C:" without
    // its backslash, so the root is returned instead. "C:\WINDOWS\HELP" is cut at 10 and gives
    // "C:\WINDOWS".
    return cut <= 2 ? std::string(kRoot) : std::string(path.substr(0, cut));
}

// The path a typed name leads to from dir, or nullopt when it names another
// drive. Components are resolved without looking at the drive.
std::optional<std::string> resolve(std::string_view dir, std::string_view typed) {
    // The drive table is in upper case, so raising the typed name here is what makes lookups
    // ignore case.
    std::string t = upper_case(trim(typed));
    std::string path(dir);
    if (t.size() >= 2 && t[1] == ':') {
        if (t[0] != 'C') return std::nullopt;
        // Only the drive letter goes: "C:HELP" is still taken from dir, while "C:\HELP" starts at
        // the root through the next test.
        t.erase(0, 2);
    }
    if (!t.empty() && t[0] == '\\') {
        path = kRoot;
        t.erase(0, 1);
    }
    size_t start = 0;
    // From C:\WINDOWS\COMMAND, "..\system" first climbs to C:\WINDOWS and then adds SYSTEM. Empty
    // parts from doubled or trailing backslashes are skipped, and ".." at the root stays there.
    // The last part sets start to one past the size, which ends the loop.
    while (start <= t.size()) {
        const size_t end = std::min(t.find('\\', start), t.size());
        const std::string part = t.substr(start, end - start);
        if (part == "..") {
            path = parent_of(path);
        } else if (!part.empty() && part != ".") {
            path = join_path(path, part);
        }
        start = end + 1;
    }
    return path;
}

// DOS wildcards over a whole "NAME.EXT": "*" any run, "?" any one character.
// Greedy with one backtrack point, so a long typed pattern stays cheap.
bool wildcard_match(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0;
    size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // Remembers the star and lets it take nothing at first.
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            // On a mismatch the last star takes one character more and matching resumes behind it.
            // For "*.EXE" on "CALC.EXE" it grows over C, A, L and C until the dot fits. Earlier
            // stars need no second try, since the latest one can absorb whatever they could.
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up, so what is left of the pattern may only have been stars.
    return p == pattern.size();
}

bool entry_matches(const DriveEntry& e, std::string_view pattern) {
    // "*.*" takes names without an extension too.
    return wildcard_match(pattern, full_name(e)) || (e.ext.empty() && wildcard_match(pattern, std::string(e.name) + "."));
}

// ---- the commands -----------------------------------------------------------

struct Command {
    std::string word;   // upper case
    char sep = 0;       // the character that ended the word, 0 at the line's end
    std::string args;   // the rest of the line, as typed
};

Command split_command(std::string_view line) {
    line = trim(line);
    // "cd..", "cd\" and "echo." are a command followed by its argument.
    const size_t cut = std::min(line.find_first_of(" \t./\\"), line.size());
    // The separator stays at the front of args unless it is a blank, which trim removes: "cd.."
    // gives CD with "..", and "dir /w" gives DIR with "/w".
    return {upper_case(line.substr(0, cut)), cut < line.size() ? line[cut] : '\0', std::string(trim(line.substr(cut)))};
}

std::vector<std::string> words_of(std::string_view s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        const size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > start) out.emplace_back(s.substr(start, i - start));
    }
    return out;
}

std::string dir_line(const DriveEntry& e) {
    // Name, space and extension fill 12 columns, and the size or the <DIR> mark fills 14 more, so
    // the dates line up. dot_line has to keep the same widths.
    std::string line = pad_right(std::string(e.name), 8) + " " + pad_right(std::string(e.ext), 3);
    line += e.is_dir ? std::string("   <DIR>      ") : pad_left(grouped(file_size(e)), 14);
    line += " " + std::string(e.date) + " " + pad_left(std::string(e.time), 6);
    return line;
}

std::string dot_line(std::string_view name) {
    return pad_right(std::string(name), 12) + "   <DIR>       " + std::string(kSetupDate) + " " +
           pad_left(std::string(kSetupTime), 6);
}

Lines volume_lines() {
    return {" Volume in drive C has no label", " Volume Serial Number is " + std::string(kVolumeSerial)};
}

Lines run_dir(std::string_view cwd, std::string_view args) {
    std::string target;
    for (const auto& w : words_of(args)) {
        // Of several names the last one wins. Words are never empty, so reading the first
        // character is in range.
        if (w[0] != '/') target = w;  // switches such as /w and /p change nothing here
    }
    std::string dir(cwd);
    std::string pattern = "*";
    if (!target.empty()) {
        const auto path = resolve(cwd, target);
        if (!path) return {kInvalidDrive};
        if (is_directory(*path)) {
            dir = *path;
        } else {
            dir = parent_of(*path);
            // What is not a directory is taken as a parent and a pattern: "*.exe" typed in
            // C:\WINDOWS resolves to C:\WINDOWS\*.EXE, which lists C:\WINDOWS by "*.EXE". A plain
            // file name takes the same way and matches itself.
            pattern = path->substr(path->rfind('\\') + 1);
            if (!is_directory(dir)) return {"Path not found"};
        }
    }
    Lines out = volume_lines();
    out.push_back(" Directory of " + dir);
    out.push_back("");
    int files = 0;
    int dirs = 0;
    long bytes = 0;
    // The root has no dot entries, and a narrower pattern hides them. They count as directories,
    // so a plain listing of the empty C:\WINDOWS\TEMP shows two of them rather than "File not
    // found".
    if (dir != kRoot && (pattern == "*" || pattern == "*.*")) {
        out.push_back(dot_line("."));
        out.push_back(dot_line(".."));
        dirs += 2;
    }
    for (const auto& e : drive_entries()) {
        if (e.dir != dir || !entry_matches(e, pattern)) continue;
        out.push_back(dir_line(e));
        if (e.is_dir) {
            ++dirs;
        } else {
            ++files;
            bytes += file_size(e);
        }
    }
    if (files + dirs == 0) {
        out.push_back("File not found");
        return out;
    }
    out.push_back(pad_left(std::to_string(files), 9) + " file(s)" + pad_left(grouped(bytes), 15) + " bytes");
    out.push_back(pad_left(std::to_string(dirs), 9) + " dir(s)" + pad_left(grouped(kDriveBytesFree), 16) + " bytes free");
    return out;
}

// cd: returns the lines to show; moves cwd on success.
Lines run_cd(std::string& cwd, std::string_view args) {
    if (args.empty()) return {cwd};
    const auto path = resolve(cwd, args);
    if (!path) return {kInvalidDrive};
    if (!is_directory(*path)) return {"Invalid directory"};
    // The directory moves only after both checks, so a failed cd leaves the prompt as it was.
    cwd = *path;
    return {};
}

Lines run_type(std::string_view cwd, std::string_view args) {
    const auto words = words_of(args);
    if (words.empty()) return {"Required parameter missing"};
    const auto path = resolve(cwd, words[0]);
    const DriveEntry* file = path ? find_file(*path) : nullptr;
    // Another drive, a directory and a missing file all end here with the same message. A file
    // that exists but holds no text gets past it and prints nothing.
    if (!file) return {"File not found - " + upper_case(words[0])};
    Lines out;
    std::string_view text = file->text;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        out.emplace_back(text.substr(0, end));
        // The last line may lack a line feed; then end + 1 would exceed what is left, and
        // remove_prefix must not be asked for more than that.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return out;
}

constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

Lines run_date(const Game& g) {
    const DateTime t = g.clock.now();
    const std::string day = (t.weekday >= 0 && t.weekday < 7) ? kDays[static_cast<size_t>(t.weekday)] : "";
    return {"Current date is " + day + " " + two_digits(t.month) + "-" + two_digits(t.day) + "-" + std::to_string(t.year)};
}

Lines run_time(const Game& g) {
    const DateTime t = g.clock.now();
    // Hours 0 and 12 both show as 12 here, unlike the Clock program's texts, where midnight is 0.
    const int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    const char* half = t.hour < 12 ? "a" : "p";
    return {"Current time is " + pad_left(std::to_string(h12), 2) + ":" + two_digits(t.minute) + ":" + two_digits(t.second) + ".00" + half};
}

// clang-format off
constexpr std::string_view kMemReport[] = {
    "",
    "Memory Type        Total  =   Used  +   Free",
    "----------------  -------   -------   -------",
    "Conventional         640K       44K      596K",
    "Upper                  0K        0K        0K",
    "Reserved             384K      384K        0K",
    "Extended (XMS)    15,360K      152K   15,208K",
    "----------------  -------   -------   -------",
    "Total memory      16,384K      580K   15,804K",
    "",
    "Total under 1 MB     640K       44K      596K",
    "",
    "Largest executable program size       596K (610,240 bytes)",
    "Largest free upper memory block         0K       (0 bytes)",
    "MS-DOS is resident in the high memory area.",
};

constexpr std::string_view kHelp[] = {
    "CD       Displays the name of or changes the current directory.",
    "CLS      Clears the screen.",
    "DATE     Displays the date.",
    "DIR      Displays a list of files and subdirectories in a directory.",
    "ECHO     Displays messages.",
    "EXIT     Quits the MS-DOS Prompt.",
    "HELP     Lists these commands.",
    "MEM      Displays the amount of used and free memory in your system.",
    "TIME     Displays the time.",
    "TYPE     Displays the contents of a text file.",
    "VER      Displays the MS-DOS version.",
    "VOL      Displays the disk volume label and serial number.",
};
// clang-format on

template <size_t N>
Lines lines_of(const std::string_view (&table)[N]) {
    return Lines(std::begin(table), std::end(table));
}

std::string current_dir(const Game& g) {
    std::string_view prompt = g.global.doscd;
    if (!prompt.empty() && prompt.back() == '>') prompt.remove_suffix(1);
    const std::string dir = upper_case(prompt);
    // The prompt is plain text in the game's state, so one that names no directory on the drive
    // falls back to the root.
    return is_directory(dir) ? dir : std::string(kRoot);
}

// A line ending in "\" would turn the "#" after it into a literal; a space
// after it keeps the break a break and shows nothing.
std::string history_line(std::string_view text) {
    std::string line = console_escape(text);
    if (!line.empty() && line.back() == '\\') line += ' ';
    return line;
}

// The console line as the player typed it: every "\#" the field keeps read as "#".
std::string as_typed(std::string_view shown) {
    std::string out;
    for (size_t i = 0; i < shown.size(); ++i) {
        // Steps over a backslash only when a "#" follows, so the backslashes of a typed path
        // survive.
        if (shown[i] == '\\' && i + 1 < shown.size() && shown[i + 1] == '#') ++i;
        out += shown[i];
    }
    return out;
}

}  // namespace

std::string console_escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '#') out += '\\';
        out += c;
    }
    return out;
}

void JXPCMDTXT(Game& g, int rows) {
    const std::string history = g.global.dosp;
    int breaks = 0;
    // Walks a copy, since the erasing inside the loop would shift the characters under the index.
    // Each break found costs one character at the front, whatever it is, not a whole line.
    for (size_t i = 0; i < history.size() && breaks < rows; ++i) {
        if (history[i] == '#' && (i == 0 || history[i - 1] != '\\')) {
            ++breaks;
            if (!g.global.dosp.empty()) g.global.dosp.erase(0, 1);
        }
    }
    countsharp(g, g.global.dosp);
    g.JXPCMDRAW = g.global.dosp + g.dost + g.inp;
}

void compose_console(Game& g, int rows) {
    g.JXPCMDMSHR = rows;
    if (g.global.sharps > g.JXPCMDMSHR) JXPCMDTXT(g, g.JXPCMDMSHR);
    else g.JXPCMDRAW = g.global.dosp + g.dost + g.inp;
}

void chkcmd(Game& g) {
    // The field holds the line as it shows ("#" kept as "\#"); the commands
    // read it as typed, and the history escapes it once more for the screen.
    const std::string typed = as_typed(g.dost);
    const Command c = split_command(typed);
    const auto words = words_of(c.args);
    g.global.cmd[1] = c.word;
    for (int i = 2; i <= 4; ++i) {
        // Missing words are cleared, so no argument of an earlier command stays behind.
        g.global.cmd[i] = static_cast<size_t>(i - 2) < words.size() ? words[static_cast<size_t>(i - 2)] : "";
    }
    g.dotadd = c.args;

    std::string cwd = current_dir(g);
    // The line was typed after the prompt that ends the history; a fresh
    // console shows no prompt yet, so the line brings its own.
    std::string history = g.global.dosp.empty() ? history_line(g.global.doscd) : g.global.dosp;
    // The typed text is escaped again, or a "#" in it would break the line on the screen.
    history += history_line(typed);

    Lines out;
    bool clear_screen = false;
    const std::string& w = c.word;
    if (w.empty()) {
        // An empty line only repeats the prompt.
    } else if (w == "DIR") {
        out = run_dir(cwd, c.args);
    } else if (w == "CD" || w == "CHDIR") {
        out = run_cd(cwd, c.args);
    } else if (w == "CLS") {
        clear_screen = true;
    } else if (w == "VER") {
        out = {"", "Windows 95. [Version 4.00.950]"};
    } else if (w == "ECHO") {
        // "echo." writes an empty line, "echo.text" the text.
        if (c.sep == '.') {
            // The separator was a dot, so args begins with it and dropping one character is always
            // possible.
            out = {c.args.substr(1)};
        } else {
            out = {c.args.empty() ? std::string("ECHO is on") : c.args};
        }
    } else if (w == "HELP") {
        out = lines_of(kHelp);
    } else if (w == "DATE") {
        out = run_date(g);
    } else if (w == "TIME") {
        out = run_time(g);
    } else if (w == "VOL") {
        out = volume_lines();
    } else if (w == "MEM") {
        out = lines_of(kMemReport);
    } else if (w == "TYPE") {
        out = run_type(cwd, c.args);
    } else if (w == "EXIT") {
        g.global.dosexit = 1;
    } else if (w == "C:") {
        // Already on drive C.
    } else if (w.size() == 2 && w[1] == ':') {
        out = {kInvalidDrive};
    } else {
        out = {"Bad command or file name"};
    }

    // Written after every command, so a directory that fell back to the root is stored as well.
    g.global.doscd = cwd + ">";
    if (clear_screen) {
        history = history_line(g.global.doscd);
    } else {
        for (const auto& line : out) history += "#" + history_line(line);
        // After a command the prompt follows a blank line, as COMMAND.COM prints it.
        if (!w.empty()) history += "#";
        // Typing "echo hi" at "C:\>" leaves "C:\>echo hi#hi##C:\>": one break before the output,
        // one that ends it, and one that leaves the blank line. An empty line adds a single break
        // and the prompt.
        history += "#" + history_line(g.global.doscd);
    }
    g.global.dosp = history;
    g.dost = "";
    countsharp(g, g.global.dosp);
}

}  // namespace rd

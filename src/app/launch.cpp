/*
 * Answers Help and Version from the options alone, before any Game exists. The other modes share
 * one Game from make_game, which launch owns and lends by reference to the chosen runner, whose
 * result launch returns. A working folder that is none, or a script that cannot be read or is too
 * long, ends in one message on err and kExitBadInput before a frame runs.
 */
#include "app/launch.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include "app/headless.h"
#include "app/message_text.h"
#include "assets/sprite_sheet.h"
#include "core/frame.h"

namespace rd {

namespace {

// Null means the message is already written, so the caller only picks the exit code. With the
// error_code overload is_directory does not throw, and a path that cannot be examined counts as no
// folder.
std::unique_ptr<Game> make_game(const CliOptions& o, std::ostream& err) {
    std::error_code ec;
    if (o.workdir && !std::filesystem::is_directory(*o.workdir, ec)) {
        err << "retrodesk: --workdir: '" << message_file_name(*o.workdir) << "' is not a folder\n";
        return nullptr;
    }
    auto g = o.seed ? std::make_unique<Game>(*o.seed) : std::make_unique<Game>();
    if (o.workdir) g->files.set_dir(*o.workdir);
    g->files.set_errors(err);  // a boot file that cannot be saved is told where launch tells the rest
    g->debug_menu = o.debug;
    return g;
}

enum class ScriptRead { Read, Unreadable, TooLong };

// Read with istream::read, which turns a failing read into badbit where reading
// through the buffer directly would throw; no further than one byte past the
// bound, so a device that never ends is read no longer than a long script.
ScriptRead read_script_file(const std::string& path, std::string& out) {
    // On some systems a folder opens as a stream and fails only once it is read, so it is turned
    // away before opening.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return ScriptRead::Unreadable;
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) return ScriptRead::Unreadable;
    char buf[4096];
    // The request shrinks near the bound: after 1024 full reads out holds 4194304 bytes, the next
    // read asks for min(4096, 1) = 1 byte, and getting it makes the script TooLong, while one of
    // exactly the bound passes. The last, short read sets failbit but has a gcount above 0, so its
    // bytes are still appended.
    while (out.size() <= kMaxScriptBytes &&
           (file.read(buf, static_cast<std::streamsize>(std::min(sizeof buf, kMaxScriptBytes + 1 - out.size()))) ||
            file.gcount() > 0))
        out.append(buf, static_cast<size_t>(file.gcount()));
    // Reaching the end sets eofbit and failbit as a matter of course; badbit alone marks a real
    // read error.
    if (file.bad()) return ScriptRead::Unreadable;
    return out.size() > kMaxScriptBytes ? ScriptRead::TooLong : ScriptRead::Read;
}

int headless(const CliOptions& o, Game& g, std::ostream& out, std::ostream& err) {
    HeadlessRun run{.script_name = o.script.value_or(""),
                    .script = {},
                    .frames = o.frames,
                    .screenshot = o.screenshot,
                    .print = o.print,
                    .bench = o.bench};
    if (o.script) {
        const ScriptRead read = read_script_file(*o.script, run.script);
        if (read == ScriptRead::Unreadable) {
            err << "retrodesk: cannot read script '" << message_file_name(*o.script) << "'\n";
            return kExitBadInput;
        }
        if (read == ScriptRead::TooLong) {
            err << "retrodesk: script '" << message_file_name(*o.script) << "' is longer than " << kMaxScriptBytes
                << " bytes\n";
            return kExitBadInput;
        }
    }
    return run_headless(g, run, game_frame, out, err);
}

int dump_sprites(const CliOptions& o, Game& g, std::ostream& err) {
    if (!dump_sprite_sheets(g.sprites, g.fonts, o.dump_dir)) {
        err << "retrodesk: cannot write sprite sheets to '" << message_file_name(o.dump_dir) << "'\n";
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace

int launch(const CliOptions& o, PlayFunction play, std::ostream& out, std::ostream& err) {
    if (o.mode == RunMode::Help) {
        out << usage_text();
        return kExitOk;
    }
    if (o.mode == RunMode::Version) {
        out << "retrodesk " << RETRODESK_VERSION << "\n";
        return kExitOk;
    }
    const auto g = make_game(o, err);
    if (!g) return kExitBadInput;
    switch (o.mode) {
        case RunMode::Headless: return headless(o, *g, out, err);
        case RunMode::DumpSprites: return dump_sprites(o, *g, err);
        case RunMode::Play: return play(*g);
        case RunMode::Help:
        case RunMode::Version: break;  // answered above
    }
    return kExitOk;
}

}  // namespace rd

/*
 * Turns the argument strings into options and a run mode. parse_cli walks them once, stores values
 * as it meets them and only notes which modes were asked for; the mode is settled after the loop,
 * so --bench may stand before or after --headless. The first bad argument ends the walk with a
 * message in error. Options stored up to then stay in the result, so a caller has to look at error
 * before using them.
 */
#include "app/cli.h"

#include <charconv>
#include "app/message_text.h"
#include "app/script.h"

namespace rd {

namespace {

// Accepts a number only if it fills the whole string: "12x" stops at the x and fails the end
// check, and from_chars takes no leading space or plus sign. out is written only on success. One T
// is deduced from lo, hi and out, so all three must have the same type.
template <class T>
bool parse_number(const std::string& s, T lo, T hi, T& out) {
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

// This text is kept by hand apart from parse_cli, so an option added there needs its line here
// too.
std::string usage_text() {
    return "usage: retrodesk [--workdir DIR] [--seed N] [--debug]\n"
           "       retrodesk --headless [--frames N] [--script FILE] [--screenshot FILE.png]\n"
           "                 [--print NAME[,NAME...]] [--workdir DIR] [--seed N] [--bench] [--debug]\n"
           "       retrodesk --dump-sprites DIR\n"
           "       retrodesk --help | --version\n"
           "\n"
           "  --headless          run without a window or sound, as fast as possible\n"
           "  --frames N          frames to run after the script (default 0)\n"
           "  --script FILE       run the script's lines first, from the first frame\n"
           "  --screenshot FILE   write the screen as PNG at the end\n"
           "  --print NAMES       print NAME=VALUE for each state name at the end\n"
           "  --bench             print the timed frames' medians (microseconds)\n"
           "  --workdir DIR       folder of the boot-manager file (default: current folder)\n"
           "  --seed N            fixed random seed\n"
           "  --debug             enable the debug menu\n"
           "  --dump-sprites DIR  write one PNG sheet per sprite into DIR\n";
}

CliParse parse_cli(const std::vector<std::string>& args) {
    CliParse r;
    CliOptions& o = r.options;
    bool headless = false, dump = false;
    bool help = false, version = false;
    std::vector<std::string> headless_only;

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop does not read it as an option. Whatever comes next
        // is taken, even if it starts with dashes.
        const auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--version") {
            version = true;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--bench") {
            o.bench = true;
            headless_only.push_back(a);
        } else if (a == "--debug") {
            o.debug = true;
        } else if (a == "--frames") {
            if (!value(v)) return r;
            // T is int here: -5 parses and fails the lower bound, while a number too big for int
            // already fails in from_chars.
            if (!parse_number(v, 0, 1'000'000'000, o.frames)) {
                r.error = "--frames needs a whole number of frames, not '" + message_word(v) + "'";
                return r;
            }
            headless_only.push_back(a);
        } else if (a == "--script") {
            if (!value(v)) return r;
            o.script = v;
            headless_only.push_back(a);
        } else if (a == "--screenshot") {
            if (!value(v)) return r;
            if (!is_png_name(v)) {
                r.error = "--screenshot needs a file name ending in .png";
                return r;
            }
            o.screenshot = v;
            headless_only.push_back(a);
        } else if (a == "--print") {
            if (!value(v)) return r;
            std::vector<std::string> names;
            if (!split_names(v, names)) {
                r.error = "--print needs NAME[,NAME...], not '" + message_word(v) + "'";
                return r;
            }
            // Repeated --print options add up in the order given; for the other options with a
            // value the last one wins.
            o.print.insert(o.print.end(), names.begin(), names.end());
            headless_only.push_back(a);
        } else if (a == "--workdir") {
            if (!value(v)) return r;
            o.workdir = v;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            uint64_t seed = 0;
            if (!parse_number(v, uint64_t{0}, UINT64_MAX, seed)) {
                r.error = "--seed needs a whole number, not '" + message_word(v) + "'";
                return r;
            }
            o.seed = seed;
        } else if (a == "--dump-sprites") {
            if (!value(o.dump_dir)) return r;
            dump = true;
        } else {
            r.error = "unknown option '" + message_word(a) + "'";
            return r;
        }
    }

    // The order decides: help and version come before the checks on combinations, so --help
    // --frames 5 shows the help without asking for --headless. A malformed argument has already
    // returned above. With no mode flag and no headless-only option, the mode stays Play.
    if (help) o.mode = RunMode::Help;
    else if (version) o.mode = RunMode::Version;
    else if (dump && headless) r.error = "--dump-sprites and --headless do not go together";
    else if (dump) o.mode = RunMode::DumpSprites;
    else if (headless) o.mode = RunMode::Headless;
    else if (!headless_only.empty()) r.error = headless_only.front() + " needs --headless";
    return r;
}

}  // namespace rd

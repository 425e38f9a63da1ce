// The command line of the retrodesk program.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rd {

enum class RunMode { Play, Headless, DumpSprites, Help, Version };

struct CliOptions {
    RunMode mode = RunMode::Play;
    // Headless only.
    int frames = 0;
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    std::vector<std::string> print;
    bool bench = false;
    // Any mode that runs the game.
    std::optional<std::string> workdir;
    std::optional<uint64_t> seed;
    bool debug = false;
    // --dump-sprites
    std::string dump_dir;
};

struct CliParse {
    CliOptions options;
    std::string error;  // empty when the command line is good
};

CliParse parse_cli(const std::vector<std::string>& args);  // args without the program name
std::string usage_text();

}  // namespace rd

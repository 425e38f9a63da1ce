/*
 * Parses the arguments after the program's name, reports a parse error itself, and otherwise exits
 * with what launch returns for the options and window front end.
 */
#include <iostream>
#include <string>
#include <vector>
#include "app/cli.h"
#include "app/headless.h"
#include "app/launch.h"
#include "app/window_module.h"

int main(int argc, char** argv) {
    const auto parsed = rd::parse_cli(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "retrodesk: " << parsed.error << " (see --help)\n";
        return rd::kExitBadInput;
    }
    return rd::launch(parsed.options, rd::play_in_window, std::cout, std::cerr);
}

#include "app/window_module.h"

#include <dlfcn.h>
#include <filesystem>
#include <iostream>
#include <system_error>
#include "app/message_text.h"

namespace rd {

namespace {

using PlayEntry = int (*)(Game&);

// The module beside the running program, wherever it was started from.
std::filesystem::path module_path() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(kWindowModule) : self.parent_path() / kWindowModule;
}

}  // namespace

int play_in_window(Game& g) {
    const std::filesystem::path path = module_path();
    // Kept loaded to the end: the sound device's thread may run until exit.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::cerr << "retrodesk: cannot load the window front end '" << message_file_name(path.string())
                  << "': " << message_file_name(dlerror()) << "\n";
        return 1;
    }
    const auto play = reinterpret_cast<PlayEntry>(dlsym(module, "retrodesk_play_in_window"));
    if (!play) {
        std::cerr << "retrodesk: '" << message_file_name(path.string()) << "' is not the window front end\n";
        return 1;
    }
    return play(g);
}

}  // namespace rd

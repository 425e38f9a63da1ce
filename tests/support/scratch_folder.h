// A folder of a test's own under the system's temporary folder, made fresh
// with a name no other run shares (tests of one name running in parallel
// never meet), and removed with all it holds when the test is done.
#pragma once
#include <filesystem>

namespace rd::test {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace rd::test

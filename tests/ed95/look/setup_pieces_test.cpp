// How the setup's wrapping field lays its words out: paragraphs kept, the
// single breaks of a narrower page undone, each line as full as it can be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ed95/look/setup_pieces.h"

namespace rd::look95 {
namespace {

struct FlowCase {
    const char* text;
    int width;
    const char* lines;  // "|" between lines, each word at its offset (one unit a character)
};

// clang-format off
const FlowCase kFlowCases[] = {
    {.text = "aa bb cc",    .width = 5,  .lines = "aa bb|cc"},
    {.text = "aa bb cc",    .width = 4,  .lines = "aa|bb|cc"},
    {.text = "aa#bb cc",    .width = 20, .lines = "aa bb cc"},
    {.text = "aa##bb",      .width = 20, .lines = "aa||bb"},
    {.text = "aa###bb",     .width = 20, .lines = "aa|||bb"},
    {.text = "aa#bb##cc#d", .width = 5,  .lines = "aa bb||cc d"},
    {.text = "abcdefgh ij", .width = 4,  .lines = "abcdefgh|ij"},
    {.text = "ab  cd",      .width = 20, .lines = "ab cd"},
};
// clang-format on

class FlowWords : public ::testing::TestWithParam<FlowCase> {};

TEST_P(FlowWords, LinesAreFilledWithTheWordsThatFit) {
    const FlowCase& c = GetParam();
    std::vector<std::string> lines;
    flow_words(
        c.text, c.width, 1, [](std::string_view w) { return static_cast<int>(w.size()); },
        [&lines](std::string_view word, int dx, int line) {
            if (lines.size() <= static_cast<size_t>(line)) lines.resize(static_cast<size_t>(line) + 1);
            std::string& l = lines[static_cast<size_t>(line)];
            if (l.size() < static_cast<size_t>(dx)) l.resize(static_cast<size_t>(dx), ' ');
            l.replace(static_cast<size_t>(dx), word.size(), word);
        });
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "|" : "") + lines[i];
    EXPECT_EQ(joined, c.lines) << c.text << " in " << c.width;
}

INSTANTIATE_TEST_SUITE_P(Cases, FlowWords, ::testing::ValuesIn(kFlowCases));

}  // namespace
}  // namespace rd::look95

#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rd {
namespace {

std::vector<char32_t> decode(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) out.push_back(next_code_point(s, i));
    return out;
}

struct Utf8Case {
    std::string text;
    std::vector<char32_t> chars;
};

class Utf8Decode : public ::testing::TestWithParam<Utf8Case> {};

// A malformed byte stands for itself alone, so what follows it still reads.
TEST_P(Utf8Decode, ReadsEachCharacterOnce) { EXPECT_EQ(decode(GetParam().text), GetParam().chars); }

constexpr char32_t kBad = kMalformedUtf8;

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Decode,
    ::testing::Values(Utf8Case{"a\xC3\xA9", {U'a', 0xE9}},                    // two bytes
                      Utf8Case{"\xE2\x82\xAC\xF0\x9F\x98\x80", {0x20AC, 0x1F600}},  // three and four
                      Utf8Case{"\xC3", {kBad}},                                 // cut short at the end
                      Utf8Case{"\xE2\x82z", {kBad, kBad, U'z'}},                // cut short inside
                      Utf8Case{"\xC0\xAF", {kBad, kBad}},                       // an overlong "/"
                      Utf8Case{"\xED\xA0\x80", {kBad, kBad, kBad}},             // a surrogate
                      Utf8Case{"\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},   // beyond U+10FFFF
                      Utf8Case{"\xFF\x80", {kBad, kBad}}));                     // no lead byte at all

}  // namespace
}  // namespace rd

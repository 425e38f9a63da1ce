#include "app/message_text.h"

#include <gtest/gtest.h>
#include <string>

namespace rd {
namespace {

TEST(MessageText, ControlBytesAreEscapedAndLongWordsCut) {
    struct Case {
        std::string word, shown;
    };
    const std::string eighty(kMessageWordLimit, 'a');
    const Case cases[] = {
        {"plain", "plain"},
        {"red\x1b[31m", "red\\x1b[31m"},
        {"bell\x07tab\tnl\nrub\x7f", "bell\\x07tab\\x09nl\\x0arub\\x7f"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"csi\xc2\x9b" "2J", "csi\\xc2\\x9b2J"},            // the one-character CSI of C1
        {"bad\xff\xfe", "bad\\xff\\xfe"},                   // no UTF-8
        {"caf\xc3\xa9", "caf\xc3\xa9"},                     // UTF-8 as it stands
        {eighty, eighty},
        {eighty + "b", eighty + "..."},
        {std::string(1 << 20, 'x'), std::string(kMessageWordLimit, 'x') + "..."},
        {std::string(100, '\x1b'), [] {
             std::string s;
             for (size_t i = 0; i < kMessageWordLimit; ++i) s += "\\x1b";
             return s + "...";
         }()},
    };
    for (const auto& c : cases) EXPECT_EQ(message_word(c.word), c.shown) << c.shown;
}

TEST(MessageText, FileNamesAreEscapedButWhole) {
    const std::string long_name = std::string(200, 'd') + "/x.png";
    EXPECT_EQ(message_file_name(long_name), long_name);
    EXPECT_EQ(message_file_name("a\x1b]0;t\x07.png"), "a\\x1b]0;t\\x07.png");
}

}  // namespace
}  // namespace rd

/*
 * Checks how outside text is made fit to show in a message. Control bytes, malformed UTF-8 and
 * invisible or direction-changing characters come out as \xNN, byte by byte, while other UTF-8
 * passes unchanged. Words are also cut at a limit; file names are escaped but never shortened.
 */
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
    // Some literals are split, as in "\x9b" "2J", because a hex escape would otherwise swallow the
    // digits after it. The NUL case gives its length, since a plain literal would end at the NUL.
    const Case cases[] = {
        {"plain", "plain"},
        {"red\x1b[31m", "red\\x1b[31m"},
        {"bell\x07tab\tnl\nrub\x7f", "bell\\x07tab\\x09nl\\x0arub\\x7f"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"csi\xc2\x9b" "2J", "csi\\xc2\\x9b2J"},            // the one-character CSI of C1
        {"bad\xff\xfe", "bad\\xff\\xfe"},                   // no UTF-8
        {"caf\xc3\xa9", "caf\xc3\xa9"},                     // UTF-8 as it stands
        {"abc\xe2\x80\xae" "def", "abc\\xe2\\x80\\xaedef"},       // a right-to-left override
        {"\xe2\x80\xad\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac", "\\xe2\\x80\\xad\\xe2\\x80\\xaa\\xe2\\x80\\xab\\xe2\\x80\\xac"},
        {"\xe2\x81\xa6\xe2\x81\xa9", "\\xe2\\x81\\xa6\\xe2\\x81\\xa9"},  // the first and last isolates
        {"\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", "\\xe2\\x80\\x8e\\xe2\\x80\\x8f\\xd8\\x9c"},  // the direction marks
        {"a\xe2\x80\x8b" "b\xe2\x80\x8d", "a\\xe2\\x80\\x8bb\\xe2\\x80\\x8d"},  // zero-width space and joiner
        {"\xe2\x81\xa0\xef\xbb\xbf", "\\xe2\\x81\\xa0\\xef\\xbb\\xbf"},        // word joiner, byte-order mark
        {"\xe2\x80\x8a\xe2\x80\x90\xe2\x80\xaf\xe2\x81\xaa", "\xe2\x80\x8a\xe2\x80\x90\xe2\x80\xaf\\xe2\\x81\\xaa"},  // around them
        {eighty, eighty},
        {eighty + "b", eighty + "..."},
        {std::string(1 << 20, 'x'), std::string(kMessageWordLimit, 'x') + "..."},
        {std::string(100, '\x1b'), [] {
             std::string s;
             // The limit counts bytes before escaping: the shown text is four times as long as the
             // limit, plus the dots.
             for (size_t i = 0; i < kMessageWordLimit; ++i) s += "\\x1b";
             return s + "...";
         }()},
    };
    for (const auto& c : cases) EXPECT_EQ(message_word(c.word), c.shown) << c.shown;
}

TEST(MessageText, FileNamesAreEscapedButWhole) {
    // At 206 bytes this is well past the length at which a word is cut.
    const std::string long_name = std::string(200, 'd') + "/x.png";
    EXPECT_EQ(message_file_name(long_name), long_name);
    EXPECT_EQ(message_file_name("a\x1b]0;t\x07.png"), "a\\x1b]0;t\\x07.png");
}

}  // namespace
}  // namespace rd

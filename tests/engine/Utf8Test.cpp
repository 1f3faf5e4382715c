#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using engine::CountCharacters;
using engine::FirstCharacters;

struct Cut {
    std::string_view text;
    std::size_t count;
    std::string_view first;
};

TEST(Utf8Test, TextIsCountedAndCutByWholeCharacters)
{
    // "é" and "日" take two and three bytes; a stray continuation byte belongs to the character before it.
    const Cut cuts[] = {
        {"", 3, ""},      {"abc", 0, ""},     {"abc", 2, "ab"},       {"abc", 9, "abc"},
        {"é日x", 1, "é"}, {"é日x", 2, "é日"}, {"a\x80z", 1, "a\x80"},
    };
    for (const Cut& cut : cuts) {
        EXPECT_EQ(FirstCharacters(cut.text, cut.count), cut.first) << cut.text << " " << cut.count;
    }
    EXPECT_EQ(CountCharacters("é日x"), 3u);
    EXPECT_EQ(CountCharacters("a\x80z"), 2u);
    EXPECT_EQ(CountCharacters(""), 0u);
}

} // namespace

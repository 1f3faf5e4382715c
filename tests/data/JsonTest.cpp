/*
 * Pins down how forgiving the JSON reader is and how strict its writer, and then how typed values
 * are taken from a decoded object. Text that cannot be read decodes to a null value rather than an
 * error. The typed readers go through the text of a value, so a quoted number and a bare one are
 * read by the same rules.
 */
#include "data/json/GenericsJSONParser.h"
#include "data/json/JsonObjectExtensions.h"

#include <cmath>
#include <gmock/gmock.h>

namespace data {
namespace {

using namespace JsonObjectExtensions;
using Parser = GenericsJSONParser;

// The value is pasted in as raw JSON, so a string has to bring its own quotes.
JsonValue withMember(const std::string& value)
{
    return Parser::JsonDecode("{\"m\": " + value + "}");
}

TEST(GenericsJSONParser, DecodesLooseTextAndEncodesItStrictly)
{
    // The reader accepts missing, doubled and trailing commas, a leading plus or point, and
    // ignores what follows the first value. A repeated key keeps its first place but takes its
    // last value. The writer breaks the line after each comma and writes characters outside ASCII
    // as escapes, with a surrogate pair for the emoji.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": 1, "b": null, "a": 2})", "{\"a\":2,\n\"b\":null}"},
        {R"({"a": true "b": false,})", "{\"a\":true,\n\"b\":false}"},
        {"[+1 .5,, -2e2,]", "[1,\n0.5,\n-200]"},
        {"5 xyz", "5"},
        {R"("a\"\\\/\n\t")", R"("a\"\\/\n\t")"},
        {R"("é€😀")", R"("\u00e9\u20ac\ud83d\ude00")"},
    };
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(Parser::JsonEncode(Parser::JsonDecode(text)), encoded) << text;
    }
    // The last escape is half of a surrogate pair, which stands for no character and becomes the
    // replacement character.
    EXPECT_EQ(Parser::JsonDecode(R"("\u00E9\u20ac\ud83d\ude00 \ud83d")").Text(), "é€😀 \uFFFD");
    // JSON has no form for NaN, so the whole text is refused, even when the NaN sits inside a
    // list.
    EXPECT_FALSE(Parser::JsonEncode(JsonValue::List{JsonValue(std::nan(""))}));
}

TEST(GenericsJSONParser, MalformedTextGivesNothing)
{
    for (const char* text : {"", R"({"a": })", R"({"a" 1})", "{a: 1}", "[1, 2", R"(["open)", "[1.2.3]", "[tru]",
                             R"("\u12")", R"("\u12zz")"}) {
        EXPECT_TRUE(Parser::JsonDecode(text).IsNull()) << text;
    }
    // A million open brackets must end in null and not in an exhausted stack.
    EXPECT_TRUE(Parser::JsonDecode(std::string(1'000'000, '[')).IsNull());
}

TEST(JsonObjectExtensions, ReadsNumbersAndFlagsThroughTheirText)
{
    // Whole numbers must fit 32 bits and have no fraction: "5.0" gives 5, but 2.5 and 3000000000
    // give 0. Parentheses or a trailing minus make a number negative, as in accounting.
    const struct {
        const char* value;
        int whole;
        float number;
        bool flag;
    } cases[] = {
        {"1", 1, 1.0f, true},
        {"2.5", 0, 2.5f, false},
        {R"("5.0")", 5, 5.0f, false},
        {R"("1e3")", 1000, 1000.0f, false},
        {R"("3000000000")", 0, 3e9f, false},
        {R"(" 0.25 ")", 0, 0.25f, false},
        {R"x("(3)")x", -3, -3.0f, false},
        {R"("¤1,200-")", -1200, -1200.0f, false},
        {R"("--4")", 0, 0.0f, false},
        {R"("nan")", 0, 0.0f, false},
        {"true", 0, 0.0f, true},
        {R"("Y")", 0, 0.0f, true},
        {R"("on")", 0, 0.0f, false},
        {"[7]", 0, 0.0f, false},
    };
    for (const auto& [value, whole, number, flag] : cases) {
        SCOPED_TRACE(value);
        // The default of 9 never shows up here: a member that is present but unreadable gives 0.
        // The default is kept for one that is absent or null.
        EXPECT_EQ(tryParseJsonInt(withMember(value), "m", 9), whole);
        EXPECT_EQ(parseJsonFloat(withMember(value), "m"), number);
        EXPECT_EQ(parseJsonBool(withMember(value), "m"), flag);
    }
}

TEST(JsonObjectExtensions, NullCountsAsAbsent)
{
    // The last value is not an object at all and still counts as one without the member.
    for (const JsonValue& json : {withMember("null"), Parser::JsonDecode("{}"), JsonValue(3)}) {
        EXPECT_THROW(parseJsonInt(json, "m"), FormatError);
        EXPECT_EQ(tryParseJsonFloat(json, "m", 1.5f), 1.5f);
        EXPECT_EQ(parseJsonString(json, "m"), "");
        EXPECT_FALSE(parseJsonObjList<int>(json, "m"));
    }
    // An empty list is a value, unlike an absent one, which gives no list.
    EXPECT_EQ(parseJsonObjList<int>(withMember("[]"), "m"), std::vector<int>());
}

} // namespace
} // namespace data

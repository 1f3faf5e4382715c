/*
 * Decodes JSON text by recursive descent. JsonDecode starts a Decoder, whose ReadValue picks a
 * reader by the next token; the readers for maps and lists call ReadValue again, one level deeper.
 * All of them eat from the front of the same view, `_rest`. Any error throws SyntaxError, which
 * drops the whole tree.
 */
#include "data/json/GenericsJSONParser.h"
#include "data/json/MathfExtensions.h"
#include "data/json/Utf16.h"

#include <algorithm>
#include <charconv>

namespace data {

namespace {

// Internal to the decoder: JsonDecode catches it, so callers never see it.
struct SyntaxError {};

/// Replies come from the network, so their nesting must not be able to exhaust the stack.
constexpr int MaxDepth = 200;

class Decoder {
public:
    explicit Decoder(std::string_view text) : _rest(text) {}

    JsonValue ReadValue(int depth)
    {
        // The outermost value has depth 0, so 201 nested arrays are still read and 202 are
        // refused.
        if (depth > MaxDepth) {
            throw SyntaxError{};
        }
        if (acceptToken("{")) {
            return readMap(depth);
        }
        if (acceptToken("[")) {
            return readList(depth);
        }
        if (acceptToken("\"")) {
            return readString();
        }
        if (acceptToken("true")) {
            return true;
        }
        if (acceptToken("false")) {
            return false;
        }
        if (acceptToken("null")) {
            return {};
        }
        return readNumber();
    }

private:
    JsonValue::Map readMap(int depth)
    {
        JsonValue::Map members;
        while (!acceptToken("}")) {
            // Commas are skipped wherever a key may stand, so {"a":1,,"b":2} and {"a":1 "b":2}
            // both read as two members.
            if (acceptToken(",")) {
                continue;
            }
            expectToken("\"");
            std::string key = readString();
            expectToken(":");
            JsonValue value = ReadValue(depth + 1);
            // A repeated key keeps its first place and takes the last value: {"a":1,"b":2,"a":3}
            // gives a = 3, then b = 2.
            const auto earlier = std::ranges::find(members, key, &JsonValue::Map::value_type::first);
            if (earlier != members.end()) {
                earlier->second = std::move(value);
            } else {
                members.emplace_back(std::move(key), std::move(value));
            }
        }
        return members;
    }

    JsonValue::List readList(int depth)
    {
        JsonValue::List elements;
        while (!acceptToken("]")) {
            if (!acceptToken(",")) {
                elements.push_back(ReadValue(depth + 1));
            }
        }
        return elements;
    }

    std::string readString()
    {
        std::string text;
        // Uses accept, not acceptToken, as white space inside a string belongs to it.
        while (!accept("\"")) {
            // Must be tested before the plain backslash, since readEscape does not know the letter
            // u and would throw.
            if (_rest.starts_with("\\u")) {
                text += Utf16::ToUtf8(readUnits());
            } else if (accept("\\")) {
                text += readEscape();
            } else {
                // Other bytes are copied as they are, so UTF-8 passes through unchanged. At the
                // end of the text take throws, which catches a string without a closing quote.
                text += take(1);
            }
        }
        return text;
    }

    /// Reads a whole run of escaped units, as one character may take two of them.
    std::u16string readUnits()
    {
        std::u16string units;
        while (accept("\\u")) {
            const std::string_view digits = take(4);
            unsigned unit = 0;
            // All four digits must be hexadecimal: "00g1" stops at the g and is refused.
            if (std::from_chars(digits.begin(), digits.end(), unit, 16).ptr != digits.end()) {
                throw SyntaxError{};
            }
            units += static_cast<char16_t>(unit);
        }
        return units;
    }

    char readEscape()
    {
        // The two tables run in parallel: n stands at index 5 of the first, and index 5 of the
        // second is the line feed.
        constexpr std::string_view Letters = "\"\\/bfnrt";
        constexpr std::string_view Meanings = "\"\\/\b\f\n\r\t";
        const std::size_t index = Letters.find(take(1));
        if (index == std::string_view::npos) {
            throw SyntaxError{};
        }
        return Meanings[index];
    }

    double readNumber()
    {
        const std::optional<double> number = MathfExtensions::TryParseNumber(takeWhile("0123456789+-.eE"));
        if (!number) {
            throw SyntaxError{};
        }
        return *number;
    }

    void expectToken(std::string_view token)
    {
        if (!acceptToken(token)) {
            throw SyntaxError{};
        }
    }

    bool acceptToken(std::string_view token)
    {
        // The white space is gone even when the token does not match, so a caller can try one
        // token after another.
        takeWhile(" \t\n\r");
        return accept(token);
    }

    bool accept(std::string_view text)
    {
        if (!_rest.starts_with(text)) {
            return false;
        }
        _rest.remove_prefix(text.size());
        return true;
    }

    std::string_view takeWhile(std::string_view characters)
    {
        // When the rest consists of these characters alone, the search gives npos, and the minimum
        // turns that into the rest's length.
        return take(std::min(_rest.find_first_not_of(characters), _rest.size()));
    }

    std::string_view take(std::size_t count)
    {
        if (count > _rest.size()) {
            throw SyntaxError{};
        }
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    // A view of the caller's text, which must outlive the decoder.
    std::string_view _rest;
};

} // namespace

JsonValue GenericsJSONParser::JsonDecode(std::string_view text)
{
    try {
        return Decoder(text).ReadValue(0);
    } catch (const SyntaxError&) {
        // Malformed text and the valid text "null" give the same result, so a caller cannot tell
        // them apart.
        return {};
    }
}

} // namespace data

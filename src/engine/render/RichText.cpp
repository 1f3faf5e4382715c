/*
 * Turns UTF-8 text into a flat list of letters, each stamped with the scale and colour in force
 * where it stands. `ParseRichText` walks the bytes and, at a `<`, offers a short bracketed piece
 * to `Markup`. That either acts on the piece, which then vanishes from the text, or refuses it,
 * and the `<` is read on as a plain character. `AppendUtf8` goes the other way, from a code point
 * to bytes.
 */
#include "engine/render/RichText.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

// Counts both brackets: the `>` lies at offset 31 at the latest, so at most 30 bytes reach
// `Follow` and fit its buffer. A longer tag stays text.
constexpr std::size_t LongestTag = 32;
constexpr float SmallestScale = 0.05f;
constexpr float LargestScale = 10.0f;

/// The named colours are the palette's, not the pure ones.
constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", White},
    {"black", Color::Hex(0x2b1b33)},
    {"red", Color::Hex(0xe8493a)},
    {"green", Color::Hex(0x3fb58b)},
    {"blue", Color::Hex(0x4a9fe8)},
    {"yellow", Color::Hex(0xffc53d)},
    {"orange", Color::Hex(0xf59a23)},
    {"purple", Color::Hex(0x9b59e0)},
    {"grey", Color::Hex(0x9a90a0)},
};

/// The values of nested tags. Beyond its depth, the innermost value stands for all the deeper ones.
template <class T>
class TagStack {
public:
    explicit TagStack(T base) { _values[0] = base; }
    // The depth counts on past the last slot, so that closing tags still pair up with their
    // opening ones. A ninth nested value takes over the eighth's slot and remains there after it
    // is popped.
    void Push(T value) { _values[std::min(++_depth, Deepest)] = value; }
    void Pop() { _depth -= _depth > 0 ? 1 : 0; }
    T Top() const { return _values[std::min(_depth, Deepest)]; }

private:
    static constexpr std::size_t Deepest = 8;
    std::array<T, Deepest + 1> _values{};
    std::size_t _depth = 0;
};

std::optional<Color> parseColor(std::string_view value)
{
    const auto named = std::ranges::find(NamedColors, value, &std::pair<std::string_view, Color>::first);
    return named != std::end(NamedColors) ? named->second : Color::Parse(value);
}

// For a size of 40, `20` gives 0.5, `+4` gives 4 / 40 + 1 = 1.1, `-4` gives 0.9 and `120%` gives
// 1.2.
std::optional<float> parseScale(std::string_view value, float size)
{
    const bool relative = value.starts_with('+') || value.starts_with('-');
    // `std::from_chars` reads a minus sign but rejects a plus.
    value.remove_prefix(value.starts_with('+') ? 1 : 0);
    float number = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    const std::string_view unit = value.substr(end - value.data());
    const float scale = (unit == "%" ? number / 100.0f : number / size) + (relative ? 1.0f : 0.0f);
    // The clamp below would let a NaN through, so values that are not finite are turned down
    // first, be they written that way or due to a zero size.
    if (error != std::errc{} || !std::isfinite(scale) || !(unit.empty() || unit == "%")) {
        return std::nullopt;
    }
    return std::clamp(scale, SmallestScale, LargestScale);
}

class Markup {
public:
    Markup(float size, std::vector<Letter>& letters) : _size(size), _letters(letters) {}

    void Add(char32_t code) { _letters.push_back({code, _scales.Top(), _colors.Top()}); }

    /// False when it is no tag of ours.
    bool Follow(std::string_view written)
    {
        std::array<char, LongestTag> plain{};
        std::size_t length = 0;
        for (const char c : written) {
            if (c != '"' && c != '\'') {
                plain[length++] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
            }
        }
        const std::string_view tag(plain.data(), length);
        // Without a `=`, `find` gives `npos` and adding 1 wraps round to 0: the value is then the
        // whole tag, which is what `<#rrggbb>` needs.
        const std::string_view value = tag.substr(tag.find('=') + 1);

        if (tag == "br" || tag == "br/") {
            Add(U'\n');
        } else if (tag == "/color") {
            _colors.Pop();
        } else if (tag == "/size") {
            _scales.Pop();
        } else if (const auto color = parseColor(value); color && (tag.starts_with("color=") || tag.starts_with('#'))) {
            _colors.Push(color);
        } else if (const auto scale = parseScale(value, _size); scale && tag.starts_with("size=")) {
            _scales.Push(*scale);
        } else {
            // A known tag whose value does not parse, such as `size=big`, also ends up here and is
            // refused, so the reader sees it as written.
            const std::string_view name = tag.substr(tag.starts_with('/') ? 1 : 0);
            return name == "b" || name == "i" || name == "u";
        }
        return true;
    }

private:
    float _size = 0.0f;
    std::vector<Letter>& _letters;
    TagStack<std::optional<Color>> _colors{std::nullopt};
    TagStack<float> _scales{1.0f};
};

} // namespace

void ParseRichText(std::string_view text, bool markup, float size, std::vector<Letter>& letters)
{
    letters.clear();
    Markup state(size, letters);
    while (!text.empty()) {
        if (markup && text.front() == '<') {
            const auto close = text.substr(0, LongestTag).find('>');
            if (close != std::string_view::npos && state.Follow(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
        }
        const char32_t code = TakeCodePoint(text);
        // Other control characters are dropped, so a carriage return with a line feed makes one
        // line break.
        if (code >= U' ' || code == U'\n' || code == U'\t') {
            state.Add(code == U'\t' ? U' ' : code);
        }
    }
}

void AppendUtf8(std::string& text, char32_t code)
{
    if (code < 0x80) {
        text += char(code);
        return;
    }
    const int following = code < 0x800 ? 1 : (code < 0x10000 ? 2 : 3);
    // The shift leaves 0xc0, 0xe0 or 0xf0 in the low byte for one, two or three following bytes.
    // U+20AC has two: 0xe0 | 0x2 gives 0xe2, then come 0x82 and 0xac.
    text += char(0xff80 >> following | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i) {
        text += char(0x80 | (code >> 6 * i & 0x3f));
    }
}

} // namespace engine

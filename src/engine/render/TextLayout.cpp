/*
 * Sets a text in a box in stages, each kept until its input changes: parsing gives letters and
 * their advances, breaking gives lines, and placing gives glyphs in art units. Setters only clear
 * flags; the work happens in `laidOut` at the next question. Advances and lines are measured in
 * ems, so that trying another size needs no new parse, only another breaking of the lines. The
 * caches are mutable and filled from const methods, so even reading one layout from several
 * threads needs a lock.
 */
#include "engine/render/TextLayout.h"

#include "engine/core/Shared.h"
#include "engine/render/Font.h"

namespace engine {

namespace {

// Each step halves the range: between 20 and 40 the result is within 20 / 128, about 0.16, of the
// limit.
constexpr int ShrinkSteps = 7;
/// A box made to a text's measure must hold it, whatever the rounding. In ems.
constexpr float Slack = 0.01f;
constexpr float SmallestSize = 0.001f;

bool isBlank(char32_t code)
{
    return code == U' ' || code == U'\n';
}

} // namespace

void TextLayout::SetText(std::string_view text)
{
    if (text != _text) {
        _text = text;
        _parsed = false;
        _placed = false;
    }
}

void TextLayout::SetStyle(const TextStyle& style)
{
    if (style != _style) {
        _style = style;
        // Later steps divide by the size, so it must stay above zero. Written this way round, the
        // test also replaces a NaN.
        _style.size = style.size > SmallestSize ? style.size : SmallestSize;
        // The letters depend on the style too: mark-up may be off, and sizes in tags are relative
        // to the text's own.
        _parsed = false;
        _placed = false;
    }
}

void TextLayout::SetBox(const Rect& box)
{
    if (box != _box) {
        _box = box;
        _placed = false;
    }
}

// Overwrites `_lines` and `_extent`, but a finished layout stays valid because `_result` holds all
// that is read from it.
Vec2 TextLayout::Measure(float width) const
{
    parse();
    return breakLines(_style.wrap ? width / _style.size : 0.0f) * _style.size;
}

std::string TextLayout::PlainText() const
{
    parse();
    std::string plain;
    for (const Letter& letter : _letters) {
        AppendUtf8(plain, letter.code);
    }
    return plain;
}

void TextLayout::Draw(DrawList& list, const Affine& toCanvas, Color color) const
{
    list.AddGlyphs(Glyphs(), toCanvas, color, _style.outline, _style.outlineColor);
}

const TextLayout::Result& TextLayout::laidOut() const
{
    if (!_placed) {
        parse();
        place(fittingSize());
        _placed = true;
    }
    return _result;
}

void TextLayout::parse() const
{
    if (_parsed) {
        return;
    }
    Font& font = Shared<Font>();
    ParseRichText(_text, _style.markup, _style.size, _letters);
    _advances.clear();
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        const char32_t code = _letters[i].code;
        const char32_t next = i + 1 < _letters.size() ? _letters[i + 1].code : U' ';
        const float kerning = isBlank(code) || isBlank(next) ? 0.0f : font.Kerning(code, next);
        // Runs parallel to `_letters`, with one entry for each letter, line breaks included.
        _advances.push_back(code == U'\n' ? 0.0f : (font.Advance(code) + kerning) * _letters[i].scale);
    }
    _parsed = true;
}

Vec2 TextLayout::breakLines(float width) const
{
    _lines.clear();
    _brokeWord = false;
    _extent = {};
    // The `<=` gives an empty text its one line, and a text that ends in a line break an empty
    // last one.
    for (std::size_t next = 0; next <= _letters.size();) {
        TextLine line{.begin = next, .end = next, .scale = 0.0f};
        std::optional<TextLine> upToSpace;
        float pen = 0.0f;
        for (;; ++line.end) {
            next = line.end + 1;
            if (line.end == _letters.size() || _letters[line.end].code == U'\n') {
                break;
            }
            const Letter& letter = _letters[line.end];
            pen += _advances[line.end];
            if (letter.code == U' ') {
                // `line.width` still ends at the last visible letter, so spaces before a break do
                // not count. Leading spaces offer no place to break.
                upToSpace = line.width > 0.0f ? std::optional(line) : std::nullopt;
            } else if (width > 0.0f && pen > width + Slack && line.width > 0.0f) {
                // With room for 5 and advances of 1, "ab cdef" overflows at the `e`: the line goes
                // back to "ab", and the next starts at the `c`, past the space. Without a space
                // the word is cut before this letter. The first visible letter is taken however
                // wide it is, or the loop would not advance.
                _brokeWord = _brokeWord || !upToSpace;
                line = upToSpace.value_or(line);
                next = line.end + (upToSpace ? 1 : 0);
                break;
            } else {
                line.width = pen;
                line.scale = std::max(line.scale, letter.scale);
            }
        }
        line.scale = line.scale > 0.0f ? line.scale : 1.0f;
        _extent = {std::max(_extent.x, line.width), _extent.y + lineHeight(line)};
        _lines.push_back(line);
    }
    return _extent;
}

float TextLayout::lineHeight(const TextLine& line) const
{
    return Font::LineHeight * line.scale * (line.begin == 0 ? 1.0f : _style.lineSpacing);
}

bool TextLayout::fitsAt(float size) const
{
    const Vec2 room = _box.Size() / size;
    const Vec2 extent = breakLines(_style.wrap ? room.x : 0.0f);
    // The air above the first line and below the last may stick out of the box.
    const float inkHeight = extent.y - (Font::LineHeight - 1.0f);
    // A cut word counts as not fitting, so the text rather shrinks until its words stay whole.
    return !_brokeWord && (room.x <= 0.0f || extent.x <= room.x + Slack) &&
           (room.y <= 0.0f || inkHeight <= room.y + Slack);
}

float TextLayout::fittingSize() const
{
    float fits = _style.minSize;
    float tooLarge = _style.size;
    if (!(fits > 0.0f && fits < tooLarge) || fitsAt(tooLarge)) {
        return tooLarge;
    }
    // `fits` starts at the smallest size without a test. If no trial fits, that size is returned
    // and `place` reports the overflow.
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float middle = (fits + tooLarge) * 0.5f;
        (fitsAt(middle) ? fits : tooLarge) = middle;
    }
    return fits;
}

void TextLayout::place(float size) const
{
    // Must come first: the last trial of `fittingSize` may have left the lines broken for another
    // size.
    _result.overflows = !fitsAt(size);
    _result.size = size;
    _result.lineCount = int(_lines.size());
    _result.glyphs.clear();

    // Both alignments count 0, 1, 2 from the left and the top.
    const float across = float(_style.align) * 0.5f;
    const float down = float(_style.verticalAlign) * 0.5f;
    const Vec2 extent = _extent * size;
    // In a box without width at x = 100, a centred text 40 wide starts at 100 - 20 = 80.
    const float left = _box.min.x + (_box.Width() - extent.x) * across;
    float y = _box.max.y - (_box.Height() - extent.y) * down;
    _result.bounds = {{left, y - extent.y}, {left + extent.x, y}};

    for (const TextLine& line : _lines) {
        y -= lineHeight(line) * size;
        // Measured from the bottom of the line, so that extra line spacing goes above the letters.
        // All of a line's letters share the baseline that centres the largest one's capitals.
        const float middle = y + Font::LineHeight * 0.5f * line.scale * size;
        const float baseline = middle - Font::CapHeight * 0.5f * line.scale * size;
        float x = left + (extent.x - line.width * size) * across;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (const Letter& letter = _letters[i]; !isBlank(letter.code)) {
                _result.glyphs.push_back({letter.code, {x, baseline}, size * letter.scale, letter.color});
            }
            x += _advances[i] * size;
        }
        // The last line's value stays. Its trailing spaces have moved `x`, so a caret follows
        // them.
        _result.end = {x, middle};
    }
}

} // namespace engine

#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RichText.h"
#include "engine/render/TextStyle.h"

namespace engine {

/// A text set in a box: wrapped, shrunk to fit and aligned. It is laid out again only when it is asked something after
/// a real change, so the setters may be called every frame. It needs no window, and any bytes are a valid text.
class TextLayout {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    /// In art units, y up. A box without width or height sets no limit that way: the text is aligned about the line.
    const Rect& Box() const { return _box; }
    void SetBox(const Rect& box);

    /// The room that the text wants at its full size, wrapped at that width (0: not wrapped), whatever the box.
    Vec2 Measure(float width = 0.0f) const;
    /// Where the lines lie. An empty text has one line without width.
    Rect Bounds() const { return laidOut().bounds; }
    /// The size after shrinking.
    float FittedSize() const { return laidOut().size; }
    int LineCount() const { return laidOut().lineCount; }
    bool Overflows() const { return laidOut().overflows; }
    /// The middle of a caret behind the last character.
    Vec2 EndPosition() const { return laidOut().end; }
    /// The visible characters; spaces have no glyph.
    std::span<const PlacedGlyph> Glyphs() const { return laidOut().glyphs; }
    /// The text without its mark-up.
    std::string PlainText() const;

    void Draw(DrawList& list, const Affine& toCanvas, Color color) const;

private:
    /// The letters from `begin` up to `end`; the measures are in ems.
    struct TextLine {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;
        float scale = 1.0f;
    };

    struct Result {
        std::vector<PlacedGlyph> glyphs;
        Rect bounds;
        Vec2 end{};
        float size = 0.0f;
        int lineCount = 0;
        bool overflows = false;
    };

    const Result& laidOut() const;
    void parse() const;
    /// Fills `_lines` and gives their extent, all in ems.
    Vec2 breakLines(float width) const;
    float lineHeight(const TextLine& line) const;
    /// Leaves `_lines` broken for that size.
    bool fitsAt(float size) const;
    float fittingSize() const;
    void place(float size) const;

    std::string _text;
    TextStyle _style;
    Rect _box;

    mutable bool _parsed = false;
    mutable bool _placed = false;
    mutable std::vector<Letter> _letters;
    mutable std::vector<float> _advances;
    mutable std::vector<TextLine> _lines;
    mutable Vec2 _extent{};
    mutable bool _brokeWord = false;
    mutable Result _result;
};

} // namespace engine

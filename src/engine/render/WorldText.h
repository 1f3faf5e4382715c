#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

/// A label centred on its object, outlined like all the numbers on the field.
class WorldText final : public Renderer {
public:
    struct Options {
        std::string_view text;
        /// The em, in art units.
        float size = 48.0f;
        Color color;
        float outline = TextStyle::UsualOutline;
        TextAlign align = TextAlign::Centre;
        /// In art units. Above zero, a longer text shrinks to this width.
        float maxWidth = 0.0f;
        int layer = 0;
        int order = 0;
    };

    explicit WorldText(const Options& options);
    WorldText() : WorldText(Options{}) {}

    const std::string& Text() const { return _layout.Text(); }
    void SetText(std::string_view text) { _layout.SetText(text); }
    float FontSize() const { return _layout.Style().size; }
    TextLayout& Layout() { return _layout; }
    const TextLayout& Layout() const { return _layout; }

    void Draw(DrawList& list, const DrawContext& context) override;

private:
    TextLayout _layout;
};

} // namespace engine

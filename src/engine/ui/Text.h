#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

/// A text set in its object's rectangle.
class Text final : public Renderer, public Measurable {
public:
    explicit Text(std::string_view text = {}, const TextStyle& style = {}, Color color = White);

    RectTransform& GetRect() const { return _rect; }
    const std::string& GetText() const { return _layout.Text(); }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return _layout.Style(); }
    void SetStyle(const TextStyle& style);
    /// The text as it is set in the rectangle now.
    const TextLayout& LaidOut();

    float PreferredLength(Axis axis) const override;
    void Draw(DrawList& list, const DrawContext& context) override;

private:
    /// Layouts ask every frame.
    struct Measures {
        std::optional<float> width;
        std::optional<float> height;
        float wrappedAt = 0.0f;
    };

    RectTransform& _rect;
    TextLayout _layout;
    mutable Measures _measures;
};

} // namespace engine::ui

#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace engine::ui {

/// Shows a picture over its object's rectangle: stretched, kept in shape, nine-sliced or partly filled. With no picture
/// it shows nothing; `Picture::White()` makes a plain colour.
class Image final : public Renderer {
public:
    struct Options {
        Picture picture{};
        Color color = White;
        /// The picture is as large as fits, around the rectangle's middle.
        bool keepAspect = false;
        /// Any border makes it a nine-slice, whose borders are drawn `borderScale` times their size.
        Borders borders{};
        float borderScale = 1.0f;
        std::optional<Fill> fill{};
        Blend blend = Blend::Normal;
        /// Only its alpha changes while a dialog stands above it (`Paint::pulses`).
        bool pulses = false;
    };

    Image() : Image(Options{}) {}
    explicit Image(Options options);

    RectTransform& GetRect() const { return _rect; }
    Picture GetPicture() const { return _options.picture; }
    void SetPicture(Picture picture) { _options.picture = picture; }
    void SetPicture(std::string_view name) { SetPicture(Picture::Load(name)); }
    void SetKeepAspect(bool keep) { _options.keepAspect = keep; }
    void SetBlend(Blend blend) { _options.blend = blend; }
    void SetPulsing(bool pulses) { _options.pulses = pulses; }
    /// Makes the rectangle as large as the picture's frame.
    void SetNativeSize();

    void SetFill(Fill fill) { _options.fill = fill; }
    float FillAmount() const { return _options.fill ? _options.fill->amount : 1.0f; }
    /// From 0 to 1; from the left unless a fill was given. A nine-slice gets shorter instead of being cut.
    void SetFillAmount(float amount);

    void Draw(DrawList& list, const DrawContext& context) override;

private:
    Rect target() const;

    RectTransform& _rect;
    Options _options;
};

} // namespace engine::ui

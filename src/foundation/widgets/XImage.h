#pragma once

#include "engine/core/Color.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

namespace foundation {

/// An image that a screen sets.
class XImage final : public engine::Component {
public:
    /// `rectTransform` is what `GetOriginalSize` measures.
    explicit XImage(engine::ui::Image& image, engine::ui::RectTransform* rectTransform = nullptr)
        : _image(image), _rectTransform(rectTransform)
    {
    }

    engine::ui::Image& Image() const { return _image; }
    /// An empty or unknown name leaves no picture.
    void SetImagePath(std::string_view path);
    /// An empty picture is ignored.
    void SetSprite(engine::Picture sprite);
    void SetColor(engine::Color color);
    void FillAmout(float value);
    void SetNativeSize();
    /// Remembers the size that `SetOriginalSize` gives back.
    void GetOriginalSize();
    void SetOriginalSize();

private:
    engine::ui::Image& _image;
    engine::ui::RectTransform* _rectTransform = nullptr;
    engine::Vec2 _originalSize{};
};

} // namespace foundation

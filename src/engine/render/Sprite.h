#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A picture with its pivot on the object.
class Sprite final : public Renderer {
public:
    struct Options {
        /// A picture's name, or empty for none yet.
        std::string_view picture;
        Color color;
        /// In the object's units; zero for the picture's own size.
        Vec2 size{};
        /// With a size: the edges that do not stretch.
        Borders borders;
        Fill fill;
        Blend blend = Blend::Normal;
        int layer = 0;
        int order = 0;
    };

    explicit Sprite(const Options& options);
    explicit Sprite(Picture picture = {}) : _picture(picture) {}

    Picture GetPicture() const { return _picture; }
    void SetPicture(Picture picture) { _picture = picture; }
    void SetPicture(std::string_view name) { _picture = Picture::Load(name); }
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    /// A sprite with borders is not cut but made shorter, from the left.
    float FillAmount() const { return _fill.amount; }
    void SetFillAmount(float amount) { _fill.amount = Clamp01(amount); }
    void SetFill(const Fill& fill) { _fill = fill; }
    void SetBlend(Blend blend) { _blend = blend; }
    /// Lays the picture's silhouette over it in this colour.
    void SetFlash(Color flash) { _flash = flash; }

    void Draw(DrawList& list, const DrawContext& context) override;

private:
    void draw(DrawList& list, const DrawContext& context, const Paint& paint) const;

    Picture _picture;
    Vec2 _size{};
    Borders _borders;
    Fill _fill;
    Blend _blend = Blend::Normal;
    Color _flash = Transparent;
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace engine

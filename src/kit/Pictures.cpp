#include "kit/Pictures.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/PointerHandlers.h"

namespace kit {

using engine::Color;
using engine::Picture;
using engine::ui::Image;

namespace {

constexpr float RoundedBorder = 24.0f;
constexpr float CapsuleBorder = 50.0f;
/// Larger than any capsule, so that its ends always shrink to fit its height.
constexpr float CapsuleScale = 4.0f;
constexpr float OutlineBorder = 40.0f;
constexpr float OutlineReach = 9.0f;
constexpr float DividerHeight = 5.0f;
constexpr float RaysTurnSeconds = 24.0f;

Image& tinted(Image& image, Color color)
{
    image.SetColor(color);
    return image;
}

} // namespace

Image& Art(Parent parent, std::string_view picture, const Place& place)
{
    const Picture loaded = picture.empty() ? Picture() : Picture::Load(picture);
    return Box(parent, place.Or("Art", loaded.Size())).Add<Image>({.picture = loaded, .keepAspect = true});
}

Image& Icon(Parent parent, std::string_view picture, float size, const Place& place)
{
    return Art(parent, picture, place.Or("Icon", {size, size}));
}

Image& Backdrop(Parent parent, std::string_view picture)
{
    Image& image = Art(parent, picture, Cover.Or("Backdrop", {}));
    image.SetKeepAspect(false);
    return image;
}

Image& Shade(Parent parent, Color color)
{
    Image& image = Solid(parent, color, Cover.Or("Shade", {}));
    image.GetObject().Add<engine::ui::Blocker>();
    return image;
}

Image& Solid(Parent parent, Color color, const Place& place)
{
    return Box(parent, place).Add<Image>({.picture = Picture::White(), .color = color});
}

Image& Rounded(Parent parent, Color color, const Place& place)
{
    return tinted(Sliced(parent, Picture::Load("ui/rounded"), RoundedBorder, place), color);
}

Image& Capsule(Parent parent, Color color, const Place& place)
{
    return Box(parent, place)
        .Add<Image>({.picture = Picture::Load("ui/capsule"),
                     .color = color,
                     .borders = engine::Borders::All(CapsuleBorder),
                     .borderScale = CapsuleScale});
}

Image& Disc(Parent parent, Color color, const Place& place)
{
    return tinted(Art(parent, "ui/circle", place.Or("Disc", {Full, Full})), color);
}

Image& Outline(Parent parent, Color color)
{
    const Place around{.name = "Outline", .anchor = Centre, .margin = {-OutlineReach, -OutlineReach}};
    return tinted(Sliced(parent, Picture::Load("ui/frame"), OutlineBorder, around), color);
}

Image& Divider(Parent parent)
{
    return Capsule(parent, color::Plum.WithAlpha(0.14f), {.name = "Divider", .size = {Full, DividerHeight}});
}

Image& Glow(Parent parent, Color color, float size, const Place& place)
{
    return tinted(Icon(parent, "ui/glow", size, place.Or("Glow", {})), color);
}

Image& Rays(Parent parent, Color color, float size, const Place& place)
{
    Image& rays = Icon(parent, "ui/rays", size, place.Or("Rays", {}));
    engine::tween::RotateBy(rays.GetObject(), -360.0f, RaysTurnSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::Tween::Endless)
        .OnRealTime();
    return tinted(rays, color);
}

void PreloadGlow(Vec2 size)
{
    Picture::PreloadOver("ui/glow", size);
}

void PreloadRays(float size)
{
    Picture::PreloadOver("ui/rays", {size, size});
}

Image& Sliced(Parent parent, Picture picture, float border, const Place& place)
{
    return Box(parent, place).Add<Image>({.picture = picture, .borders = engine::Borders::All(border)});
}

} // namespace kit

#include "kit/Pictures.h"

#include "engine/animation/Tweens.h"
#include "engine/render/Mesh.h"
#include "engine/ui/PointerHandlers.h"

#include <numbers>
#include <optional>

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
constexpr int RayCount = 12;
/// Half a ray's width, as an angle.
constexpr float RayHalfAngle = 0.1222f;
/// The rays are solid out to this share of their reach, then fade to nothing at its end.
constexpr float RaySolidReach = 0.15f;
/// Art units of soft edge on each side of a ray, halfway along it. The edge widens with the ray, as a turned picture's
/// smoothing would leave it.
constexpr float RayEdge = 2.0f;
/// Each ray's fade is cut into this many pieces: SDL's software renderer goes over the whole box around a triangle, and
/// that of a long thin one is mostly empty. Six take two thirds of the time of one; more gain nothing.
constexpr int RaySegments = 6;

/// The rays as triangles, solid white in the middle and clear at their ends and edges. Drawn so, they fill only their
/// own pixels and sample no picture: SDL's software renderer fills them several times faster than it turns a picture.
engine::Mesh::Options rayShape(float size)
{
    const float reach = size / 2;
    const float edge = RayEdge / (reach / 2);
    const Color solid = engine::White;
    const Color clear = solid.WithAlpha(0.0f);
    engine::Mesh::Options shape{.vertices = {{.position = {}, .color = solid}}};
    std::vector<engine::MeshVertex>& vertices = shape.vertices;
    const auto at = [&](float angle, float distance, Color color) {
        vertices.push_back({.position = distance * Vec2{std::sin(angle), std::cos(angle)}, .color = color});
        return int(vertices.size() - 1);
    };
    const auto triangle = [&](int a, int b, int c) { shape.indices.insert(shape.indices.end(), {a, b, c}); };
    for (int ray = 0; ray < RayCount; ++ray) {
        const float middle = float(ray) * 2 * std::numbers::pi_v<float> / RayCount;
        struct Across {
            int left, right, leftEdge, rightEdge;
        };
        std::optional<Across> before;
        for (int segment = 0; segment <= RaySegments; ++segment) {
            const float along = float(segment) / RaySegments;
            const float distance = reach * (RaySolidReach + (1 - RaySolidReach) * along);
            const Color color = solid.WithAlpha(1 - along);
            const Across here{at(middle - RayHalfAngle, distance, color), at(middle + RayHalfAngle, distance, color),
                              at(middle - RayHalfAngle - edge, distance, clear),
                              at(middle + RayHalfAngle + edge, distance, clear)};
            if (!before) {
                triangle(0, here.left, here.right);
                triangle(0, here.left, here.leftEdge);
                triangle(0, here.right, here.rightEdge);
            } else {
                triangle(before->left, here.left, here.right);
                triangle(before->left, here.right, before->right);
                triangle(before->left, before->leftEdge, here.leftEdge);
                triangle(before->left, here.leftEdge, here.left);
                triangle(before->right, here.right, here.rightEdge);
                triangle(before->right, here.rightEdge, before->rightEdge);
            }
            before = here;
        }
    }
    return shape;
}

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

engine::Mesh& Rays(Parent parent, Color color, float size, const Place& place)
{
    engine::Mesh& rays = StillRays(parent, color, size, place);
    engine::tween::RotateBy(rays.GetObject(), -360.0f, RaysTurnSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::Tween::Endless)
        .OnRealTime();
    return rays;
}

engine::Mesh& StillRays(Parent parent, Color color, float size, const Place& place)
{
    auto& rays = Box(parent, place.Or("Rays", {size, size})).Add<engine::Mesh>(rayShape(size));
    rays.SetColor(color);
    return rays;
}

void PreloadGlow(Vec2 size)
{
    Picture::PreloadOver("ui/glow", size);
}

Image& Sliced(Parent parent, Picture picture, float border, const Place& place)
{
    return Box(parent, place).Add<Image>({.picture = picture, .borders = engine::Borders::All(border)});
}

} // namespace kit

/*
 * Turns a row of the shuriken table into a pool template whose builder assembles the object: tag,
 * layer, trail, sprite, collider, body, damage and finally the Ball. The order matters, because
 * the body needs the collider and the Ball holds references to the four components that it works
 * with. The row's id names the template and also picks the trail's tint.
 */
#include "battle/shuriken/BallTemplate.h"

#include "battle/Layers.h"
#include "battle/health/Damage.h"
#include "battle/shuriken/Ball.h"
#include "data/tables/DataService.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"

namespace battle {

using engine::Color;

namespace {

constexpr engine::Vec2 PictureSize{1.05f, 1.05f};
constexpr float TrailSeconds = 0.11f;
/// Slim and light: a crowd of them must not bury what they strike.
constexpr float TrailWidth = 0.34f;
constexpr float TrailAlpha = 0.6f;

/// A trail is white at the shuriken and fades into this colour; the plain ones stay white.
constexpr std::pair<std::string_view, std::uint32_t> TrailTints[]{
    {"srk002", 0xff8a7a}, {"srk003", 0x9ad66b}, {"srk004", 0xe0a060}, {"srk005", 0xffc53d}, {"srk006", 0x6fd0e8},
    {"srk007", 0xff9fb4}, {"srk008", 0xff7fa0}, {"srk009", 0xa9b8d8}, {"srk010", 0xff8a3d}, {"srk011", 0x8fe4ff},
    {"srk012", 0x3f9be8}, {"srk013", 0x3fb58b}, {"srk014", 0x9a5be0}, {"srk015", 0xffe14a}, {"srk016", 0xff9a5c},
    {"srk017", 0xf0562e}, {"srk018", 0xc3a2ff}, {"srk019", 0x4fe0a0}, {"srk020", 0xffb020},
};

Color trailTintOf(std::string_view id)
{
    // An id without a row, such as srk001, gets white.
    const auto found = std::ranges::find_if(TrailTints, [&](const auto& row) { return row.first == id; });
    return found == std::end(TrailTints) ? engine::White : Color::Hex(found->second);
}

void buildBall(engine::Object& object, const data::Shuriken& shuriken)
{
    object.SetTag(Tags::Ball);
    object.SetLayer(PhysicsLayer::Ball);
    const Color tint = trailTintOf(shuriken.Id);
    // The head is white moved 40% towards the tint: for srk002 the green goes from 255 towards
    // 138, to about 208. Opacity falls from 0.6 to 0.2 along the trail.
    object.Add<engine::Trail>({.seconds = TrailSeconds,
                               .startWidth = TrailWidth,
                               .startColor = engine::Lerp(engine::White, tint, 0.4f).WithAlpha(TrailAlpha),
                               .endColor = tint.WithAlpha(0.2f),
                               .layer = SortingLayer::Shurikens});
    auto& sprite = object.Add<engine::Sprite>(
        {.picture = shuriken.ImagePath, .size = PictureSize, .layer = SortingLayer::Shurikens, .order = 1});
    // The radius of 0.4 is less than half the picture's 1.05, so the drawing reaches about 0.125
    // beyond what collides.
    auto& collider = object.Add<engine::Collider>({.shape = engine::Shape::Circle(BallRadius)});
    auto& body = object.Add<engine::Body>(collider);
    auto& damage = object.Add<Damage>(Weapon::Shuriken);
    object.Add<Ball>(body, collider, sprite, damage);
}

} // namespace

foundation::Template BallTemplate(std::string_view shurikenId)
{
    const data::Shuriken& shuriken = G::DataService().GetShurikenDataById(shurikenId);
    // The builder keeps a reference to the table's row, so the row must outlive the template.
    return {shuriken.Id, [&shuriken](engine::Object& object) { buildBall(object, shuriken); }};
}

void PreloadBalls()
{
    // One picture serves the crits of every kind, so it is loaded once, outside the loop.
    engine::Picture::Preload(CritBallPicture);
    for (const data::Shuriken& shuriken : G::DataService().Shurikens()) {
        engine::Picture::Preload(shuriken.ImagePath);
    }
}

} // namespace battle

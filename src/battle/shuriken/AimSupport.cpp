/*
 * Draws the dotted guide along the path a shuriken would take. updateBounce follows the aim from
 * the muzzle with circle casts and gives each line one stretch of the path; it runs at every
 * LateUpdate and at once when the direction changes. Init shows the guide and builds its lines,
 * but nothing is drawn until the delay has set _enableBounce.
 */
#include "battle/shuriken/AimSupport.h"

#include "battle/Layers.h"
#include "battle/shuriken/BallTemplate.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Line.h"
#include "engine/scene/Object.h"

namespace battle {

using engine::Line;
using engine::Vec2;

namespace {

constexpr Vec2 Muzzle{1.0f, 0.0f};
constexpr float AppearDelay = 1.1f;
constexpr int DefaultSegments = 2;

constexpr float CastDistance = 100.0f;
constexpr engine::LayerMask Obstacles = engine::MaskOf(PhysicsLayer::Block, PhysicsLayer::Wall, PhysicsLayer::Boundary);
/// A segment goes on this far past the shuriken's centre, less the share of the cast that was travelled.
constexpr float Overshoot = 0.25f;
constexpr float StubLength = 3.0f;
constexpr float TailLength = 12.0f;

constexpr const char* DotPicture = "field/aim_dot";
constexpr float DotSize = 0.3f;
constexpr float DotSpacing = 0.42f;
constexpr float DotSpeed = 0.9f;
/// Over whatever else lies on the ground.
constexpr int DotOrder = 100;

void show(Line& line, Vec2 from, Vec2 to, float endAlpha)
{
    line.SetEnds(from, to);
    line.SetColors(engine::White, engine::White.WithAlpha(endAlpha));
    // The offset wraps after 0.42, exactly one dot spacing, so the dots move without a visible
    // jump, one cycle in about 0.47 seconds.
    line.SetOffset(engine::Repeat(engine::Time::Now() * DotSpeed, DotSpacing));
}

} // namespace

AimSupport::AimSupport() : _startPosition(GetObject().AddChild("Muzzle", Muzzle))
{
    engine::Picture::Preload(DotPicture);
}

void AimSupport::Init(float startAngle)
{
    _startAngle = startAngle;
    ResetAim();
    _currentDirection = engine::Direction(startAngle);
    SetActive(true);
    SetBounceNumber(DefaultSegments, true);
    _enableBounce = false;
    // Not a routine, which hiding the guide in that first moment would stop for good.
    _appearing.Restart(engine::After(AppearDelay, [this] { _enableBounce = true; }));
}

void AimSupport::SetRotate(float angle)
{
    GetObject().SetRotation(angle);
}

void AimSupport::SetDirection(Vec2 direction)
{
    _currentDirection = direction;
    updateBounce();
}

void AimSupport::SetActive(bool active)
{
    GetObject().SetActive(active);
}

// The number counts segments: 2 gives the stretch to the first obstacle and one after it, so one
// bounce is shown.
void AimSupport::SetBounceNumber(int bounce, bool defaultAim)
{
    _isDefaultAim = defaultAim;
    // The list is emptied before the old lines are destroyed, so it holds none that is on its way
    // out.
    for (Line* line : std::exchange(_lines, {})) {
        line->GetObject().Destroy();
    }
    for (int i = 0; i < bounce; ++i) {
        _lines.push_back(&GetObject().AddChild("Segment").Add<Line>({.startWidth = DotSize,
                                                                     .picture = DotPicture,
                                                                     .spacing = DotSpacing,
                                                                     .layer = SortingLayer::GroundEffects,
                                                                     .order = DotOrder}));
    }
}

void AimSupport::LateUpdate()
{
    updateBounce();
}

void AimSupport::updateBounce()
{
    if (!_enableBounce) {
        return;
    }
    // The walk below can return early, and lines it does not reach would otherwise keep their
    // previous segment.
    for (Line* line : _lines) {
        line->Clear();
    }
    // Drawing goes on from start and casting from origin; the two part after a bounce.
    Vec2 start = _startPosition.Position();
    Vec2 origin = start;
    Vec2 direction = engine::Normalized(_currentDirection);
    for (Line* line : _lines) {
        // The last line is never cast, as no line is left to show a bounce from it. With no lines
        // the loop does not run, so back() is not reached.
        const auto hit = line == _lines.back()
                             ? std::nullopt
                             : engine::CircleCast(origin, BallRadius, direction, CastDistance, Obstacles);
        if (!hit) {
            // In the default aim a line after the first is a short stub of 3 units; otherwise the
            // open end runs 12. Both fade to nothing.
            const bool isStub = _isDefaultAim && line != _lines.front();
            show(*line, start, start + direction * (isStub ? StubLength : TailLength), 0.0f);
            return;
        }
        // The fraction is the travelled share of the 100-unit cast: a hit after 5 units gives 0.25
        // - 0.05, so the segment ends 0.2 past the centre.
        const Vec2 overshoot = direction * (Overshoot - hit->fraction);
        show(*line, start, hit->centroid + overshoot, 1.0f);
        // A boundary does not reflect, so the path ends there and later lines stay cleared.
        if (hit->collider->GetObject().Layer() == PhysicsLayer::Boundary) {
            return;
        }
        start = hit->centroid + overshoot;
        // A little way back, or the next cast would begin on the obstacle.
        origin = hit->centroid - overshoot;
        // A direction of {0.6, 0.8} against a normal of {-1, 0} becomes {-0.6, 0.8}.
        direction = engine::Normalized(engine::Reflect(direction, hit->normal));
    }
}

} // namespace battle

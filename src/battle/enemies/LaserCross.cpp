/*
 * Draws two crossing beams and a flare with three child sprites that the constructor makes once
 * and then hides. Show wakes the object and works out place, size, opacity and the flare's turn
 * from its arguments alone, so calling it again with a falling strength fades the cross. Hide
 * switches the object off until the next Show.
 */
#include "battle/enemies/LaserCross.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

namespace battle {

using namespace engine;

namespace {

// Centred on the view, a beam runs 5% past either edge, which keeps its ends out of sight.
constexpr float Overreach = 1.1f;
constexpr float GlowFactor = 2.6f;
constexpr float SpentThickness = 0.35f;
// Sizes are divided by this share to get the sprite's size: a view 10 wide wants a beam of 11, so
// the row's sprite is 22 wide.
constexpr Vec2 BeamShareOfFrame{0.5f, 0.375f};
constexpr float FlareSize = 1.8f;
constexpr float SpentFlareSize = 1.0f;
constexpr float FlareTurn = 45.0f;

Sprite& addPart(Object& cross, const std::string& part, int sortingLayer)
{
    const std::string picture = "effects/laser#" + part;
    return cross.AddChild(part).Add<Sprite>({.picture = picture, .layer = sortingLayer});
}

} // namespace

LaserCross::LaserCross(float thickness, int sortingLayer)
    : _thickness(thickness),
      _row(addPart(GetObject(), "beam", sortingLayer)),
      _column(addPart(GetObject(), "beam", sortingLayer)),
      _flare(addPart(GetObject(), "flare", sortingLayer))
{
    _column.GetObject().SetLocalRotation(90.0f);
    Hide();
}

void LaserCross::Show(Vec2 origin, float strength)
{
    Object& object = GetObject();
    object.SetActive(true);
    // Whatever it hangs on, the cross is measured in world units.
    object.SetLocalScale(1.0f / object.Parent()->Scale());

    const Rect view = Camera::Main().View();
    const float thickness = _thickness * GlowFactor * Lerp(SpentThickness, 1.0f, strength);
    const auto place = [&](Sprite& part, Vec2 position, Vec2 size) {
        part.GetObject().SetPosition(position);
        part.SetSize(size);
        part.SetAlpha(strength);
    };
    place(_row, {view.Centre().x, origin.y}, Vec2{view.Width() * Overreach, thickness} / BeamShareOfFrame);
    // The column is turned by 90 degrees, so its length still goes in x although it spans the
    // view's height.
    place(_column, {origin.x, view.Centre().y}, Vec2{view.Height() * Overreach, thickness} / BeamShareOfFrame);
    place(_flare, origin, Vec2{Lerp(SpentFlareSize, FlareSize, strength)});
    _flare.GetObject().SetLocalRotation(FlareTurn * strength);
}

void LaserCross::Hide()
{
    GetObject().SetActive(false);
}

} // namespace battle

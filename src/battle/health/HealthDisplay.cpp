#include "battle/health/HealthDisplay.h"

#include "battle/health/Health.h"
#include "engine/render/Picture.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace battle {

namespace {
/// World units kept between a number and the side of the screen.
constexpr float SideMargin = 0.08f;
/// No number reaches this far from its object, so one farther from both sides needs no measuring.
constexpr float WidestReach = 2.5f;
} // namespace

HealthDisplay::HealthDisplay(Health& health, engine::WorldText& text, engine::Renderer& body)
    : _health(health), _text(text), _bodyRenderer(body)
{
    _health.OnHealthChange.Subscribe(this, &HealthDisplay::Refresh);
}

void HealthDisplay::Init()
{
    LateUpdate();
    Refresh();
    ShowText(true);
}

void HealthDisplay::Refresh()
{
    _text.SetText(std::to_string(_health.Current()));
}

void HealthDisplay::ShowText(bool active)
{
    _text.GetObject().SetActive(active);
}

void HealthDisplay::LateUpdate()
{
    _text.SetSortingLayer(_bodyRenderer.SortingLayer());
    _text.SetSortingOrder(_bodyRenderer.SortingOrder() + _tieRank + TextOrderOffset);
    keepInSight();
}

// The number follows a bone of the body's rig, which places it anew each frame: only its drawing is moved. The slide
// is given to the number only when it changes, as giving it marks the number's placement to be worked out again.
void HealthDisplay::keepInSight()
{
    if (const engine::Vec2 slide = slideIntoSight(); slide != _slide) {
        _slide = slide;
        _text.GetObject().SetDrawOffset(slide);
    }
}

engine::Vec2 HealthDisplay::slideIntoSight() const
{
    const engine::Object& number = _text.GetObject();
    const engine::Rect view = engine::Camera::Main().View();
    const float bodyX = GetObject().Position().x;
    const float numberX = number.Position().x;
    if (bodyX < view.min.x || bodyX > view.max.x ||
        (numberX - view.min.x > WidestReach && view.max.x - numberX > WidestReach)) {
        return {};
    }
    // The text is laid out in art units about its object.
    const engine::Rect art = _text.Layout().Bounds();
    const engine::Rect drawn =
        number.Transform().Bounds({art.min / engine::ArtUnitsPerWorldUnit, art.max / engine::ArtUnitsPerWorldUnit});
    const float left = drawn.min.x - SideMargin;
    const float right = drawn.max.x + SideMargin;
    if (right - left >= view.Width()) {
        return {};
    }
    return {std::max(view.min.x - left, 0.0f) + std::min(view.max.x - right, 0.0f), 0.0f};
}

} // namespace battle

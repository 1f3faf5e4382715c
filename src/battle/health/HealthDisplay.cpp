#include "battle/health/HealthDisplay.h"

#include "battle/health/Health.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"

namespace battle {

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
}

} // namespace battle

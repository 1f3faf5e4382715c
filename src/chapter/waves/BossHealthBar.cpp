/*
 * Hangs a bar on the boss as a child object, with a track, a fill drawn above it and a component
 * that sets the fill on each health change. The boss's death and the disabling of the component
 * both destroy the bar's object.
 */
#include "chapter/waves/BossHealthBar.h"

#include "battle/Layers.h"
#include "battle/blocks/Block.h"
#include "battle/health/Health.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace chapter {

namespace {
constexpr std::string_view Sheet = "field/boss_bar";
} // namespace

void BossHealthBar::Preload(float scale)
{
    engine::Picture::PreloadAt(Sheet, scale);
}

void BossHealthBar::AddTo(battle::Block& boss)
{
    engine::Object& bar = boss.GetObject().AddChild("BossHealthBar", {0.0f, 1.0f});
    bar.Add<engine::Sprite>({.picture = "field/boss_bar#track", .layer = battle::SortingLayer::Effects});
    auto& fill =
        bar.Add<engine::Sprite>({.picture = "field/boss_bar#fill", .layer = battle::SortingLayer::Effects, .order = 1});
    bar.Add<BossHealthBar>(fill, boss.Health());
}

// The maximum is read once, so the boss needs its full health before it gets a bar. It is at least
// 1, which keeps the division in `refresh` from being one by zero: 30 of 120 fills 0.25.
BossHealthBar::BossHealthBar(engine::Sprite& fill, battle::Health& health)
    : _fill(fill), _health(health), _max(static_cast<float>(std::max(1, health.Max())))
{
    _health.OnHealthChange.Subscribe(this, &BossHealthBar::refresh);
    _health.OnDead.Subscribe(this, &BossHealthBar::OnDisable);
    refresh();
}

void BossHealthBar::OnDisable()
{
    GetObject().Destroy();
}

void BossHealthBar::refresh()
{
    _fill.SetFillAmount(static_cast<float>(_health.Current()) / _max);
}

} // namespace chapter

/*
 * Keeps the energy gauge: deaths of charged enemies fill it, time leaks it and a special attack
 * drains it. Changes of the amount go through `LoadData`, which redraws slider, markers and
 * animator at once, so the flags that `updateDisplay` reads must be right before the call.
 * `Update` runs either the drain or the leak and then looks for a full bar; `onRemoved` looks for
 * one too, right after a gain. `Init` must come first, since a bar without a maximum stands still.
 */
#include "player/EnergyBar.h"

#include "battle/field/BattleField.h"
#include "battle/field/IBattleObject.h"
#include "battle/health/Health.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/widgets/XCurveSlider.h"

namespace player {

using namespace engine;

namespace {

constexpr float LeakStepSeconds = 1.0f;
constexpr float MaskCost = C::GameConfig::Outfit::Outfit9::EnergyCost;

} // namespace

void EnergyBar::Marker::SetLit(bool lit) const
{
    icon.SetPicture(lit ? activePicture : normalPicture);
}

EnergyBar::EnergyBar(battle::BattleField& battleField, const Layout& layout)
    : _battleField(battleField), _layout(layout)
{
    updateDisplay();
}

void EnergyBar::Init(float current, float max, float depleteEnergyRatePerSeconds, float countdownTimer,
                     data::SpecialAttackType attackType)
{
    // Runs while `_attactType` is still the old one, so that the animator flag of the last attack
    // type is lowered; after the change `updateDisplay` would reach only the new type's flag.
    CancelSpecialAttack();
    _max = max;
    _depleteEnergyRatePerSeconds = depleteEnergyRatePerSeconds;
    _countdownTimer = countdownTimer;
    _attactType = attackType;
    _cooldownInSeconds = LeakStepSeconds;
    Destroy();
    _battleField.OnRemoved.Subscribe(this, &EnergyBar::onRemoved);
    LoadData(current);
}

void EnergyBar::LoadData(float current)
{
    _current = current;
    updateDisplay();
}

void EnergyBar::Destroy()
{
    _battleField.OnRemoved.Unsubscribe(this);
}

void EnergyBar::OnGameOver()
{
    ResetEnergyBar();
    Destroy();
}

void EnergyBar::ResetEnergyBar()
{
    LoadData(0.0f);
}

float EnergyBar::GetValue() const
{
    return Clamp01(_layout.progressBar.Percent());
}

void EnergyBar::UseSpecialAttack()
{
    if (_isMaximum) {
        _useSpecialAttack = true;
    }
}

void EnergyBar::CancelSpecialAttack()
{
    // The flags go down before the reset, because the redraw lights the katana from `_isMaximum`.
    _isMaximum = false;
    _useSpecialAttack = false;
    _hasActive = false;
    ResetEnergyBar();
}

void EnergyBar::InitPointOfMaskInBar()
{
    const Vec2 start = _layout.startPoint.Position();
    // Both points are taken as directions from the world origin, so the arc has to be centred
    // there. A cost of 30 out of 120 would put the marker a quarter of the way to the katana.
    const float sweep = SignedAngle(start, _layout.katana.icon.GetObject().Position());
    Object& maskPoint = _layout.mask.icon.GetObject();
    maskPoint.SetActive(true);
    maskPoint.SetPosition(Rotated(start, sweep * MaskCost / G::DataService().BlockConfig().MaxEnergy));
}

void EnergyBar::SubEnergyWhenActiveMask(float energyValue)
{
    LoadData(_current - energyValue);
}

Vec2 EnergyBar::Inlet() const
{
    return GetObject().ToWorld({0.0f, Length(_layout.startPoint.LocalPosition())});
}

void EnergyBar::DoAddEnergyAnim()
{
    _layout.animator.SetTrigger(AnimatorParam::OnAdd);
}

void EnergyBar::Update()
{
    // Until a run has given it a size, an empty bar would count as full.
    if (_max <= 0.0f) {
        return;
    }
    if (_useSpecialAttack) {
        drainForAttack();
    } else if (!_isMaximum && _current > 0.0f) {
        leak();
    }
    if (_current >= _max) {
        becomeFull();
    }
}

void EnergyBar::onRemoved(battle::IBattleObject& object)
{
    if (_battleField.IsOneMoreChance() || !G::ProfileService().IsUnlockKatana()) {
        return;
    }
    // An enemy removed with health left was not killed and pays nothing.
    if (!object.Energy || object.Health().Current() > 0) {
        return;
    }
    LoadData(std::min(_current + object.Energy->EnergyValue, _max));
    if (_current >= _max) {
        becomeFull();
    }
}

void EnergyBar::drainForAttack()
{
    if (_current > 0.0f) {
        // A bar of 100 with a countdown of 5 seconds loses 20 a second. The inner minimum makes
        // the last step end at exactly 0.
        LoadData(_current - std::min(_current, _max / _countdownTimer * Time::Delta()));
    }
    if (_current <= 0.0f) {
        CancelSpecialAttack();
        OnFinishCooldown.Raise();
    }
}

void EnergyBar::leak()
{
    _cooldownInSeconds -= Time::Delta();
    if (_cooldownInSeconds <= 0.0f) {
        LoadData(_current - std::min(_current, _depleteEnergyRatePerSeconds));
        // Adding the step keeps the overshoot: from -0.02 the next wait is 0.98 seconds, so the
        // leak does not drift with the frame length.
        _cooldownInSeconds += LeakStepSeconds;
    }
}

void EnergyBar::becomeFull()
{
    if (!_isMaximum) {
        _isMaximum = true;
        LoadData(_max);
    }
    // Without a handler the announcement is put off, and `Update` tries again while the bar stays
    // full.
    if (!_hasActive && OnMaxEnergy.HasHandlers()) {
        _hasActive = true;
        OnMaxEnergy.Raise();
    }
}

void EnergyBar::updateDisplay()
{
    _layout.progressBar.SetPercent(_max > 0.0f ? _current / _max : 0.0f);
    _layout.katana.SetLit(_isMaximum);
    _layout.mask.SetLit(_current >= MaskCost && !_isMaximum);
    // In between, the flag keeps its value, so the ready pulse lasts through the drain until the
    // bar is empty.
    if (_current <= 0.0f || _current >= _max) {
        const bool advanced = _attactType == data::SpecialAttackType::KATANA_ADVANCED;
        _layout.animator.SetBool(advanced ? AnimatorParam::Ready2 : AnimatorParam::Ready, _current > 0.0f);
    }
}

} // namespace player

/*
 * Keeps one queue, shared between the markers, whose front wears the sign. Init appends and leave
 * removes, and both then ask the front for its sign, which does nothing if it has one.
 */
#include "battle/effects/DangerEffect.h"

#include "battle/effects/DangerAlert.h"
#include "battle/field/Destroyer.h"
#include "battle/field/IBattleObject.h"
#include "engine/core/Shared.h"

namespace battle {

namespace {

constexpr engine::Vec2 SignPosition{0.0f, 1.0f};

struct Threats {
    std::vector<DangerEffect*> instances;
};

std::vector<DangerEffect*>& instances()
{
    return engine::Shared<Threats>().instances;
}

} // namespace

void DangerEffect::Init()
{
    if (!IsQueued() && !_owner.Destroyer().IsDestroy()) {
        instances().push_back(this);
        instances().front()->createEffect();
    }
}

bool DangerEffect::IsQueued() const
{
    return std::ranges::count(instances(), this) > 0;
}

void DangerEffect::ClearAllEffect()
{
    for (DangerEffect* marker : std::exchange(instances(), {})) {
        marker->endEffect();
    }
}

void DangerEffect::leave()
{
    endEffect();
    // If A, B and C are queued and A leaves, B gets the sign; if B leaves, A already has it and
    // nothing changes.
    if (std::erase(instances(), this) > 0 && !instances().empty()) {
        instances().front()->createEffect();
    }
}

void DangerEffect::createEffect()
{
    // A marker that is being torn down gets no sign, though it may reach the front as others
    // leave.
    if (!_currentEffect && !IsBeingDestroyed()) {
        _currentEffect = DangerAlert::Create(_owner, SignPosition);
    }
}

void DangerEffect::endEffect()
{
    if (const auto sign = std::exchange(_currentEffect, nullptr)) {
        sign->DoDestroy();
    }
}

} // namespace battle

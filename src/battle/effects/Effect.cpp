#include "battle/effects/Effect.h"

#include "battle/effects/EffectPool.h"
#include "battle/field/Destroyer.h"
#include "battle/field/IBattleObject.h"

namespace battle {

void Effect::AttachTo(IBattleObject& obj)
{
    GetObject().SetParent(&obj.GetObject());
    GetObject().SetLocalPosition({});
    SetTarget(obj);
}

void Effect::OnSpawn()
{
    _isDestroyed = false;
    // In its last life it may have taken on the turn and size of what wore it.
    GetObject().SetLocalRotation(0.0f);
    GetObject().SetLocalScale(_templateScale);
}

void Effect::OnRecycle()
{
    dropTarget();
    _effectKind = Kind::NORMAL;
}

void Effect::SetTarget(IBattleObject& obj)
{
    dropTarget();
    _target = obj;
    // An effect that an earlier handler of the same raise ended, and had handed out again, must stay.
    obj.Destroyer().OnDestroy.Subscribe(this, [self = engine::Ref(this)](IBattleObject& target) {
        if (self.Live()) {
            self->onDestroyTarget(target);
        }
    });
}

void Effect::onDestroyTarget(IBattleObject& /*obj*/)
{
    DestroyEffect();
}

void Effect::DestroyEffect()
{
    if (std::exchange(_isDestroyed, true)) {
        return;
    }
    OnDestroy.Raise(*this);
    dropTarget();
    if (_pool) {
        _pool->Despawn(*this);
    } else {
        GetObject().Destroy();
    }
}

void Effect::dropTarget()
{
    if (const auto target = std::exchange(_target, nullptr)) {
        target->Destroyer().OnDestroy.Unsubscribe(this);
    }
}

} // namespace battle

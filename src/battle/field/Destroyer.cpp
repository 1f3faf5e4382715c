/*
 * Turns the death of a health into one announcement and one removal. Init arms the subscription
 * and DoDestroy spends it, so a reused object needs Init again.
 */
#include "battle/field/Destroyer.h"

#include "battle/field/IBattleObject.h"
#include "battle/field/IDestroyable.h"
#include "battle/health/Health.h"
#include "engine/scene/Object.h"

namespace battle {

Destroyer::Destroyer(battle::Health& health) : _health(health) {}

void Destroyer::Init()
{
    Reprieve();
    _dontDestroy = false;
    // Keeps a repeated Init from subscribing twice.
    _health.OnDead.Unsubscribe(this);
    _health.OnDead.Subscribe(this, &Destroyer::DoDestroy);
}

void Destroyer::ReadyToDestroy()
{
    _isDestroy = true;
    _dontDestroy = false;
}

void Destroyer::Reprieve()
{
    _isDestroy = false;
    _isWaitToCombine = false;
}

void Destroyer::DoDestroy()
{
    if (_dontDestroy || GetObject().IsRecycled()) {
        return;
    }
    // Set before the event, so that Health refuses further damage while handlers run.
    _isDestroy = true;
    _health.OnDead.Unsubscribe(this);
    // A handler of OnDestroy may already have destroyed this component.
    const engine::Ref self(this);
    OnDestroy.Raise(_health.Owner());
    if (self.Live()) {
        GetObject().Get<IDestroyable>().DestroyIt();
    }
}

} // namespace battle

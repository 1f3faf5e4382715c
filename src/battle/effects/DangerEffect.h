#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/pools/IPoolListener.h"

namespace battle {

class Effect;
class IBattleObject;

/// A block's place in the queue of threats. Only the one that came close first wears the warning sign; when it is
/// gone, the next one does.
class DangerEffect final : public engine::Component, public foundation::IPoolListener {
public:
    explicit DangerEffect(IBattleObject& owner) : _owner(owner) {}

    /// Joins the queue, once.
    void Init();
    bool IsQueued() const;
    /// Empties the queue and takes the sign down.
    static void ClearAllEffect();

    void OnSpawn() override {}
    void OnRecycle() override { leave(); }

private:
    void OnDestroy() override { leave(); }

    void leave();
    void createEffect();
    void endEffect();

    IBattleObject& _owner;
    engine::Ref<Effect> _currentEffect;
};

} // namespace battle

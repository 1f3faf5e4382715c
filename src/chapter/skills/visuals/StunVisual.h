#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace chapter {

/// Keeps the stars of a stun on their enemy without being its child, so that they never go into its pool with it.
class StunVisual final : public engine::Component {
public:
    void Bind(engine::Object& target);
    void Unbind() { _target = nullptr; }

private:
    void LateUpdate() override;
    void OnDisable() override { Unbind(); }

    engine::Ref<engine::Object> _target;
};

} // namespace chapter

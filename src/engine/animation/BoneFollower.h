#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace engine {

class Rig;

/// Keeps its object on a bone of a rig, from each late update on. The object stays upright, and never takes on the
/// bone's scale or the rig's flip.
class BoneFollower final : public Component {
public:
    /// Throws `InvalidOperation` for a bone that the rig lacks.
    BoneFollower(Rig& rig, std::string_view bone);

private:
    void OnEnable() override;
    void OnParentChanged() override;
    void LateUpdate() override;

    Ref<Rig> _rig;
    std::size_t _bone = 0;
    float _artScale = 1.0f;
};

} // namespace engine

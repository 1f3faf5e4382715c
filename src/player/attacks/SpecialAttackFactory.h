#pragma once

#include "engine/scene/Object.h"
#include "player/attacks/AttackType.h"

#include <functional>
#include <vector>

namespace player {

/// The template of one kind of attack. `build` fills an empty object and wires it to the scene.
struct AttackItem {
    AttackType type = AttackType::SWORD;
    std::function<void(engine::Object&)> build;
};

/// Makes the attack objects of one scene.
class SpecialAttackFactory final : public engine::Component {
public:
    /// Adds templates; of two for one kind the first holds.
    void Construct(std::vector<AttackItem> items);
    /// A new child of `parent`. Throws for a kind without a template.
    engine::Object& Create(AttackType type, engine::Object& parent) const;

private:
    std::vector<AttackItem> _items;
};

} // namespace player

/*
 * Keeps a list of build functions by kind of attack, and runs the matching one on a fresh child
 * object.
 */
#include "player/attacks/SpecialAttackFactory.h"

#include <algorithm>
#include <fmt/format.h>

namespace player {

void SpecialAttackFactory::Construct(std::vector<AttackItem> items)
{
    std::ranges::move(items, std::back_inserter(_items));
}

engine::Object& SpecialAttackFactory::Create(AttackType type, engine::Object& parent) const
{
    const auto item = std::ranges::find(_items, type, &AttackItem::type);
    if (item == _items.end()) {
        throw engine::InvalidOperation(fmt::format("No template for the attack kind {}", static_cast<int>(type)));
    }
    // Added only once a template is found, so a failed call leaves no empty child behind.
    engine::Object& object = parent.AddChild("Attack");
    item->build(object);
    return object;
}

} // namespace player

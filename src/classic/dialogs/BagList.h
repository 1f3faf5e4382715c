#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Animator;
}

namespace classic {

class BagItem;

/// The free gift's row of bags. They sway until one is picked, which hops to the middle, shakes and opens.
class BagList final : public engine::Component {
public:
    /// Builds the bags about the middle of its object.
    BagList();

    engine::Callback<> OnShowReward;

    /// Closes the bags and lets one be picked.
    void Offer();

private:
    struct Bag {
        BagItem& item;
        engine::Object& closed;
        engine::Object& open;
        engine::Vec2 home{};
    };

    void addIdle();
    void addOpening(const Bag& picked);
    void select(int bagId);

    engine::Animator& _animator;
    std::vector<Bag> _bags;
};

} // namespace classic

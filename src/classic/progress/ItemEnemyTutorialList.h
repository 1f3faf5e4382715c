#pragma once

#include "engine/scene/Component.h"
#include "kit/Place.h"

#include <vector>

namespace classic {

class ItemEnemyTutorial;

/// A column with a card for each enemy of the classic mode, brought up to date whenever it appears.
class ItemEnemyTutorialList final : public engine::Component {
public:
    /// By default as wide as its parent and as tall as the cards.
    static ItemEnemyTutorialList& Build(kit::Parent parent, const kit::Place& place = {});

    void SetDataItemTutorial();

private:
    void OnEnable() override { SetDataItemTutorial(); }

    std::vector<ItemEnemyTutorial*> _listEnemyTutorialCache;
};

} // namespace classic

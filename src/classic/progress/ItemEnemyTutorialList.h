#pragma once

#include "engine/scene/Component.h"
#include "kit/Place.h"

#include <vector>

namespace classic {

class ItemEnemyTutorial;

/// A scrolling list with a card for each enemy of the classic mode, brought up to date whenever it appears.
class ItemEnemyTutorialList final : public engine::Component {
public:
    /// By default all of the parent.
    static ItemEnemyTutorialList& Build(kit::Parent parent, const kit::Place& place = {});

    explicit ItemEnemyTutorialList(engine::Object& parentItem) : _parentItem(parentItem) {}

    void SetDataItemTutorial();

private:
    void OnEnable() override { SetDataItemTutorial(); }

    engine::Object& _parentItem;
    std::vector<ItemEnemyTutorial*> _listEnemyTutorialCache;
};

} // namespace classic

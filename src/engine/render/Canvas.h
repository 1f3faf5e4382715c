#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Puts its object and all below it in canvas space, where they are drawn in tree order, over the field. Canvases are
/// drawn by sort order, then in tree order. A nested canvas has an order of its own (not relative to its parent's),
/// inherits alpha and is not clipped. A disabled canvas hides all below it.
class Canvas final : public Component {
public:
    explicit Canvas(int sortOrder = 0) : Component(DrawRole::Canvas), _sortOrder(sortOrder) {}

    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

private:
    int _sortOrder = 0;
};

} // namespace engine

#pragma once

#include "engine/core/Event.h"
#include "foundation/pools/Assets.h"

#include <vector>

namespace foundation {

/// The rows of a list view: components `T`, made from one template below one parent.
template <class T>
class XList : public engine::Component {
public:
    /// Rows are destroyed, never recycled, so the template is not pooled and may capture things of its scene.
    XList(Template itemTemplate, engine::Object& parent) : _itemTemplate(std::move(itemTemplate)), _parent(parent)
    {
        _itemTemplate.Pooled = false;
    }

    engine::Event<T&> OnItemAdded;
    engine::Event<T&> OnItemRemoved;

    int Count() const { return static_cast<int>(_items.size()); }
    T& getItem(int index) const { return *_items.at(static_cast<std::size_t>(index)); }

    T& addItem()
    {
        T& item = Assets::Clone<T>(_itemTemplate, &_parent);
        item.GetObject().SetActive(true);
        _items.emplace_back(item);
        notifyItemAdded(item);
        return item;
    }

    void removeItem(int index)
    {
        T& item = getItem(index);
        _items.erase(_items.begin() + index);
        notifyItemRemoved(item);
        // Out of the parent at once, so that rows added in this frame have their final indexes among its children.
        item.GetObject().SetParent(nullptr);
        item.GetObject().Destroy();
    }

    /// From the last to the first.
    void removeAllItems()
    {
        while (!_items.empty()) {
            removeItem(Count() - 1);
        }
    }

protected:
    void notifyItemAdded(T& item) { OnItemAdded.Raise(item); }
    void notifyItemRemoved(T& item) { OnItemRemoved.Raise(item); }

private:
    Template _itemTemplate;
    engine::Object& _parent;
    std::vector<engine::Ref<T>> _items;
};

} // namespace foundation

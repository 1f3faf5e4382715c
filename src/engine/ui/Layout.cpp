/*
 * Keeps a shared list of the active layouts and applies them in an order that lets one pass per
 * axis do. Enabling and disabling maintain the list, while settling a single object gathers its
 * layouts from the tree instead.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Shared.h"

namespace engine::ui {

namespace {

struct ActiveLayouts {
    std::vector<Layout*> all;
};

int depthOf(const Object& object)
{
    return object.Parent() ? depthOf(*object.Parent()) + 1 : 0;
}

} // namespace

Layout::Layout(Stage stage) : _rect(RectTransform::Of(GetObject())), _stage(stage) {}

void Layout::Settle()
{
    settle(Shared<ActiveLayouts>().all);
}

void Layout::Settle(Object& root)
{
    std::vector<Layout*> layouts = root.FindAllInChildren<Layout>();
    // Asks for enabled rather than active, since an inactive ancestor would rule out everything
    // here.
    std::erase_if(layouts, [](const Layout* layout) { return !layout->IsEnabled(); });
    settle(layouts);
}

void Layout::OnEnable()
{
    Shared<ActiveLayouts>().all.push_back(this);
}

void Layout::OnDisable()
{
    std::erase(Shared<ActiveLayouts>().all, this);
}

void Layout::settle(const std::vector<Layout*>& layouts)
{
    struct Step {
        // Parents come before children, as a child may depend on the room it is given; at equal
        // depth, `OwnSize` precedes `Children`.
        std::pair<int, Stage> order;
        Layout* layout = nullptr;
    };
    std::vector<Step> steps;
    steps.reserve(layouts.size());
    for (Layout* layout : layouts) {
        steps.push_back({{depthOf(layout->GetObject()), layout->_stage}, layout});
    }
    std::ranges::sort(steps, {}, &Step::order);

    for (const Axis axis : {Horizontal, Vertical}) {
        for (const Step& step : steps) {
            step.layout->apply(axis);
        }
    }
}

} // namespace engine::ui
